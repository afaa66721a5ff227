// ArrowController: the arrow challenge. After a lead-in a short run of arrows of four kinds slides
// across a strip from right to left; each answer (CheckArrow with kind 1..4) is judged against the
// oldest unjudged arrow by its distance from the strip's centre — "Perfect", "Good", "Bad" or
// "Miss" — coloured, counted and shown as a floating label; an arrow that slides too far past the
// centre is missed by itself. EndArrows is raised when a run ends normally. The fishing controller
// cancels a run still in its lead-in through DeactiveSpawnArrow.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ArrowController : public engine::Component {
public:
    // Templates of the four arrow kinds: kind k (1..4) is template k - 1.
    std::vector<engine::Template> arrows;
    engine::Ref<engine::RectTransform> arrowsContainer;  // the strip; its local origin is the centre

    int countOfArrow = 5;
    float timeBetweenSpawnArrow = 1.5f;
    float timeTaArrowOnScreen = 10.f;
    float timeBetweenShowArrow = 2.4f;
    std::vector<int> arrowsIds;  // kind of each arrow in spawn order; 0 = not spawned yet

    float perfectRange = 50.f;
    float goodRange = 90.f;
    float badRange = 120.f;  // also sets the automatic-miss line, 1.5 times as far past the centre
    int countPerfectSwipe = 0;
    int countGoodSwipe = 0;
    int countBadSwipe = 0;
    int countMissSwipe = 0;
    engine::Event<> EndArrows;
    // The result label's placeholder in the layout and the template that makes a copy.
    engine::Ref<engine::GameObject> arrowInfoTextGO;
    engine::Template arrowInfoTextTemplate;

    float arrowTextInfoLifeTime = 1.f;
    // The result label's colour for each verdict, best to worst.
    engine::Color perfectTextColor = engine::Color::FromBytes(76, 196, 96);
    engine::Color goodTextColor = engine::Color::FromBytes(38, 194, 178);
    engine::Color badTextColor = engine::Color::FromBytes(255, 176, 32);
    engine::Color missTextColor = engine::Color::FromBytes(240, 72, 72);

    void StartSpawn();
    void CheckArrow(int arrowId);
    void DeactiveSpawnArrow() { isNeedToBreak = true; }
    void ZeroCountSwipe() { countPerfectSwipe = countGoodSwipe = countBadSwipe = countMissSwipe = 0; }
    void SetActiveArrowContainer(bool isActive);

    // The arrow kinds by direction, as the templates draw them.
    static constexpr int kLeft = 1, kRight = 2, kUp = 3, kDown = 4;
    // The kind a swipe answers: (dx, dy) is the travel from release back to press (start minus
    // end, screen pixels, y up), judged by the same rules as the fight's swipes; 0 for none.
    static int KindOfSwipe(float dx, float dy, float neededDelta);

    // Read-only views for the HUD, the built-in player and tests.
    bool isInLeadIn() const { return inLeadIn; }
    bool isStripShown() const { return arrowContainerGO && arrowContainerGO->activeSelf(); }
    // The arrow waiting for an answer (its kind and strip position), or kind 0 when none waits.
    int waitingArrowKind() const;
    float waitingArrowX() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> arrowContainerGO;
    engine::Ref<engine::Camera> cameraMain;

    std::vector<engine::Ref<engine::RectTransform>> spawnedArrowsTransforms;
    std::vector<engine::Ref<engine::Image>> spawnedArrowsImages;

    engine::Ref<engine::Transform> arrowInfoTextTransform;

    bool isNeedToBreak = false;
    int nextArrowToCheckId = 0;
    engine::Ref<engine::Transform> spawnedArrowInfoTextTransform;
    engine::Ref<engine::Text> spawnedArrowInfoText;
    engine::RoutineHandle sequence;
    bool inLeadIn = false;

    engine::Routine SpawnArrow(int countArrows);
    void CheckArrowPosition();
    void CheckArrowAutoMiss();
    void ColoredArrow(bool isRight);
    void SpawnArrowInfoText(const std::string& s);
    void ResetArrays();
    void DiscardArrows();
};
