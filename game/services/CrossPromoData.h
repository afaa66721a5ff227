// CrossPromoData: what the cross-promotion banners share for the whole run — whether a banner
// that takes part in the once-per-run rule has already had its turn.
#pragma once

class CrossPromoData {
public:
    // False at start; set by the first banner with onceShow that reaches its first frame.
    static inline bool isCrossShowed = false;
};
