/*
 * Keeps running weight totals for a table's rows and shows the rows by place. Awake sizes the
 * label, weight and place lists from playerRows, so the rows must be there before it runs; names
 * or catches given earlier find no row. A catch goes through AddPlayerWeight, which updates the
 * total and its label and calls SetHierarhy to rank and move the rows, after which StackRows sets
 * positions from the new child order. A row's index in playerRows stays its competitor's id, since
 * the moves change the container's children and not this list.
 */
#include "game/tournament/PlayerTableController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/tournament/TournamentRules.h"
#include "game/ui/LangLabel.h"
#include "game/ui/UiKit.h"

// Running it again, as Build may, rebuilds the lists and puts all totals back to zero.
void PlayerTableController::Awake() {
    const std::size_t n = playerRows.size();
    playerNameTexts.assign(n, {});
    playerFishWeightTexts.assign(n, {});
    weights.assign(n, 0.f);
    placeM.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!playerRows[i]) continue;
        const std::vector<engine::Text*> texts = playerRows[i]->GetComponentsInChildren<engine::Text>(true);
        // A row short of labels is reported but still takes part: its total counts and is ranked,
        // with no weight shown.
        if (texts.size() < 2) {
            engine::Debug::LogError("PlayerTableController: row " + std::to_string(i) + " of '" + gameObject()->name() +
                                    "' needs a name label and a weight label");
        }
        if (!texts.empty()) playerNameTexts[i] = texts[0];
        if (texts.size() > 1) playerFishWeightTexts[i] = texts[1];
        if (playerFishWeightTexts[i]) playerFishWeightTexts[i]->setText("0");
    }
}

void PlayerTableController::SetNames(const std::vector<std::string>& names) {
    // The shorter list decides: spare names are dropped and spare rows keep their text.
    const std::size_t n = std::min(names.size(), playerNameTexts.size());
    for (std::size_t i = 0; i < n; ++i) LangLabel::Set(playerNameTexts[i].get(), names[i]);
    if (!playerNameTexts.empty() && playerNameTexts[0]) playerNameTexts[0]->setColor(firstPlayerColor);
}

void PlayerTableController::AddPlayerWeight(int playerId, float w) {
    if (!ValidId(playerId)) {
        engine::Debug::LogError("PlayerTableController: no row " + std::to_string(playerId) + " in '" +
                                gameObject()->name() + "' (it has " + std::to_string(weights.size()) +
                                "); the catch is not counted");
        return;
    }
    const auto i = static_cast<std::size_t>(playerId);
    // The sum is kept unformatted and the text is made from it afresh, so rounding in the display
    // does not build up over catches.
    weights[i] += w;
    if (playerFishWeightTexts[i])
        playerFishWeightTexts[i]->setText(Lang::Decimal(TournamentRules::WeightText(weights[i])));
    SetHierarhy();
}

int PlayerTableController::GetCurrentPlayerPlace(int id) const {
    return TournamentRules::Place(weights, id);
}

// An unknown id reads as 0, the same as a competitor without a catch.
float PlayerTableController::weight(int id) const {
    return ValidId(id) ? weights[static_cast<std::size_t>(id)] : 0.f;
}

void PlayerTableController::SetHierarhy() {
    // All places are worked out before any row moves, and place 1 becomes child index 0. Totals 5,
    // 9, 5 give places 2, 1, 2 and so indices 1, 0, 1.
    for (std::size_t i = 0; i < weights.size(); ++i) placeM[i] = GetCurrentPlayerPlace(static_cast<int>(i)) - 1;
    // Row by row, in order: equal places end in the order these moves leave them, a row moved
    // later to the same index above the earlier one.
    for (std::size_t i = 0; i < playerRows.size(); ++i)
        if (playerRows[i]) playerRows[i]->transform()->SetSiblingIndex(placeM[i]);
    StackRows();
}

void PlayerTableController::StackRows() {
    if (stackRowsBy <= 0.f || playerRows.empty() || !playerRows[0]) return;
    engine::GameObject* list = playerRows[0]->parent();
    if (!list) return;
    // Positions come from the child order, so this must follow the moves. Rows 62 apart get y = 0,
    // -62, -124 and keep their x.
    const auto& children = list->children();
    for (std::size_t j = 0; j < children.size(); ++j)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(children[j]->transform())) {
            const engine::Vector2 p = rt->anchoredPosition();
            rt->setAnchoredPosition({p.x, -stackRowsBy * static_cast<float>(j)});
        }
}

PlayerTableController* PlayerTableController::Build(engine::GameObject* parent, const std::string& name,
                                                    const std::string& title, int rows, const Layout& layout,
                                                    const Lang::Args& titleArgs) {
    using P = UiKit::Place;
    const float titleHeight = 64.f;
    // The panel grows with the row count: five rows of 62 give 64 + 310 + 24 = 398.
    const float height = titleHeight + layout.rowHeight * static_cast<float>(rows) + 24.f;
    engine::Image* panel =
        UiKit::Panel(name, parent, {layout.anchor, layout.anchor, layout.position, {layout.width, height}, {0.5f, 1.f}},
                     UiPalette::kNavy, 26);
    panel->setRaycastTarget(false);
    engine::GameObject* p = panel->gameObject();
    LangLabel::Set(
        UiKit::Label("Title", p,
                     P::At({0.5f, 1.f}, {0.f, -titleHeight * 0.5f - 6.f}, {layout.width - 40.f, titleHeight}), "", 34,
                     UiPalette::kMuted),
        title, titleArgs);
    // The rows are the container's only children: their order is the order shown.
    engine::RectTransform* list = UiKit::Rect("Rows", p,
                                              {{0.f, 1.f},
                                               {1.f, 1.f},
                                               {0.f, -titleHeight},
                                               {-24.f, layout.rowHeight * static_cast<float>(rows)},
                                               {0.5f, 1.f}});

    auto* table = p->AddComponent<PlayerTableController>();
    // Must match the spacing the rows are built with below, or the first reorder would shift them.
    table->stackRowsBy = layout.rowHeight;
    for (int i = 0; i < rows; ++i) {
        engine::Image* row =
            UiKit::Panel("Row" + std::to_string(i), list->gameObject(),
                         {{0.f, 1.f},
                          {1.f, 1.f},
                          {0.f, -layout.rowHeight * static_cast<float>(i)},
                          {0.f, layout.rowHeight - 8.f},
                          {0.5f, 1.f}},
                         i == 0 ? UiPalette::kNavyLight : engine::Color::FromBytes(30, 48, 74, 200), 18);
        row->setRaycastTarget(false);
        // The name label is made before the weight label because Awake tells them apart by order,
        // not by object name.
        UiKit::Label("Name", row->gameObject(), {{0.f, 0.f}, {0.7f, 1.f}, {20.f, 0.f}, {-20.f, 0.f}, {0.5f, 0.5f}}, "",
                     32, UiPalette::kWhite, engine::TextAnchor::MiddleLeft);
        UiKit::Label("Weight", row->gameObject(), {{0.7f, 0.f}, {1.f, 1.f}, {-18.f, 0.f}, {-16.f, 0.f}, {0.5f, 0.5f}},
                     "0", 32, UiPalette::kOrange, engine::TextAnchor::MiddleRight);
        table->playerRows.push_back(row->gameObject());
    }
    // Built on an awake object the table woke before it had rows: take them now.
    if (table->awoken()) table->Awake();
    return table;
}
