// The two fight challenges on a small UI: the strike slider with nine zones (the end zones carrying
// their gradients), its marker, catch button and result label, and the arrow strip with the four
// arrow templates and its label, in a fresh engine with tweens and a 1280 by 720 screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/SliderController.h"
#include "game/ui/GradientLeftRight.h"

struct ChallengeScene {
    static constexpr float kDt = 1.f / 60.f;

    engine::GameObject* root = nullptr;
    SliderController* slides = nullptr;
    ArrowController* arrows = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* catchButton = nullptr;
    engine::Slider* marker = nullptr;
    std::vector<engine::RectTransform*> zones;
    engine::RectTransform* strip = nullptr;
    engine::GameObject* labelHolder = nullptr;  // where the floating labels go
    // Raised by the listeners added at the end of the constructor, so a test can tell an event
    // that came once from one that came twice or not at all.
    int endSlides = 0;
    int endArrows = 0;

    ChallengeScene() {
        using engine::GameObject;
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        engine::Screen::SetSize(1280, 720);
        engine::UI::Install();
        engine::Tweens::Install();

        root = GameObject::Create("Hud");
        // The tree is wired while its root is inactive and switched on after the last reference is
        // assigned, so the controllers do not become active half wired.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        labelHolder = GameObject::Create("Labels", root);
        labelHolder->AddComponent<engine::RectTransform>();
        // Each call makes a new label without a parent. Both controllers get this same factory for
        // their floating texts.
        auto labelTemplate = [] {
            GameObject* go = GameObject::Create("Label");
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Text>();
            return go;
        };
        // The placeholder has to be the first child of the label holder, because Labels starts
        // counting at child 1 to leave it out.
        GameObject* placeholder = labelTemplate();
        placeholder->transform()->SetParent(labelHolder->transform(), false);
        placeholder->SetActive(false);

        GameObject* systems = GameObject::Create("Systems", root);
        slides = systems->AddComponent<SliderController>();
        panel = GameObject::Create("Slides", root);
        panel->AddComponent<engine::RectTransform>();
        GameObject* zoneRow = GameObject::Create("Zones", panel);
        zoneRow->AddComponent<engine::RectTransform>();
        for (int i = 0; i < 9; ++i) {
            GameObject* z = GameObject::Create("Zone" + std::to_string(i), zoneRow);
            zones.push_back(z->AddComponent<engine::RectTransform>());
            z->AddComponent<engine::Image>();
            // Indices 0 and 8 are the two ends of the row of nine; the zones vector keeps the same
            // order as the children.
            if (i == 0 || i == 8) z->AddComponent<GradientLeftRight>();
        }
        GameObject* bar = GameObject::Create("Marker", panel);
        bar->AddComponent<engine::RectTransform>()->setSizeDelta({100.f, 40.f});
        marker = bar->AddComponent<engine::Slider>();
        catchButton = GameObject::Create("Catch", panel);
        slides->SlidesGO = panel;
        slides->zoneContainer = zoneRow->transform();
        slides->slider = marker;
        slides->cathButtonGO = catchButton;
        slides->slidesInfoTextGO = placeholder;
        slides->slidesInfoTextTemplate = labelTemplate;

        arrows = systems->AddComponent<ArrowController>();
        GameObject* stripGo = GameObject::Create("Strip", root);
        strip = stripGo->AddComponent<engine::RectTransform>();
        arrows->arrowsContainer = strip;
        // The number is captured by value because the factory runs after the loop variable has
        // gone. Index 0 makes "Arrow1" and index 3 makes "Arrow4".
        for (int k = 1; k <= 4; ++k)
            arrows->arrows.push_back([k] {
                GameObject* go = GameObject::Create("Arrow" + std::to_string(k));
                go->AddComponent<engine::RectTransform>()->setSizeDelta({80.f, 80.f});
                go->AddComponent<engine::Image>();
                return go;
            });
        arrows->arrowInfoTextGO = placeholder;
        arrows->arrowInfoTextTemplate = labelTemplate;

        root->SetActive(true);
        // The listeners a layout adds once the components exist (their creation sets the events).
        slides->EndSlides.Add([this] { ++endSlides; });
        arrows->EndArrows.Add([this] { ++endArrows; });
        // One frame runs here so that a test begins with components that have already been through
        // their first update.
        Frame();
    }
    // The listeners hold a pointer to this scene; the reset runs in the destructor body, before
    // the members they touch are destroyed.
    ~ChallengeScene() { engine::ResetEngineForTests(); }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Application::Frame(kDt);
    }
    // The added 0.5 rounds to the nearest frame. As a float, 1/60 lies slightly above the true
    // value, so 0.5 s divides to just under 30 and plain truncation would run 29 frames.
    void Seconds(double s) { Frame(static_cast<int>(s / kDt + 0.5)); }

    // The floating labels alive now, oldest first.
    std::vector<engine::Text*> LabelTexts() const {
        std::vector<engine::Text*> out;
        engine::Transform* t = labelHolder->transform();
        for (int i = 1; i < t->childCount(); ++i)
            if (auto* text = t->GetChild(i)->gameObject()->GetComponent<engine::Text>())
                if (!t->GetChild(i)->gameObject()->isDestroying()) out.push_back(text);
        return out;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const engine::Text* t : LabelTexts()) out.push_back(t->text());
        return out;
    }
};
