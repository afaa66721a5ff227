/*
 * Builds the screen where the player picks a location, in three steps that share `build`.
 * BuildLocationsScreen comes first, because it stores the screen and its LocationMenu, which
 * BuildLocationTiles and BuildRareFishPoppup then use without checking. The tiles step also paints
 * the postcards into the menu's sprite list, from which the hall of fame takes its pictures. In
 * play, a mode button sets the mode and shows the screen, and a click on a tile passes the
 * location's index to the menu controller.
 */
#include "game/scenes/menu/LocationsScreen.h"

#include <cctype>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/MenuArt.h"
#include "game/core/LocationsData.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/LangLabel.h"
#include "game/ui/LocationMenu.h"
#include "game/ui/LocationUIElement.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;

void BuildLocationsScreen(MenuBuild& build) {
    GameObject* locations = UiKit::FullScreen("Locations", build.canvas, UiPalette::kNavy);
    // Stays hidden while it is being filled; openLocations below is what shows it.
    locations->SetActive(false);
    auto* locationMenu = locations->AddComponent<LocationMenu>();
    locationMenu->deactivateColor = UiPalette::kLocked;
    UiKit::Label(UiKit::Rect("Title", locations, {0.5f, 1.f}, {0.f, -215.f}, {1400.f, 100.f}), "locations.title", 72,
                 Color::white());
    Text* modeText = UiKit::Label(UiKit::Rect("Mode", locations, {0.5f, 1.f}, {0.f, -290.f}, {1000.f, 50.f}), "", 36,
                                  UiPalette::kOrange);
    Button* locationsBack = UiKit::CardButton("Back", locations, {0.f, 1.f}, {150.f, -230.f}, {220.f, 96.f},
                                              UiPalette::kNavySolid, "common.back", 40);
    build.locations = locations;
    build.locationMenu = locationMenu;

    // Opening the screen from the main screen: the mode first, so the tiles draw its locks.
    const Ref<MenuController> menuRef = build.menuRef;
    // The listeners run after this function has returned, so they hold references of their own,
    // copied by the [=] captures, instead of reaching into `build`.
    const Ref<GameObject> mainRef(build.main), locationsRef(locations);
    const Ref<Text> modeRef(modeText);
    const auto openLocations = [=](bool freeFishing) {
        if (menuRef) menuRef->SetFreeFishing(freeFishing);
        LangLabel::Set(modeRef.get(), freeFishing ? "mode.free" : "mode.tournament");
        if (mainRef) mainRef->SetActive(false);
        if (locationsRef) locationsRef->SetActive(true);
    };
    // Both mode buttons open the same screen and differ only in the flag: false gives the
    // tournament caption and rules, true those of free fishing.
    build.tournamentButton->onClick.AddListener([=] { openLocations(false); });
    build.freeFishingButton->onClick.AddListener([=] { openLocations(true); });
    // Back carries two listeners, one hiding this screen and one showing the main screen, which
    // undoes what openLocations did.
    MenuBuild::ShowOnClick(locationsBack, locations, false);
    MenuBuild::ShowOnClick(locationsBack, build.main, true);
}

void BuildLocationTiles(MenuBuild& build) {
    MenuController* menu = build.menu;
    const Ref<MenuController> menuRef = build.menuRef;
    const std::size_t locationCount = build.catalogue.size();
    // Sprites are appended, so sprite i matches location i only if the list was empty before. Run
    // this once per menu, and ahead of the tile loop, which reads the list by index without a
    // check.
    for (std::size_t i = 0; i < locationCount; ++i)
        menu->locationSprites.push_back(game::art::MenuArt::Postcard(
            static_cast<int>(i), game::art::MenuArt::PostcardColoursOf(build.catalogue[i].scenery)));

    GameObject* tiles =
        UiKit::Rect("Tiles", build.locations, {0.5f, 0.5f}, {0.f, -90.f}, {1800.f, 600.f})->gameObject();
    const float tileStep = 440.f;
    for (std::size_t i = 0; i < locationCount; ++i) {
        const int index = static_cast<int>(i);
        // Spreads the tiles evenly around the middle: four locations give x = -660, -220, 220 and
        // 660. With tiles 400 wide the outer edges reach 860, inside the parent's half width of
        // 900, so a fifth location needs a smaller step.
        const Vector2 pos{(index - (static_cast<float>(locationCount) - 1.f) * 0.5f) * tileStep, 0.f};
        const Vector2 size{400.f, 560.f};
        RectTransform* cardRt = UiKit::Rect("Location" + std::to_string(i), tiles, Vector2(0.5f), pos, size);
        GameObject* tile = cardRt->gameObject();
        Image* card = UiKit::Rounded(tile, 44, Color::white());
        UiKit::DropShadow(cardRt, 44, 10.f, UiPalette::kCardShadow);
        Button* select = tile->AddComponent<Button>();
        select->setColors(UiKit::Tints());
        // Ties the button's tints to the white card, so the whole tile reacts to the pointer and
        // not just the Play plate.
        select->setTargetGraphic(card);
        auto* element = tile->AddComponent<LocationUIElement>();

        GameObject* picture =
            UiKit::Rect("Picture", tile, {0.5f, 1.f}, {0.f, -18.f}, {364.f, 270.f}, {0.5f, 1.f})->gameObject();
        Image* pictureImage = picture->AddComponent<Image>();
        pictureImage->setSprite(menu->locationSprites[i]);
        pictureImage->setRaycastTarget(false);
        GameObject* play = UiKit::Rect("Play", tile, {0.5f, 0.f}, {0.f, 70.f}, {300.f, 90.f})->gameObject();
        // The plate is only a picture and lets clicks through to the tile's button, which does the
        // selecting.
        UiKit::Rounded(play, 45, UiPalette::kGreen)->setRaycastTarget(false);
        UiKit::FillLabel(play, "Label", "locations.fish_here", 38, Color::white());

        // The lock covers the whole tile; over a free-fishing lock it explains what is missing.
        GameObject* lockGo = UiKit::Fill("Lock", tile)->gameObject();
        // This shade keeps its raycasts, unlike the pictures around it. While the lock is shown it
        // takes the click, so the tile's own button beneath cannot select a locked location.
        UiKit::Rounded(lockGo, 44, Color::FromBytes(14, 24, 44, 200));
        GameObject* band = UiKit::Rect("Band", lockGo, {0.5f, 0.f}, {0.f, 90.f}, {372.f, 120.f})->gameObject();
        UiKit::Rounded(band, 36, UiPalette::kNavy)->setRaycastTarget(false);
        Button* lockButton = lockGo->AddComponent<Button>();
        ColorBlock flat = UiKit::Tints();
        // White leaves the shade's colour as it is, so a locked tile does not light up under the
        // pointer as an open one does.
        flat.highlightedColor = Color::white();
        lockButton->setColors(flat);
        // The badge sits on the middle of the picture: the picture starts 18 below the tile's top
        // and is 270 high, so its centre is at -18 - 135 = -153. Move the two together.
        GameObject* badge = UiKit::Rect("Badge", lockGo, {0.5f, 1.f}, {0.f, -153.f}, {130.f, 130.f})->gameObject();
        Image* badgeImage = badge->AddComponent<Image>();
        badgeImage->setSprite(game::art::MenuArt::LockSprite());
        badgeImage->setColor(Color::white());
        badgeImage->setRaycastTarget(false);
        // The name over the lock's shade, so a locked location still reads.
        Text* nameText = LangLabel::SetUpper(
            UiKit::Label(UiKit::Rect("Name", tile, {0.5f, 1.f}, {0.f, -340.f}, {360.f, 70.f}), "", 52, UiPalette::kInk),
            LocationsData::NameKey(build.catalogue[i].name));
        // Each lock label on one line across the band ("RARE FISH TO OPEN: 12" included).
        Text* required = UiKit::OneLine(UiKit::Label(
            UiKit::Rect("RequiredLevel", tile, {0.5f, 0.f}, {0.f, 90.f}, {348.f, 110.f}), "", 32, UiPalette::kGold));
        // Shares its place with the level label above, so only one of the two can be shown at a
        // time without their texts overlapping. Both are children of the tile and not of the lock,
        // so hiding the lock does not hide them.
        Text* rare = UiKit::OneLine(UiKit::Label(
            UiKit::Rect("RareFish", tile, {0.5f, 0.f}, {0.f, 90.f}, {348.f, 110.f}), "", 28, UiPalette::kGold));

        element->selectButton = select;
        element->coloredImage = pictureImage;
        element->lockObject = lockGo;
        element->requiredLevelText = required;
        element->greatFishText = rare;
        element->showClosePoppupButton = lockButton;
        element->playObject = play;
        element->nameText = nameText;
        element->openNameColor = UiPalette::kInk;
        element->lockedNameColor = UiPalette::kMuted;
        // Elements are added in catalogue order, which keeps an element's place in the list equal
        // to the index its button passes to SelectLocation.
        build.locationMenu->elements.emplace_back(element);

        const Ref<Text> placeRef(build.missionsPlace);
        const std::string name = LocationsData::NameKey(build.catalogue[i].name);
        // The name and index are captured by value because they are locals of this pass; each tile
        // needs its own copies when it is clicked later.
        select->onClick.AddListener([menuRef, placeRef, name, index] {
            LangLabel::SetUpper(placeRef.get(), name);
            if (menuRef) menuRef->SelectLocation(index);
        });
    }
}

// Needs the LocationMenu made by BuildLocationsScreen. It is added to the canvas after that
// screen, so that its shade covers the tiles.
void BuildRareFishPoppup(MenuBuild& build) {
    GameObject* rarePoppup = UiKit::FullScreen("RareFishPoppup", build.canvas, UiPalette::kShade);
    GameObject* rareCard = UiKit::Modal(rarePoppup, {960.f, 500.f}, "locations.rare_needed");
    Text* rareBody = UiKit::Label(UiKit::Rect("Text", rareCard, Vector2(0.5f), {0.f, 10.f}, {820.f, 200.f}),
                                  "locations.rare_needed_text", 38, UiPalette::kMutedInk);
    rareBody->setLineSpacing(1.15f);
    Button* rareOk = UiKit::CardButton("Ok", rareCard, {0.5f, 0.f}, {0.f, 90.f}, {320.f, 110.f}, UiPalette::kOrange,
                                       "common.got_it", 46);
    rarePoppup->SetActive(false);
    // Nothing here opens the window: it is handed over hidden, and the only button wired here
    // closes it.
    build.locationMenu->NeedGreatFishPoppupGO = rarePoppup;
    MenuBuild::ShowOnClick(rareOk, rarePoppup, false);
}
