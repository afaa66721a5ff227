// tools::ShowcaseDirector: runs the showcase scene: builds its UI (a panel with text and a
// slider, a gradient badge, a button), then clicks the button through scripted input once the
// layout is known, so a screenshot shows the clicked state (green, "CAUGHT!").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace tools {

class ShowcaseDirector : public engine::Component {
public:
    // Seconds of unscaled time from the first frame to the scripted click.
    float clickAfter = 0.6f;

    // The colour the button turns when clicked.
    static engine::Color clickedColor() { return engine::Color::FromBytes(72, 196, 96); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void buildUI();
    void clicked();

    engine::ScriptedInput script_;
    bool scheduled_ = false;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Image> buttonImage_;
    engine::Ref<engine::Text> buttonLabel_;
    engine::Ref<engine::Slider> slider_;
};

}  // namespace tools
