// PlayerTableController: a leaderboard of names and caught weights — the tournament table or the
// free-fishing catch table. Row 0 is the player, rows 1.. the bots in the order of the names; the
// rows are the only children of one container, whose child order is the order shown, and they are
// reordered by place after every catch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "game/core/Lang.h"

class PlayerTableController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> playerRows;
    // Taken from the rows when created: each row's first and second text label.
    std::vector<engine::Ref<engine::Text>> playerNameTexts;
    std::vector<engine::Ref<engine::Text>> playerFishWeightTexts;

    engine::Color firstPlayerColor = engine::Color::FromBytes(255, 176, 32);
    // When above 0, the rows are also placed by their order in the container, this far apart
    // from the top (the container has no layout of its own to do it).
    float stackRowsBy = 0.f;

    // Row i gets names[i]; row 0 is the player and takes firstPlayerColor.
    void SetNames(const std::vector<std::string>& names);
    // Adds a catch to competitor playerId (0 = the player, 1.. = bots) and reorders the rows.
    void AddPlayerWeight(int playerId, float weight);
    // Place of competitor `id`, 1 = best; equal totals share a place.
    int GetCurrentPlayerPlace(int id) const;
    // Moves each row to the position of its place.
    void SetHierarhy();

    float weight(int id) const;
    int rowCount() const { return static_cast<int>(playerRows.size()); }

    void Awake() override;

    // A leaderboard's template: a rounded panel named `name` at `place`'s spot in `parent` holding a
    // title and the container "Rows" with `rows` rows (each a strip with a name label and a weight
    // label); the table sits on the panel.
    struct Layout {
        engine::Vector2 anchor{0.f, 1.f};
        engine::Vector2 position{250.f, -260.f};
        float width = 440.f;
        float rowHeight = 62.f;
    };
    // `title` is a text key, filled from `titleArgs`.
    static PlayerTableController* Build(engine::GameObject* parent, const std::string& name, const std::string& title,
                                        int rows, const Layout& layout, const Lang::Args& titleArgs = {});

private:
    std::vector<float> weights;

    std::vector<int> placeM;

    void StackRows();
    bool ValidId(int id) const { return id >= 0 && id < static_cast<int>(weights.size()); }
};
