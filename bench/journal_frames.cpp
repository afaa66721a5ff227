// Frame times of the fish journal and the trophy room beside the menu's own frame, in one run of
// one window (run it under a virtual display: bench/journal_frames.sh): the menu with nothing
// open, the frame that opens the journal from the hall of fame with all twenty species landed (its activation, the
// twenty rows filled, laid out and drawn; the first opening, which paints the fish pictures once
// for the run, is printed apart), and the frames of the trophy room with five trophies turning on
// their plinths. Prints the median of each and its ratio to the menu's (target: 2x at most).
// Usage: bench_journal_frames [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/platform/Modules.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/core/PlayerData.h"

namespace {

using Clock = std::chrono::steady_clock;

engine::GameObject* Find(const char* path) {
    engine::RectTransform* rt = engine::UI::Find(path);
    return rt ? rt->gameObject() : nullptr;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// What the frame now ending showed, for the figures.
enum class Shown { Nothing, Menu, JournalOpening, Room };

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(30, std::atoi(argv[1])) : 300;
    engine::AppConfig config;
    config.seed = 5;
    engine::Application::Init(config);
    engine::InstallModules();
    // A profile of its own in memory that has seen the tutorial; nothing is saved.
    engine::Prefs::UseMemoryOnly();
    engine::Prefs::SetInt("money", 0);
    engine::Prefs::SetInt("tutorialShow", 1);
    game::GameOptions options;
    options.scene = "Menu";
    if (game::Prepare(options) != 0) return 1;
    const std::string first = game::RegisterScenes(options);
    engine::SdlPlatform sdl;
    engine::SdlOptions window;
    window.vsync = false;
    window.frameCap = false;
    std::string why;
    if (!sdl.Open(window, &why)) {
        std::fprintf(stderr, "bench_journal_frames: %s\n", why.c_str());
        return 1;
    }
    engine::Application::setHeadless(false);
    engine::SceneManager::LoadScene(first);

    // The run's plan, frame by frame: a warm-up (the daily reward put away, the journal filled),
    // then rounds that take turns: the journal opened on one frame and closed on the next, a
    // frame of the menu alone; then the trophy room opened, a few frames to settle, frames of it,
    // closed, a few frames to settle, as many frames of the menu alone. Taking turns, a machine
    // busy for a while slows both sides alike. Each hook at a frame's start books the frame that
    // just ended and sets up the next.
    const int warmUp = 180, settle = 5, block = 10;
    const int journalRounds = std::max(10, frames / 3), roomRounds = std::max(3, frames / block);
    const int journalEnd = warmUp + 4 * journalRounds;
    const int roomRound = 2 * (settle + block);
    const int end = journalEnd + roomRounds * roomRound;
    int frame = 0;
    Shown shown = Shown::Nothing;
    bool firstOpeningBooked = false;
    double firstOpening = 0.0;
    std::vector<double> menu, journal, room, menuByJournal, menuByRoom;
    engine::GameObject* journalScreen = nullptr;
    engine::Button* journalTile = nullptr;
    engine::Button* journalClose = nullptr;
    engine::Button* trophyTile = nullptr;
    engine::Button* trophyBack = nullptr;
    bool beside = false;  // a menu frame booked beside the journal's (false: beside the room's)
    Clock::time_point last = Clock::now();
    engine::Application::AddHook(engine::Phase::Input, [&] {
        const Clock::time_point now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        switch (shown) {
            case Shown::Menu:
                (beside ? menuByJournal : menuByRoom).push_back(ms);
                break;
            case Shown::JournalOpening:
                if (firstOpeningBooked) {
                    journal.push_back(ms);
                } else {
                    firstOpening = ms;
                    firstOpeningBooked = true;
                }
                break;
            case Shown::Room:
                room.push_back(ms);
                break;
            case Shown::Nothing:
                break;
        }
        ++frame;
        shown = Shown::Nothing;
        if (frame == warmUp - 30) {
            if (engine::GameObject* reward = Find("Menu/DailyReward")) reward->SetActive(false);
            if (PlayerData* p = PlayerData::instance.get())
                for (int id = 0; id < FishJournal::kSpeciesCount; ++id)
                    for (int k = 0; k < 3; ++k)
                        p->journal.Record(id, 1.f + static_cast<float>(id) + 0.1f * static_cast<float>(k), id % 4,
                                          k == 1, "2027-01-03");
            journalScreen = Find("Menu/FishJournal");
            if (engine::GameObject* tile = Find("Menu/HallOfFame/Card/JournalTile"))
                journalTile = tile->GetComponent<engine::Button>();
            if (engine::GameObject* close = Find("Menu/FishJournal/Card/Close"))
                journalClose = close->GetComponent<engine::Button>();
            if (engine::GameObject* tile = Find("Menu/HallOfFame/Card/TrophyTile"))
                trophyTile = tile->GetComponent<engine::Button>();
            if (engine::GameObject* back = Find("Menu/TrophyRoom/Band/Back"))
                trophyBack = back->GetComponent<engine::Button>();
            if (!journalScreen || !journalTile || !journalClose || !trophyTile || !trophyBack) {
                std::fprintf(stderr, "bench_journal_frames: the menu has no journal or trophy room\n");
                engine::Application::Quit();
            }
        } else if (frame > warmUp && frame <= journalEnd) {
            // open (booked), close, settle, menu (booked)
            const int phase = (frame - warmUp - 1) % 4;
            if (phase == 0) {
                // As the hall's tile opens it, and its close button closes it (back to the
                // hall, which is put away for the menu's own frame).
                journalTile->onClick.Invoke();
                shown = Shown::JournalOpening;
            } else if (phase == 1) {
                journalClose->onClick.Invoke();
                if (engine::GameObject* hall = Find("Menu/HallOfFame")) hall->SetActive(false);
            } else if (phase == 3) {
                shown = Shown::Menu;
                beside = true;
            }
        } else if (frame > journalEnd && frame <= end) {
            const int phase = (frame - journalEnd - 1) % roomRound;
            if (phase == 0) trophyTile->onClick.Invoke();
            if (phase >= settle && phase < settle + block) shown = Shown::Room;
            if (phase == settle + block) {
                // Back to the hall, and out of it to the menu alone.
                trophyBack->onClick.Invoke();
                if (engine::GameObject* hall = Find("Menu/HallOfFame")) hall->SetActive(false);
            }
            if (phase >= 2 * settle + block) {
                shown = Shown::Menu;
                beside = false;
            }
        } else if (frame > end) {
            engine::Application::Quit();
        }
    });
    engine::Application::Run(sdl, 0);
    sdl.Close();
    const double mj = Median(menuByJournal), j = Median(journal), mr = Median(menuByRoom), r = Median(room);
    const auto within = [](double x, double base) { return base > 0 && x <= 2 * base ? "yes" : "no"; };
    std::printf(
        "journal opening frame, 20 species: median %.2f ms of %zu; menu beside it %.2f ms of %zu = %.2fx "
        "(within 2x: %s)\n",
        j, journal.size(), mj, menuByJournal.size(), mj > 0 ? j / mj : 0.0, within(j, mj));
    std::printf("  the first opening, painting the pictures: %.2f ms\n", firstOpening);
    std::printf(
        "trophy room frame, 5 trophies: median %.2f ms of %zu; menu beside it %.2f ms of %zu = %.2fx "
        "(within 2x: %s)\n",
        r, room.size(), mr, menuByRoom.size(), mr > 0 ? r / mr : 0.0, within(r, mr));
    return 0;
}
