// FreshRun: a new player climbing the whole ladder from a fresh profile, one tournament at a time
// on one store, for the balance report: always the next mission not yet won, the gear shop
// visited for the ladder before every game. A location whose level the player has not reached
// sends it back to the previous location's first mission for the experience. It stops when every
// location's missions are won, or stalls: a mission lost too often in a row, too many tournaments.
#pragma once

#include <string>
#include <vector>

class FreshRun {
public:
    static constexpr float kSkill = 0.9f;
    static constexpr int kMaxLossesInARow = 25;
    static constexpr int kMaxTournaments = 600;

    enum class Outcome { Won, Lost, Locked, Failed };

    int location = 0, mission = 1;  // the next mission to win
    int tournaments = 0;            // played to their end, replays included
    int replays = 0;                // of those, replays for experience
    int lossesInARow = 0;
    bool through = false;  // every mission of every location won
    std::string stalled;   // why it stopped short; empty while it goes on and once through

    // The tournament to play next.
    int playLocation() const { return replay_ ? location - 1 : location; }
    int playMission() const { return replay_ ? 1 : mission; }
    bool over() const { return through || !stalled.empty(); }

    // What the tournament just asked for gave, on a ladder of the locations `names`; `why` says
    // what went wrong with a game that failed.
    void After(Outcome outcome, const std::vector<std::string>& names, const std::string& why = "");

private:
    bool replay_ = false;
};
