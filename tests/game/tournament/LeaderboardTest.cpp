#include "TournamentFixture.h"
#include "game/tournament/FishInfoController.h"
#include "game/tournament/TournamentRules.h"
#include "game/ui/Poppup.h"

namespace {

using LeaderboardTest = TournamentTest;

TEST_F(LeaderboardTest, WeightTextKeepsFourCharactersOfALongText) {
    const struct {
        float weight;
        const char* text;
    } cases[] = {
        {7.25f, "7.25"},   {10.5f, "10.5"},     {3.25f, "3.25"},
        {0.f, "0"},        {100.f, "100"},      {12.3456f, "12.3"},  // two digits, the point, four decimals
        {123.45f, "123."},                                           // three digits and the point
        {1.2345f, "1.23"}, {12345.67f, "1234"}, {0.1f, "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(TournamentRules::WeightText(c.weight), c.text) << c.weight;
}

TEST_F(LeaderboardTest, PlacesShareTiesAndSkipTheNext) {
    const struct {
        std::vector<float> weights;
        std::vector<int> places;
    } cases[] = {
        {{5.f, 5.f, 3.f}, {1, 1, 3}},
        {{0.f, 0.f, 0.f}, {1, 1, 1}},
        {{2.f, 9.f, 7.f, 7.f, 1.f}, {4, 1, 2, 2, 5}},
    };
    for (const auto& c : cases)
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            EXPECT_EQ(TournamentRules::Place(c.weights, static_cast<int>(i)), c.places[i]) << "competitor " << i;
    EXPECT_EQ(TournamentRules::Place({1.f}, 3), 0);
}

TEST_F(LeaderboardTest, CatchesReorderTheRowsByPlace) {
    PlayerTableController* table = Table(4);
    table->SetNames({"You", "Taylor", "Corbin", "Moore"});
    EXPECT_EQ(table->playerNameTexts[0]->color(), table->firstPlayerColor);
    EXPECT_EQ(table->playerFishWeightTexts[2]->text(), "0");

    table->AddPlayerWeight(2, 12.5f);
    EXPECT_EQ(table->playerFishWeightTexts[2]->text(), "12.5");
    // The three rows on 0 share second place; the moves, row by row, leave them in this order.
    EXPECT_EQ(Shown(*table), (std::vector<std::string>{"Corbin", "Moore", "You", "Taylor"}));

    table->AddPlayerWeight(0, 20.f);
    table->AddPlayerWeight(3, 1.2345f);
    EXPECT_EQ(table->playerFishWeightTexts[3]->text(), "1.23");
    EXPECT_EQ(Shown(*table), (std::vector<std::string>{"You", "Corbin", "Moore", "Taylor"}));
    EXPECT_EQ(table->GetCurrentPlayerPlace(0), 1);

    // A bot drawing level with the player shares first place and, moved later, shows above.
    table->AddPlayerWeight(2, 7.5f);
    EXPECT_EQ(table->GetCurrentPlayerPlace(0), 1);
    EXPECT_EQ(table->GetCurrentPlayerPlace(2), 1);
    EXPECT_EQ(table->GetCurrentPlayerPlace(1), 4);
    EXPECT_EQ(Shown(*table), (std::vector<std::string>{"Corbin", "You", "Moore", "Taylor"}));

    // Rows are placed by their order too, top to bottom.
    const auto& rows = table->playerRows[0]->parent()->children();
    for (std::size_t j = 1; j < rows.size(); ++j)
        EXPECT_LT(static_cast<engine::RectTransform*>(rows[j]->transform())->anchoredPosition().y,
                  static_cast<engine::RectTransform*>(rows[j - 1]->transform())->anchoredPosition().y);

    // A catch for a row the table does not have is refused, not counted.
    table->AddPlayerWeight(7, 1.f);
    EXPECT_EQ(table->GetCurrentPlayerPlace(0), 1);
}

TEST_F(LeaderboardTest, TheCatchCardShowsForItsTimeAndAPauseHoldsIt) {
    FishInfoController* card = FishInfoController::Build(UiKit::Canvas("HUD", 0));
    EXPECT_FALSE(card->gameObject()->activeSelf());
    card->SetFishInfo("Ruffe", 12.3456f);
    card->ShowInfo(4.f);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->fishNameText->text(), "Ruffe");
    EXPECT_EQ(card->fishWeightText->text(), "12.3");

    Run(2.0);
    engine::Time::setTimeScale(0.f);
    Run(30.0);
    EXPECT_TRUE(card->gameObject()->activeSelf()) << "a paused game keeps the card up";
    engine::Time::setTimeScale(1.f);
    Run(1.9);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    Run(0.2);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

}  // namespace

// The catch card: the fish's picture, its name, "12.3 lbs" with the unit a space after the number,
// the experience gained; and the rare-fish message window beside it, never over it.
TEST_F(LeaderboardTest, TheCatchCardShowsTheFishItsWeightAndTheExperienceClearOfTheMessageWindow) {
    engine::GameObject* hud = UiKit::Canvas("HUD", 0);
    FishInfoController* card = FishInfoController::Build(hud);
    Poppup* window = Poppup::Build(hud);
    card->SetFishInfo("Bream", 12.3456f);
    card->SetFishPicture(2);
    card->SetExperience(3);
    card->ShowInfo(4.f);
    window->poppupGO->SetActive(true);
    Run(0.1);

    ASSERT_TRUE(card->fishImage->gameObject()->activeSelf());
    ASSERT_NE(card->fishImage->sprite(), nullptr);
    EXPECT_EQ(card->expText->text(), "+3 XP");
    const auto rectOf = [](const engine::GameObject* go) {
        return static_cast<const engine::RectTransform*>(go->transform())->screenRect();
    };
    const engine::Rect number = rectOf(card->fishWeightText->gameObject());
    const engine::Rect unit =
        rectOf(card->fishWeightText->gameObject()->parent()->transform()->Find("Unit")->gameObject());
    const float gap = unit.xMin() - number.xMax();
    EXPECT_GT(gap, 0.f);
    EXPECT_LT(gap, 0.1f * number.width);
    EXPECT_FALSE(rectOf(card->gameObject()).Overlaps(rectOf(window->poppupGO.get())));

    card->SetExperience(0);
    EXPECT_EQ(card->expText->text(), "");
}
