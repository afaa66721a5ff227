/*
 * Keeps two lists, the achievements completed during play and the rewards claimed afterwards, and
 * adds both to a finished report. Watch and Step both go through Follow, which hooks handlers onto
 * the profile's achievements as soon as these exist; the handlers fill the first list. Step is a
 * small state machine over stage_ 0, 1 and 2 with at most one tap a call. It fills the second list
 * one call after the tap, when the row shows the result.
 */
#include "game/autoplay/AchievementClaims.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/achievements/GUIAchievementEntry.h"
#include "game/core/Lang.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"

namespace {

constexpr const char* kHallButton = "Menu/Main/HallOfFame";
constexpr const char* kHall = "Menu/HallOfFame";
constexpr const char* kFirstRow = "Menu/HallOfFame/Card/Achievements/List/Rows/Achievement";
constexpr const char* kClose = "Menu/HallOfFame/Card/Close";
// The hall may stand on its profile page; this switch leads back to the achievements page.
constexpr const char* kToAchievements = "Menu/HallOfFame/Card/Pages/ToAchievements";
constexpr const char* kPages = "Menu/HallOfFame/Card/Pages";

// The first row on show, when its reward waits to be claimed.
GUIAchievementEntry* ClaimableFirstRow() {
    if (!engine::UI::FindRect(kFirstRow)) return nullptr;
    engine::RectTransform* rt = engine::UI::Find(kFirstRow);
    auto* entry = rt ? rt->gameObject()->GetComponent<GUIAchievementEntry>() : nullptr;
    // Null stands alike for a hidden row, a missing entry and a button that can't be pressed; Step
    // takes each of them as nothing left to claim.
    if (!entry || !entry->achievementButton || !entry->achievementButton->interactable()) return nullptr;
    return entry;
}

}  // namespace

void AchievementClaims::Follow() {
    PlayerData* p = PlayerData::instance.get();
    // The flag is set only once the achievements are there, so a call that comes too early does
    // nothing and a later one tries again.
    if (following_ || !p || !p->achievementsData) return;
    following_ = true;
    for (const auto& a : p->achievementsData->achievements)
        if (a)
            handlers_.emplace_back(a, a->Completed.Add([this](Achievement* done) {
                // Counted games: the completion belongs to the one under way (0 in the menu).
                completions_.push_back(
                    {Lang::In(Lang::kEnglish, done->localizationKeyName), GameController::insctance ? games_ : 0});
            }));
}

AchievementClaims::~AchievementClaims() {
    // The handlers capture this, so they have to come off before the object is gone; an
    // achievement that no longer exists fails to lock and is skipped.
    for (auto& [achievement, token] : handlers_)
        if (auto a = achievement.lock()) a->Completed.Remove(token);
}

void AchievementClaims::Watch(GameController* gc) {
    Follow();
    if (gc && game_.get() != gc) {
        game_ = gc;
        ++games_;
    }
}

bool AchievementClaims::Step(const std::function<bool(const std::string&)>& tap) {
    Follow();
    if (!claiming_.empty()) {
        // The row tapped last: paid once the list shows it claimed (no longer first and waiting).
        const GUIAchievementEntry* first = ClaimableFirstRow();
        // If row A offering 50 was tapped and row B is first now, {A, 50} is recorded. If A is
        // still first and waiting, nothing is recorded, and the code below taps it again in this
        // same call.
        if (!first || first->AchievementText() != claiming_) claims_.push_back({claiming_, claimingMoney_});
        claiming_.clear();
    }
    const bool hallShown = engine::UI::FindRect(kHall).has_value();
    if (stage_ == 0) {
        if (hallShown)
            stage_ = 1;
        else
            tap(kHallButton);
        return false;
    }
    if (stage_ == 1) {
        // Checked before the rows, because a hall without a claimable row on show gets closed
        // below.
        if (engine::UI::FindRect(kToAchievements)) {
            tap(kPages);
            return false;
        }
        if (GUIAchievementEntry* row = ClaimableFirstRow()) {
            claiming_ = row->AchievementText();
            claimingMoney_ = std::atoi(row->GoldText().c_str());
            tap(kFirstRow);
        } else if (!hallShown || tap(kClose)) {
            // A close tap that fails leaves the stage at 1, so the next call tries again.
            stage_ = 2;
        }
        return false;
    }
    return !hallShown;
}

int AchievementClaims::moneyPaid() const {
    int sum = 0;
    for (const Claim& c : claims_) sum += c.money;
    return sum;
}

std::string AchievementClaims::AddToReport(const std::string& report, const std::string& format) const {
    if (format == "json") {
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(report, nullptr, false);
        // With exceptions turned off, a report that doesn't parse comes back as a discarded value
        // and is handed on unchanged.
        if (doc.is_discarded()) return report;
        nlohmann::ordered_json part;
        // ordered_json keeps its members in a vector, so adding a key can move the earlier ones:
        // `done` must not be used after "claimed" is added.
        auto& done = part["completed"] = nlohmann::ordered_json::array();
        for (const Completion& c : completions_) done.push_back({{"achievement", c.text}, {"game", c.game}});
        auto& paid = part["claimed"] = nlohmann::ordered_json::array();
        for (const Claim& c : claims_) paid.push_back({{"achievement", c.text}, {"money", c.money}});
        part["moneyPaid"] = moneyPaid();
        doc["achievements"] = part;
        return doc.dump(2) + "\n";
    }
    std::ostringstream out;
    out << report;
    for (const Completion& c : completions_)
        out << "achievement completed: " << c.text
            << (c.game > 0 ? " (game " + std::to_string(c.game) + ")" : std::string(" (in the menu)")) << "\n";
    for (const Claim& c : claims_) out << "achievement claimed: " << c.text << ", " << c.money << " money\n";
    out << "achievements: " << completions_.size() << " completed, " << claims_.size() << " claimed, " << moneyPaid()
        << " money paid\n";
    return out.str();
}
