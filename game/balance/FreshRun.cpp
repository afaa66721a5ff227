/*
 * Moves the climb on by one outcome per call: the caller plays playLocation() and playMission(),
 * hands the result to After, and repeats until over(). A locked outcome only sets replay_. The
 * next finished game clears it, so the shut mission is tried again.
 */
#include "game/balance/FreshRun.h"

#include "game/core/LocationsData.h"

void FreshRun::After(Outcome outcome, const std::vector<std::string>& names, const std::string& why) {
    if (over()) return;
    const int locations = static_cast<int>(names.size());
    auto at = [&] { return names[static_cast<std::size_t>(location)] + " mission " + std::to_string(mission); };
    // Taken before the counters move, so a stall names the mission just tried.
    const std::string where = at();
    switch (outcome) {
        case Outcome::Failed:
            stalled = where + ": " + (why.empty() ? "the game did not play to its end" : why);
            return;
        case Outcome::Locked:
            // Only the level can hold a location shut once the one before it is won: earn it.
            if (replay_ || location == 0) {
                stalled = where + ": the location stays locked";
                return;
            }
            replay_ = true;
            return;
        case Outcome::Won:
        case Outcome::Lost:
            break;
    }
    ++tournaments;
    // Won or lost, a replay leaves the mission and the losing streak alone.
    if (replay_) {
        ++replays;
        replay_ = false;
    } else if (outcome == Outcome::Won) {
        lossesInARow = 0;
        if (++mission > LocationsData::kLevelsPerLocation) {
            mission = 1;
            through = ++location >= locations;
        }
    } else if (++lossesInARow >= kMaxLossesInARow) {
        stalled = where + ": lost " + std::to_string(lossesInARow) + " times in a row";
        return;
    }
    // Once through, location equals names.size(), so at() would read past the end.
    if (!through && tournaments >= kMaxTournaments)
        stalled = at() + ": still not through after " + std::to_string(tournaments) + " tournaments";
}
