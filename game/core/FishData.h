// FishData: the persistent fish catalogue (twenty species) and the three chance tables tying the
// gear to the fish: what a rod (or a bot's difficulty) reaches, and how likely the line and the
// hook are to hold each fish. Keeps the first instance for the whole run; later copies remove
// their object when they are created.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Fish.h"

class FishData : public engine::Component {
public:
    // The species water zones offer, as bit flags. A zone turns the flag of value 2^k into fish
    // id k - 1, so Ersh is the no-fish entry and DONTSELECT offers fish 19.
    enum class FishFlag : std::uint32_t {
        None = 0,
        Ersh = 1u << 0,
        Chekhon = 1u << 1,
        Lesch = 1u << 2,
        Schuka = 1u << 3,
        Ugor = 1u << 4,
        Som = 1u << 5,
        Forel = 1u << 6,
        Gar = 1u << 7,
        Osetr = 1u << 8,
        Gruper = 1u << 9,
        Ling = 1u << 10,
        Triggerfish = 1u << 11,
        BlackfinIceFish = 1u << 12,
        Footballfish = 1u << 13,
        TrippodFish = 1u << 14,
        ReefShark = 1u << 15,
        CarpenterShark = 1u << 16,
        Roosterfish = 1u << 17,
        GulperEel = 1u << 18,
        HailbutAtlantic = 1u << 19,
        DONTSELECT = 1u << 20,
    };

    // Every flag in value order with its name, as zone files and log lines spell it.
    struct FishFlagName {
        FishFlag flag;
        const char* name;
    };
    static constexpr std::array<FishFlagName, 21> kFishFlagNames = {{
        {FishFlag::Ersh, "Ersh"},
        {FishFlag::Chekhon, "Chekhon"},
        {FishFlag::Lesch, "Lesch"},
        {FishFlag::Schuka, "Schuka"},
        {FishFlag::Ugor, "Ugor"},
        {FishFlag::Som, "Som"},
        {FishFlag::Forel, "Forel"},
        {FishFlag::Gar, "Gar"},
        {FishFlag::Osetr, "Osetr"},
        {FishFlag::Gruper, "Gruper"},
        {FishFlag::Ling, "Ling"},
        {FishFlag::Triggerfish, "Triggerfish"},
        {FishFlag::BlackfinIceFish, "BlackfinIceFish"},
        {FishFlag::Footballfish, "Footballfish"},
        {FishFlag::TrippodFish, "TrippodFish"},
        {FishFlag::ReefShark, "ReefShark"},
        {FishFlag::CarpenterShark, "CarpenterShark"},
        {FishFlag::Roosterfish, "Roosterfish"},
        {FishFlag::GulperEel, "GulperEel"},
        {FishFlag::HailbutAtlantic, "HailbutAtlantic"},
        {FishFlag::DONTSELECT, "DONTSELECT"},
    }};

    // A rows × columns table of chances, row-major. Reading outside it logs an error and reads
    // as 0 (the fish is out of reach, or not held) instead of taking the game down.
    class ChanceTable {
    public:
        ChanceTable() = default;
        ChanceTable(int rows, int columns)
            : rows_(rows), columns_(columns), values_(static_cast<std::size_t>(rows * columns), 0.f) {}
        int rows() const { return rows_; }
        int columns() const { return columns_; }
        bool Contains(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
        float operator()(int row, int column) const;
        void Set(int row, int column, float value);

    private:
        int rows_ = 0;
        int columns_ = 0;
        std::vector<float> values_;
    };

    static constexpr int kFishCount = 20;
    // The text key of a fish's name, by id; its English entry is the catalogue's name.
    static std::string NameKey(int id) { return "fish." + std::to_string(id); }

    static inline engine::Ref<FishData> instance;

    // Set by the scene: entry i is the model of fish i. Missing entries leave the species
    // without a model.
    std::vector<engine::Template> fishTemplates;
    std::vector<Fish> Fishes;       // index = fish id
    ChanceTable chanceToFish;       // rod index (or bot difficulty 0-11) × fish id
    ChanceTable chanceToFishLines;  // line index × fish id
    ChanceTable chanceToFishHooks;  // hook index × fish id

    void Awake() override;
    // Builds the species (with their templates) and the three tables.
    void Initialize();
};

constexpr FishData::FishFlag operator|(FishData::FishFlag a, FishData::FishFlag b) {
    return static_cast<FishData::FishFlag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr FishData::FishFlag operator&(FishData::FishFlag a, FishData::FishFlag b) {
    return static_cast<FishData::FishFlag>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
