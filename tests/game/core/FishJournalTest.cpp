// The fish journal: what a landing changes (new species, record, trophy place), where each species
// lives by the zones file, and its stored form beside the profile's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/core/Debug.h"
#include "game/core/FishJournal.h"
#include "game/fishing/FishZonesData.h"

namespace {

using Landing = FishJournal::Landing;

class FishJournalTest : public ProfileFixture {
protected:
    void TearDown() override {
        FishZonesData::Clear();
        ProfileFixture::TearDown();
    }
    // Zones for two locations from `text`, loaded as the program loads data/zones.json.
    void LoadZones(const std::string& text) {
        const std::string path = dir + "/zones.json";
        std::ofstream(path) << text;
        std::string error;
        ASSERT_TRUE(FishZonesData::Load(path, {"Lake", "Sea"}, error)) << error;
    }
};

TEST_F(FishJournalTest, ALandingTellsANewSpeciesARecordAndATrophyPlace) {
    FishJournal j;
    const struct {
        int fish;
        float weight;
        bool newSpecies, newRecord;
        int trophyPlace;
    } landings[] = {
        {2, 3.5f, true, false, 0},  // the first of its kind sets the mark but is no record
        {2, 3.4f, false, false, 1},  {2, 3.5f, false, false, 1},  // as heavy is no record, and goes under the older one
        {2, 3.6f, false, true, 0},   {5, 6.2f, true, false, 0},
        {0, 1.3f, true, false, -1},  // lighter than all five trophies
        {2, 3.55f, false, false, 2},
    };
    for (const auto& l : landings) {
        SCOPED_TRACE(std::to_string(l.fish) + " at " + std::to_string(l.weight));
        const Landing got = j.Record(l.fish, l.weight, 1, false, "2027-01-03");
        EXPECT_EQ(got.newSpecies, l.newSpecies);
        EXPECT_EQ(got.newRecord, l.newRecord);
        EXPECT_EQ(got.trophyPlace, l.trophyPlace);
    }
    EXPECT_EQ(j.entries[2].count, 5);
    EXPECT_FLOAT_EQ(j.entries[2].heaviest, 3.6f);
    EXPECT_EQ(j.entries[0].count, 1);
    EXPECT_EQ(j.SpeciesLanded(), 3);
    ASSERT_EQ(j.trophies.size(), 5u);
    std::vector<float> weights;
    for (const auto& t : j.trophies) weights.push_back(t.weight);
    EXPECT_EQ(weights, (std::vector<float>{6.2f, 3.6f, 3.55f, 3.5f, 3.5f}));
    EXPECT_EQ(j.Record(-1, 9.f, 0, false, "").trophyPlace, -1) << "no species, no trophy";
}

TEST_F(FishJournalTest, WhereASpeciesLivesComesFromTheZonesFile) {
    LoadZones(R"({"locations": [
        {"location": "Lake", "zones": [
            {"name": "A", "center": [0, -1, 9], "size": [4, 2, 4], "fish": ["Lesch", "Ersh"]},
            {"name": "B", "center": [0, -1, 19], "size": [4, 2, 4], "fish": ["Chekhon", "Lesch"]}]},
        {"location": "Sea", "zones": [
            {"name": "C", "center": [0, -1, 9], "size": [4, 2, 4], "fish": ["Lesch", "DONTSELECT"]}]}]})");
    // Chekhon is fish 0, Lesch 1, DONTSELECT the halibut (19); Ersh is no fish.
    EXPECT_EQ(FishJournal::SpeciesAt(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(FishJournal::SpeciesAt(1), (std::vector<int>{1, 19}));
    EXPECT_TRUE(FishJournal::SpeciesAt(2).empty());
    EXPECT_EQ(FishJournal::LocationsOf(1), (std::vector<int>{0, 1}));
    EXPECT_EQ(FishJournal::LocationsOf(19), (std::vector<int>{1}));
    EXPECT_TRUE(FishJournal::LocationsOf(7).empty());

    FishJournal j;
    j.Record(1, 2.2f, 1, false, "");
    EXPECT_FALSE(j.LandedEverySpeciesAt(0));
    j.Record(0, 1.4f, 1, false, "");  // where it was landed does not matter
    EXPECT_TRUE(j.LandedEverySpeciesAt(0));
    EXPECT_FALSE(j.LandedEverySpeciesAt(1));
    EXPECT_FALSE(j.LandedEverySpeciesAt(2)) << "a location with no fish is never complete";
}

TEST_F(FishJournalTest, ItSurvivesARestartWithTheProfileAndAnOldSaveIsAnEmptyJournal) {
    PlayerData* p = CreateProfile();
    EXPECT_EQ(p->journal.SpeciesLanded(), 0) << "a save without journal keys";
    EXPECT_TRUE(p->journal.trophies.empty());
    p->journal.Record(3, 4.25f, 2, true, "2027-01-03");
    p->journal.Record(3, 4.1f, 0, false, "2027-01-04");
    p->journal.Record(7, 10.f, 1, false, "2027-01-05");
    p->SaveData();
    const FishJournal before = p->journal;

    Restart();
    const FishJournal& after = CreateProfile()->journal;
    for (int id = 0; id < FishJournal::kSpeciesCount; ++id) {
        SCOPED_TRACE(id);
        const auto& a = after.entries[static_cast<std::size_t>(id)];
        const auto& b = before.entries[static_cast<std::size_t>(id)];
        EXPECT_EQ(a.count, b.count);
        EXPECT_FLOAT_EQ(a.heaviest, b.heaviest);
        EXPECT_EQ(a.heaviestLocation, b.heaviestLocation);
        EXPECT_EQ(a.heaviestDate, b.heaviestDate);
        EXPECT_EQ(a.rareLanded, b.rareLanded);
    }
    ASSERT_EQ(after.trophies.size(), 3u);
    EXPECT_EQ(after.trophies[0].fishId, 7);
    EXPECT_EQ(after.trophies[1].date, "2027-01-03");
    EXPECT_EQ(after.trophies[2].location, 0);
    // Only what was landed is kept.
    EXPECT_FALSE(KeysOnDisk().count("journal0count"));
}

TEST_F(FishJournalTest, ADamagedValueIsToldOnceAndReadsAsZero) {
    PlayerData* p = CreateProfile();
    p->journal.Record(3, 4.25f, 2, false, "2027-01-03");
    p->journal.Record(5, 6.1f, 1, false, "2027-01-03");
    p->SaveData();
    engine::Prefs::SetInt("journal3heaviestLocation", 9);  // no such location
    engine::Prefs::SetFloat("journal5heaviest", -2.f);
    engine::Prefs::SetInt("journal6count", -4);
    engine::Prefs::SetInt("trophies0fishId", 44);       // no such species: the trophy goes
    engine::Prefs::SetString("journal3count", "lots");  // a text where a number belongs
    engine::Prefs::Save();

    std::vector<std::string> errors;
    const int listener = engine::Debug::AddListener([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    Restart();
    PlayerData* again = CreateProfile();
    engine::Debug::RemoveListener(listener);
    const FishJournal& j = again->journal;
    EXPECT_EQ(j.entries[3].count, 0);
    EXPECT_EQ(j.entries[5].count, 1);
    EXPECT_EQ(j.entries[5].heaviest, 0.f);
    EXPECT_EQ(j.entries[6].count, 0);
    ASSERT_EQ(j.trophies.size(), 1u);
    EXPECT_EQ(j.trophies[0].fishId, 3);
    // The store tells of the value it cannot read as a number, the journal of the rest, in one line.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("journal3count"), std::string::npos);
    for (const char* key : {"journal5heaviest", "journal6count", "trophies0fishId"})
        EXPECT_NE(errors[1].find(key), std::string::npos) << key;

    // Saved again, the dropped trophy does not come back at the next start.
    again->SaveData();
    Restart();
    EXPECT_EQ(CreateProfile()->journal.trophies.size(), 1u);
}

}  // namespace
