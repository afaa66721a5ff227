#include "game/ui/MenuController.h"

#include <functional>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/core/FishData.h"
#include "game/core/PlayerData.h"
#include "game/services/VelkAdsManager.h"
#include "game/shop/Shop.h"
#include "game/shop/module/Shop.h"
#include "game/ui/LangLabel.h"
#include "game/ui/LocationMenu.h"
#include "game/ui/MissionUIButton.h"
#include "game/ui/PoppupController.h"
#include "game/ui/Tutorial.h"

namespace {

constexpr int kEarnReward = 60;
constexpr float kDragThreshold = 50.f;  // screen pixels; exactly 50 is not a drag

}  // namespace

void MenuController::Awake() {
    instance = this;
    // One shared do-nothing handler, so raising a drag event never meets an empty list.
    const std::function<void()> noop = [] {};
    _moveToLeft.Add(noop);
    MoveToLeft.Add(noop);
    MoveToRight.Add(noop);
}

void MenuController::Start() {
    Data = PlayerData::instance;
    OnShopItemButtonClick(0);
    rewardToken_ = VelkAdsManager::IncentivizedComplited.Add(this, &MenuController::OnIncentivizedComplited);
    StartRoutine(CheckIncentivized());
    // Every change of the money shows at once on every money label of the menu (a purchase, the
    // advert's reward, a prize), not at the next refresh of each.
    if (Data) moneyToken_ = Data->OnAddMoney.Add(this, &MenuController::RefreshMoneyLabels);
    UpdateMoneyText();
    // The profile greets once per run, at the first menu it meets; coming back to it does not.
    if (Data && !Data->greeted && poppupController && poppupController->poppup) {
        Data->greeted = true;
        poppupController->poppup->Show("menu.welcome_back");
    }
}

void MenuController::OnDestroy() {
    // A rewarded advert finished after the menu has gone must not reach it.
    if (rewardToken_) VelkAdsManager::IncentivizedComplited.Remove(rewardToken_);
    rewardToken_ = 0;
    if (moneyToken_ && Data) Data->OnAddMoney.Remove(moneyToken_);
    moneyToken_ = 0;
    if (instance.get() == this) instance.reset();
}

void MenuController::Update() {
    if (engine::Input::GetMouseButtonDown(0)) startTouchPosition = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonUp(0)) {
        // Only the horizontal travel counts; a short or vertical one is no drag.
        const float d = startTouchPosition.x - engine::Input::mousePosition().x;
        if (d > kDragThreshold)
            MoveToLeft.Invoke();
        else if (d < -kDragThreshold)
            MoveToRight.Invoke();
    }
}

PlayerData* MenuController::profile() const {
    return Data ? Data.get() : PlayerData::instance.get();
}

PlayerData* MenuController::GetData() const {
    return Data.get();
}

void MenuController::SetFreeFishing(bool value) {
    if (PlayerData* p = profile()) p->selectedLevelId = value ? -1 : 0;
}

void MenuController::SelectLocation(int id) {
    PlayerData* p = profile();
    if (!p) return;
    p->selectLocationId = id;
    if (p->selectedLevelId == -1) {
        StartFreeFishing();
        if (competitionMenuGO) competitionMenuGO->SetActive(false);
    } else {
        SetMissionButtonsActive();
        if (competitionMenuGO) competitionMenuGO->SetActive(true);
    }
}

void MenuController::OnMissionButtonClick(int id) {
    if (PlayerData* p = profile()) p->selectedLevelId = id;
    LoadScene("game");
}

void MenuController::StartFreeFishing() {
    LoadScene("game");
}

void MenuController::LoadScene(const std::string& s) {
    if (PlayerData* p = profile()) p->loadSceneName = s;
    // The loading screen reads the target from the profile. A build without it (tests of the
    // menu alone) goes straight to the target.
    engine::SceneManager::LoadScene(engine::SceneManager::HasScene("loading") ? "loading" : s);
}

namespace {
// About the characters of the message window's text that fit its width.
constexpr int kMessageLineChars = 38;
}  // namespace

void MenuController::ShowMessage(const std::string& text) {
    // Broken evenly for the window's width, so that no word hangs alone on a last line.
    if (poppupController && poppupController->poppup)
        poppupController->poppup->Show(Tutorial::EvenLines(text, kMessageLineChars));
}

void MenuController::UpdateMoneyText() {
    PlayerData* p = profile();
    if (!p) return;
    const std::string money = std::to_string(p->gold());
    for (const auto& t : moneyTexts)
        if (t) t->setText(money);
}

void MenuController::OnEarnButtonClick() {
    VelkAdsManager* ads = VelkAdsManager::Instance.get();
    if (ads && VelkAdsManager::IsAvailableRewarded()) ads->ShowRewarded();
}

void MenuController::OnIncentivizedComplited() {
    if (!(rewardSpinGO && rewardSpinGO->activeInHierarchy()))
        if (PlayerData* p = profile()) {
            // The money with the earned-money count it adds to.
            engine::Prefs::Batch batch;
            p->AddGold(kEarnReward);
            p->SaveData();
        }
    RefreshMoneyLabels();
}

void MenuController::RefreshMoneyLabels() {
    if (auto* module = Velk::Module::Shop::Shop::instance()) module->UpdateMoney();
    UpdateMoneyText();
}

void MenuController::OnShopItemButtonClick(int idButton) {
    for (const auto& b : shopItemButtons)
        if (b) b->setInteractable(true);
    if (idButton >= 0 && idButton < static_cast<int>(shopItemButtons.size()) && shopItemButtons[idButton])
        shopItemButtons[idButton]->setInteractable(false);
}

void MenuController::OnSwitchButtonClick() {
    shopItemId = shopItemId + 1 > 1 ? 0 : shopItemId + 1;
    if (isItFirst) {
        isItFirst = false;
        return;
    }
    // Whether the switch should also change the page is open; it names the page and shows the
    // screen's current page from its first item, as when the screen is opened.
    (void)GetStringById(shopItemId);
    if (shop) shop->SetShop();
}

void MenuController::SetShop(const std::string& s) {
    for (const auto* models : {&rodModels, &bobberModels, &lineModels, &hookModels})
        for (const auto& m : *models)
            if (m) m->SetActive(false);
    Shop* screen = shop.get();
    PlayerData* p = profile();
    if (!screen) return;
    const auto has = [&s](const char* part) { return s.find(part) != std::string::npos; };
    // The first name that matches wins ("RodsLines" is the rods page).
    const std::vector<engine::Ref<engine::GameObject>>* models = nullptr;
    std::vector<const IItem*> list;
    std::string kind;  // of the text keys of the items' names
    const auto take = [&list](const auto& items) {
        list.clear();
        for (const auto& item : items) list.push_back(&item);
    };
    const FishData* fish = FishData::instance.get();
    if (has("Rods")) {
        screen->isLockItems = false;
        screen->selectedItemId = p ? p->selectedRodId : 0;
        if (fish) screen->chances = fish->chanceToFish;
        models = &rodModels;
        kind = "rod";
        if (p) take(p->rods);
    } else if (has("Bobbers") || has("Reels")) {
        screen->isLockItems = true;
        screen->selectedItemId = 0;
    } else if (has("Lines")) {
        screen->isLockItems = false;
        screen->selectedItemId = p ? p->selectedLineId : 0;
        if (fish) screen->chances = fish->chanceToFishLines;
        models = &lineModels;
        kind = "line";
        if (p) take(p->lines);
    } else if (has("Baits")) {
        screen->isLockItems = true;
        screen->selectedItemId = 0;
    } else {
        screen->isLockItems = false;
        screen->selectedItemId = p ? p->selectedHookId : 0;
        if (fish) screen->chances = fish->chanceToFishHooks;
        models = &hookModels;
        kind = "hook";
        if (p) take(p->hooks);
    }
    screen->productName = s;
    screen->shopObjects = models ? *models : std::vector<engine::Ref<engine::GameObject>>{};
    if (!screen->isLockItems) {
        screen->objectsBought.clear();
        screen->costs.clear();
        screen->params1.clear();
        screen->names.clear();
        screen->descriptions.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const IItem* item = list[i];
            screen->objectsBought.push_back(item->bought);
            screen->costs.push_back(item->cost);
            screen->params1.push_back(std::to_string(item->level));
            screen->names.push_back(IItem::NameKey(kind, i));
            screen->descriptions.push_back(IItem::AboutKey(kind, i));
        }
    }
    screen->Data = p;
}

std::string MenuController::GetStringById(int id) {
    switch (id) {
        case 0:
            return "Rods";
        case 1:
            return "Bobbers";
        case 2:
            return "Reels";
        case 3:
            return "Lines";
        case 4:
            return "Baits";
        case 5:
            return "Hooks";
        default:
            return "";
    }
}

void MenuController::SetMissionButtonsActive() {
    PlayerData* p = profile();
    if (!p) return;
    const int loc = p->selectLocationId;
    const bool known = loc >= 0 && loc < static_cast<int>(p->locationInfos.size());
    const int m = known ? p->locationInfos[static_cast<std::size_t>(loc)].maxLevel : 0;
    const std::shared_ptr<engine::Sprite> picture = loc >= 0 && loc < static_cast<int>(locationSprites.size())
                                                        ? locationSprites[static_cast<std::size_t>(loc)]
                                                        : nullptr;
    for (std::size_t n = 0; n < MissionButtons.size(); ++n) {
        MissionUIButton* b = MissionButtons[n].get();
        if (!b) continue;
        const int i = static_cast<int>(n);
        b->id = i;
        LangLabel::Set(b->nameText.get(), "missions.tournament", {Lang::Num("level", i + 1)});
        if (b->missionImage && picture) b->missionImage->setSprite(picture);
        const bool locked = i > m;
        if (b->selectButton) b->selectButton->setInteractable(!locked);
        if (b->lockImage) b->lockImage->setEnabled(locked);
        if (b->lockHintButton) b->lockHintButton->gameObject()->SetActive(locked);
        if (b->topPanelImage) b->topPanelImage->setColor(locked ? notInteractableColor : interactableColor);
    }
}

void MenuController::SetActiveEarButtons(bool isActive) {
    const bool show = isEarnButtonNeeded && isActive;
    for (const auto& b : EarnButtons)
        if (b) b->gameObject()->SetActive(show);
}

engine::Routine MenuController::CheckIncentivized() {
    // Shown whether or not an advert is ready: the click itself checks.
    for (;;) {
        SetActiveEarButtons(true);
        co_await engine::Wait(1.0);
    }
}
