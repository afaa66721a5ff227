// Velk::Plugins::DailyReward::DailyRewardUIHandler: the daily reward's panel — one star per
// streak day in its holder, the congratulation line and the amount, a sound when it opens — and
// its buttons. Closing the panel is what pays. The debug buttons act only in development builds.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velk::Plugins::DailyReward {

class DailyRewardUIHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> debugPanel;
    engine::Ref<engine::AudioSource> audioSource;  // played each time the panel opens
    // In day order; each sits in a holder object of its own (its parent).
    std::vector<engine::Ref<engine::Image>> stars;
    // Optional, in day order: shown round the day being drawn (the last star of the streak), so
    // today's prize stands out from the days already collected.
    std::vector<engine::Ref<engine::GameObject>> todayMarks;
    // Optional, in day order: what each day of the week pays, so the days still to come show
    // what they hold.
    std::vector<engine::Ref<engine::Text>> dayAmounts;
    engine::Ref<engine::Text> SubTitle;  // optional
    engine::Ref<engine::Text> DailyCount;
    std::string subTitleValue = "daily.won";
    int countDay = 1;     // the streak day drawn by default; taken from the store at the first frame
    int countDayMax = 7;  // star holders that may be shown

    // The shared handler: the one set, else the first in the loaded scenes (or none).
    static DailyRewardUIHandler* instance();
    static void setInstance(DailyRewardUIHandler* handler);

    void UpdateUI(int day);
    void UpdateUI();
    void SetStars(int count);
    void SetReward(int day);
    void SetActive(bool active);

    void OnClaimClick();
    void OnCloseClick();
    void OnClearPrefs();
    void OnResetClick();
    void OnAddDayClick();
    void OnAddHourClick();

    void Start() override;

private:
    static inline engine::Ref<DailyRewardUIHandler> instance_;
};

}  // namespace Velk::Plugins::DailyReward
