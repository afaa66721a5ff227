// MenuController: the menu scene's hub. It takes the player's choice of mode, location and
// tournament level into the profile and leaves for the game through the loading scene; it keeps
// the money labels, shows the earn buttons and pays their advert reward, numbers and locks the
// mission buttons, tells drags apart and marks the gear shop's current tab. One per menu scene,
// reachable through `instance` while that scene lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LocationMenu;
class MissionUIButton;
class PlayerData;
class PoppupController;
class Shop;

class MenuController : public engine::Component {
public:
    static inline engine::Ref<MenuController> instance;

    // The gear shop screen's 3D models, one per catalogue item of each kind, in catalogue order.
    std::vector<engine::Ref<engine::GameObject>> rodModels;
    std::vector<engine::Ref<engine::GameObject>> bobberModels;
    std::vector<engine::Ref<engine::GameObject>> lineModels;
    std::vector<engine::Ref<engine::GameObject>> hookModels;
    int countBoughtRods = 0;

    // Raised by a horizontal drag of more than 50 pixels; never empty (see Awake).
    engine::Event<> MoveToLeft;
    engine::Event<> MoveToRight;

    std::vector<engine::Ref<MissionUIButton>> MissionButtons;  // one per tournament level, in order
    engine::Color interactableColor = engine::Color::FromBytes(255, 168, 38);
    engine::Color notInteractableColor = engine::Color::FromBytes(150, 162, 178);
    engine::Ref<Shop> shop;                                    // the gear shop screen
    std::vector<engine::Ref<engine::Button>> shopItemButtons;  // its tabs, in tab order
    bool isEarnButtonNeeded = true;
    std::vector<engine::Ref<engine::Button>> EarnButtons;
    engine::Ref<engine::GameObject> competitionMenuGO;  // the mission list panel
    std::vector<engine::Ref<engine::Text>> moneyTexts;
    engine::Ref<LocationMenu> locationMenu;
    engine::Ref<PoppupController> poppupController;
    std::vector<std::shared_ptr<engine::Sprite>> locationSprites;  // one per location, in order
    engine::Ref<engine::GameObject> rewardSpinGO;                  // the reward wheel panel

    std::vector<engine::Ref<Shop>> shops;

    // true: free fishing (selectedLevelId -1); false: tournaments (0). Call before the location
    // screen is shown: it draws its locks for the mode it finds.
    void SetFreeFishing(bool value);
    // A location tile's choice: free fishing leaves for the game at once, a tournament opens the
    // mission list.
    void SelectLocation(int id);
    void OnMissionButtonClick(int id);
    // Leaves the menu: the loading scene loads `s` (the profile carries the name).
    void LoadScene(const std::string& s);
    // A line for the player in the menu's message window (why something is locked, say).
    void ShowMessage(const std::string& text);
    void UpdateMoneyText();
    // Shows a rewarded advert when one is ready; the reward comes with the advert's completion.
    void OnEarnButtonClick();
    // Marks tab `idButton` as the current one (not interactable), every other tab interactable.
    void OnShopItemButtonClick(int idButton);
    void OnSwitchButtonClick();
    // The gear shop's page set-up: fills the screen with the page named `s` ("Rods", "Lines",
    // "Hooks"; "Bobbers", "Reels" and "Baits" are closed) without redrawing it. The tab buttons
    // call it with their page names, with OnShopItemButtonClick.
    void SetShop(const std::string& s);
    PlayerData* GetData() const;
    // A rewarded advert has paid out: 60 money, unless the reward wheel is open and pays its own
    // prize. Listens to the ads service from the first frame to the controller's end.
    void OnIncentivizedComplited();
    // Every money label of the menu (its own, the gear shop screen's among them, and the shop
    // module's) shows the stored money.
    void RefreshMoneyLabels();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<PlayerData> Data;
    engine::Event<> _moveToLeft;

    engine::Vector3 startTouchPosition{0.f};
    int shopItemId = -1;
    bool isItFirst = true;

    void StartFreeFishing();
    void SetMissionButtonsActive();
    void SetActiveEarButtons(bool isActive);
    engine::Routine CheckIncentivized();
    static std::string GetStringById(int id);
    PlayerData* profile() const;

    engine::EventToken rewardToken_ = 0;
    engine::EventToken moneyToken_ = 0;
};
