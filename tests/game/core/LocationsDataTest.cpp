/*
 * Checks the locations file from text to loaded data: that the shipped one makes a fair
 * progression, that a damaged field is refused with an exact message, and that a broken or absent
 * file stops the load. Parse works on text and fills a list handed to it, Load reads a named file,
 * and game::LoadData finds the file through TIGHTLINES_DATA_DIR. Loaded locations and the
 * environment are shared by the whole process, so the fixture clears both after each test, along
 * with any temporary folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "game/Game.h"
#include "game/core/LocationsData.h"

namespace {

using nlohmann::json;

// TL_SOURCE_DIR must be a string literal, since it is joined to the text beside it at compile
// time.
const std::string kShipped = TL_SOURCE_DIR "/data/locations.json";

// A file that cannot be opened gives an empty text and no error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class LocationsDataTest : public ::testing::Test {
protected:
    void TearDown() override {
        LocationsData::Clear();
        unsetenv("TIGHTLINES_DATA_DIR");
        // Tests that never made a folder leave dir empty, and then there is nothing to delete.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    // A data folder holding `text` as its locations file.
    std::string DataFolder(const std::string& text) {
        dir = testsetup::TempFolder("tl-data");
        // The ASSERT form returns without a value, so it cannot be used in a function that returns
        // a string.
        EXPECT_FALSE(dir.empty());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anyone reads it.
        std::ofstream(dir + "/locations.json") << text;
        return dir;
    }
    std::string dir;
};

TEST_F(LocationsDataTest, ShippedLocationsAreFairAndOpenOneByOne) {
    std::string error;
    // The rest indexes into the loaded entries, so a failed load has to end the test here.
    ASSERT_TRUE(LocationsData::Load(kShipped, error)) << error;
    const auto& e = LocationsData::entries();
    ASSERT_EQ(e.size(), 4u);
    const char* names[] = {"Lake", "Winter", "Forest", "Sea"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i].name, names[i]);

    EXPECT_TRUE(e[0].location.isOpened);
    EXPECT_TRUE(e[0].location.isFreeOpened);
    EXPECT_EQ(e[0].location.neededPlayerLevel, 1);
    // Starts at 1 because each location is compared with the one before. The count needed to open
    // the next is therefore not checked on the last location, which has none after it.
    for (std::size_t i = 1; i < e.size(); ++i) {
        const Location& l = e[i].location;
        const Location& before = e[i - 1].location;
        EXPECT_FALSE(l.isOpened) << e[i].name;
        EXPECT_FALSE(l.isFreeOpened) << e[i].name;
        EXPECT_GT(l.neededPlayerLevel, before.neededPlayerLevel) << e[i].name;
        EXPECT_GT(before.neededCountOfGreatToOpen, 0) << e[i - 1].name;
        // Every level of a later location pays more than the same level before it.
        for (int level = 0; level < 20; ++level) EXPECT_GT(l.PrizeForLevel(level), before.PrizeForLevel(level));
    }
    for (const auto& entry : e) {
        // back() on an empty list is undefined, so this check must stop the test.
        ASSERT_FALSE(entry.location.rewards.empty());
        EXPECT_EQ(entry.location.rewards.back().endLevel, 20) << entry.name;
        // Within one location the prize may stay level but never drop as the player's level rises.
        for (int level = 1; level < 20; ++level)
            EXPECT_GE(entry.location.PrizeForLevel(level), entry.location.PrizeForLevel(level - 1)) << entry.name;
        // The materials are pointers and are followed just below, so they are tested first.
        ASSERT_TRUE(entry.scenery.skybox && entry.scenery.waterMaterial && entry.scenery.dirtMaterial);
        EXPECT_EQ(entry.scenery.skybox->kind, engine::MaterialKind::Sky);
        EXPECT_EQ(entry.scenery.waterMaterial->kind, engine::MaterialKind::Water);
        // Compares two truth values, so it fails both if Winter lacks ice and if another location
        // has it.
        EXPECT_EQ(entry.scenery.isWaterIce, entry.name == "Winter");
        EXPECT_GT(entry.scenery.directionalLightIntensity, 0.f);
    }
    EXPECT_EQ(e[0].scenery.skybox->skyTop, engine::Color::FromBytes(0x4a, 0x90, 0xe2));
    // The fourth byte is the alpha: the deep water colour is slightly see-through.
    EXPECT_EQ(e[0].scenery.waterMaterial->waterDeep, engine::Color::FromBytes(0x16, 0x68, 0x96, 0xdc));
    EXPECT_EQ(LocationsData::locations().size(), 4u);
    EXPECT_EQ(LocationsData::scenery().size(), 4u);
}

TEST_F(LocationsDataTest, BadFieldIsRefusedWithFileFieldAndReason) {
    // Two valid locations; each case damages one field.
    const json good = json::parse(R"({"locations": [
      {"name": "A", "requiredLevel": 1, "rareFishToOpenNext": 2, "openForTournaments": true,
       "openForFreeFishing": true, "prizes": [{"endLevel": 10, "reward": 100}, {"endLevel": 20, "reward": 200}],
       "scenery": {"skyTop": "#102030", "skyHorizon": "#405060", "skyBottom": "#708090", "ambient": "#aabbcc",
                   "waterDeep": "#11223344", "waterShallow": "#556677", "shore": "#889900"}},
      {"name": "B", "requiredLevel": 5, "rareFishToOpenNext": 0, "openForTournaments": false,
       "openForFreeFishing": false, "prizes": [{"endLevel": 20, "reward": 400}],
       "scenery": {"skyTop": "#102030", "skyHorizon": "#405060", "skyBottom": "#708090", "ambient": "#aabbcc",
                   "lightIntensity": 0.5, "waterDeep": "#112233", "waterShallow": "#556677", "shore": "#889900",
                   "waterIsIce": true}}]})");
    {
        // The undamaged document has to pass first; otherwise the cases below could be refused for
        // a reason other than their own damage.
        std::vector<LocationsData::Entry> out;
        std::string error;
        ASSERT_TRUE(LocationsData::Parse(good.dump(), "x.json", out, error)) << error;
        // Location A gives neither a light intensity nor an ice setting, while B gives both, so A
        // shows the defaults and B the values read.
        EXPECT_FLOAT_EQ(out[0].scenery.directionalLightIntensity, 1.f);  // defaults when left out
        EXPECT_FALSE(out[0].scenery.isWaterIce);
        EXPECT_TRUE(out[1].scenery.isWaterIce);
        // The look left out: the fog is the horizon's colour.
        EXPECT_EQ(out[0].look.fog, engine::Color::FromBytes(0x40, 0x50, 0x60));
        EXPECT_FLOAT_EQ(out[0].look.fogEnd, 320.f);
    }

    // Each case pairs one change with the full line it must cause. A band ending at 10 after one
    // ending at 10 is refused, so ends must rise strictly. The document sets no fogStart, so a
    // fogEnd of 50 is measured against the default. "#88990" is one digit short.
    const struct {
        std::function<void(json&)> damage;
        const char* error;
    } cases[] = {
        {[](json& j) { j["locations"][1]["requiredLevel"] = 0; },
         "x.json: locations[1].requiredLevel: must be a whole number from 1 to 30"},
        {[](json& j) { j["locations"][1]["requiredLevel"] = 2.5; },
         "x.json: locations[1].requiredLevel: must be a whole number from 1 to 30"},
        {[](json& j) { j["locations"][0]["rareFishToOpenNext"] = -1; },
         "x.json: locations[0].rareFishToOpenNext: must be a whole number \xE2\x89\xA5 0"},
        {[](json& j) { j["locations"][0].erase("prizes"); }, "x.json: locations[0].prizes: missing"},
        {[](json& j) { j["locations"][0]["prizes"][1]["endLevel"] = 10; },
         "x.json: locations[0].prizes[1].endLevel: must be greater than the band before's (10)"},
        {[](json& j) { j["locations"][1]["prizes"][0]["endLevel"] = 15; },
         "x.json: locations[1].prizes[0].endLevel: the last band must end at 20 so that every level pays a prize"},
        {[](json& j) { j["locations"][0]["openForFreeFishing"] = false; },
         "x.json: locations[0].openForFreeFishing: the first location must be open"},
        {[](json& j) { j["locations"][0]["openForTournaments"] = "yes"; },
         "x.json: locations[0].openForTournaments: must be true or false"},
        {[](json& j) { j["locations"][1]["scenery"]["skyTpo"] = "#000000"; },
         "x.json: locations[1].scenery.skyTpo: unknown field; the fields are skyTop, skyHorizon, skyBottom, "
         "ambient, lightIntensity, waterDeep, waterShallow, shore, waterIsIce, fog, fogStart, fogEnd, sunColor, "
         "sunPitch, sunYaw, waveAmplitude, waveLength, waveSpeed"},
        {[](json& j) { j["locations"][0]["scenery"]["fogEnd"] = 50; },
         "x.json: locations[0].scenery.fogEnd: must be beyond fogStart"},
        {[](json& j) { j["locations"][0]["scenery"]["sunPitch"] = 95; },
         "x.json: locations[0].scenery.sunPitch: must be a number from -90 to 90"},
        {[](json& j) { j["locations"][1]["scenery"]["shore"] = "#88990"; },
         "x.json: locations[1].scenery.shore: must be a colour written \"#rrggbb\" or \"#rrggbbaa\""},
        {[](json& j) { j["locations"][1]["name"] = "A"; },
         "x.json: locations[1].name: \"A\" is used by an earlier location"},
        {[](json& j) { j["locations"] = json::array(); }, "x.json: locations: must be a list of at least one location"},
    };
    for (const auto& c : cases) {
        // Assigning a json value copies the whole tree, so the damage of one case does not reach
        // the next.
        json doc = good;
        c.damage(doc);
        std::vector<LocationsData::Entry> out;
        std::string error;
        EXPECT_FALSE(LocationsData::Parse(doc.dump(), "x.json", out, error));
        EXPECT_EQ(error, c.error);
        // Nothing is handed over on failure, not even when only the second location is bad and the
        // first was fine.
        EXPECT_TRUE(out.empty());
    }
}

TEST_F(LocationsDataTest, DamagedFileStopsTheStartWithOneLine) {
    std::string text = ReadFile(kShipped);
    text.resize(text.size() / 2);  // cut off mid-file, as a broken copy would be
    // DataFolder also sets dir, which the expected message below is built from. setenv copies the
    // text, so the temporary string may go.
    setenv("TIGHTLINES_DATA_DIR", DataFolder(text).c_str(), 1);

    std::string error;
    EXPECT_FALSE(game::LoadData(error));
    // Only the start is fixed, because the line number depends on where the cut falls in the
    // shipped file.
    EXPECT_EQ(error.rfind(dir + "/locations.json: parse error at line ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // Nothing was loaded before, so a failed load must leave the data marked as not loaded.
    EXPECT_FALSE(LocationsData::isLoaded());

    // The shipped file, found the same way, loads.
    setenv("TIGHTLINES_DATA_DIR", TL_SOURCE_DIR "/data", 1);
    // The variable is read anew on each call, so changing it is enough to switch folders within
    // one process.
    EXPECT_TRUE(game::LoadData(error)) << error;
    EXPECT_EQ(LocationsData::entries().size(), 4u);

    // A later bad load keeps what was loaded.
    setenv("TIGHTLINES_DATA_DIR", (dir + "/missing").c_str(), 1);
    // This folder was never created, so the message carries the system's reason in place of a
    // parse position.
    EXPECT_FALSE(game::LoadData(error));
    EXPECT_EQ(error, dir + "/missing/locations.json: cannot be read (No such file or directory)");
    // The four entries are those of the successful load above, so a failure must not clear or half
    // replace them.
    EXPECT_EQ(LocationsData::entries().size(), 4u);
}

}  // namespace
