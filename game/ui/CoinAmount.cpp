/*
 * Recentres the coin and its amount every frame from the text's current width.
 */
#include "game/ui/CoinAmount.h"

void CoinAmount::LateUpdate() {
    if (!coin || !amount) return;
    auto* label = amount->GetComponent<engine::RectTransform>();
    if (!label) return;
    const bool withCoin = coin->gameObject()->activeSelf();
    const float coinWidth = coin->sizeDelta().x;
    const float figure = amount->preferredWidth();
    // Coin 40, gap 16 and figure 60 make 116, so the centres go to -38 and 28.
    const float pair = coinWidth + gap + figure;
    const float coinX = -0.5f * pair + 0.5f * coinWidth, labelX = withCoin ? 0.5f * pair - 0.5f * figure : 0.f;
    if (coin->anchoredPosition().x != coinX) coin->setAnchoredPosition({coinX, coin->anchoredPosition().y});
    if (label->anchoredPosition().x != labelX) label->setAnchoredPosition({labelX, label->anchoredPosition().y});
}
