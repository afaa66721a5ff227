// ShopVisit: the built-in player's trip to the gear shop before its first game. It opens the shop
// from the menu by tapping, as a person would, and on each of the rods, lines and hooks pages
// looks through every item (name and price as the screen shows them, the money in the corner),
// then buys and chooses the item it wants, or chooses it when it is already owned, and goes home:
// the item of the highest catalogue index it can afford, or, shopping for the ladder, the cheapest
// step up for the location it is about to fish (LadderShopping) that it can afford. One tap per
// call; the caller paces the taps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/autoplay/AttemptLog.h"

class ShopVisit {
public:
    // Shopping for the ladder at this location instead of for the dearest gear.
    bool ladder = false;
    int location = 0;

    // Taps the element at a UI path; false when it is not on screen.
    using Tap = std::function<bool(const std::string& path)>;

    // One step of the visit while the menu is up; false once the visit is over (or never began,
    // when the shop is not the showroom the player knows). Purchases go into `log`.
    bool Step(const Tap& tap, AttemptLog& log);
    bool done() const { return done_; }
    // Why the visit ended without shopping, empty when it shopped.
    const std::string& note() const { return note_; }

private:
    struct Page {
        int tab;
        const char* kind;  // "rod", "line", "hook"
    };
    void Finish(const std::string& why);

    bool done_ = false;
    std::string note_;
    std::size_t page_ = 0;
    bool opened_ = false;
    bool tabTapped_ = false;
    bool scanned_ = false;
    bool bought_ = false;
    int index_ = 0;  // the item on show
    int target_ = -1;
    int rod_ = 0;                        // the rod chosen when the rods page was left
    int taps_ = 0;                       // a stuck page gives up instead of tapping for good
    std::vector<std::string> costKeys_;  // the key each cost label showed ("shop.choosed" for the item in use)
    std::vector<std::string> costs_;     // per item as scanned: a price, "CHOOSE" or "CHOOSED"
    std::vector<std::string> names_;
};
