// engine::FocusNavigator: drives a screen's buttons without a pointer. The arrow keys (and what a
// game binds to them: a pad's d-pad and stick) move a visible focus ring from one reachable button
// to the nearest one in that direction; Return or Space presses it. The first arrow press puts the
// ring on the screen's main action, when it names one, or on the first button in reading order;
// any use of the pointer hides it until the next arrow press. A button counts as reachable when it
// is shown, interactable and the pointer would reach it at its centre (so buttons under an open
// window are skipped). Escape is left to the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

class FocusNavigator : public Behaviour {
public:
    Color ringColor = Color::FromBytes(255, 206, 64);
    float ringMargin = 10.f;  // canvas units around the button
    // Where the navigator works: only the buttons under these objects while one of them is shown
    // (a game's pause and end windows over controls that keys drive otherwise); everywhere when
    // empty.
    std::vector<Ref<GameObject>> scopes;
    // More scopes by UI path ("HouseAdCanvas"), for windows that come and go with other scenes.
    std::vector<std::string> scopePaths;
    // Where the first press puts the ring when one of these can be reached (a screen's main action),
    // in this order; otherwise the first button in reading order.
    std::vector<Ref<Button>> preferred;

    Button* focused() const { return focused_.get(); }
    bool ringShown() const { return ring_ && ring_->activeSelf(); }

    // The reachable buttons of the loaded scenes (under `scopes` when given).
    static std::vector<Button*> Reachable(const std::vector<Ref<GameObject>>& scopes = {});

    // The scopes shown now (everything when the navigator has none).
    std::vector<Ref<GameObject>> ShownScopes() const;
    // The button nearest `from` in direction `dir` (screen pixels, y up), or null.
    static Button* Nearest(Button* from, Vector2 dir, const std::vector<Button*>& candidates);
    // The first button in reading order: the highest, then the leftmost.
    static Button* First(const std::vector<Button*>& candidates);

    void Focus(Button* b);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceRing();
    void EnsureRing();

    Ref<Button> focused_;
    Ref<GameObject> ring_;
};

}  // namespace engine
