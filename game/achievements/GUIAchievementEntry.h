// GUIAchievementEntry: one row of the hall of fame's achievements list — the medal, the text, the
// progress ("3/10") and, while the reward waits, the coin and the amount — coloured by the
// achievement's state; the row itself is the button that claims the reward.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Achievement;
class GUIAchievementsMenu;

class GUIAchievementEntry : public engine::Component {
public:
    engine::Ref<engine::Text> achievementText;
    engine::Ref<engine::Text> achievementCountText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Image> goldImage;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Button> achievementButton;
    engine::Color colorTextCompletedAchievement = engine::Color::FromBytes(28, 38, 58);
    engine::Color colorOpenedAchievement = engine::Color::FromBytes(255, 206, 64);
    engine::Color colorCompletedAchievement = engine::Color::FromBytes(76, 150, 96);
    engine::Color colorClosedAchievement = engine::Color::FromBytes(40, 62, 94);
    // The achievement's medal, beside its text.
    engine::Ref<engine::Image> iconImage;
    // Optional: the "TAP TO CLAIM" line under the text, shown on a claimable row only; the text
    // moves up to make room for it.
    engine::Ref<engine::Text> claimHint;

    std::string AchievementText() const;
    void setAchievementText(const std::string& s);
    std::string AchievementCountText() const;
    void setAchievementCountText(const std::string& s);
    std::string GoldText() const;
    void setGoldText(const std::string& s);

    // Colours the row for the achievement's state and makes its button claim that achievement's
    // reward (once). A row shows another achievement when called again with it: the list reuses
    // its rows.
    void SetAchievementState(const std::shared_ptr<Achievement>& achievement, GUIAchievementsMenu* menu);

private:
    void Claim();

    std::weak_ptr<Achievement> shown_;
    engine::Ref<GUIAchievementsMenu> list_;
    bool bound_ = false;  // the button's one claim handler is in place
};
