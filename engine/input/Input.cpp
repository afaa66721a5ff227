/*
 * Turns events from the registered sources into per-frame key and pointer state. Install() hooks
 * Sample() into the input phase; Sample() clears the down and up flags, collects events into
 * scratch and applies them in order, while held state carries over between frames. The getters
 * only read what the last Sample() left. Key state lives in file-level arrays indexed by key code,
 * pointer state in the class's static members.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
std::array<bool, kKeys> held{};
std::array<bool, kKeys> down{};
std::array<bool, kKeys> up{};
bool anyHeldKey = false;
bool anyDownKey = false;
std::vector<InputSource*> sources;
std::array<KeyCode, kKeys> bound{};  // what each key also presses
std::array<KeyCode, 4> stickKeys{};  // up, down, left, right
std::array<bool, 4> stickHeld{};
std::vector<InputEvent> scratch;
int hookId = 0;

// None and out-of-range codes become 0, which callers treat as "no key", so slot 0 is never
// pressed.
std::size_t idx(KeyCode k) {
    const int i = static_cast<int>(k);
    return (i > 0 && i < static_cast<int>(kKeys)) ? static_cast<std::size_t>(i) : 0;
}
}  // namespace

void Input::Install() {
    // Two hooks would sample twice a frame, and the second pass would wipe the down and up flags
    // of the first.
    if (hookId) Application::RemoveHook(hookId);
    hookId = Application::AddHook(Phase::Input, [] { Sample(); });
    held.fill(false);
    down.fill(false);
    up.fill(false);
    pointerDown_ = pointerUp_ = pointerHeld_ = false;
    pointerDelta_ = Vector2(0.f);
    pointerEvents_.clear();
}

void Input::AddSource(InputSource* source) {
    // A source listed twice would be asked twice a frame, so duplicates are ignored, as is null.
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void Input::RemoveSource(InputSource* source) {
    std::erase(sources, source);
}

void Input::Bind(KeyCode from, KeyCode to) {
    if (idx(from)) bound[idx(from)] = to;
}

void Input::ClearBindings() {
    bound.fill(KeyCode::None);
    stickKeys.fill(KeyCode::None);
}

void Input::BindStick(KeyCode upKey, KeyCode downKey, KeyCode leftKey, KeyCode rightKey) {
    stickKeys = {upKey, downKey, leftKey, rightKey};
}

// The input phase hook stays registered; only state, sources and bindings go.
void Input::Reset() {
    sources.clear();
    bound.fill(KeyCode::None);
    stickKeys.fill(KeyCode::None);
    stickHeld.fill(false);
    leftStick_ = Vector2(0.f);
    held.fill(false);
    down.fill(false);
    up.fill(false);
    anyHeldKey = anyDownKey = false;
    pointerDown_ = pointerUp_ = pointerHeld_ = false;
    pointer_ = pointerDelta_ = Vector2(0.f);
    pointerEvents_.clear();
}

bool Input::GetKey(KeyCode key) {
    return idx(key) && held[idx(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return idx(key) && down[idx(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return idx(key) && up[idx(key)];
}
bool Input::anyKey() {
    return anyHeldKey || pointerHeld_;
}
bool Input::anyKeyDown() {
    return anyDownKey || pointerDown_;
}

void Input::Sample() {
    down.fill(false);
    up.fill(false);
    anyDownKey = false;
    pointerDown_ = pointerUp_ = false;
    pointerEvents_.clear();
    const Vector2 before = pointer_;

    scratch.clear();
    const double now = Time::unscaledTime();
    // Copy: a source may remove itself while collecting.
    const std::vector<InputSource*> list = sources;
    // Events are grouped by source in order of registration, not merged by time.
    for (InputSource* s : list) s->Collect(now, scratch);

    for (const InputEvent& e : scratch) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                pointer_ = e.position;
                if (pointerHeld_) break;  // a second source pressing: keep the first press
                pointerHeld_ = true;
                pointerDown_ = true;
                pointerEvents_.push_back(e);
                break;
            case InputEvent::Type::PointerUp:
                pointer_ = e.position;
                // A release with no press before it only moves the pointer. With two sources
                // pressing, the first release ends the press.
                if (!pointerHeld_) break;
                pointerHeld_ = false;
                pointerUp_ = true;
                pointerEvents_.push_back(e);
                break;
            case InputEvent::Type::PointerMove:
                // A move to the same spot is dropped, so it does not make pointerActive() true.
                if (e.position == pointer_) break;
                pointer_ = e.position;
                pointerEvents_.push_back(e);
                break;
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::KeyUp: {
                const bool press = e.type == InputEvent::Type::KeyDown;
                // Looks up the binding of the event's own key only: with A bound to B and B to C,
                // pressing A presses A and B, not C.
                for (KeyCode k : {e.key, idx(e.key) ? bound[idx(e.key)] : KeyCode::None}) {
                    const std::size_t i = idx(k);
                    // A repeated KeyDown for a held key changes nothing, so GetKeyDown stays true
                    // for one frame. A press and release in one frame set both flags.
                    if (!i || held[i] == press) continue;
                    held[i] = press;
                    (press ? down : up)[i] = true;
                    anyDownKey = anyDownKey || press;
                }
                break;
            }
            case InputEvent::Type::Stick: {
                leftStick_ = e.stick;
                // Same order as stickKeys: up, down, left, right. Stick keys are set directly and
                // do not pass through bound.
                const float along[4] = {e.stick.y, -e.stick.y, -e.stick.x, e.stick.x};
                for (std::size_t d = 0; d < 4; ++d) {
                    const std::size_t i = idx(stickKeys[d]);
                    // The gap between the limits stops flicker: 0.6 presses, 0.4 keeps the key
                    // held, 0.3 lets it go, yet 0.4 from rest does not press.
                    const bool press = stickHeld[d] ? along[d] > 1.f / 3.f : along[d] > 0.5f;
                    if (!i || press == stickHeld[d]) continue;
                    stickHeld[d] = press;
                    // Another source holding the same key keeps it held.
                    if (held[i] == press) continue;
                    held[i] = press;
                    (press ? down : up)[i] = true;
                    anyDownKey = anyDownKey || press;
                }
                break;
            }
        }
    }
    // Recounted from the whole array, since one release does not tell whether other keys are still
    // held.
    anyHeldKey = std::any_of(held.begin(), held.end(), [](bool b) { return b; });
    // Net movement over the frame: going out and back to the start gives zero.
    pointerDelta_ = pointer_ - before;
}

}  // namespace engine
