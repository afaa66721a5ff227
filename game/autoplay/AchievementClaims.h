// AchievementClaims: the built-in player's achievements round. It notes each achievement that
// completes and in which game (the games counted as the game scene comes up; 0 for the menu), and
// at the end of the session, back in the menu, opens the hall of fame and claims every waiting
// reward by tapping its row — the list puts them first — then closes it again. It acts only
// through taps and reads only what the screen shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Achievement;
class GameController;

class AchievementClaims {
public:
    AchievementClaims() = default;
    AchievementClaims(const AchievementClaims&) = delete;
    AchievementClaims& operator=(const AchievementClaims&) = delete;
    // The achievements outlive the player: its handlers come off them.
    ~AchievementClaims();

    struct Completion {
        std::string text;
        int game = 0;  // 0: in the menu
    };
    struct Claim {
        std::string text;
        int money = 0;
    };

    // Once a frame in the game scene: counts a game whose controller it has not seen yet. Also
    // starts following the profile's achievements the first time.
    void Watch(GameController* gc);
    // In the menu after the session: one decision; `tap` taps the element at a path, false when it
    // is not shown. True once every reward is claimed and the hall of fame is closed again.
    bool Step(const std::function<bool(const std::string&)>& tap);

    const std::vector<Completion>& completions() const { return completions_; }
    const std::vector<Claim>& claims() const { return claims_; }
    int moneyPaid() const;

    // The report's part: lines of text, or the report's JSON with an "achievements" part added.
    std::string AddToReport(const std::string& report, const std::string& format) const;

private:
    void Follow();

    bool following_ = false;
    std::vector<std::pair<std::weak_ptr<Achievement>, engine::EventToken>> handlers_;
    engine::Ref<GameController> game_;
    int games_ = 0;
    int stage_ = 0;         // 0: the hall of fame is to be opened, 1: claiming, 2: closed again
    std::string claiming_;  // the row tapped last, until its reward shows as paid
    int claimingMoney_ = 0;
    std::vector<Completion> completions_;
    std::vector<Claim> claims_;
};
