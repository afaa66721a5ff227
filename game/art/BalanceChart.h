// game::art::BalanceChart: the balance report drawn as a heat map — one panel per location, a row
// per mission and gear tier, a column per skill, each square coloured from red (never wins) to
// green (always wins) with its win rate written in it — painted on the CPU with the game's font
// and written as a PNG.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/balance/BalanceCell.h"

namespace game::art {

class BalanceChart {
public:
    // The picture of these cells (location names from the loaded catalogue).
    static std::shared_ptr<engine::Texture> Paint(const std::vector<BalanceCell>& cells);
    // Paints and writes `path`; false with `error` ("<path>: <why>") when it cannot be written.
    static bool Write(const std::vector<BalanceCell>& cells, const std::string& path, std::string& error);
    // Red through yellow to green as a win rate goes from 0 to 1.
    static engine::Color Heat(double winRate);
};

}  // namespace game::art
