/*
 * Runs the arrow challenge as one routine that fills three parallel arrays, one slot per arrow,
 * while answers and the automatic miss consume them in the same order. nextArrowToCheckId is the
 * shared cursor: each verdict colours and counts the arrow it points to, then moves it on by one.
 * StartSpawn begins a run and replaces one still going. The swipe counters carry over between runs
 * until ZeroCountSwipe is called.
 */
#include "game/fishing/ArrowController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/ui/LangLabel.h"

// The three arrays must keep the same length, since one index serves them all. A negative count is
// taken as 0 before the cast, which would otherwise make it a huge size.
void ArrowController::ResetArrays() {
    const auto n = static_cast<std::size_t>(countOfArrow > 0 ? countOfArrow : 0);
    arrowsIds.assign(n, 0);
    spawnedArrowsTransforms.assign(n, {});
    spawnedArrowsImages.assign(n, {});
}

void ArrowController::Awake() {
    ResetArrays();
    // Replacing the event drops listeners added earlier, so subscribe only after Awake.
    EndArrows = engine::Event<>();
    EndArrows.Add([] {});
    if (arrowInfoTextGO) arrowInfoTextTransform = arrowInfoTextGO->transform();
}

void ArrowController::Start() {
    cameraMain = engine::Camera::main();
    // Until this is set, SetActiveArrowContainer does nothing and isStripShown is false.
    if (arrowsContainer) arrowContainerGO = arrowsContainer->gameObject();
    SetActiveArrowContainer(false);
}

void ArrowController::SetActiveArrowContainer(bool isActive) {
    if (arrowContainerGO) arrowContainerGO->SetActive(isActive);
}

void ArrowController::StartSpawn() {
    // One run at a time: a second start begins afresh rather than interleaving two runs over the
    // same arrays.
    if (sequence.running()) {
        StopRoutine(sequence);
        // Has to happen before the new run calls ResetArrays, which drops the references needed to
        // find the old arrows.
        DiscardArrows();
        SetActiveArrowContainer(false);
    }
    inLeadIn = true;  // from now, even before the routine's first step
    sequence = StartRoutine(SpawnArrow(countOfArrow));
}

engine::Routine ArrowController::SpawnArrow(int countArrows) {
    isNeedToBreak = false;
    ResetArrays();
    nextArrowToCheckId = 0;
    inLeadIn = true;
    co_await engine::Wait(timeBetweenShowArrow);
    inLeadIn = false;
    // The cancel flag is read only here. A cancelled run never shows the strip and does not raise
    // EndArrows; a cancel arriving later does not stop the run.
    if (isNeedToBreak) co_return;
    SetActiveArrowContainer(true);
    // Measured once per run. With a width of 1000 an arrow starts at x = 1400 and heads for -1400.
    const float W = static_cast<float>(cameraMain ? cameraMain->pixelWidth() : engine::Screen::width());
    while (countArrows > 0) {
        const int a = engine::Random::Range(0, 4);
        // Counts up as countArrows falls: with 5 arrows, 5 left gives slot 0 and 1 left gives slot
        // 4.
        const int i = countOfArrow - countArrows;
        arrowsIds[static_cast<std::size_t>(i)] = a + 1;
        if (a < static_cast<int>(arrows.size()) && arrows[static_cast<std::size_t>(a)] && arrowsContainer) {
            engine::GameObject* copy = engine::SceneManager::Instantiate(arrows[static_cast<std::size_t>(a)]);
            auto* rt = copy->GetComponent<engine::RectTransform>();
            // The template's scale is saved and put back after the change of parent.
            const engine::Vector3 scale = copy->transform()->localScale();
            copy->transform()->SetParent(arrowsContainer, false);
            copy->transform()->setLocalScale(scale);
            if (rt) rt->setAnchoredPosition({1.4f * W, 0.f});
            copy->SetActive(true);
            spawnedArrowsTransforms[static_cast<std::size_t>(i)] = rt;
            spawnedArrowsImages[static_cast<std::size_t>(i)] = copy->GetComponentInChildren<engine::Image>(true);
            engine::Tweens::MoveLocalX(copy->transform(), -1.4f * W, timeTaArrowOnScreen);
        }
        countArrows -= 1;
        co_await engine::Wait(timeBetweenSpawnArrow);
    }
    // With the default times the last arrow gets 1.5 s from the loop plus 10 * 2 / 5 = 4 s here,
    // 5.5 s in all, before the run ends.
    co_await engine::Wait(timeTaArrowOnScreen * 2.f / 5.f);
    // Raised while the strip is still shown and the arrows still exist.
    EndArrows.Invoke();
    SetActiveArrowContainer(false);
    // The run's arrows have slid off to the left; they go with it.
    DiscardArrows();
}

void ArrowController::DiscardArrows() {
    for (auto& t : spawnedArrowsTransforms)
        if (t) engine::Object::Destroy(t->gameObject());
}

// Since the travel is start minus end, a swipe from x = 300 to x = 200 gives dx = 100, a left
// swipe when neededDelta is 50. The horizontal axis is tested first, so it wins a diagonal that
// passes both limits, and a travel equal to the limit does not count.
int ArrowController::KindOfSwipe(float dx, float dy, float neededDelta) {
    if (dx > neededDelta) return kLeft;
    if (dx < -neededDelta) return kRight;
    if (dy > neededDelta) return kDown;
    if (dy < -neededDelta) return kUp;
    return 0;
}

// Gives 0 both when every arrow has been judged and when the next one has not been spawned yet.
int ArrowController::waitingArrowKind() const {
    const int n = nextArrowToCheckId;
    if (n >= countOfArrow || n >= static_cast<int>(arrowsIds.size())) return 0;
    return arrowsIds[static_cast<std::size_t>(n)];
}

float ArrowController::waitingArrowX() const {
    // 0 is also the strip's centre, so check the kind before reading this as a position.
    if (waitingArrowKind() == 0) return 0.f;
    const auto& t = spawnedArrowsTransforms[static_cast<std::size_t>(nextArrowToCheckId)];
    return t ? t->localPosition().x : 0.f;
}

void ArrowController::CheckArrow(int arrowId) {
    const int n = nextArrowToCheckId;
    // An answer with no arrow waiting costs nothing: no counter changes and the cursor stays.
    if (waitingArrowKind() == 0) {
        engine::Debug::Log("-----------------notdeclare---------------------");
        return;
    }
    if (arrowId == arrowsIds[static_cast<std::size_t>(n)]) {
        CheckArrowPosition();
    } else {
        ColoredArrow(false);
        countMissSwipe += 1;
        engine::Debug::Log("--------------------wrong way--------------------");
        SpawnArrowInfoText("fight.miss");
    }
    // Moved last, because the colouring and the position check both read the arrow under the
    // cursor.
    nextArrowToCheckId += 1;
}

void ArrowController::CheckArrowPosition() {
    // Early and late answers are judged alike. With the default ranges x = -60 gives 60, past 50
    // but under 90, so good; exactly 120 is already a miss.
    const float x = std::fabs(waitingArrowX());
    if (x < perfectRange) {
        ColoredArrow(true);
        countPerfectSwipe += 1;
        engine::Debug::Log("perfect ");
        SpawnArrowInfoText("fight.perfect");
    } else if (x < goodRange) {
        ColoredArrow(true);
        countGoodSwipe += 1;
        engine::Debug::Log("good ");
        SpawnArrowInfoText("fight.good");
    } else if (x < badRange) {
        ColoredArrow(true);
        countBadSwipe += 1;
        engine::Debug::Log("bad ");
        SpawnArrowInfoText("fight.bad");
    } else {
        ColoredArrow(false);
        countMissSwipe += 1;
        engine::Debug::Log("miss " + std::to_string(x));
        SpawnArrowInfoText("fight.miss");
    }
}

void ArrowController::Update() {
    if (isStripShown()) CheckArrowAutoMiss();
}

void ArrowController::CheckArrowAutoMiss() {
    if (waitingArrowKind() == 0) return;
    // With badRange at 120 the line is x = -180. Between -120 and -180 an arrow still takes an
    // answer, but only as a miss.
    if (waitingArrowX() < -1.5f * badRange) {
        engine::Debug::Log("skipArrow");
        ColoredArrow(false);
        nextArrowToCheckId += 1;
        countMissSwipe += 1;
        SpawnArrowInfoText("fight.miss");
    }
}

// Acts on the arrow under the cursor, so call it before the cursor moves.
void ArrowController::ColoredArrow(bool isRight) {
    const int n = nextArrowToCheckId;
    if (n < 0 || n >= static_cast<int>(spawnedArrowsImages.size())) return;
    if (engine::Image* image = spawnedArrowsImages[static_cast<std::size_t>(n)])
        image->setColor(isRight ? engine::Color(0.f, 1.f, 0.f, 1.f) : engine::Color(1.f, 0.f, 0.f, 1.f));
}

// `s` is both the text key and the choice of colour; any key other than the three named ones gets
// the miss colour.
void ArrowController::SpawnArrowInfoText(const std::string& s) {
    if (!arrowInfoTextTemplate || !arrowInfoTextTransform) return;
    engine::GameObject* copy = engine::SceneManager::Instantiate(arrowInfoTextTemplate);
    if (!copy) return;
    copy->transform()->SetParent(arrowInfoTextTransform->parent(), false);
    copy->transform()->setPosition(arrowInfoTextTransform->position());
    copy->SetActive(true);
    spawnedArrowInfoTextTransform = copy->transform();
    spawnedArrowInfoText = copy->GetComponentInChildren<engine::Text>(true);
    if (spawnedArrowInfoText) {
        LangLabel::Set(spawnedArrowInfoText.get(), s);
        spawnedArrowInfoText->setColor(s == "fight.perfect" ? perfectTextColor
                                       : s == "fight.good"  ? goodTextColor
                                       : s == "fight.bad"   ? badTextColor
                                                            : missTextColor);
    }
    // The rise of 100 units and the delayed destruction share one duration, so the label goes as
    // its movement ends.
    engine::Tweens::MoveLocalY(copy->transform(), copy->transform()->localPosition().y + 100.f, arrowTextInfoLifeTime);
    engine::Object::Destroy(copy, arrowTextInfoLifeTime);
}
