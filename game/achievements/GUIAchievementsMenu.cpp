#include "game/achievements/GUIAchievementsMenu.h"

#include <algorithm>
#include <string>

#include "game/achievements/GUIAchievementEntry.h"
#include "game/core/PlayerData.h"

void GUIAchievementsMenu::Init() {
    instanceatedObjects.clear();
    PlayerData* profile = PlayerData::instance.get();
    achievementsData = profile ? profile->achievementsData : nullptr;
    if (!achievementsContainer) return;
    const std::size_t n = achievementsData ? achievementsData->achievements.size() : 0;
    engine::Vector2 lower = achievementsContainer->offsetMin();
    // The content hangs from its top, so its lower edge goes down by 80 for each achievement: 12
    // of them put it at -960.
    lower.y = -kRowHeight * static_cast<float>(n);
    achievementsContainer->setOffsetMin(lower);
}

void GUIAchievementsMenu::Open() {
    if (achievementsMenu) achievementsMenu->SetActive(true);
    SetupAchievementsContainer();
}

void GUIAchievementsMenu::Close() {
    // The rows stay, hidden with the panel: the next opening updates them instead of making them.
    if (achievementsMenu) achievementsMenu->SetActive(false);
}

void GUIAchievementsMenu::SetupAchievementsContainer() {
    FillAchievementsContainer();
}

void GUIAchievementsMenu::ClearAchievementsContainers() {
    // Rows may already have been destroyed elsewhere, hence the test on each reference.
    for (const auto& row : instanceatedObjects)
        if (row) {
            // Gone from the list at once; the object itself goes at the end of the frame.
            row->SetActive(false);
            engine::Object::Destroy(row.get());
        }
    instanceatedObjects.clear();
}

void GUIAchievementsMenu::FillAchievementsContainer() {
    if (!achievementsData || !achievementsContainer || !achievementEntryTemplate) {
        ClearAchievementsContainers();
        return;
    }
    std::vector<std::shared_ptr<Achievement>> order;
    for (const auto& a : achievementsData->achievements)
        if (a) order.push_back(a);
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) {
        if (x->info.giveRewardToPlayer != y->info.giveRewardToPlayer) return x->info.giveRewardToPlayer;
        return x->info.completed && !y->info.completed;
    });
    // The rows are made once, one a place in the list; after that (a claim, another opening) each
    // row is told which achievement it now shows, so the cost follows the rows, not their square.
    const bool reusable =
        instanceatedObjects.size() == order.size() &&
        std::all_of(instanceatedObjects.begin(), instanceatedObjects.end(), [](const auto& r) { return bool(r); });
    if (!reusable) {
        ClearAchievementsContainers();
        for (std::size_t i = 0; i < order.size(); ++i) {
            engine::GameObject* row = engine::Instantiate(achievementEntryTemplate, achievementsContainer->transform());
            if (!row) continue;
            // The container stacks its rows from the top, one every 80 units.
            if (auto* rt = row->GetComponent<engine::RectTransform>())
                rt->setAnchoredPosition({rt->anchoredPosition().x, -kRowHeight * static_cast<float>(i)});
            instanceatedObjects.emplace_back(row);
        }
    }
    for (std::size_t i = 0; i < order.size() && i < instanceatedObjects.size(); ++i) {
        const std::shared_ptr<Achievement>& a = order[i];
        engine::GameObject* row = instanceatedObjects[i].get();
        if (auto* entry = row->GetComponent<GUIAchievementEntry>()) {
            entry->setAchievementText(a->localizationKeyName);
            entry->setAchievementCountText(std::to_string(a->info.value) + "/" +
                                           std::to_string(a->RequireActionCount()));
            entry->SetAchievementState(a, this);
            entry->setGoldText(std::to_string(a->rewardMoney));
        }
    }
}
