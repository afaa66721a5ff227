/*
 * Runs a timing challenge as a small state machine: a series start lays out random zones and
 * launches a routine, the routine's end sets isNeedGo, and that flag lets the per-frame update
 * move the slider. A press turns the slider's value into a zone index and looks it up in the
 * goodness list. The zone transforms, images and goodness flags are parallel lists built once at
 * Awake, so one index means the same zone in all three. Each press but the last of a series
 * redraws the zones while the marker keeps moving.
 */
#include "game/fishing/SliderController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/ui/GradientLeftRight.h"
#include "game/ui/LangLabel.h"

// Handlers added to EndSlides before this runs are lost, so listeners must subscribe afterwards.
void SliderController::Awake() {
    // Replaced, not added to: the one built-in handler hides the catch button.
    EndSlides = engine::Event<>();
    EndSlides.Add([this] {
        if (cathButtonGO) cathButtonGO->SetActive(false);
    });
    zoneTransforms.clear();
    zoneImages.clear();
    if (zoneContainer) {
        for (int i = 0; i < zoneContainer->childCount(); ++i) {
            engine::GameObject* zone = zoneContainer->GetChild(i)->gameObject();
            // A child lacking either component still takes a slot, which keeps the indices
            // aligned; later code checks each entry for null.
            zoneTransforms.emplace_back(zone->GetComponent<engine::RectTransform>());
            zoneImages.emplace_back(zone->GetComponent<engine::Image>());
        }
    }
    cellsGoodness.assign(zoneTransforms.size(), false);
    if (slider)
        if (auto* rt = slider->gameObject()->GetComponent<engine::RectTransform>())
            rt->setSizeDelta({width, rt->sizeDelta().y});
    if (cathButtonGO) cathButtonGO->SetActive(false);
    if (slidesInfoTextGO) slidesInfoTextTransform = slidesInfoTextGO->transform();
}

void SliderController::Start() {
    SetActiveSlidesGO(false);
}

void SliderController::SetActiveSlidesGO(bool isActive) {
    if (SlidesGO) SlidesGO->SetActive(isActive);
}

// goodTries and badTries are not reset here, so they add up over several series until ZeroTries is
// called.
void SliderController::SpawnSlides() {
    currentTry = 0;
    delayLeft = kStartDelay;
    SetActiveSlidesGO(true);
    SetZones();
    StartRoutine(SetHandler());
}

void SliderController::SetZones() {
    const int count = static_cast<int>(zoneTransforms.size());
    if (count == 0) return;
    cellWidth = width / static_cast<float>(count);
    int goodCount = 0;
    for (int id = 0; id < count; ++id) {
        engine::RectTransform* rt = zoneTransforms[static_cast<std::size_t>(id)];
        if (rt) {
            engine::Vector3 p = rt->localPosition();
            // Centres the zone on an axis whose zero is the bar's middle. With width 600 and 6
            // zones, cellWidth is 100, zone 0 sits at 50 - 300 = -250 and zone 5 at 50 + 500 - 300
            // = 250.
            p.x = cellWidth * 0.5f + (cellWidth * static_cast<float>(id) - width * 0.5f);
            rt->setLocalPosition(p);
            rt->setSizeDelta({cellWidth, rt->sizeDelta().y});
        }
        const float r = engine::Random::value();
        // At least one good zone: the last takes it when none of the others did.
        const bool good = r < goodChance || (id == count - 1 && goodCount == 0);
        cellsGoodness[static_cast<std::size_t>(id)] = good;
        if (good) ++goodCount;
        if (engine::Image* image = zoneImages[static_cast<std::size_t>(id)])
            image->setColor(good ? engine::Color(0.f, 1.f, 0.f, 0.6f) : engine::Color(1.f, 0.f, 0.f, 0.6f));
        // Must follow setColor, because the gradient is built from the image's current colour.
        if (id == 0 || id == count - 1) SetGradient(id);
    }
}

void SliderController::SetGradient(int id) {
    engine::Image* image = zoneImages[static_cast<std::size_t>(id)];
    if (!image) return;
    grad = image->gameObject()->GetComponent<GradientLeftRight>();
    if (!grad) return;
    const engine::Color32 c = engine::Color32::From(image->color());
    grad->rightColor = c;
    grad->leftColor = engine::Color32(c.r, c.g, c.b, 0);
    image->SetVerticesDirty();
}

engine::Routine SliderController::SetHandler() {
    co_await engine::Wait(kStartDelay);
    delayLeft = 0.f;
    isNeedGo = true;
    if (cathButtonGO) cathButtonGO->SetActive(true);
}

void SliderController::Update() {
    // Only shown: the routine's wait is what ends the delay.
    if (!isNeedGo && delayLeft > 0.f) delayLeft = std::max(0.f, delayLeft - engine::Time::deltaTime());
    if (!isNeedGo || !slider) return;
    const float step = engine::Time::deltaTime() * speedKoef;
    // The direction flips on the frame that reaches an end, and the way back starts on the next
    // one. At speedKoef 1 a full sweep takes about one second.
    if (isUpMove) {
        slider->setValue(slider->value() + step);
        if (slider->value() >= 1.f) isUpMove = false;
    } else {
        slider->setValue(slider->value() - step);
        if (slider->value() <= 0.f) isUpMove = true;
    }
}

void SliderController::OnCatchButtonClick() {
    const int count = static_cast<int>(cellsGoodness.size());
    if (count == 0) return;
    // With 6 zones, a value of 0.55 gives 3.3, hence zone 3; a value of 1 gives 6, which is past
    // the last index and becomes 5.
    float p = (slider ? slider->value() : 0.f) * static_cast<float>(count);
    // The marker at the right end counts as the last zone.
    if (p >= static_cast<float>(count)) p = static_cast<float>(count - 1);
    const int zone = static_cast<int>(std::floor(p));
    if (cellsGoodness[static_cast<std::size_t>(zone)]) {
        goodTries += 1;
        SpawnSlidesInfoText("fight.good");
    } else {
        badTries += 1;
        SpawnSlidesInfoText("fight.bad");
    }
    currentTry += 1;
    if (currentTry < tryCounts) {
        SetZones();
        return;
    }
    // Handlers run while the slider still holds its last value and isMarkerMoving() is still true.
    EndSlides.Invoke();
    if (slider) slider->setValue(0.f);
    isNeedGo = false;
    SetActiveSlidesGO(false);
}

void SliderController::SpawnSlidesInfoText(const std::string& s) {
    if (!slidesInfoTextTemplate || !slidesInfoTextTransform) return;
    engine::GameObject* copy = engine::SceneManager::Instantiate(slidesInfoTextTemplate);
    if (!copy) return;
    copy->transform()->SetParent(slidesInfoTextTransform->parent(), false);
    // The world position is set after parenting, and the tween below reads the resulting local
    // height as its starting point.
    copy->transform()->setPosition(slidesInfoTextTransform->position());
    copy->SetActive(true);
    spawnedSlidesInfoTextTransform = copy->transform();
    spawnedSlidesInfoText = copy->GetComponentInChildren<engine::Text>(true);
    if (spawnedSlidesInfoText) {
        LangLabel::Set(spawnedSlidesInfoText.get(), s);
        spawnedSlidesInfoText->setColor(s == "fight.bad" ? badTextColor : goodTextColor);
    }
    engine::Tweens::MoveLocalY(copy->transform(), copy->transform()->localPosition().y + 100.f, slidesTextInfoLifeTime);
    // The lifetime equals the tween's duration, so the label goes as its 100-unit rise ends.
    engine::Object::Destroy(copy, slidesTextInfoLifeTime);
}
