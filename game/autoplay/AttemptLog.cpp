/*
 * Turns the state of a running fishing game into a list of attempts and writes the session up as
 * text or JSON. Watch attaches the log to a controller, then Step compares the controller's flags
 * and pop-ups with those of the previous call and acts on the changes: a cast opens current_, the
 * end of the cast closes it into attempts_. The catch events fill in the fish in between. EndGame
 * closes what is still open and lets go of the controller, so a new game needs a new Watch. Report
 * only reads what has been gathered.
 */
#include "game/autoplay/AttemptLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/FishData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/tournament/FishInfoController.h"
#include "game/ui/GameMenuController.h"

namespace {

// Pop-ups that end an attempt without a fish, and what the report calls them.
const char* OutcomeOfPopup(int index) {
    // These words are kept in Attempt::outcome, compared again in OutcomeText and written to the
    // JSON as they are, so a change here has to be made there too. Null means the pop-up says
    // nothing about how the attempt ended.
    switch (index) {
        case 0:
            return "nothing";
        case 2:
            return "escaped";
        case 3:
            return "line";
        case 4:
            return "hook";
        default:
            return nullptr;
    }
}
// An index into the same pop-up list as OutcomeOfPopup, which returns null for it: a perfect throw
// marks the attempt without settling its outcome.
constexpr int kPerfectThrowPopup = 6;

// Whatever matches none of the words gets the last text, so "landed" must be handled by the
// caller, as Report does.
const char* OutcomeText(const std::string& outcome) {
    if (outcome == "escaped") return "the fish got away";
    if (outcome == "line") return "the line snapped";
    if (outcome == "hook") return "the hook slipped out";
    if (outcome == "unfinished") return "the clock ran out during it";
    return "nothing bit that this rod can land";
}

std::string Pounds(float w) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(w));
    return buf;
}

// Two decimals, as the text report shows them, so both reports agree.
double Rounded(float w) {
    // The detour through hundredths also keeps the JSON short: 2.3f widened to double is
    // 2.29999995..., which becomes 230 and then 2.3.
    return std::round(static_cast<double>(w) * 100.0) / 100.0;
}

}  // namespace

void AttemptLog::Watch(GameController* gc) {
    if (gc_.get() == gc) return;
    gc_ = gc;
    // An attempt still open when the controller changes is dropped unrecorded; EndGame has to come
    // first if it is to count. The previous-state flags start at false so that nothing from the
    // old scene looks like a change in the new one.
    open_ = false;
    wasCast_ = false;
    wasHooked_ = false;
    wasPastFirstPrompt_ = false;
    for (bool& b : popupWasShown_) b = false;
    if (!gc) return;
    // The controller goes with its scene, and its events with it.
    gc->OnFishCatched.Add([this] { OnCatch(); });
    gc->OnRareFishCatched.Add([this] { OnRare(); });
}

void AttemptLog::OnRare() {
    if (open_) current_.rare = true;
}

void AttemptLog::OnCatch() {
    GameController* gc = gc_.get();
    if (!open_ || !gc) return;
    // Overwrites an outcome a pop-up may have set already, while Step fills in only an empty one,
    // so a catch wins whichever comes first.
    current_.outcome = "landed";
    current_.weight = gc->lastFishWeight();
    if (const auto& fish = gc->lastFish()) {
        current_.fish = fish->name;
        // The id is the fish's index in Fishes, found by name; if a name occurs twice, the last
        // index stays.
        if (const FishData* fd = FishData::instance.get())
            for (std::size_t i = 0; i < fd->Fishes.size(); ++i)
                if (fd->Fishes[i].name == fish->name) current_.fishId = static_cast<int>(i);
    }
    // As the card reads it: the player sees the news there.
    if (const FishInfoController* card = gc->fishInfo.get()) {
        const std::string news = card->newsShown();
        current_.journal = news == FishInfoController::kNewSpecies  ? "new species"
                           : news == FishInfoController::kNewRecord ? "record"
                                                                    : "";
    }
}

void AttemptLog::Step() {
    GameController* gc = gc_.get();
    if (!gc) return;
    const bool cast = gc->isCast;
    // Opening comes first in the step and closing last, so a bite or pop-up seen in the same step
    // as the cast belongs to the new attempt, and one seen as the cast ends still reaches the old
    // one.
    if (cast && !wasCast_) {
        open_ = true;
        current_ = Attempt{};
        // Numbers run on through the whole session, since attempts_ is not emptied between games.
        current_.number = static_cast<int>(attempts_.size()) + 1;
        if (const PlayerData* p = PlayerData::instance.get()) {
            // The gear is copied at the cast, so a later change of selection does not alter this
            // attempt.
            current_.rod = p->selectedRodId;
            current_.line = p->selectedLineId;
            current_.hook = p->selectedHookId;
        }
        Note("cast");
    }
    if (gc->isFishPeck && !wasHooked_) Note("bite");
    wasHooked_ = gc->isFishPeck;
    // The stages start over only when the fish is sent back; a new bite clears them before it.
    const bool pastFirst = gc->firstSwipeReached();
    // Counts the fall from past the first prompt to before it while the fish is still on. If the
    // fish is lost in that same step, isFishPeck is false and nothing is added.
    if (wasPastFirstPrompt_ && !pastFirst && gc->isFishPeck && open_) ++current_.sentBack;
    wasPastFirstPrompt_ = pastFirst;
    if (const GameMenuController* menu = gc->gameMenu.get()) {
        // Only the first nine pop-ups are followed; the indices that matter here go up to 6.
        const int n = std::min(static_cast<int>(menu->poppupTextGOs.size()), 9);
        for (int i = 0; i < n; ++i) {
            const auto& go = menu->poppupTextGOs[static_cast<std::size_t>(i)];
            const bool shown = go && go->activeSelf();
            if (shown && !popupWasShown_[i] && open_) {
                if (i == kPerfectThrowPopup) current_.perfectThrow = true;
                // The first telling pop-up decides: if 2 appears and then 0, the outcome stays
                // "escaped".
                if (const char* o = OutcomeOfPopup(i); o && current_.outcome.empty()) current_.outcome = o;
            }
            // Updated even with no attempt open, so a pop-up left standing from before is not
            // taken as news by the next cast.
            popupWasShown_[i] = shown;
        }
    }
    if (!cast && wasCast_ && open_) Close();
    wasCast_ = cast;
}

void AttemptLog::EndGame(Game game) {
    if (open_) {
        // A fish landed just before the clock ran out counts; the rig had not reset yet.
        if (current_.outcome.empty()) current_.outcome = "unfinished";
        Close();
    }
    game.number = static_cast<int>(games_.size()) + 1;
    games_.push_back(std::move(game));
    engine::Debug::Log("autoplay: game " + std::to_string(games_.size()) + " over, place " + games_.back().place);
    // The menu holds the scene until it is left; nothing more happens in this one.
    gc_.reset();
}

void AttemptLog::Note(const char* what) const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "autoplay: attempt %d: %s at %.2f s of game time", current_.number, what,
                  engine::Time::time());
    engine::Debug::Log(buf);
}

void AttemptLog::Close() {
    // The cast ended with neither a catch nor a telling pop-up.
    if (current_.outcome.empty()) current_.outcome = "nothing";
    Note(current_.outcome.c_str());
    attempts_.push_back(current_);
    open_ = false;
}

std::string AttemptLog::Report(const std::string& format, const Summary& s) const {
    int landed = 0, rare = 0;
    double weight = 0.0;
    for (const Attempt& a : attempts_) {
        if (a.outcome != "landed") continue;
        ++landed;
        rare += a.rare ? 1 : 0;
        // Adds the rounded weights so the total matches the lines shown: two fish of 1.004 read
        // 1.00 each and give 2.00, where the raw sum would read 2.01.
        weight += Rounded(a.weight);
    }

    if (format == "json") {
        nlohmann::ordered_json doc;
        doc["mode"] = s.mode;
        doc["location"] = s.location;
        doc["locationName"] = s.locationName;
        // Present only for a tournament. An attempt's "journal" and the "games", "spins",
        // "dailyReward", "stuck" and "locked" parts are likewise left out when there is nothing to
        // tell, so a reader must not count on them.
        if (s.mode == "tournament") doc["level"] = s.level;
        doc["seed"] = s.seed;
        doc["skill"] = std::round(static_cast<double>(s.skill) * 100.0) / 100.0;
        auto& bought = doc["purchases"] = nlohmann::ordered_json::array();
        for (const Purchase& p : purchases_)
            bought.push_back({{"kind", p.kind}, {"item", p.item}, {"name", p.name}, {"price", p.price}});
        // `bought` is finished with by now: a new key can move the members of an ordered_json, so
        // each array is filled before the next key is added to the same object.
        auto& list = doc["attempts"] = nlohmann::ordered_json::array();
        for (const Attempt& a : attempts_) {
            nlohmann::ordered_json e;
            e["attempt"] = a.number;
            e["outcome"] = a.outcome;
            e["fishId"] = a.fishId;
            e["fish"] = a.fish;
            e["weight"] = Rounded(a.weight);
            e["rare"] = a.rare;
            e["perfectThrow"] = a.perfectThrow;
            e["sentBack"] = a.sentBack;
            if (!a.journal.empty()) e["journal"] = a.journal;
            e["gear"] = {{"rod", a.rod}, {"line", a.line}, {"hook", a.hook}};
            list.push_back(std::move(e));
        }
        nlohmann::ordered_json totals;
        totals["attempts"] = static_cast<int>(attempts_.size());
        totals["landed"] = landed;
        totals["rare"] = rare;
        // Rounded once more because sums of two-decimal doubles drift: 0.1 + 0.2 gives
        // 0.30000000000000004.
        totals["weight"] = std::round(weight * 100.0) / 100.0;
        totals["playerLevel"] = s.playerLevel;
        totals["playerExp"] = s.playerExp;
        totals["money"] = s.money;
        totals["rareFishHere"] = s.rareFishHere;
        doc["totals"] = totals;
        nlohmann::ordered_json journal;
        // Going by kind rather than by attempt creates both arrays even when one or both stay
        // empty.
        for (const char* kind : {"new species", "record"}) {
            auto& found = journal[kind == std::string("record") ? "records" : "newSpecies"] =
                nlohmann::ordered_json::array();
            for (const Attempt& a : attempts_)
                if (a.journal == kind)
                    found.push_back({{"attempt", a.number}, {"fish", a.fish}, {"weight", Rounded(a.weight)}});
        }
        doc["journal"] = journal;
        if (!games_.empty()) {
            auto& g = doc["games"] = nlohmann::ordered_json::array();
            for (const Game& game : games_) {
                nlohmann::ordered_json e;
                e["game"] = game.number;
                e["level"] = game.level;
                e["place"] = game.place;
                e["reward"] = game.reward;
                auto& c = e["competitors"] = nlohmann::ordered_json::array();
                for (const Competitor& k : game.competitors)
                    c.push_back({{"name", k.name}, {"weight", Rounded(k.weight)}});
                e["playerLevel"] = game.playerLevel;
                e["playerExp"] = game.playerExp;
                e["money"] = game.money;
                g.push_back(std::move(e));
            }
        }
        if (!s.spins.empty()) {
            auto& spins = doc["spins"] = nlohmann::ordered_json::array();
            for (const Spin& spin : s.spins)
                spins.push_back({{"prize", spin.prize}, {"amount", spin.amount}, {"money", spin.money}});
        }
        if (s.dailyRewardDay > 0) doc["dailyReward"] = {{"day", s.dailyRewardDay}, {"amount", s.dailyRewardAmount}};
        if (s.stuck) doc["stuck"] = true;
        if (!s.locked.empty()) doc["locked"] = s.locked;
        return doc.dump(2) + "\n";
    }

    std::ostringstream out;
    out << "autoplay: "
        << (s.mode == "tournament" ? "tournament " + std::to_string(s.level) : std::string("free fishing")) << " at "
        << s.locationName << " (location " << s.location << "), seed " << s.seed << ", skill " << Pounds(s.skill)
        << "\n";
    for (std::size_t i = 0; i < s.spins.size(); ++i)
        out << "wheel spin " << i + 1 << ": prize " << s.spins[i].prize << ", " << s.spins[i].amount << " money; then "
            << s.spins[i].money << " money\n";
    for (const Purchase& p : purchases_)
        out << "bought " << p.kind << " " << p.item << " (" << p.name << ") for " << p.price << "\n";
    for (const Attempt& a : attempts_) {
        out << "attempt " << a.number << " (rod " << a.rod << ", line " << a.line << ", hook " << a.hook << "): ";
        if (a.outcome == "landed")
            out << "landed " << a.fish << " (fish " << a.fishId << "), " << Pounds(a.weight) << " lb"
                << (a.rare ? ", rare" : "");
        else
            out << OutcomeText(a.outcome);
        out << (a.perfectThrow ? "; perfect throw" : "") << (a.journal.empty() ? "" : "; " + a.journal) << "\n";
    }
    for (const Game& g : games_) {
        out << "game " << g.number << " (tournament " << g.level << "): place " << g.place << ", reward " << g.reward
            << "; totals";
        for (const Competitor& k : g.competitors) out << " " << k.name << " " << Pounds(k.weight) << " lb";
        out << "; then level " << g.playerLevel << ", " << g.playerExp << " experience, " << g.money << " money\n";
    }
    out << "totals: " << attempts_.size() << " attempts, " << landed << " landed (" << rare << " rare), "
        << Pounds(static_cast<float>(weight)) << " lb; player level " << s.playerLevel << " with " << s.playerExp
        << " experience, " << s.money << " money; rare fish here: " << s.rareFishHere << "\n";
    // The separator goes in only once the string has content, giving "A 3.20 lb, B 5.00 lb" for
    // two records; new species are listed by name alone.
    std::string fresh, records;
    for (const Attempt& a : attempts_) {
        if (a.journal == "new species") fresh += (fresh.empty() ? "" : ", ") + a.fish;
        if (a.journal == "record") records += (records.empty() ? "" : ", ") + a.fish + " " + Pounds(a.weight) + " lb";
    }
    out << "journal: new species " << (fresh.empty() ? "none" : fresh) << "; records "
        << (records.empty() ? "none" : records) << "\n";
    if (s.dailyRewardDay > 0)
        out << "daily reward: day " << s.dailyRewardDay << " of the streak, " << s.dailyRewardAmount << " money\n";
    if (!s.locked.empty()) out << "not played: " << s.locked << "\n";
    if (s.stuck) out << "stopped early: the game stopped answering\n";
    return out.str();
}
