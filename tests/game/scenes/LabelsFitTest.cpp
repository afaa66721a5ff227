#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/FishData.h"
#include "game/core/Lang.h"
#include "game/fishing/GameController.h"
#include "game/scenes/SceneFixture.h"
#include "game/tournament/FishInfoController.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/MenuController.h"

namespace {

// Every screen's labels in every language at the smallest window the game allows: a label whose
// words run past its box, measured with the font's metrics, is named with its language.
class LabelsFitTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Screen::SetSize(640, 360);
        if (!engine::Font::Default()->valid()) GTEST_SKIP() << "no font on this machine";
    }
    void TearDown() override {
        Lang::Use(Lang::kEnglish);
        SceneFixture::TearDown();
    }

    static std::string PathOf(const engine::Transform* t) {
        std::string path;
        for (; t; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }

    // The size of `rt`'s box as the layout will make it once shown: inactive screens keep the size of
    // their last layout, so it is worked out here from the canvas down.
    static engine::Vector2 SizeOf(const engine::RectTransform* rt) {
        const auto* parent = rt ? dynamic_cast<const engine::RectTransform*>(rt->parent()) : nullptr;
        if (!parent) return rt ? rt->rect().size() : engine::Vector2(0.f);
        return SizeOf(parent) * (rt->anchorMax() - rt->anchorMin()) + rt->sizeDelta();
    }
    // A label allowed to run past its own box (the HUD's one-line captions) must stay on what it is
    // drawn on: the nearest panel or button under it.
    static engine::Vector2 BoxOf(const engine::Text* t) {
        const engine::Vector2 own = SizeOf(t->rectTransform());
        if (t->horizontalOverflow() != engine::HorizontalWrapMode::Overflow) return own;
        for (const engine::Transform* p = t->transform()->parent(); p; p = p->parent())
            if (p->gameObject()->GetComponent<engine::Image>()) {
                const engine::Vector2 under = SizeOf(dynamic_cast<const engine::RectTransform*>(p));
                return {std::max(own.x, under.x), 1e6f};
            }
        return {own.x, 1e6f};
    }

    // The labels that do not fit, in every language, with what `show` opens before each look.
    static std::vector<std::string> Overflowing(const std::function<void()>& show = {}) {
        std::vector<std::string> out;
        for (const std::string& code : Lang::Codes()) {
            Lang::Use(code);
            if (show) show();
            std::set<std::string> seen;
            for (engine::Text* t : engine::SceneManager::FindObjectsOfType<engine::Text>(true)) {
                const engine::Vector2 box = BoxOf(t);
                if (t->text().empty() || t->FitsIn(box)) continue;
                const std::string line = code + ": " + PathOf(t->transform()) + ": \"" + t->text() + "\" (" +
                                         std::to_string(static_cast<int>(t->preferredWidth())) + " wide in " +
                                         std::to_string(static_cast<int>(box.x)) + ")";
                if (seen.insert(line).second) out.push_back(line);
            }
        }
        return out;
    }
    static void Press(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        auto* b = rt ? rt->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (b) b->onClick.Invoke();
    }
};

TEST_F(LabelsFitTest, TheMenusScreensFitInEveryLanguage) {
    Start(game::GameOptions{}, 1, false);
    Frames(5);
    // Every item of the gear shop's pages: the rods, the lines, the hooks.
    const auto shopItem = [this](int tab, int item) {
        return [this, tab, item] {
            Press("Menu/Main/Shop");
            Press("Menu/Shop/Tab" + std::to_string(tab));
            for (int i = 0; i < item; ++i) Press("Menu/Shop/Next");
            Frames(2);
        };
    };
    std::vector<std::string> all = Overflowing();
    for (const auto& [tab, items] : {std::pair{0, 12}, std::pair{3, 4}, std::pair{5, 4}})
        for (int item = 0; item < items; ++item) {
            const auto more = Overflowing(shopItem(tab, item));
            all.insert(all.end(), more.begin(), more.end());
        }
    // The hall of fame's journal (with every species in its rows) and trophy room.
    for (const char* tile : {"Menu/HallOfFame/Card/JournalTile", "Menu/HallOfFame/Card/TrophyTile"}) {
        const auto more = Overflowing([this, tile] {
            Press("Menu/Shop/Home");
            Press("Menu/Main/HallOfFame");
            Press(tile);
            Frames(2);
        });
        all.insert(all.end(), more.begin(), more.end());
    }
    for (const char* mode : {"Menu/Main/Tournament", "Menu/Main/FreeFishing"}) {
        const auto more = Overflowing([this, mode] {
            Press("Menu/Shop/Home");
            Press(mode);
            Frames(2);
        });
        all.insert(all.end(), more.begin(), more.end());
    }
    for (const std::string& line : all) ADD_FAILURE() << line;
}

TEST_F(LabelsFitTest, TheFightsHudAndItsMenusFitInEveryLanguage) {
    for (const char* mode : {"free", "tournament"}) {
        SCOPED_TRACE(mode);
        game::GameOptions o;
        o.mode = mode;
        Start(o, 1, false);
        Frames(5);
        std::vector<std::string> all;
        for (int fish = 0; fish < FishData::kFishCount; ++fish) {
            const auto more = Overflowing([fish] {
                // The catch card with each fish, and the end of a game for its title and buttons.
                if (GameController* gc = GameController::insctance.get()) {
                    if (gc->fishInfo) gc->fishInfo->SetFishInfo(FishData::NameKey(fish), 32.5f);
                    if (gc->gameMenu && gc->gameMenu->EndGameUI) gc->gameMenu->EndGameUI->SetActive(true);
                }
            });
            all.insert(all.end(), more.begin(), more.end());
        }
        for (const std::string& line : all) ADD_FAILURE() << line;
        engine::ResetEngineForTests();
        engine::InstallModules();
        engine::Application::setHeadless(true);
        engine::Screen::SetSize(640, 360);
    }
}

}  // namespace
