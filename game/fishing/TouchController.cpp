/*
 * Measures a pointer gesture from its start point to its release and passes the result on. With a
 * fight prompt on show it raises one of the four move events; with an arrow strip on show it
 * answers the strip directly. Other releases are ignored.
 */
#include "game/fishing/TouchController.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/GameController.h"

void TouchController::Awake() {
    MoveLeft.Add([] {
        AudioController::PlaySwipeAudio();
        engine::Debug::Log("moveLeft");
    });
    MoveRight.Add([] {
        AudioController::PlaySwipeAudio();
        engine::Debug::Log("moveRight");
    });
    MoveUp.Add([] {
        AudioController::PlaySwipeAudio();
        engine::Debug::Log("moveUp");
    });
    MoveDown.Add([] {
        AudioController::PlaySwipeAudio();
        engine::Debug::Log("moveDown");
    });
}

void TouchController::Update() {
    using engine::Input;
    if (isDown) timer += engine::Time::deltaTime();

    // The timer runs on game time and only after a press, so a long hold restarts the gesture from
    // where the pointer is now.
    if (Input::GetMouseButtonDown(0) || timer >= timeToRetouch) {
        isDown = true;
        startTouchPosition = Input::mousePosition();
        timer = 0.f;
        return;
    }

    const GameController* gc = GameController::insctance;
    // An arrow run on the strip takes swipes as answers when no fight prompt is on show.
    ArrowController* arrows =
        gc && !gc->swipeShowNow && gc->arrows && gc->arrows->isStripShown() ? gc->arrows.get() : nullptr;
    if (!Input::GetMouseButtonUp(0) || engine::Time::timeScale() <= 0.f || !gc || !(gc->swipeShowNow || arrows)) return;

    isDown = false;
    const engine::Vector3 now = Input::mousePosition();
    // Start minus end, so leftward and downward are positive: a press at x = 500 released at x =
    // 380 gives 120, a left swipe.
    const float dx = startTouchPosition.x - now.x;
    const float dy = startTouchPosition.y - now.y;
    if (arrows) {
        if (const int kind = ArrowController::KindOfSwipe(dx, dy, neededDelta)) {
            // The move events are not raised on this path, so their sound is played here.
            AudioController::PlaySwipeAudio();
            arrows->CheckArrow(kind);
        }
        return;
    }
    // One event per release; the horizontal rules come first, so they win a diagonal.
    if (dx > neededDelta)
        MoveLeft.Invoke();
    else if (dx < -neededDelta)
        MoveRight.Invoke();
    else if (dy > neededDelta)
        MoveDown.Invoke();
    else if (dy < -neededDelta)
        MoveUp.Invoke();
}
