// The game's entry points for the program: its command-line flags, the start-up it needs from the
// engine (the modules the program does not install itself, the authored data), and its scenes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace game {

struct GameOptions {
    std::string scene;  // empty: the game's first scene

    // Start the game scene directly in this mode ("free" or "tournament") instead of the menu.
    std::string mode;
    int location = 0;  // 0-based
    bool locationGiven = false;
    int level = 1;  // 1-based tournament mission

    // The built-in player. It starts at the menu and picks mode, location and mission there, unless
    // `direct` starts it in the game scene.
    bool autoplay = false;
    bool direct = false;
    int attempts = 5;               // free fishing: the attempts to make
    int games = 1;                  // tournaments: the games to play to their end
    float skill = 0.8f;             // 0..1: how close to the target the player stops the needle
    std::string report = "text";    // "text" or "json", printed on stdout at the end
    bool holdFight = false;         // keep the first fish on the line for good (pictures, timings)
    int spins = 0;                  // spins of the reward wheel in the menu before the first game
    std::string training;           // "strike" or "arrows": one practice series in free fishing instead
    std::string shopping = "best";  // "best" or "ladder": equip from the gear shop before the first game; "none"

    // The balance report instead of a game: every cell's tournaments, `games` each (40 when not
    // given), printed as `report` (markdown unless json), drawn to `picture` when given.
    bool balance = false;
    bool gamesGiven = false;
    std::string picture;
    std::uint64_t seed = 1;  // the first game's seed; each game after it takes the next

    // "yyyy-MM-dd HH:mm:ss": the local date-time the game's clock starts at (empty: the system's).
    std::string now;

    // The language of the texts ("en", "de", "es", "ru"); empty: the player's choice.
    std::string lang;
    // The run is not a player's (headless, pictures, timings): English unless `lang` says otherwise.
    bool englishUnlessAsked = false;
};

// Adds the game's flags (--mode, --location, --level, --autoplay, --direct, --attempts, --games,
// --skill, --report, --hold-fight, --spins, --now) to the program's command line.
void AddFlags(CLI::App& cli, GameOptions& options);

// `tightlines --balance`: loads the data, plays the report's games and prints it; the exit code.
int RunBalance(const GameOptions& options);

// How a game controller's buttons and sticks stand in for the keys the game reads.
void BindGamepad();

// Start-up after Application::Init and the store's opening: installs the engine modules the
// program leaves to the game (physics, network time, local notifications beside the store), sets
// the clock, loads and checks the authored data and the flags that depend on it. Returns 0, or the
// exit code after printing one line to stderr.
int Prepare(const GameOptions& options);

// Registers every scene builder; returns the name of the scene to load first: the boot scene,
// which opens `options.scene` (or the menu, or the game scene for a mode) once the services exist.
std::string RegisterScenes(const GameOptions& options);

// Makes ahead the art the scene the run opens (from `first`, as RegisterScenes named it) spends longest on: the
// medals, and the reward wheel's face for the menu, or the sounds and the location's scenery for
// the game scene; and it starts that scene's ambience loop on a thread of its own. It touches only
// the art caches and the loaded data, so the program runs it on a helper thread while the window
// and the graphics driver load, and joins it before the first frame.
void PrewarmArt(const GameOptions& options, const std::string& first);

// The folder of the authored data files: TIGHTLINES_DATA_DIR when set, else the data installed
// beside the program (prefix/share/tightlines/data), else the sources' data/ for a build tree.
std::string DataDir();

// The game's icon as a window shows it: square RGBA rows top first, size x size x 4 bytes.
std::vector<unsigned char> WindowIcon(int size);

// Loads and checks the authored data files. Call before RegisterScenes; on a bad or missing file
// returns false with one line naming the file, the field and the reason in `error`.
bool LoadData(std::string& error);

}  // namespace game
