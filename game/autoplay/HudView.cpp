#include "game/autoplay/HudView.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/scenes/GameScene.h"

namespace {

// One HUD element, found by path and kept between frames: the built-in player reads the HUD every
// frame, and walking the trees by name each time cost more than the rest of its work. The element
// is found again when it has been destroyed or its names no longer lead to it (moved, renamed);
// an absent element is looked for again each time.
class Element {
public:
    explicit Element(std::string path) : path_(std::move(path)) {}

    engine::RectTransform* get() {
        engine::RectTransform* rt = rt_.get();
        if (rt && leadsTo(rt)) return rt;
        rt = engine::UI::Find(path_);
        rt_ = rt;
        canvas_ = rt ? canvasAbove(rt) : nullptr;
        return rt;
    }
    std::optional<engine::Rect> rect() {
        engine::UI::Refresh();
        return engine::UI::RectOf(get());
    }
    bool shown() { return rect().has_value(); }
    std::string text() {
        if (engine::RectTransform* rt = get())
            if (auto* t = rt->gameObject()->GetComponent<engine::Text>()) return t->text();
        return {};
    }

private:
    // The object the path's first name stands for: the names read from the element upwards.
    engine::GameObject* head(engine::RectTransform* rt) const {
        engine::GameObject* g = rt->gameObject();
        std::size_t end = path_.size();
        while (true) {
            const std::size_t slash = end == 0 ? std::string::npos : path_.rfind('/', end - 1);
            const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
            if (path_.compare(begin, end - begin, g->name()) != 0) return nullptr;
            if (slash == std::string::npos) return g;
            g = g->parent();
            if (!g) return nullptr;
            end = slash;
        }
    }
    // A lookup by path starts at a canvas's object or a child of one.
    engine::Canvas* canvasAbove(engine::RectTransform* rt) const {
        engine::GameObject* g = head(rt);
        for (engine::GameObject* c : {g, g ? g->parent() : nullptr})
            if (c)
                if (auto* canvas = c->GetComponent<engine::Canvas>(); canvas && canvas->isActiveAndEnabled())
                    return canvas;
        return nullptr;
    }
    // The path still leads to the element kept, from the canvas it was found under.
    bool leadsTo(engine::RectTransform* rt) const {
        engine::Canvas* canvas = canvas_.get();
        if (!canvas || !canvas->isActiveAndEnabled()) return false;
        engine::GameObject* g = head(rt);
        return g && (g == canvas->gameObject() || g->parent() == canvas->gameObject());
    }

    std::string path_;
    engine::Ref<engine::RectTransform> rt_;
    engine::Ref<engine::Canvas> canvas_;
};

struct Elements {
    Element fishingButton{GameScene::kFishingButton};
    Element fishingButtonLabel{GameScene::kFishingButtonLabel};
    Element castSlider{GameScene::kCastSlider};
    Element castNeedle{GameScene::kCastNeedle};
    Element castTarget{GameScene::kCastTarget};
    Element tensionTrack{GameScene::kTensionTrack};
    Element tensionFill{GameScene::kTensionFill};
    Element swipeLeft{GameScene::kSwipeLeft};
    Element swipeRight{GameScene::kSwipeRight};
    Element swipeUp{GameScene::kSwipeUp};
    std::vector<Element> popups;
    Element pauseMenu{GameScene::kPauseMenu};
    Element endMenu{GameScene::kEndGameMenu};
    Element placeText{GameScene::kPlaceText};
    Element rewardText{GameScene::kRewardText};
    Element nextLevelButton{GameScene::kNextLevelButton};
    Element replayButton{GameScene::kReplayButton};
    Element loseMenu{GameScene::kLoseContinueMenu};
    std::vector<Element> tutorialButtons;
    engine::Ref<engine::GameObject> marker;

    Elements() {
        for (std::size_t i = 0; i < HudView{}.popups.size(); ++i)
            popups.emplace_back(GameScene::PopupPath(static_cast<int>(i)));
        for (int i = 0; i < 8; ++i)
            tutorialButtons.emplace_back("HUD/TutorialPanel/Page" + std::to_string(i) + "/CloseButton");
    }
};

Elements& elements() {
    static Elements e;
    return e;
}

// The aiming marker, when shown. Kept once found: it is hidden and shown again all through a game.
engine::GameObject* ShownMarker(engine::Ref<engine::GameObject>& kept) {
    if (engine::GameObject* m = kept.get(); m && m->name() == GameScene::kMarker)
        return m->activeInHierarchy() ? m : nullptr;
    engine::GameObject* m = engine::GameObject::Find(GameScene::kMarker);
    kept = m;
    return m;
}

}  // namespace

HudView HudView::Read() {
    Elements& e = elements();
    HudView v;

    v.fishingButton = e.fishingButton.rect();
    v.buttonLabel = e.fishingButtonLabel.text();

    const auto bar = e.castSlider.rect();
    const auto needle = e.castNeedle.rect();
    const auto target = e.castTarget.rect();
    if (bar && needle && target) {
        v.aiming = true;
        v.needleX = needle->center().x;
        v.targetX = target->center().x;
        // The target leans at the bar's ends; its bounds are a little wider than the target then.
        v.targetHalfWidth = target->width * 0.5f;
        v.barMin = bar->xMin();
        v.barMax = bar->xMax();
    }

    const auto track = e.tensionTrack.rect();
    const auto fill = e.tensionFill.rect();
    if (track && track->height > 0.f) {
        v.fighting = true;
        v.tension = fill ? fill->height / track->height : 0.f;
    }

    if (e.swipeLeft.shown())
        v.prompt = 0;
    else if (e.swipeRight.shown())
        v.prompt = 1;
    else if (e.swipeUp.shown())
        v.prompt = 2;

    for (std::size_t i = 0; i < v.popups.size(); ++i) v.popups[i] = e.popups[i].shown();
    v.pauseMenu = e.pauseMenu.shown();
    v.endMenu = e.endMenu.shown();
    if (v.endMenu) {
        v.placeText = e.placeText.text();
        v.rewardText = e.rewardText.text();
        v.nextLevelButton = e.nextLevelButton.rect();
        v.replayButton = e.replayButton.rect();
    }
    v.loseMenu = e.loseMenu.shown();
    for (std::size_t i = 0; i < e.tutorialButtons.size() && !v.tutorialButton; ++i)
        v.tutorialButton = e.tutorialButtons[i].rect();

    if (engine::GameObject* marker = ShownMarker(e.marker)) {
        v.markerShown = true;
        v.marker = marker->transform()->position();
    }
    if (engine::Camera* cam = engine::Camera::main()) {
        v.cameraPosition = cam->transform()->position();
        v.cameraForward = cam->transform()->forward();
    }
    return v;
}
