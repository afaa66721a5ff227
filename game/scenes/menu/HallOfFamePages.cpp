#include "game/scenes/menu/HallOfFamePages.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ChangeVision.h"
#include "game/ui/TextModif.h"
#include "game/ui/UiKit.h"

using namespace engine;

ChangeVision* AddHallOfFamePages(GameObject* card) {
    auto* pages = card->AddComponent<ChangeVision>();
    auto part = [card](const char* name) -> GameObject* {
        Transform* t = card->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    // One page at a time, each in the middle of the card. The hall opens on the achievements,
    // where a reward the menu announced waits to be claimed; the switch turns to the profile.
    auto centre = [](GameObject* go) {
        if (auto* rt = go->GetComponent<RectTransform>()) rt->setAnchoredPosition({0.f, rt->anchoredPosition().y});
    };
    for (const char* name : {"Level", "ExpSlider", "Exp", "Money", "Locations"})
        if (GameObject* go = part(name)) {
            centre(go);
            pages->NormalObjs.emplace_back(go);
            go->SetActive(false);
        }
    if (GameObject* list = part("Achievements")) {
        centre(list);
        pages->OldObjs.emplace_back(list);
    }

    // The switch names the page it leads to.
    Button* toggle = UiKit::CardButton("Pages", card, {0.f, 1.f}, {190.f, -70.f}, {300.f, 90.f}, UiPalette::kNavySolid,
                                       "", 0, false);
    GameObject* toAchievements =
        UiKit::FillLabel(toggle->gameObject(), "ToAchievements", "hall.achievements", 34, UiPalette::kWhite)
            ->gameObject();
    GameObject* toProfile =
        UiKit::FillLabel(toggle->gameObject(), "ToProfile", "hall.profile", 34, UiPalette::kWhite)->gameObject();
    for (GameObject* label : {toAchievements, toProfile})
        label->AddComponent<TextModif>()->modif = TextModifType::Upper;
    toAchievements->SetActive(false);
    pages->NormalObjs.emplace_back(toAchievements);
    pages->OldObjs.emplace_back(toProfile);
    Ref<ChangeVision> p = pages;
    toggle->onClick.AddListener([p] {
        if (p) p->Change();
    });
    return pages;
}
