/*
 * Handles Esc in the menu by pressing a window's own button rather than hiding the window itself.
 * Each press does one thing: it dismisses an open quit dialog, else presses the way back of the
 * topmost open window that has one, else opens the quit dialog. The windows are the direct
 * children of the object this component sits on, so their order there decides which is on top.
 */
#include "game/ui/MenuBackKey.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/services/VelkAdsManager.h"
#include "game/ui/UiKit.h"

namespace {

// Object names, matched exactly, not the captions the player reads.
constexpr std::array<const char*, 5> kWaysBack{"Back", "Close", "Done", "Ok", "LaterButton"};

// The first way back under `go` that can be pressed, searched breadth first so a window's own
// button wins over one deeper inside it.
engine::Button* WayBack(engine::GameObject* go) {
    // Holds one depth of the tree at a time; the next depth is looked at only when this one has no
    // match.
    std::vector<engine::GameObject*> level{go};
    while (!level.empty()) {
        std::vector<engine::GameObject*> next;
        for (engine::GameObject* g : level) {
            // The window itself is skipped, and a hidden or non-interactable button does not
            // count, so the search goes on past it.
            for (const char* name : kWaysBack)
                if (g != go && g->name() == name && g->activeInHierarchy())
                    if (auto* b = g->GetComponent<engine::Button>(); b && b->interactable()) return b;
            for (const auto& c : g->children()) next.push_back(c.get());
        }
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

void MenuBackKey::Update() {
    // An advert over the menu takes Esc for itself.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !VelkAdsManager::IsShowingAdvert()) Back();
}

void MenuBackKey::Back() {
    // Comes first, so a second Esc closes the question instead of reaching the windows beneath it.
    if (quitDialogGO && quitDialogGO->activeSelf()) {
        quitDialogGO->SetActive(false);
        return;
    }
    // The canvas's windows in drawing order: the last one open with a way back is on top.
    const auto& screens = gameObject()->children();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        engine::GameObject* screen = it->get();
        if (screen == quitDialogGO.get() || !screen->activeSelf()) continue;
        if (engine::Button* back = WayBack(screen)) {
            // Pressing runs whatever the button's click does, which may change the canvas's
            // children, so the loop is left at once and its iterators are not used again.
            back->Press();
            return;
        }
    }
    // Reached also when windows are open but none offers a usable way back.
    if (quitDialogGO) quitDialogGO->SetActive(true);
}

MenuBackKey* MenuBackKey::Build(engine::GameObject* canvas) {
    engine::GameObject* dialog = UiKit::FullScreen("QuitDialog", canvas, UiPalette::kShade);
    engine::GameObject* card = UiKit::Modal(dialog, {900.f, 460.f}, "quit.title");
    UiKit::Label(UiKit::Rect("Text", card, engine::Vector2(0.5f), {0.f, 20.f}, {800.f, 100.f}), "quit.text", 38,
                 UiPalette::kMutedInk);
    engine::Button* stay = UiKit::CardButton("Stay", card, {0.5f, 0.f}, {-170.f, 90.f}, {300.f, 100.f},
                                             UiPalette::kNavyLight, "quit.stay", 44);
    engine::Button* quit =
        UiKit::CardButton("Quit", card, {0.5f, 0.f}, {170.f, 90.f}, {300.f, 100.f}, UiPalette::kRed, "quit.quit", 44);
    // The handler keeps a Ref and tests it at the click, rather than holding the bare pointer.
    const engine::Ref<engine::GameObject> ref(dialog);
    stay->onClick.AddListener([ref] {
        if (ref) ref->SetActive(false);
    });
    quit->onClick.AddListener([] { engine::Application::Quit(); });
    // Back takes an active dialog for a question already asked, so it has to start hidden.
    dialog->SetActive(false);
    auto* key = canvas->AddComponent<MenuBackKey>();
    key->quitDialogGO = dialog;
    return key;
}
