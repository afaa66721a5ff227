/*
 * Turns one frame of the game scene into a HudView by asking cached UI elements for their screen
 * rectangles and texts, and the marker and camera for their world positions. Read() starts from a
 * fresh view on each call, so a field whose element is hidden keeps its default. What survives
 * between calls is the lookup state in the single static Elements object, including the marker
 * reference and the tree version of its last failed search.
 */
#include "game/autoplay/HudView.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/autoplay/KeptElement.h"
#include "game/scenes/GameScene.h"

namespace {

struct Elements {
    KeptElement fishingButton{GameScene::kFishingButton};
    KeptElement fishingButtonLabel{GameScene::kFishingButtonLabel};
    KeptElement castSlider{GameScene::kCastSlider};
    KeptElement castNeedle{GameScene::kCastNeedle};
    KeptElement castTarget{GameScene::kCastTarget};
    KeptElement tensionTrack{GameScene::kTensionTrack};
    KeptElement tensionFill{GameScene::kTensionFill};
    KeptElement swipeLeft{GameScene::kSwipeLeft};
    KeptElement swipeRight{GameScene::kSwipeRight};
    KeptElement swipeUp{GameScene::kSwipeUp};
    std::vector<KeptElement> popups;
    KeptElement pauseMenu{GameScene::kPauseMenu};
    KeptElement endMenu{GameScene::kEndGameMenu};
    KeptElement placeText{GameScene::kPlaceText};
    KeptElement rewardText{GameScene::kRewardText};
    KeptElement nextLevelButton{GameScene::kNextLevelButton};
    KeptElement replayButton{GameScene::kReplayButton};
    KeptElement loseMenu{GameScene::kLoseContinueMenu};
    std::vector<KeptElement> tutorialButtons;
    engine::Ref<engine::GameObject> marker;
    // Hierarchy version at which the last marker search failed, or 0 when the last one succeeded
    // or none was made.
    std::uint64_t markerMissedAt = 0;

    Elements() {
        // A temporary HudView supplies the popup count, so this list stays as long as the array
        // Read() fills by index.
        for (std::size_t i = 0; i < HudView{}.popups.size(); ++i)
            popups.emplace_back(GameScene::PopupPath(static_cast<int>(i)));
        for (int i = 0; i < 8; ++i)
            tutorialButtons.emplace_back("HUD/TutorialPanel/Page" + std::to_string(i) + "/CloseButton");
    }
};

// Built on the first call and kept for the whole run. Scene changes do not reset it, so each
// KeptElement notices them itself through the find version.
Elements& elements() {
    static Elements e;
    return e;
}

// The aiming marker, when shown. Kept once found: it is hidden and shown again all through a game.
// While it is not there, it is looked for again only once the trees have changed.
engine::GameObject* ShownMarker(engine::Ref<engine::GameObject>& kept, std::uint64_t& missedAt) {
    // The name check drops a kept object that is not the marker. A hidden marker gives null here
    // without a new search.
    if (engine::GameObject* m = kept.get(); m && m->name() == GameScene::kMarker)
        return m->activeInHierarchy() ? m : nullptr;
    const std::uint64_t now = engine::GameObject::hierarchyVersion();
    // Same version as at the last miss: the answer would be null again, so the search is spared.
    if (missedAt == now) return nullptr;
    engine::GameObject* m = engine::GameObject::Find(GameScene::kMarker);
    kept = m;
    missedAt = m ? 0 : now;
    return m;
}

}  // namespace

HudView HudView::Read() {
    Elements& e = elements();
    HudView v;

    v.fishingButton = e.fishingButton.rect();
    v.buttonLabel = e.fishingButtonLabel.key();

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
    // The height test guards the division below: a fill 60 high in a track 200 high gives a
    // tension of 0.3.
    if (track && track->height > 0.f) {
        v.fighting = true;
        v.tension = fill ? fill->height / track->height : 0.f;
    }

    // Left wins over right, and right over up, should more than one be shown.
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
    // The first page with a button on show wins; later ones are not asked.
    for (std::size_t i = 0; i < e.tutorialButtons.size() && !v.tutorialButton; ++i)
        v.tutorialButton = e.tutorialButtons[i].rect();

    if (engine::GameObject* marker = ShownMarker(e.marker, e.markerMissedAt)) {
        v.markerShown = true;
        v.marker = marker->transform()->position();
    }
    if (engine::Camera* cam = engine::Camera::main()) {
        v.cameraPosition = cam->transform()->position();
        v.cameraForward = cam->transform()->forward();
    }
    return v;
}
