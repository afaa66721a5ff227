#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "game/ui/CoinAmount.h"
#include "game/ui/UiKit.h"

namespace {

class CoinAmountTest : public menutest::MenuTest {};

// A short and a long prize both sit with their coin in the middle of the row, the coin clear of the
// figure's first digit.
TEST_F(CoinAmountTest, TheCoinAndTheFigureAreCentredTogether) {
    engine::GameObject* canvas = UiKit::Canvas("Canvas", 0);
    engine::GameObject* row = UiKit::Rect("Amount", canvas, {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 120.f})->gameObject();
    engine::RectTransform* coin = UiKit::Rect("Coin", row, {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f});
    engine::Text* figure = UiKit::Label(UiKit::Rect("Count", row, {0.5f, 0.5f}, {0.f, 0.f}, {480.f, 120.f}), "", 96);
    auto* pair = row->AddComponent<CoinAmount>();
    pair->coin = coin;
    pair->amount = figure;
    for (const char* amount : {"50", "1000"}) {
        SCOPED_TRACE(amount);
        figure->setText(amount);
        Frames();
        const float width = figure->preferredWidth();
        ASSERT_GT(width, 0.f) << "the game's font is needed";
        const float left = coin->anchoredPosition().x - 48.f;
        const float right = figure->rectTransform()->anchoredPosition().x + 0.5f * width;
        EXPECT_NEAR(left + right, 0.f, 0.5f);
        EXPECT_GE(figure->rectTransform()->anchoredPosition().x - 0.5f * width, coin->anchoredPosition().x + 48.f);
    }
}

}  // namespace
