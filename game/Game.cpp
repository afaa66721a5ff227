#include "Game.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkTime.h"
#include "engine/notify/LocalNotifications.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DataDir.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Font.h"
#include "game/achievements/AchievementsData.h"
#include "game/art/AmbienceSounds.h"
#include "game/art/GameSounds.h"
#include "game/art/LandscapeArt.h"
#include "game/art/MenuArt.h"
#include "game/balance/BalanceReport.h"
#include "game/core/DateTime.h"
#include "game/core/FlagRules.h"
#include "game/core/JsonCheck.h"
#include "game/core/Lang.h"
#include "game/core/LocationsData.h"
#include "game/core/Settings.h"
#include "game/fishing/FishZonesData.h"
#include "game/rewards/WheelData.h"
#include "game/scenes/Boot.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/menu/RewardWheelScreen.h"
#include "game/services/OnlineServices.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/SettingsPanel.h"

namespace game {

namespace {

// A file of what `cmake --install` puts in the installed data folder, found from the program's
// own folder (prefix/bin/tightlines: ../share/tightlines); empty when the program does not run
// from an install.
std::string Installed(const std::string& path) {
    const std::string program = engine::ProgramDir();
    if (program.empty()) return {};
    const std::filesystem::path p = std::filesystem::path(program) / TL_DATA_FROM_PROGRAM / path;
    std::error_code ec;
    return std::filesystem::exists(p, ec) ? std::filesystem::weakly_canonical(p, ec).string() : std::string();
}

}  // namespace

void AddFlags(CLI::App& cli, GameOptions& o) {
    cli.add_flag("--autoplay", o.autoplay, "Let the built-in player fish, through the game's own controls");
    cli.add_flag("--direct", o.direct,
                 "The built-in player starts in the game scene instead of choosing mode, location and mission in "
                 "the menu");
    cli.add_option("--mode", o.mode,
                   "Mode to play: free or tournament (the built-in player picks it in the menu; without it the "
                   "game scene starts in it)")
        ->check(CLI::IsMember({"free", "tournament"}));
    cli.add_option_function<int>(
           "--location",
           [&o](int l) {
               o.location = l;
               o.locationGiven = true;
           },
           "Location to fish at: 0 is the Lake (with --balance: only that location's cells)")
        ->check(FlagRules::WholeNumber(0, INT32_MAX));
    cli.add_option("--level", o.level, "Tournament mission, from 1")
        ->check(FlagRules::WholeNumber(1, LocationsData::kLevelsPerLocation));
    cli.add_option("--attempts", o.attempts, "Fishing attempts the built-in player makes in free fishing")
        ->check(FlagRules::WholeNumber(1, 1000000));
    cli.add_option_function<int>(
           "--games",
           [&o](int n) {
               o.games = n;
               o.gamesGiven = true;
           },
           "Tournaments the built-in player plays to their end (after a win the next mission); with "
           "--balance, the games of each cell (default 40)")
        ->check(FlagRules::WholeNumber(1, 1000000));
    cli.add_option("--skill", o.skill, "How well the built-in player stops the casting needle")
        ->check(FlagRules::Number(0, 1));
    cli.add_option("--report", o.report,
                   "What the built-in player prints at the end: text or json (the balance report: markdown or json)")
        ->check(CLI::IsMember({"text", "json", "markdown"}));
    cli.add_flag("--balance", o.balance,
                 "Play headless tournaments of the built-in player for every location, mission 1, 5, 10, 15 and "
                 "20 and skill 0.3, 0.6 and 0.9 with the gear a player climbing the ladder buys (and the starting "
                 "gear at each location's first mission), on the cores this process may use, and print each "
                 "cell's win rate against its target band, and the ladder's experience, losses and first money");
    cli.add_option("--picture", o.picture, "With --balance: draw the table as a heat map into this PNG file");
    cli.add_option("--spins", o.spins,
                   "Spins of the reward wheel the built-in player makes in the menu before its first game, each "
                   "paid for with a rewarded advert watched to its end")
        ->check(FlagRules::WholeNumber(0, 1000));
    cli.add_option("--shopping", o.shopping,
                   "What the built-in player buys in the gear shop before its first game: best (the best rod, line "
                   "and hook it can afford, bought and chosen), ladder (of each the cheapest it can afford that "
                   "lands or holds more of the location's fish) or none")
        ->check(CLI::IsMember({"best", "ladder", "none"}));
    cli.add_flag("--hold-fight", o.holdFight,
                 "The built-in player keeps its first fish on the line and never lands it (for pictures and "
                 "frame timings of a fight)");
    cli.add_option("--training", o.training,
                   "The built-in player plays one practice series in free fishing (strike or arrows) and reports "
                   "its judged results")
        ->check(CLI::IsMember({"strike", "arrows"}));
    cli.add_option("--now", o.now,
                   "Local date and time the game's clock starts at, \"yyyy-MM-dd HH:mm:ss\" (default: the system "
                   "clock)")
        ->check(CLI::Validator(
            [](std::string& text) {
                return Velk::Utils::DateTime::Parse(text)
                           ? std::string()
                           : "\"" + text + "\" is not a date-time like 2027-01-31 09:30:00";
            },
            "DATETIME"));
    cli.add_option("--lang", o.lang,
                   "Language of the game's texts (en, de, es, ru; default: the one chosen in the settings)")
        ->check(CLI::IsMember(Lang::Codes()))
        ->option_text("CODE")
        ->group(FlagRules::kPlay);
    // Without a mode that reads them these would be ignored without a word.
    const auto flag = [&cli](const char* name) { return cli.get_option(name); };
    FlagRules::ReadOnlyWith(
        cli, flag("--autoplay"),
        {flag("--direct"), flag("--location"), flag("--level"), flag("--attempts"), flag("--games"), flag("--skill"),
         flag("--report"), flag("--spins"), flag("--shopping"), flag("--hold-fight"), flag("--training")});
    FlagRules::ReadOnlyWith(cli, flag("--mode"), {flag("--location"), flag("--level")});
    FlagRules::ReadOnlyWith(cli, flag("--balance"),
                            {flag("--games"), flag("--report"), flag("--picture"), flag("--location")});
    for (const char* name : {"--autoplay", "--direct", "--mode", "--location", "--level", "--attempts", "--games",
                             "--skill", "--report", "--spins", "--shopping", "--hold-fight", "--training"})
        flag(name)->group(FlagRules::kBuiltInPlayer);
    for (const char* name : {"--balance", "--picture", "--now"}) flag(name)->group(FlagRules::kDevelopment);
    flag("--picture")->option_text("FILE");
    flag("--now")->option_text("\"DATE TIME\"");
}

int RunBalance(const GameOptions& options) {
    std::string error;
    if (!LoadData(error)) {
        std::cerr << "tightlines: " << error << "\n";
        return 2;
    }
    BalanceReport::Options b;
    b.games = options.gamesGiven ? options.games : 40;
    b.format = options.report == "json" ? "json" : "markdown";
    b.picture = options.picture;
    b.seed = options.seed;
    if (options.locationGiven) {
        if (options.location >= static_cast<int>(LocationsData::entries().size())) {
            std::cerr << "tightlines: --location " << options.location << ": there are only "
                      << LocationsData::entries().size() << " locations (0 is the Lake)\n";
            return 2;
        }
        b.location = options.location;
    }
    // The games are runs of this very program.
    std::error_code ec;
    b.program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (b.program.empty()) {
        std::cerr << "tightlines: --balance: cannot find this program's own file to run its games\n";
        return 1;
    }
    return BalanceReport::Run(b);
}

void BindGamepad() {
    using engine::Input;
    using engine::KeyCode;
    // A game controller plays as the keyboard does: A is the fishing button (Space; it presses the
    // focused button in a menu), B and Start pause the game or go back a screen (Escape), the d-pad
    // (and the right stick) answers prompts and arrows and moves a menu's focus, the left stick aims.
    Input::Bind(KeyCode::GamepadA, KeyCode::Space);
    Input::Bind(KeyCode::GamepadB, KeyCode::Escape);
    Input::Bind(KeyCode::GamepadStart, KeyCode::Escape);
    Input::Bind(KeyCode::DPadUp, KeyCode::UpArrow);
    Input::Bind(KeyCode::DPadDown, KeyCode::DownArrow);
    Input::Bind(KeyCode::DPadLeft, KeyCode::LeftArrow);
    Input::Bind(KeyCode::DPadRight, KeyCode::RightArrow);
    Input::BindStick(KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow);
}

int Prepare(const GameOptions& options) {
    BindGamepad();
    // The program installs input, drawing, UI, tweens and sound; these two are the game's to add.
    engine::Physics::Install();
    engine::net::NetworkTime::Install();
    // Every button of the menus and the HUD answers a press with the game's click.
    ButtonClick::Install();
    // Reminders live beside the store, in its file; a memory store keeps them in memory too.
    engine::LocalNotifications::Open(engine::Prefs::path());
    engine::LocalNotifications::Install();
    if (!options.now.empty()) {
        const auto local = Velk::Utils::DateTime::Parse(options.now);
        const auto instant = local ? local->LocalToInstant() : std::nullopt;
        if (!instant) {
            std::cerr << "tightlines: --now " << options.now << ": not a local date-time this system can place\n";
            return 2;
        }
        engine::WallClock::Set(*instant);
    }
    // An installed program brings its own copy of the font.
    if (const std::string font = Installed("fonts/DejaVuSans-Bold.ttf"); !font.empty())
        engine::Font::SetDefaultPath(font);

    std::string error;
    if (!LoadData(error)) {
        std::cerr << "tightlines: " << error << "\n";
        return 2;
    }
    // Tests, the built-in player and the picture tests read English unless told otherwise.
    Lang::Use(SettingsPanel::StartLanguage(options.lang, options.englishUnlessAsked || options.autoplay));
    OnlineServices::Connect();
    const int locations = static_cast<int>(LocationsData::entries().size());
    if (options.location >= locations) {
        std::cerr << "tightlines: --location " << options.location << ": there are " << locations << " locations, 0 to "
                  << locations - 1 << "\n";
        return 2;
    }
    if (options.level > LocationsData::kLevelsPerLocation) {
        std::cerr << "tightlines: --level " << options.level << ": a location has " << LocationsData::kLevelsPerLocation
                  << " missions, 1 to " << LocationsData::kLevelsPerLocation << "\n";
        return 2;
    }
    return 0;
}

std::string RegisterScenes(const GameOptions& options) {
    engine::SceneManager::RegisterScene("empty", [](engine::Scene&) { engine::GameObject::Create("Main Camera"); });
    RegisterMenuScene(LocationsData::entries());
    LoadingScene::Register();
    GameScene::Register();
    Boot::Register(options);
    // Every run starts at the boot scene, whatever scene it is to start in: it creates the services
    // the game relies on (the fish catalogue with its models among them), brings in the built-in
    // player when asked and opens that scene.
    return Boot::kSceneName;
}

void PrewarmArt(const GameOptions& options, const std::string& first) {
    // The boot scene leads to the menu, or with a mode straight to the game.
    const std::string opens = first == Boot::kSceneName ? Boot::Destination(options) : first;
    const bool menu = opens == "Menu";
    const bool game = opens == GameScene::kName;
    if (!menu && !game) return;
    // First, on a thread of its own: the ambience fades in after the first frame and need not be
    // ready for it, so the join never waits for it, but it mostly is.
    if (menu)
        game::art::AmbienceSounds::Prepare(game::art::AmbienceKind::Menu);
    else if (!options.mode.empty())
        game::art::AmbienceSounds::Prepare(game::art::AmbienceSounds::ForLocation(options.location));
    AchievementsData::PrepareMedals();
    if (menu) {
        RewardWheelFace();
    } else {
        game::art::GameSounds::PrepareAll();
        if (!options.mode.empty()) game::art::LandscapeArt::PrepareTiles(options.location);
    }
}

std::vector<unsigned char> WindowIcon(int size) {
    const auto tex = game::art::MenuArt::Icon(size);
    // The texture's rows run bottom first.
    const std::size_t row = static_cast<std::size_t>(size) * 4;
    std::vector<unsigned char> rgba(tex->pixels().size());
    for (int y = 0; y < size; ++y)
        std::copy_n(tex->pixels().data() + static_cast<std::size_t>(size - 1 - y) * row, row,
                    rgba.data() + static_cast<std::size_t>(y) * row);
    return rgba;
}

std::string DataDir() {
    const char* env = std::getenv("TIGHTLINES_DATA_DIR");
    if (env && *env) return env;
    const std::string installed = Installed("data");
    // A build tree has no install beside it: its program reads the sources' data.
    return installed.empty() ? std::string(TL_DATA_DIR) : installed;
}

bool LoadData(std::string& error) {
    if (!LocationsData::Load(DataDir() + "/" + LocationsData::kFileName, error)) return false;
    if (!Settings::Load(DataDir() + "/" + Settings::kFileName, error)) return false;
    using Velk::Plugins::RewardSpin::WheelData;
    if (!WheelData::Load(DataDir() + "/" + WheelData::kFileName, error)) return false;
    std::vector<std::string> names;
    for (const LocationsData::Entry& e : LocationsData::entries()) names.push_back(e.name);
    if (!FishZonesData::Load(DataDir() + "/" + FishZonesData::kFileName, names, error) ||
        !AchievementsData::Load(DataDir() + "/" + AchievementsData::kFileName, names, error))
        return false;
    // Every letter of every language must be one the game's font draws.
    const std::shared_ptr<engine::Font> font = engine::Font::Default();
    const auto hasGlyph = [font](char32_t c) { return !font->valid() || font->HasGlyph(c); };
    if (!Lang::Load(DataDir() + "/" + Lang::kFolder, error, hasGlyph)) return false;
    // The texts the other files name by key must be in the tables.
    const auto known = [&error](const std::string& file, const std::string& field, const std::string& key) {
        if (Lang::Has(key)) return true;
        error = file + ": " + field + ": \"" + key + "\" is not a key of " + Lang::kFolder + "/" + Lang::kEnglish +
                ".json; add it there (and to every language)";
        return false;
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!known(LocationsData::kFileName, JsonCheck::At("locations", i) + ".name", LocationsData::NameKey(names[i])))
            return false;
    const auto& achievements = AchievementsData::definitions();
    for (std::size_t i = 0; i < achievements.size(); ++i)
        if (!known(AchievementsData::kFileName, JsonCheck::At("achievements", i) + ".text", achievements[i].text))
            return false;
    const auto& titles = WheelData::current().formatTitle;
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (!known(WheelData::kFileName, JsonCheck::At("formatTitle", i), titles[i])) return false;
    return true;
}

}  // namespace game
