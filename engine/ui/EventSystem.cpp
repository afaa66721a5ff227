/*
 * Process() replays the frame's pointer events in order against one file-wide pointer state, with
 * a hit test for each move, press and release. A press picks the objects that may be pressed,
 * clicked and dragged; later moves and the release work from those choices and not from whatever
 * lies under the pointer by then. Events go out through send(), which calls the enabled handlers
 * on one object, while updateHover() keeps the enter and exit events in balance.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {

// Lives on between events and frames. Objects are held as Ref and tested before use, since a
// handler may destroy them.
struct PointerState {
    Ref<GameObject> hovered;
    std::vector<Ref<GameObject>> hoverChain;  // the hovered object and its parents
    Ref<GameObject> press;                    // took the pointer down
    Ref<GameObject> clickCandidate;
    Ref<GameObject> dragCandidate;
    // Set only once the threshold is crossed; until then the object waits in dragCandidate.
    Ref<GameObject> drag;
    bool held = false;
    bool dragging = false;
    Vector2 position{0.f};
    Vector2 pressPosition{0.f};
    // The UI::changes() count last dealt with, to notice when the UI changes under a resting
    // pointer.
    std::uint64_t seenChanges = 0;
};
PointerState state;

// The enabled components of `go` that implement I, taken before any of them runs.
template <class I>
std::vector<I*> handlersOn(GameObject* go) {
    // A list of its own, because a handler may add or remove components while the calls are being
    // made.
    std::vector<I*> out;
    if (!go) return out;
    for (const auto& c : go->components()) {
        if (c->isDestroying() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c.get())) out.push_back(h);
    }
    return out;
}

// The object at or above `go` (up to its canvas) with a handler for I.
template <class I>
GameObject* handlerFor(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent()) {
        if (!handlersOn<I>(g).empty()) return g;
        // Checked after the handlers, so the root canvas itself can still take the event.
        if (auto* c = g->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return nullptr;
}

template <class I, class F>
void send(GameObject* go, F call) {
    if (!go || go->isDestroying()) return;
    for (I* h : handlersOn<I>(go)) call(h);
}

// A snapshot: later changes of the state do not show in it, so it is taken after the fields a
// handler needs are set.
PointerEventData data() {
    PointerEventData e;
    e.position = state.position;
    e.pressPosition = state.pressPosition;
    e.pointerEnter = state.hovered.get();
    e.pointerPress = state.press.get();
    e.pointerDrag = state.drag.get();
    e.dragging = state.dragging;
    return e;
}

// Compares the old and new chains of parents. Going from button A to button B in the same panel,
// only A gets an exit and only B an enter, as the panel is in both chains. Exits run from the
// innermost object outwards, enters from the outermost inwards.
void updateHover(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = hit; g; g = g->parent()) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
        return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
    };
    const auto old = state.hoverChain;
    // Stored before any event is sent, so handlers that ask for hovered() get the new object.
    state.hovered = hit;
    state.hoverChain = chain;
    for (const auto& r : old)
        if (GameObject* g = r.get(); g && !contains(chain, g)) {
            PointerEventData e = data();
            send<IPointerExitHandler>(g, [&](IPointerExitHandler* h) { h->OnPointerExit(e); });
        }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* g = it->get(); g && !contains(old, g)) {
            PointerEventData e = data();
            send<IPointerEnterHandler>(g, [&](IPointerEnterHandler* h) { h->OnPointerEnter(e); });
        }
}

void pointerDown() {
    GameObject* hit = UI::HitTest(state.position);
    // Brings the hover up to date first, so an object gets its enter before its down.
    updateHover(hit);
    state.held = true;
    state.dragging = false;
    state.drag.reset();
    state.pressPosition = state.position;
    GameObject* press = handlerFor<IPointerDownHandler>(hit);
    GameObject* click = handlerFor<IPointerClickHandler>(hit);
    // With no down handler the click handler takes the press (it gets the up).
    state.press = press ? press : click;
    state.clickCandidate = click;
    state.dragCandidate = handlerFor<IDragHandler>(hit);
    PointerEventData e = data();
    // Sent to `press` and not to state.press: an object that took the press only as click handler
    // has no down handler to call.
    send<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
}

void pointerMove(Vector2 delta) {
    if (!state.held) {
        updateHover(UI::HitTest(state.position));
        return;
    }
    updateHover(UI::HitTest(state.position));
    // With the default threshold of 10, a press at (100, 100) that moves to (106, 108) has gone
    // exactly 10 pixels and starts the drag.
    if (!state.dragging && state.dragCandidate &&
        glm::length(state.position - state.pressPosition) >= EventSystem::dragThreshold) {
        state.dragging = true;
        state.drag = state.dragCandidate.get();
        // A drag is not a click: the pressed object lets go now if it is not what is dragged.
        if (state.press && state.press.get() != state.drag.get()) {
            PointerEventData e = data();
            send<IPointerUpHandler>(state.press.get(), [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
            // Cleared so that pointerUp() does not send this object a second up.
            state.press.reset();
        }
        state.clickCandidate.reset();
        PointerEventData e = data();
        send<IBeginDragHandler>(state.drag.get(), [&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
    }
    // Runs for the move that began the drag too, so OnBeginDrag is followed at once by an OnDrag.
    // The drag object is tested again because the begin handler may have destroyed it.
    if (state.dragging && state.drag) {
        PointerEventData e = data();
        e.delta = delta;
        send<IDragHandler>(state.drag.get(), [&](IDragHandler* h) { h->OnDrag(e); });
    }
}

void pointerUp() {
    GameObject* hit = UI::HitTest(state.position);
    // Taken while press and drag are still set, so all the handlers below see them; pointerEnter
    // is replaced by the fresh hit, as the hover is updated only at the end.
    PointerEventData e = data();
    e.pointerEnter = hit;
    send<IPointerUpHandler>(state.press.get(), [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
    // The search upwards from the hit lets a release over a child, such as a button's label, count
    // as a click on the button.
    if (!state.dragging && state.clickCandidate && handlerFor<IPointerClickHandler>(hit) == state.clickCandidate.get())
        send<IPointerClickHandler>(state.clickCandidate.get(), [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
    if (state.dragging && state.drag)
        send<IEndDragHandler>(state.drag.get(), [&](IEndDragHandler* h) { h->OnEndDrag(e); });
    // Cleared after the handlers have run, so pressed() still answers inside them.
    state.held = false;
    state.dragging = false;
    state.press.reset();
    state.clickCandidate.reset();
    state.dragCandidate.reset();
    state.drag.reset();
    updateHover(hit);
}

}  // namespace

void EventSystem::Install() {
    UI::Install();
}

// Sends no exit, up or end-drag events. Taking over the current change count keeps the next quiet
// frame from testing the hover again without cause.
void EventSystem::Reset() {
    state = PointerState{};
    state.seenChanges = UI::changes();
}

GameObject* EventSystem::hovered() {
    return state.hovered.get();
}
GameObject* EventSystem::pressed() {
    return state.press.get();
}

void EventSystem::Process() {
    const auto& events = Input::pointerEvents();
    if (events.empty()) {
        // The pointer stood still; only a change of the UI under it can change what it is over.
        if (state.seenChanges != UI::changes()) {
            // Noted before the hover handlers run, so a change they make is picked up in the next
            // frame.
            state.seenChanges = UI::changes();
            // While the pointer is held down the hover waits for the next move or release.
            if (!state.held) updateHover(UI::HitTest(state.position));
        }
        return;
    }
    for (const InputEvent& ev : events) {
        const Vector2 delta = ev.position - state.position;
        // Stored before the handling, as the functions above read the pointer's place from the
        // state.
        state.position = ev.position;
        switch (ev.type) {
            case InputEvent::Type::PointerMove:
                pointerMove(delta);
                break;
            case InputEvent::Type::PointerDown:
                // A press may arrive at a new place without a move before it, so the move is made
                // up first.
                if (delta != Vector2(0.f)) pointerMove(delta);
                pointerDown();
                break;
            case InputEvent::Type::PointerUp:
                // This last stretch can still cross the drag threshold, in which case the release
                // ends a drag and does not click.
                if (delta != Vector2(0.f)) pointerMove(delta);
                pointerUp();
                break;
            default:
                break;
        }
    }
    state.seenChanges = UI::changes();
}

}  // namespace engine
