// ShopState: what the gear shop's page area shows.
#pragma once

enum class ShopState {
    Normal = 0,      // a configured page
    ComingSoon = 1,  // the chosen tab has no configured page
};
