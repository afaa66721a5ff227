/*
 * Builds the hall of fame window, which has a profile page and an achievements page, and the
 * journal and trophy screens reached from it. BuildHallOfFameScreen first puts the parts on the
 * card, then AddHallOfFamePages finds them by name, moves them to the middle and sorts them into
 * pages, and only then does BuildJournalAndTrophies shift the list aside and add its two tiles.
 * That order matters, since each step changes positions set by the one before. The canvas, the
 * menu, the main screen and the hall's opening button must already be in `build`.
 */
#include "game/scenes/menu/HallOfFameScreen.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievements/GUIAchievementsMenu.h"
#include "game/art/MedalArt.h"
#include "game/core/LocationsData.h"
#include "game/scenes/menu/AchievementsList.h"
#include "game/scenes/menu/HallOfFamePages.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/ChangeVision.h"
#include "game/ui/FishJournalMenu.h"
#include "game/ui/HallOfFameMenu.h"
#include "game/ui/LocationProgress.h"
#include "game/ui/MenuController.h"
#include "game/ui/TextModif.h"
#include "game/ui/TrophyRoom.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// Under the money, a tile per location: its postcard, its name, the tournaments beaten and the
// rare fish landed there.
void BuildLocationRecords(GameObject* card, MenuBuild& build) {
    // AddHallOfFamePages looks this row up by the name "Locations"; under another name it would
    // belong to neither page and stay visible on both.
    GameObject* row = UiKit::Rect("Locations", card, Vector2(0.5f), {0.f, -300.f}, {1520.f, 150.f})->gameObject();
    auto* progress = row->AddComponent<LocationProgress>();
    const std::size_t n = build.catalogue.size();
    const float step = 384.f;
    for (std::size_t i = 0; i < n; ++i) {
        // Centres the row for whatever number of locations there is: four give x = -576, -192, 192
        // and 576, three give -384, 0 and 384. Four tiles of 360 take 1512 of the row's 1520
        // units, so a fifth would need a smaller step. With an empty catalogue the loop never
        // runs, so n - 1 cannot wrap round here.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * step;
        GameObject* tile =
            UiKit::Rect("Location" + std::to_string(i), row, Vector2(0.5f), {x, 0.f}, {360.f, 150.f})->gameObject();
        UiKit::Rounded(tile, UiKit::kRadiusSmall, UiPalette::kNavy)->setRaycastTarget(false);
        // The postcards are made by BuildLocationTiles, which has to run earlier for them to
        // appear. Without a sprite for this index the tile is built with its texts alone.
        if (i < build.menu->locationSprites.size()) {
            Image* picture = UiKit::Rect("Picture", tile, {0.f, 0.5f}, {85.f, 0.f}, {130.f, 96.f})
                                 ->gameObject()
                                 ->AddComponent<Image>();
            picture->setSprite(build.menu->locationSprites[i]);
            picture->setRaycastTarget(false);
        }
        const auto line = [tile](const char* name, float y, int size, const Color& color, const std::string& text) {
            return UiKit::Label(UiKit::Rect(name, tile, {0.f, 0.5f}, {165.f, y}, {180.f, 44.f}, {0.f, 0.5f}), text,
                                size, color, TextAnchor::MiddleLeft);
        };
        Text* name = line("Name", 38.f, 32, UiPalette::kWhite, LocationsData::NameKey(build.catalogue[i].name));
        name->gameObject()->AddComponent<TextModif>()->modif = TextModifType::Upper;
        UiKit::OneLine(name);
        // One entry per location, in catalogue order, so index i of the rows belongs to location
        // i. Both texts start empty and are left to LocationProgress.
        progress->rows.push_back(
            {line("Beaten", -4.f, 26, UiPalette::kGold, ""), line("RareFish", -40.f, 26, UiPalette::kMuted, "")});
    }
}

// Where the achievements list stands, and the column of big buttons left of it.
constexpr float kListX = 190.f;
// A tile 360 wide here spans -780 to -420, while the list, 1060 wide around kListX, spans -340 to
// 720. Both stay inside the card's half width of 820 with 80 units between them; moving or
// widening one means checking the other.
constexpr float kTileX = -600.f;

// A big button of the hall's left column: a medal over a title and a line.
Button* HallTile(GameObject* card, const std::string& name, float y, game::art::MedalArt::Emblem emblem,
                 const std::string& title, const std::string& line) {
    // The button gets no caption of its own, because the title and the line below are separate
    // labels of different size and colour.
    Button* tile =
        UiKit::CardButton(name, card, Vector2(0.5f), {kTileX, y}, {360.f, 250.f}, UiPalette::kNavySolid, "", 0);
    GameObject* go = tile->gameObject();
    Image* medal =
        UiKit::Rect("Medal", go, {0.5f, 1.f}, {0.f, -70.f}, {100.f, 100.f})->gameObject()->AddComponent<Image>();
    medal->setSprite(game::art::MedalArt::Medal(emblem, 2));
    medal->setRaycastTarget(false);
    UiKit::OneLine(UiKit::Label(UiKit::Rect("Title", go, {0.5f, 0.f}, {0.f, 82.f}, {330.f, 50.f}), title, 36));
    UiKit::Label(UiKit::Rect("Line", go, {0.5f, 0.f}, {0.f, 36.f}, {340.f, 44.f}), line, 28, UiPalette::kMuted);
    return tile;
}

// The fish journal and the trophy room, each a screen of its own opened from a tile of the hall's
// achievements page; closing one comes back to the hall.
void BuildJournalAndTrophies(GameObject* hall, GameObject* hallCard, ChangeVision* pages, MenuBuild& build) {
    // The tiles are 250 high and centred at 100 and -210, so the first ends at -25 and the second
    // begins at -85, 60 units lower.
    Button* journalTile = HallTile(hallCard, "JournalTile", 100.f, game::art::MedalArt::Emblem::Fish, "journal.title",
                                   "hall.journal_line");
    Button* trophyTile =
        HallTile(hallCard, "TrophyTile", -210.f, game::art::MedalArt::Emblem::Cup, "trophy.title", "hall.trophy_line");
    // The list makes room for them.
    if (Transform* list = hallCard->transform()->Find("Achievements"))
        if (auto* rt = list->gameObject()->GetComponent<RectTransform>())
            rt->setAnchoredPosition({kListX, rt->anchoredPosition().y});
    // With the achievements, whose page leaves the left of the card free.
    pages->OldObjs.emplace_back(journalTile->gameObject());
    // Being in OldObjs, the tiles come and go with the list when the pages are switched; left out,
    // they would lie over the profile page.
    pages->OldObjs.emplace_back(trophyTile->gameObject());

    // Each takes the whole screen: the hall and the main screen go while one is open, and come
    // back when it closes.
    const Ref<GameObject> hallRef(hall), mainRef(build.main);
    // Wires one screen both ways. The listeners keep copies of the references, because they run
    // long after this function has returned, and each object is tested in case it has gone by
    // then.
    const auto page = [hallRef, mainRef](Button* open, Button* close, GameObject* screen) {
        const Ref<GameObject> screenRef(screen);
        open->onClick.AddListener([hallRef, mainRef, screenRef] {
            if (hallRef) hallRef->SetActive(false);
            if (mainRef) mainRef->SetActive(false);
            if (screenRef) screenRef->SetActive(true);
        });
        close->onClick.AddListener([hallRef, mainRef, screenRef] {
            if (screenRef) screenRef->SetActive(false);
            // The hall opens over the main screen without hiding it, so both have to be switched
            // back on to restore what the player left.
            if (mainRef) mainRef->SetActive(true);
            if (hallRef) hallRef->SetActive(true);
        });
    };
    FishJournalMenu* journal = FishJournalMenu::Build(build.canvas);
    page(journalTile, journal->closeButton.get(), journal->gameObject());
    // The room stands over the lake, riding on the menu's camera.
    TrophyRoom* trophies = TrophyRoom::Build(build.canvas, MenuBuild::MenuCamera());
    page(trophyTile, trophies->backButton.get(), trophies->gameObject());
}

}  // namespace

void BuildHallOfFameScreen(MenuBuild& build) {
    GameObject* hall = UiKit::FullScreen("HallOfFame", build.canvas, UiPalette::kShade);
    GameObject* hallCard = UiKit::Modal(hall, {1640.f, 900.f}, "hall.title");
    auto* hallView = hall->AddComponent<HallOfFameMenu>();
    // The player's level, experience and money on the left, the achievements on the right.
    hallView->levelText = UiKit::Label(UiKit::Rect("Level", hallCard, Vector2(0.5f), {-560.f, 190.f}, {480.f, 120.f}),
                                       "", 80, UiPalette::kOrange);
    hallView->expSlider =
        UiKit::Slider("ExpSlider", hallCard, Vector2(0.5f), {-560.f, 90.f}, {420.f, 40.f}, UiPalette::kGreen, false);
    hallView->expText = UiKit::Label(UiKit::Rect("Exp", hallCard, Vector2(0.5f), {-560.f, 20.f}, {440.f, 60.f}), "", 42,
                                     UiPalette::kMutedInk);
    // The x of -560 given to the profile's parts does not last: AddHallOfFamePages sets it to 0
    // and keeps only y. To move a part sideways for good, change it there.
    GameObject* hallMoney =
        UiKit::Rect("Money", hallCard, Vector2(0.5f), {-560.f, -110.f}, {420.f, 96.f})->gameObject();
    // Half the height of 96, for fully round ends.
    UiKit::Rounded(hallMoney, 48, UiPalette::kNavy)->setRaycastTarget(false);
    GameObject* hallCoin = UiKit::Rect("Coin", hallMoney, {0.f, 0.5f}, {50.f, 0.f}, {70.f, 70.f})->gameObject();
    Image* hallCoinImage = hallCoin->AddComponent<Image>();
    hallCoinImage->setSprite(Sprites::Circle());
    hallCoinImage->setColor(UiPalette::kGold);
    hallCoinImage->setRaycastTarget(false);
    UiKit::FillLabel(hallCoin, "Sign", "$", 42, UiPalette::kCoinSign);
    Text* hallMoneyText =
        UiKit::Label(UiKit::Rect("MoneyText", hallMoney, {1.f, 0.5f}, {-36.f, 0.f}, {300.f, 80.f}, {1.f, 0.5f}), "0",
                     46, UiPalette::kGold, TextAnchor::MiddleRight);
    BuildLocationRecords(hallCard, build);
    // The name "Achievements" is looked up twice later, by AddHallOfFamePages and by
    // BuildJournalAndTrophies, so it has to change in all three places.
    hallView->achievementMenu = BuildAchievementsList(
        UiKit::Rect("Achievements", hallCard, Vector2(0.5f), {230.f, -60.f}, {1060.f, 680.f})->gameObject());
    Button* hallClose = UiKit::CardButton("Close", hallCard, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f},
                                          UiPalette::kRed, "X", 48, false);
    ChangeVision* pages = AddHallOfFamePages(hallCard);
    // Has to follow AddHallOfFamePages, which sets the list's x to 0; the other way round, the
    // list would slide back to the middle and under the tiles.
    BuildJournalAndTrophies(hall, hallCard, pages, build);
    hall->SetActive(false);
    // The hall's own component gets no pointer to this text; it joins the menu's list of money
    // texts instead, and shows "0" until that list is written to.
    build.menu->moneyTexts.emplace_back(hallMoneyText);
    MenuBuild::ShowOnClick(build.hallOfFameButton, hall, true);
    MenuBuild::ShowOnClick(hallClose, hall, false);
}
