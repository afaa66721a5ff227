/*
 * Checks how location tiles are drawn and wired in each mode. Build sets up one profile of four
 * locations with a tile for each, and Show picks the mode through selectedLevelId and reactivates
 * the screen so it draws again. Drawn reduces each tile to its lock and label, checking on the way
 * that the tile's parts agree. The tests switch modes and repeat showings to catch state left over
 * from an earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "game/ui/LocationMenu.h"
#include "game/ui/LocationUIElement.h"

namespace {

using menutest::Place;

// How one tile is drawn.
struct Tile {
    bool locked;
    std::string label;  // the shown lock label, "" for none
    bool operator==(const Tile&) const = default;
};
// Lets a failed comparison print tiles in readable form. It has to stay in the namespace of Tile
// for the test library to find it.
std::ostream& operator<<(std::ostream& os, const Tile& t) {
    return os << (t.locked ? "locked" : "open") << " '" << t.label << "'";
}

class LocationScreenTest : public menutest::MenuTest {
protected:
    // Location 1 is open for tournaments only (its ladder before is won), location 2 for free
    // fishing only (enough rare fish at location 1), location 3 for neither.
    void Build() {
        // At player level 4, tile 1 meets its needed level 4 after 20 wins at location 0, but has
        // none of the 3 rare fish needed there. Location 1 has 5 fish against 2, which opens tile
        // 2 for free fishing, while its empty ladder keeps tile 2 shut for tournaments.
        profile = Profile({{20, 0, 1, 3}, {0, 5, 4, 2}, {0, 0, 9, 4}, {0, 1, 12, 4}}, 4);
        screen = engine::GameObject::Create("Locations");
        screen->SetActive(false);
        locations = screen->AddComponent<LocationMenu>();
        poppup = engine::GameObject::Create("RareFishPoppup");
        poppup->SetActive(false);
        locations->NeedGreatFishPoppupGO = poppup;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Location" + std::to_string(i), screen);
            auto* e = go->AddComponent<LocationUIElement>();
            e->selectButton = Press("Select", go);
            e->coloredImage = Picture("Picture", go);
            e->lockObject = engine::GameObject::Create("Lock", go);
            e->showClosePoppupButton = Press("Why", e->lockObject.get());
            e->requiredLevelText = Label("RequiredLevel", go);
            e->greatFishText = Label("RareFish", go);
            e->playObject = engine::GameObject::Create("Play", go);
            tiles.push_back(e);
            locations->elements.emplace_back(e);
        }
    }
    void Show(bool freeFishing) {
        // -1 stands for free fishing; 3 serves as a tournament level.
        profile->selectedLevelId = freeFishing ? -1 : 3;
        // Switching off first makes every call a fresh activation, even when the screen is already
        // showing.
        screen->SetActive(false);
        screen->SetActive(true);
    }
    std::vector<Tile> Drawn() const {
        std::vector<Tile> out;
        for (const LocationUIElement* e : tiles) {
            // The select button decides what counts as locked, and the other parts are compared
            // with it.
            const bool locked = !e->selectButton->interactable();
            // The parts agree with each other on every tile.
            EXPECT_EQ(e->lockObject->activeSelf(), locked);
            EXPECT_EQ(e->coloredImage->color(), locked ? locations->deactivateColor : engine::Color::white());
            const bool level = e->requiredLevelText->gameObject()->activeSelf();
            const bool rare = e->greatFishText->gameObject()->activeSelf();
            EXPECT_FALSE(level && rare);
            out.push_back({locked, level ? e->requiredLevelText->text() : rare ? e->greatFishText->text() : ""});
        }
        return out;
    }
    // Counts the listeners on the lock's button, which would grow if a showing added one without
    // removing the last.
    int Bindings(int tile) const {
        return tiles[static_cast<std::size_t>(tile)]->showClosePoppupButton->onClick.listenerCount();
    }

    PlayerData* profile = nullptr;
    engine::GameObject* screen = nullptr;
    LocationMenu* locations = nullptr;
    engine::GameObject* poppup = nullptr;
    std::vector<LocationUIElement*> tiles;
};

TEST_F(LocationScreenTest, EachShowingDrawsTheLocksOfTheChosenMode) {
    Build();
    // Tiles 2 and 3 name the player level they need, 9 and 12, since the player is at 4.
    const std::vector<Tile> tournament{
        {false, ""}, {false, ""}, {true, "REQUIRED 9 LEVEL"}, {true, "REQUIRED 12 LEVEL"}};
    // The counts are those still missing at the location before each tile.
    const std::vector<Tile> free{
        {false, ""}, {true, "RARE FISH TO OPEN: 3"}, {false, ""}, {true, "RARE FISH TO OPEN: 4"}};
    Show(false);
    EXPECT_EQ(Drawn(), tournament);
    // Tile 1 lacks 3 - 0 = 3 fish and tile 3 lacks 4 - 0 = 4. The one fish caught at location 3
    // itself does not lower its own count.
    Show(true);
    EXPECT_EQ(Drawn(), free);
    // Going back proves that the free fishing locks and labels are undone: tile 1 must open again
    // and tile 2 must lock.
    Show(false);
    EXPECT_EQ(Drawn(), tournament);
}

TEST_F(LocationScreenTest, ALockedFreeTileKeepsOneBindingToTheRareFishPoppup) {
    Build();
    for (int i = 0; i < 5; ++i) Show(true);
    EXPECT_EQ(Bindings(1), 1);
    EXPECT_EQ(Bindings(3), 1);
    EXPECT_EQ(Bindings(0), 0) << "an open tile explains nothing";
    tiles[1]->showClosePoppupButton->onClick.Invoke();
    EXPECT_TRUE(poppup->activeSelf());

    // Tournament locks answer with the reason instead, once however often the screen shows, and
    // the "FISH HERE" label hides under every lock.
    for (int i = 0; i < 3; ++i) Show(false);
    EXPECT_EQ(Bindings(3), 1);
    // Tile 1 is open for tournaments, so the binding it had in free fishing must be gone.
    EXPECT_EQ(Bindings(1), 0);
    EXPECT_NE(tiles[3]->lockReason.find("reach level 12"), std::string::npos) << tiles[3]->lockReason;
    EXPECT_TRUE(tiles[1]->lockReason.empty());
    // Only tiles 0 and 1 are open in tournament mode.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tiles[static_cast<std::size_t>(i)]->playObject->activeSelf(), i < 2) << "tile " << i;
}

TEST_F(LocationScreenTest, ADevelopmentBuildOpensEveryTile) {
    // Comes after SetUp, which turns the flag off, and before the screen is first shown. TearDown
    // turns it off again for later tests.
    engine::Application::setDevelopmentBuild(true);
    Build();
    for (const bool free : {false, true}) {
        Show(free);
        // The same profile locks two tiles in either mode without the flag.
        EXPECT_EQ(Drawn(), std::vector<Tile>(4, Tile{false, ""})) << free;
    }
}

}  // namespace
