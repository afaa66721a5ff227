#include "game/scenes/menu/ShopScreen.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtKit.h"
#include "game/art/HookArt.h"
#include "game/art/MenuArt.h"
#include "game/art/PlinthArt.h"
#include "game/art/RodArt.h"
#include "game/art/SpoolArt.h"
#include "game/core/PlayerData.h"
#include "game/core/Settings.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/shop/Shop.h"
#include "game/shop/Turntable.h"
#include "game/tournament/TableStatistic.h"
#include "game/ui/CoinAmount.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;
using game::art::ArtKit;

namespace {

// Where the plinth stands in the menu camera's own space, between the item card and the table,
// and how it is turned there so that it stands upright before a camera looking a little down.
// It rides with the camera, which flies its loop round the lake behind the menu.
const Vector3 kShowroomAt{0.f, -1.48f, 4.58f};
constexpr float kCameraPitch = 6.f;
constexpr float kRodScale = 0.75f;
constexpr float kRodTilt = 35.f;  // degrees up from level
constexpr float kSpoolScale = 2.3f;
constexpr float kHookScale = 3.2f;

// The page names of the tabs, in tab order, as the page set-up reads them.
const std::array<const char*, 6> kPages{"Rods", "Bobbers", "Reels", "Lines", "Baits", "Hooks"};

Image* Coin(GameObject* parent, Vector2 anchor, Vector2 pos, float size) {
    GameObject* coin = UiKit::Rect("Coin", parent, anchor, pos, {size, size})->gameObject();
    Image* image = UiKit::Circle(coin->GetComponent<RectTransform>(), UiPalette::kGold);
    image->setRaycastTarget(false);
    UiKit::FillLabel(coin, "Sign", "$", static_cast<int>(size * 0.6f), UiPalette::kCoinSign);
    return image;
}

// The plinth with its turning top, and one holder per item of each page standing on the top;
// every holder hidden. Built once per menu; the meshes are built once per program.
GameObject* BuildShowroom(MenuController* menu) {
    GameObject* room = GameObject::Create("Showroom");
    if (Camera* cam = MenuBuild::MenuCamera()) room->transform()->SetParent(cam->transform(), false);
    room->transform()->setLocalPosition(kShowroomAt);
    room->transform()->setLocalRotation(Quat::AngleAxis(-kCameraPitch, Vec3::right));
    ArtKit::MeshObject("Plinth", game::art::PlinthArt::BaseMesh(), ArtKit::VertexColorMaterial(), room);
    GameObject* turning = GameObject::Create("Turntable", room);
    turning->AddComponent<Turntable>();
    ArtKit::MeshObject("Top", game::art::PlinthArt::TopMesh(), ArtKit::VertexColorMaterial(), turning);
    const float top = game::art::PlinthArt::kHeight;
    const auto holder = [&](const std::string& name, const Vector3& at, float scale) {
        GameObject* go = GameObject::Create(name, turning);
        go->transform()->setLocalPosition(at);
        go->transform()->setLocalScale(Vector3(scale));
        go->SetActive(false);
        return go;
    };
    for (int i = 0; i < game::art::RodArt::kRodCount; ++i) {
        // Standing across the top at a slant, its middle over the axis.
        const float length = game::art::RodArt::TipDistance(i) * kRodScale;
        const float rise = 0.5f * length * std::sin(kRodTilt * Mathf::Deg2Rad);
        GameObject* h = holder("Rod" + std::to_string(i), {0.f, top + rise + 0.22f, 0.f}, kRodScale);
        h->transform()->setLocalRotation(Quat::AngleAxis(-kRodTilt, Vec3::right));
        GameObject* rod = game::art::RodArt::BuildRod(i, h);
        rod->transform()->setLocalPosition({0.f, 0.f, -0.5f * game::art::RodArt::TipDistance(i)});
        menu->rodModels.emplace_back(h);
    }
    for (int i = 0; i < game::art::SpoolArt::kSpoolCount; ++i) {
        GameObject* h = holder("Line" + std::to_string(i), {0.f, top, 0.f}, kSpoolScale);
        game::art::SpoolArt::BuildSpool(i, h);
        menu->lineModels.emplace_back(h);
    }
    for (int i = 0; i < game::art::HookArt::kHookCount; ++i) {
        GameObject* h = holder("Hook" + std::to_string(i), {0.f, top + 0.06f, 0.f}, kHookScale);
        game::art::HookArt::BuildHook(i, h);
        menu->hookModels.emplace_back(h);
    }
    room->SetActive(false);
    return room;
}

void BuildShowroomScreen(MenuBuild& build) {
    MenuController* menu = build.menu;
    const Ref<MenuController> menuRef = build.menuRef;
    GameObject* room = BuildShowroom(menu);
    const ShopFrame frame = BuildShopFrame(build, {"shop.tab.rods", "shop.tab.bobbers", "shop.tab.reels",
                                                   "shop.tab.lines", "shop.tab.baits", "shop.tab.hooks"});
    GameObject* screen = frame.screen;
    // The showroom needs no backdrop: the menu under it is hidden while it is open, and a clear
    // picture over the whole screen would still be blended in every frame.
    screen->GetComponent<Image>()->setEnabled(false);

    // ---- the item card, left
    GameObject* card =
        UiKit::Rect("Item", screen, {0.f, 0.5f}, {60.f, -90.f}, {540.f, 620.f}, {0.f, 0.5f})->gameObject();
    UiKit::Rounded(card, UiKit::kRadiusPanel, Color::white());
    Text* name =
        UiKit::Label(UiKit::Rect("Name", card, {0.5f, 1.f}, {0.f, -90.f}, {500.f, 120.f}), "", 52, UiPalette::kInk);
    Text* level =
        UiKit::Label(UiKit::Rect("Level", card, {0.5f, 1.f}, {0.f, -185.f}, {500.f, 56.f}), "", 38, UiPalette::kOrange);
    Text* description = UiKit::Label(UiKit::Rect("Description", card, {0.5f, 1.f}, {0.f, -300.f}, {470.f, 150.f}), "",
                                     30, UiPalette::kMutedInk);
    description->setLineSpacing(1.1f);
    // Over the buy button while it is locked for want of money.
    GameObject* shortOfMoney = UiKit::Label(UiKit::Rect("ShortOfMoney", card, {0.5f, 0.f}, {0.f, 195.f}, {470.f, 40.f}),
                                            "shop.not_enough_money", 28, UiPalette::kRed)
                                   ->gameObject();
    shortOfMoney->SetActive(false);
    // The price (or CHOOSE, CHOOSED, Closed) lies over the button, and over a grey pill where the
    // button is hidden, so it stays readable either way.
    UiKit::Rounded(UiKit::Rect("ButtonBack", card, {0.5f, 0.f}, {0.f, 95.f}, {420.f, 120.f}), 40, UiPalette::kLocked)
        ->setRaycastTarget(false);
    Button* buy = UiKit::CardButton("Buy", card, {0.5f, 0.f}, {0.f, 95.f}, {420.f, 120.f}, UiPalette::kGreen, "", 0);
    // Shown but locked only when the money is short: the green goes, and the grey pill under it
    // shows the price as out of reach.
    ColorBlock buyTints = UiKit::Tints();
    buyTints.disabledColor = Color(1.f, 1.f, 1.f, 0.f);
    buy->setColors(buyTints);
    GameObject* price = UiKit::Rect("Price", card, {0.5f, 0.f}, {0.f, 95.f}, {420.f, 120.f})->gameObject();
    Text* cost =
        UiKit::Label(UiKit::Rect("Cost", price, {0.5f, 0.5f}, {0.f, 0.f}, {380.f, 100.f}), "", 50, Color::white());
    Image* coin = Coin(price, {0.5f, 0.5f}, {0.f, 0.f}, 70.f);
    auto* tag = price->AddComponent<CoinAmount>();
    tag->coin = coin->GetComponent<RectTransform>();
    tag->amount = cost;

    // Back to the page's first item (the menu's switch button).
    Button* first = UiKit::CardButton("Switch", card, {1.f, 1.f}, {-50.f, -50.f}, {72.f, 72.f}, UiPalette::kNavySolid,
                                      "\u21BA", 40, false);
    first->onClick.AddListener(menu, &MenuController::OnSwitchButtonClick);

    // ---- arrows either side of the plinth
    Button* left = UiKit::CardButton("Previous", screen, {0.5f, 0.5f}, {-245.f, -90.f}, {96.f, 96.f},
                                     UiPalette::kNavySolid, "\u25C0", 50);
    Button* right = UiKit::CardButton("Next", screen, {0.5f, 0.5f}, {245.f, -90.f}, {96.f, 96.f}, UiPalette::kNavySolid,
                                      "\u25B6", 50);

    // ---- the statistics table, right
    // Taller than the item card: a line under the rows says what the page's chances mean.
    GameObject* stats =
        UiKit::Rect("Statistic", screen, {1.f, 0.5f}, {-60.f, -125.f}, {600.f, 690.f}, {1.f, 0.5f})->gameObject();
    UiKit::Rounded(stats, UiKit::kRadiusPanel, UiPalette::kNavy)->setRaycastTarget(false);
    auto* table = screen->AddComponent<TableStatistic>();
    const auto header = [&](const char* n, const char* text, float x, float w, TextAnchor a) {
        return UiKit::Label(UiKit::Rect(n, stats, {0.f, 1.f}, {x, -45.f}, {w, 50.f}, {0.f, 0.5f}), text, 26,
                            UiPalette::kMuted, a);
    };
    // Each heading ends where its column's values end (the rows sit 10 in from the table's edge).
    header("FishHeader", "shop.fish", 30.f, 260.f, TextAnchor::MiddleLeft);
    header("WeightHeader", "shop.max_weight", 215.f, 220.f, TextAnchor::MiddleRight);
    // A rod's chance is how often a fish bites, a line's or a hook's how often a hooked fish stays
    // on: the heading and the line under the table say which, page by page.
    Text* chanceHeader = header("ChanceHeader", "", 435.f, 130.f, TextAnchor::MiddleRight);
    Text* chanceNote = UiKit::Label(UiKit::Rect("ChanceNote", stats, {0.5f, 0.f}, {0.f, 40.f}, {560.f, 50.f}), "", 24,
                                    UiPalette::kMuted);
    for (int r = 0; r < 10; ++r) {
        GameObject* row =
            UiKit::Rect("Row" + std::to_string(r), stats, {0.5f, 1.f}, {0.f, -105.f - 52.f * r}, {580.f, 48.f})
                ->gameObject();
        if (r % 2 == 0) UiKit::Rounded(row, UiKit::kRadiusSmall, UiPalette::kNavyLight)->setRaycastTarget(false);
        table->NamesText.emplace_back(
            UiKit::Label(UiKit::Rect("Fish", row, {0.f, 0.5f}, {20.f, 0.f}, {270.f, 44.f}, {0.f, 0.5f}), "", 30,
                         Color::white(), TextAnchor::MiddleLeft));
        table->WeightsText.emplace_back(
            UiKit::Label(UiKit::Rect("Weight", row, {0.f, 0.5f}, {245.f, 0.f}, {180.f, 44.f}, {0.f, 0.5f}), "", 30,
                         UiPalette::kMuted, TextAnchor::MiddleRight));
        table->ChancesText.emplace_back(
            UiKit::Label(UiKit::Rect("Chance", row, {0.f, 0.5f}, {435.f, 0.f}, {120.f, 44.f}, {0.f, 0.5f}), "", 32,
                         UiPalette::kGold, TextAnchor::MiddleRight));
    }

    // ---- a closed page: a sign over the empty plinth, and a cover over the item card so nothing
    // of the page shown before is left to read there
    GameObject* lock = UiKit::Fill("LockItem", screen)->gameObject();
    GameObject* sign = UiKit::Rect("Sign", lock, {0.5f, 0.5f}, {0.f, -60.f}, {380.f, 420.f})->gameObject();
    UiKit::Rounded(sign, UiKit::kRadiusPanel, UiPalette::kNavyOpaque)->setRaycastTarget(false);
    GameObject* padlock = UiKit::Rect("Padlock", sign, {0.5f, 1.f}, {0.f, -110.f}, {130.f, 130.f})->gameObject();
    Image* padlockImage = padlock->AddComponent<Image>();
    padlockImage->setSprite(game::art::MenuArt::LockSprite());
    padlockImage->setRaycastTarget(false);
    UiKit::Label(UiKit::Rect("Title", sign, {0.5f, 1.f}, {0.f, -230.f}, {360.f, 70.f}), "shop.coming_soon", 46,
                 UiPalette::kGold);
    UiKit::Label(UiKit::Rect("Text", sign, {0.5f, 1.f}, {0.f, -320.f}, {340.f, 110.f}), "shop.not_in_shop", 30,
                 UiPalette::kMuted);
    // Over the item card's upper part, corner button included, down to the price's pill.
    GameObject* cover =
        UiKit::Rect("Cover", lock, {0.f, 0.5f}, {60.f, 220.f}, {540.f, 420.f}, {0.f, 1.f})->gameObject();
    UiKit::Rounded(cover, UiKit::kRadiusPanel, Color::white())->setRaycastTarget(false);
    UiKit::Label(UiKit::Rect("Text", cover, {0.5f, 0.5f}, {0.f, 0.f}, {440.f, 220.f}), "shop.on_their_way", 40,
                 UiPalette::kMutedInk);

    // ---- the screen's component, with the table beside it on the same object
    auto* shop = screen->AddComponent<Shop>();
    shop->buyButton = buy;
    shop->leftButton = left;
    shop->rightButton = right;
    shop->costText = cost;
    shop->goldText = frame.money;
    shop->coinInBuyButton = coin->gameObject();
    shop->param1Text = level;
    shop->LockItem = lock;
    shop->Statistic = stats;
    shop->itemNameText = name;
    shop->descriptionText = description;
    shop->shortOfMoney = shortOfMoney;
    menu->shop = shop;
    const Ref<Text> headerRef(chanceHeader), noteRef(chanceNote);
    const auto explainChances = [headerRef, noteRef](int id) {
        const bool rods = id == 0;
        LangLabel::Set(headerRef.get(), rods ? "shop.bites" : "shop.holds");
        LangLabel::Set(noteRef.get(), rods      ? "shop.bites_note"
                                      : id == 3 ? "shop.holds_note_line"
                                                : "shop.holds_note_hook");
    };
    explainChances(0);
    const Ref<Shop> shopRef(shop);
    const Ref<GameObject> screenRef(screen), roomRef(room), mainRef(build.main);
    auto page = std::make_shared<int>(0);
    for (std::size_t t = 0; t < frame.tabs.size(); ++t) {
        const int id = static_cast<int>(t);
        frame.tabs[t]->onClick.AddListener([menuRef, shopRef, page, id, explainChances] {
            *page = id;
            explainChances(id);
            if (menuRef) {
                menuRef->SetShop(kPages[static_cast<std::size_t>(id)]);
                menuRef->OnShopItemButtonClick(id);
            }
            if (shopRef) shopRef->SetShop();
        });
    }
    left->onClick.AddListener([shopRef] {
        if (shopRef) shopRef->OnArrowButtonDown(-1);
    });
    right->onClick.AddListener([shopRef] {
        if (shopRef) shopRef->OnArrowButtonDown(1);
    });
    buy->onClick.AddListener([shopRef] {
        if (shopRef) shopRef->OnBuyButtonClick();
    });
    // A drag across the screen steps through the items too.
    menu->MoveToLeft.Add([shopRef] {
        if (shopRef) shopRef->MoveToLeft();
    });
    menu->MoveToRight.Add([shopRef] {
        if (shopRef) shopRef->MoveToRight();
    });
    build.shopButton->onClick.AddListener([menuRef, screenRef, roomRef, mainRef, page] {
        if (menuRef) menuRef->SetShop(kPages[static_cast<std::size_t>(*page)]);
        if (mainRef) mainRef->SetActive(false);
        if (roomRef) roomRef->SetActive(true);
        if (screenRef) screenRef->SetActive(true);
    });
    frame.home->onClick.AddListener([shopRef, screenRef, roomRef, mainRef] {
        if (shopRef) shopRef->OnHomeButtonClick();
        if (screenRef) screenRef->SetActive(false);
        if (roomRef) roomRef->SetActive(false);
        if (mainRef) mainRef->SetActive(true);
    });
}

}  // namespace

ShopFrame BuildShopFrame(MenuBuild& build, const std::array<const char*, 6>& tabNames) {
    ShopFrame f;
    // Clear: the showroom's plinth stands over the lake (the card list shades it).
    GameObject* screen = UiKit::FullScreen("Shop", build.canvas, Color(0.f, 0.f, 0.f, 0.f));
    f.screen = screen;
    GameObject* band = UiKit::Rect("Band", screen, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 150.f}, {0.5f, 1.f})->gameObject();
    auto* bandRt = band->GetComponent<RectTransform>();
    bandRt->setAnchors({0.f, 1.f}, {1.f, 1.f});
    bandRt->setSizeDelta({0.f, 150.f});
    // Opaque: the menu's own top bar lies underneath.
    UiKit::Rounded(band, 0, Color::FromBytes(22, 36, 58));
    f.home = UiKit::CardButton("Home", band, {0.f, 0.5f}, {150.f, 0.f}, {220.f, 96.f}, UiPalette::kNavySolid,
                               "common.back", 40);
    UiKit::Label(UiKit::Rect("Title", band, {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 110.f}), "shop.title", 80,
                 Color::white());
    GameObject* money =
        UiKit::Rect("Money", band, {1.f, 0.5f}, {-40.f, 0.f}, {380.f, 104.f}, {1.f, 0.5f})->gameObject();
    UiKit::Rounded(money, UiKit::kRadiusPill, UiPalette::kNavyLight)->setRaycastTarget(false);
    Coin(money, {0.f, 0.5f}, {52.f, 0.f}, 76.f);
    f.money = UiKit::Label(UiKit::Rect("MoneyText", money, {1.f, 0.5f}, {-30.f, 0.f}, {270.f, 80.f}, {1.f, 0.5f}), "0",
                           46, UiPalette::kGold, TextAnchor::MiddleRight);
    build.menu->moneyTexts.emplace_back(f.money);

    for (std::size_t t = 0; t < tabNames.size(); ++t) {
        GameObject* go = UiKit::Rect("Tab" + std::to_string(t), screen, {0.5f, 1.f},
                                     {(static_cast<float>(t) - 2.5f) * 250.f, -215.f}, {230.f, 84.f})
                             ->gameObject();
        UiKit::Rounded(go, 42, Color::white());
        Button* tab = go->AddComponent<Button>();
        ColorBlock c = UiKit::Tints();
        c.normalColor = UiPalette::kNavySolid;
        c.highlightedColor = Color::FromBytes(58, 88, 138);
        c.pressedColor = Color::FromBytes(28, 48, 84);
        c.disabledColor = UiPalette::kOrange;  // the current tab
        tab->setColors(c);
        UiKit::FillLabel(go, "Label", tabNames[t], 34, Color::white());
        build.menu->shopItemButtons.emplace_back(tab);
        f.tabs[t] = tab;
    }
    screen->SetActive(false);
    return f;
}

void BuildShopScreen(MenuBuild& build) {
    if (Settings::current().shopLayout == Settings::ShopLayout::Cards)
        BuildShopCards(build);
    else
        BuildShowroomScreen(build);
}
