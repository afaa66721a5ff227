// URLButton: the more-games button (a store search for the publisher's games) and the rate button
// (the game's own store page). The publisher is looked up on every click, by the bundle
// identifier's first 15 characters, in the publisher table of the settings.
#pragma once

#include <string>

#include "engine/core/Component.h"

class URLButton : public engine::Behaviour {
public:
    void SetCompanyName();
    void FreeGamesBtn();
    void RateUs();

    const std::string& company() const { return companyName; }

    void Awake() override;

private:
    std::string bundle;       // taken when the object is created
    std::string companyName;  // store-search form; empty until found
};
