// FishJournal: what the player has landed, species by species (how many, the heaviest with its
// place and date, whether a rare one), and the trophy list of the five heaviest catches of all.
// The profile owns one and keeps it in the store beside its own keys, under "journal<id>..." and
// "trophies<place>..."; a store without them is an empty journal.
#pragma once

#include <array>
#include <string>
#include <vector>

class FishJournal {
public:
    static constexpr int kSpeciesCount = 20;
    static constexpr int kTrophyCount = 5;

    struct Entry {
        int count = 0;  // landed so far; 0: never landed
        float heaviest = 0.f;
        int heaviestLocation = -1;
        std::string heaviestDate;  // "yyyy-MM-dd"
        bool rareLanded = false;
    };
    struct Trophy {
        int fishId = -1;
        float weight = 0.f;
        int location = -1;
        std::string date;  // "yyyy-MM-dd"
    };
    // What one landing changed, for the catch card and the built-in player's report.
    struct Landing {
        int fishId = -1;
        float weight = 0.f;
        bool newSpecies = false;  // the species' first catch
        // Heavier than every earlier catch of its species (the first catch sets the mark but is
        // announced as a new species instead).
        bool newRecord = false;
        int trophyPlace = -1;  // 0..4 when it entered the trophy list, else -1
    };

    std::array<Entry, kSpeciesCount> entries{};
    std::vector<Trophy> trophies;  // heaviest first, at most kTrophyCount

    // Counts a landed fish; an id outside 0..19 changes nothing. Equal weights keep the older
    // trophy above the newer one.
    Landing Record(int fishId, float weight, int location, bool rare, const std::string& date);
    bool Landed(int fishId) const;
    int SpeciesLanded() const;
    // Every species the location's water offers has been landed (false for a location that
    // offers none).
    bool LandedEverySpeciesAt(int location) const;

    // The fish ids the zones of location `location` offer, in id order, from the loaded
    // data/zones.json; and the locations that offer fish `fishId`, in location order.
    static std::vector<int> SpeciesAt(int location);
    static std::vector<int> LocationsOf(int fishId);

    // Reads the journal from the store (absent keys: nothing landed). A value no landing could
    // have left (a negative count or weight, a place outside the `locationCount` locations, an
    // unknown species) reads as 0 and the whole lot is told in one line.
    void Load(int locationCount);
    // Puts the journal in the store without writing it to disk; the profile's save takes it along.
    void Write() const;
    void Clear();
};
