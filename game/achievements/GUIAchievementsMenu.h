// GUIAchievementsMenu: the achievements list of the hall of fame: rewards waiting first, then the
// claimed ones, then the rest, each group in the set's order; the scroll content is 80 units tall
// a row. Rows are made from the template at the first opening, then updated in place at each
// opening and after every claim (a claimed achievement moves to another row, no row is made).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/achievements/AchievementsData.h"

class GUIAchievementsMenu : public engine::Component {
public:
    static constexpr float kRowHeight = 80.f;

    engine::Ref<engine::GameObject> achievementsMenu;  // shown while the hall of fame is open
    // The scroll content, anchored at the top of its viewport; rows are stacked down from its top.
    engine::Ref<engine::RectTransform> achievementsContainer;
    // Makes one row: an object carrying a GUIAchievementEntry.
    engine::Template achievementEntryTemplate;

    // Takes the profile's set and sizes the container for it. Once, before the first Open.
    void Init();
    void Open();
    void Close();
    void SetupAchievementsContainer();
    void ClearAchievementsContainers();
    void FillAchievementsContainer();

    // The rows on show, in list order (tests, the built-in player).
    const std::vector<engine::Ref<engine::GameObject>>& rows() const { return instanceatedObjects; }

private:
    std::vector<engine::Ref<engine::GameObject>> instanceatedObjects;
    std::shared_ptr<AchievementsData> achievementsData;
};
