/*
 * Builds the shop as a row of cards that scrolls sideways under the tabs made by BuildShopFrame.
 * Each gear list in the player's data becomes a page of item objects, while one set of cards, as
 * many as the longest page needs, serves all the pages. A tab click passes its index to the
 * ShopController and then puts the row back at its start. The shop and home buttons only swap this
 * screen with the menu's main part.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/art/GearIconArt.h"
#include "game/art/MenuArt.h"
#include "game/core/PlayerData.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/ShopScreen.h"
#include "game/shop/ExtedShopUI.h"
#include "game/shop/ExtendShop.h"
#include "game/shop/ExtendShopItem.h"
#include "game/shop/ExtendShopUIElement.h"
#include "game/shop/ShopController.h"
#include "game/shop/module/ObjectActivator.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

constexpr float kCardWidth = 350.f;  // ExtedShopUI's elemWidth and spacing place the cards
constexpr float kCardGap = 10.f;
constexpr float kCardHeight = 600.f;

// One card: the picture, the name, the level, the button with the price (or CHOOSE once owned)
// and an OWNED badge while the item is bought.
ExtendShopUIElement* BuildCard(GameObject* content, int index) {
    // Anchor and pivot are both at the left, so the position is the card's left edge: card 2
    // starts at 2 * (350 + 10) = 720.
    GameObject* card = UiKit::Rect("Card" + std::to_string(index), content, {0.f, 0.5f},
                                   {index * (kCardWidth + kCardGap), 0.f}, {kCardWidth, kCardHeight}, {0.f, 0.5f})
                           ->gameObject();
    UiKit::Rounded(card, UiKit::kRadiusPanel, Color::white());
    auto* element = card->AddComponent<ExtendShopUIElement>();
    GameObject* picture =
        UiKit::Rect("Picture", card, {0.5f, 1.f}, {0.f, -30.f}, {300.f, 200.f}, {0.5f, 1.f})->gameObject();
    // The picture, the coin and the badge take no raycasts, so they never stand between the
    // pointer and the card or button under them.
    UiKit::Rounded(picture, UiKit::kRadiusSmall, Color::FromBytes(236, 241, 248))->setRaycastTarget(false);
    GameObject* art = UiKit::Rect("Art", picture, {0.5f, 0.5f}, {0.f, 0.f}, {270.f, 180.f})->gameObject();
    Image* image = art->AddComponent<Image>();
    image->setRaycastTarget(false);
    Text* name =
        UiKit::Label(UiKit::Rect("Name", card, {0.5f, 1.f}, {0.f, -290.f}, {320.f, 100.f}), "", 36, UiPalette::kInk);
    Text* description = UiKit::Label(UiKit::Rect("Description", card, {0.5f, 1.f}, {0.f, -375.f}, {320.f, 60.f}), "",
                                     32, UiPalette::kOrange);
    Button* buy =
        UiKit::CardButton("Buy", card, {0.5f, 0.f}, {0.f, 80.f}, {290.f, 100.f}, Color::white(), "", 0, false);
    // The coin goes with the price: the card hides the price once the item is owned.
    Text* cost = UiKit::FillLabel(buy->gameObject(), "Cost", "", 44, Color::white());
    GameObject* coin = UiKit::Rect("Coin", cost->gameObject(), {0.f, 0.5f}, {50.f, 0.f}, {60.f, 60.f})->gameObject();
    UiKit::Circle(coin->GetComponent<RectTransform>(), UiPalette::kGold)->setRaycastTarget(false);
    UiKit::FillLabel(coin, "Sign", "$", 36, UiPalette::kCoinSign);
    Text* choose = UiKit::FillLabel(buy->gameObject(), "Choose", "shop.choose", 40, Color::white());
    element->Author(cost, name, buy);
    element->itemImage = image;
    element->chooseText = choose;
    element->description = description;

    GameObject* owned = UiKit::Rect("Owned", card, {1.f, 1.f}, {-20.f, -20.f}, {130.f, 50.f}, {1.f, 1.f})->gameObject();
    UiKit::Rounded(owned, 25, UiPalette::kGreen)->setRaycastTarget(false);
    UiKit::FillLabel(owned, "Label", "shop.owned", 28, Color::white());
    // The activator sits on the card and not on the badge it switches, so it stays active while
    // the badge is hidden.
    auto* activator = card->AddComponent<Velk::Module::Shop::ObjectActivator>();
    activator->Author(element, {owned});
    owned->SetActive(false);
    return element;
}

// The page of one gear list: an item per catalogue entry, the first the free starter.
template <class List>
ShopInfo Page(ShopType type, const List& list, GameObject* holder, std::shared_ptr<Sprite> (*picture)(int)) {
    // The list only needs size() and entries with a cost and a level, which lets one template
    // serve all the gear lists. The index ties an item together: it picks the picture and the name
    // key, so reordering a list changes which picture and name go with a price.
    ShopInfo info;
    info.shopType = type;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int id = static_cast<int>(i);
        auto* item = GameObject::Create(ShopTypeName(type) + std::to_string(i), holder)->AddComponent<ExtendShopItem>();
        // Whatever is neither rods nor lines falls through to "hook", so a page of another type
        // needs its own case here or it gets the hooks' names.
        const char* kind = type == ShopType::Rods ? "rod" : type == ShopType::FishingLines ? "line" : "hook";
        item->Author(list[i].cost, IItem::NameKey(kind, i));
        item->isBoughtAtStart = i == 0;
        item->itemSprite = picture(id);
        item->description = Lang::Get("shop.card_level", {Lang::Num("level", list[i].level)});
        info.items.emplace_back(item);
    }
    return info;
}

}  // namespace

void BuildShopCards(MenuBuild& build) {
    // Rods, lines and hooks come first here, unlike in the showroom. That matches the order in
    // which their pages are pushed into infos below: tabs 0 to 2 have a page, tabs 3 to 5 have
    // none.
    const ShopFrame frame = BuildShopFrame(build, {"shop.tab.rods", "shop.tab.lines", "shop.tab.hooks",
                                                   "shop.tab.bobbers", "shop.tab.reels", "shop.tab.baits"});
    GameObject* screen = frame.screen;
    // The cards sit on a shaded stage: unlike the showroom there is nothing to see of the lake.
    screen->GetComponent<Image>()->setColor(UiPalette::kShade);

    GameObject* panel = UiKit::Rect("Cards", screen, {0.5f, 0.5f}, {0.f, -90.f}, {1800.f, 640.f})->gameObject();
    auto* shop = panel->AddComponent<ExtendShop>();
    // BuildShopFrame has also put this text in the menu's moneyTexts, so the menu controller and
    // the shop both hold it.
    shop->setMoneyText(frame.money);
    shop->canChooseColor = UiPalette::kGreen;
    shop->choosedColor = UiPalette::kOrange;
    // The mask cuts the cards to the shape of this image, so it has to be there although it is
    // clear and not drawn.
    auto* viewport = panel->AddComponent<Image>();
    viewport->setColor(Color(1.f, 1.f, 1.f, 0.f));
    panel->AddComponent<Mask>()->setShowMaskGraphic(false);
    // Anchored and pivoted at the left, so position zero shows the first card; the tab listeners
    // below rely on that.
    GameObject* content =
        UiKit::Rect("Content", panel, {0.f, 0.5f}, {0.f, 0.f}, {kCardWidth, kCardHeight}, {0.f, 0.5f})->gameObject();
    auto* scroll = panel->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->setContent(content->GetComponent<RectTransform>());
    auto* ui = panel->AddComponent<ExtedShopUI>();
    ui->containerTransform = content->GetComponent<RectTransform>();
    // The same two constants place the cards in BuildCard. Change the constants, not these lines,
    // or the two layouts drift apart.
    ui->elemWidth = kCardWidth;
    ui->spacing = kCardGap;
    shop->shopUI = ui;

    // Lies over the same spot as the cards but beside their panel, not in it, so it can show while
    // the panel is hidden and the mask does not cut it.
    GameObject* soon = UiKit::Rect("ComingSoon", screen, {0.5f, 0.5f}, {0.f, -90.f}, {640.f, 420.f})->gameObject();
    UiKit::Rounded(soon, UiKit::kRadiusPanel, UiPalette::kNavy)->setRaycastTarget(false);
    GameObject* padlock = UiKit::Rect("Padlock", soon, {0.5f, 1.f}, {0.f, -110.f}, {130.f, 130.f})->gameObject();
    Image* padlockImage = padlock->AddComponent<Image>();
    padlockImage->setSprite(game::art::MenuArt::LockSprite());
    padlockImage->setRaycastTarget(false);
    UiKit::Label(UiKit::Rect("Title", soon, {0.5f, 1.f}, {0.f, -230.f}, {600.f, 70.f}), "shop.coming_soon", 52,
                 UiPalette::kGold);
    UiKit::Label(UiKit::Rect("Text", soon, {0.5f, 1.f}, {0.f, -320.f}, {560.f, 110.f}), "shop.on_their_way", 32,
                 UiPalette::kMuted);
    soon->SetActive(false);

    auto* controller = screen->AddComponent<ShopController>();
    controller->shop = shop;
    controller->commingSoonGO = soon;
    controller->shopPanelGO = panel;
    // The items carry data and are not drawn, so they hang under the screen, apart from the
    // content that scrolls.
    GameObject* items = GameObject::Create("Items", screen);
    // The catalogue's prices and names: every profile object is built with them, also the one this
    // menu has just made, which has not started yet.
    PlayerData* p = PlayerData::instance ? PlayerData::instance.get() : FindObjectOfType<PlayerData>(true);
    // Without a profile infos stays empty and no card is built, but the tabs and the home button
    // below are still wired.
    if (p) {
        controller->infos.push_back(Page(ShopType::Rods, p->rods, items, &game::art::GearIconArt::Rod));
        controller->infos.push_back(Page(ShopType::FishingLines, p->lines, items, &game::art::GearIconArt::Line));
        controller->infos.push_back(Page(ShopType::Hooks, p->hooks, items, &game::art::GearIconArt::Hook));
    }
    // The longest page sets the number of cards: pages of 5, 7 and 4 items would need 7. With
    // fewer, the end of the longest page would have no card to show it.
    std::size_t most = 0;
    for (const ShopInfo& info : controller->infos) most = std::max(most, info.items.size());
    for (std::size_t c = 0; c < most; ++c) ui->elements.emplace_back(BuildCard(content, static_cast<int>(c)));

    // The listeners outlive this function, so they keep Refs by value and test each before use
    // instead of holding on to the locals.
    const Ref<ShopController> controllerRef(controller);
    const Ref<ScrollRect> scrollRef(scroll);
    const Ref<RectTransform> contentRef(content->GetComponent<RectTransform>());
    for (std::size_t t = 0; t < frame.tabs.size(); ++t) {
        controller->shopItemButtons.emplace_back(frame.tabs[t]);
        // Copied into the listener, so each tab keeps its own number: the third one sends 2.
        const int id = static_cast<int>(t);
        frame.tabs[t]->onClick.AddListener([controllerRef, scrollRef, contentRef, id] {
            if (controllerRef) controllerRef->OnShopItemButtonClick(id);
            // A new page from its first card, however far the last one was scrolled.
            if (scrollRef) scrollRef->StopMovement();
            // The stop above has to come first, or speed left from a flick could carry the row
            // away from zero again.
            if (contentRef) contentRef->setAnchoredPosition({0.f, 0.f});
        });
    }
    const Ref<GameObject> screenRef(screen), mainRef(build.main);
    // Swaps what is visible and picks no page itself.
    build.shopButton->onClick.AddListener([screenRef, mainRef] {
        if (mainRef) mainRef->SetActive(false);
        if (screenRef) screenRef->SetActive(true);
    });
    frame.home->onClick.AddListener([screenRef, mainRef] {
        if (screenRef) screenRef->SetActive(false);
        if (mainRef) mainRef->SetActive(true);
    });
}
