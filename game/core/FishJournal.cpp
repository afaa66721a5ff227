/*
 * Keeps the player's catches as one entry per species plus a short trophy list, and moves both
 * between memory and the key-value store. Record updates the two together and reports what
 * changed, while the Landed queries work from the entry counts alone. What a location offers is
 * not stored here but worked out from the zones' flags at each call. Load replaces whatever is in
 * memory and cleans what it reads, and Write puts the current state back under the same keys, so
 * Load has to come before a Write that should keep earlier catches.
 */
#include "game/core/FishJournal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "game/fishing/FishZonesData.h"

namespace {

using engine::Prefs;

// Key names are the stored format: changing one loses that value for every existing player.
std::string EntryKey(int id, const char* field) {
    // Id 3 with field "count" gives "journal3count"; the id stands between letters, so ids 1 and
    // 11 cannot share a key.
    return "journal" + std::to_string(id) + field;
}
std::string TrophyKey(int place, const char* field) {
    return "trophies" + std::to_string(place) + field;
}

// The fish ids a zone's flags offer: the flag of value 2^k is fish k - 1 (Ersh, k = 0, is none).
void AddOffered(FishData::FishFlag flags, std::vector<bool>& offered) {
    const auto bits = static_cast<std::uint32_t>(flags);
    // Starting at 1 skips Ersh and keeps k - 1 from going below 0. `offered` needs kSpeciesCount
    // elements, and flags already set by another zone stay set.
    for (int k = 1; k <= FishJournal::kSpeciesCount; ++k)
        if (bits & (1u << k)) offered[static_cast<std::size_t>(k - 1)] = true;
}

}  // namespace

FishJournal::Landing FishJournal::Record(int fishId, float weight, int location, bool rare, const std::string& date) {
    Landing l;
    l.fishId = fishId;
    l.weight = weight;
    // The id indexes a fixed array below, so a bad one leaves here with the id and weight echoed
    // and nothing marked as changed.
    if (fishId < 0 || fishId >= kSpeciesCount) return l;
    Entry& e = entries[static_cast<std::size_t>(fishId)];
    // Both answers are taken before the entry changes: the count is still that of earlier catches.
    // A catch that only equals the heaviest is no record, so the older place and date stay.
    l.newSpecies = e.count == 0;
    l.newRecord = !l.newSpecies && weight > e.heaviest;
    if (l.newSpecies || l.newRecord) {
        e.heaviest = weight;
        e.heaviestLocation = location;
        e.heaviestDate = date;
    }
    e.count += 1;
    if (rare) e.rareLanded = true;

    // Below every trophy of the same weight: the older catch keeps its place.
    const auto at = std::find_if(trophies.begin(), trophies.end(), [&](const Trophy& t) { return weight > t.weight; });
    // With trophies of 9, 7, 7, 4 and 2, a new 7 gets place 3, before the 4, and the 2 drops off.
    // When nothing is lighter the place equals the list's size, which appends to a short list and
    // is refused by a full one.
    const auto place = static_cast<int>(at - trophies.begin());
    if (place < kTrophyCount) {
        trophies.insert(at, Trophy{fishId, weight, location, date});
        if (static_cast<int>(trophies.size()) > kTrophyCount) trophies.resize(kTrophyCount);
        l.trophyPlace = place;
    }
    return l;
}

bool FishJournal::Landed(int fishId) const {
    return fishId >= 0 && fishId < kSpeciesCount && entries[static_cast<std::size_t>(fishId)].count > 0;
}

int FishJournal::SpeciesLanded() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.count > 0; }));
}

bool FishJournal::LandedEverySpeciesAt(int location) const {
    const std::vector<int> species = SpeciesAt(location);
    // all_of is true for an empty list, so the emptiness test is what makes a location without
    // fish answer false.
    return !species.empty() && std::all_of(species.begin(), species.end(), [&](int id) { return Landed(id); });
}

// Flags are gathered per id first, so a species found in several zones is listed once and the ids
// come out ascending.
std::vector<int> FishJournal::SpeciesAt(int location) {
    std::vector<bool> offered(kSpeciesCount, false);
    for (const FishZonesData::Zone& z : FishZonesData::ZonesOf(location)) AddOffered(z.fish, offered);
    std::vector<int> ids;
    for (int id = 0; id < kSpeciesCount; ++id)
        if (offered[static_cast<std::size_t>(id)]) ids.push_back(id);
    return ids;
}

std::vector<int> FishJournal::LocationsOf(int fishId) {
    std::vector<int> out;
    const int n = static_cast<int>(FishZonesData::locations().size());
    for (int loc = 0; loc < n; ++loc) {
        const std::vector<int> species = SpeciesAt(loc);
        if (std::find(species.begin(), species.end(), fishId) != species.end()) out.push_back(loc);
    }
    return out;
}

void FishJournal::Load(int locationCount) {
    // Load appends trophies and skips fields of unlanded species, so anything left from before
    // would mix with the stored values.
    Clear();
    std::string fixed;
    const auto note = [&](const std::string& key, const std::string& was) {
        fixed += (fixed.empty() ? "" : ", ") + key + " " + was;
    };
    // A weight no fish could have (negative, not a number) reads as 0, as an unreadable row does.
    const auto weightOf = [&](const std::string& key) {
        const float w = Prefs::GetFloat(key, 0.f);
        // A NaN must not get through: no later weight would compare greater than it, and the sort
        // below needs weights it can order.
        if (std::isfinite(w) && w >= 0.f) return w;
        note(key, std::to_string(w));
        return 0.f;
    };
    const auto placeOf = [&](const std::string& key) {
        const int p = Prefs::GetInt(key, -1);
        // -1 means no known place and is accepted silently; with 4 locations the valid values are
        // -1 to 3.
        if (p >= -1 && p < locationCount) return p;
        note(key, std::to_string(p));
        return -1;
    };
    for (int id = 0; id < kSpeciesCount; ++id) {
        Entry& e = entries[static_cast<std::size_t>(id)];
        e.count = Prefs::GetInt(EntryKey(id, "count"), 0);
        if (e.count < 0) {
            note(EntryKey(id, "count"), std::to_string(e.count));
            e.count = 0;
        }
        // The other fields keep their defaults, and their keys are not even read.
        if (e.count == 0) continue;
        e.heaviest = weightOf(EntryKey(id, "heaviest"));
        e.heaviestLocation = placeOf(EntryKey(id, "heaviestLocation"));
        e.heaviestDate = Prefs::GetString(EntryKey(id, "heaviestDate"), "");
        e.rareLanded = Prefs::GetInt(EntryKey(id, "rare"), 0) == 1;
    }
    for (int place = 0; place < kTrophyCount; ++place) {
        // Write numbers the places without gaps, so the first missing one ends the list.
        if (!Prefs::HasKey(TrophyKey(place, "fishId"))) break;
        Trophy t;
        t.fishId = Prefs::GetInt(TrophyKey(place, "fishId"), -1);
        if (t.fishId < 0 || t.fishId >= kSpeciesCount) {
            // No species to show: the trophies after it move up.
            note(TrophyKey(place, "fishId"), std::to_string(t.fishId));
            continue;
        }
        t.weight = weightOf(TrophyKey(place, "weight"));
        t.location = placeOf(TrophyKey(place, "location"));
        t.date = Prefs::GetString(TrophyKey(place, "date"), "");
        trophies.push_back(t);
    }
    // A hand-edited store may list them out of order; the room shows the heaviest first.
    std::stable_sort(trophies.begin(), trophies.end(),
                     [](const Trophy& a, const Trophy& b) { return a.weight > b.weight; });
    if (!fixed.empty()) engine::Debug::LogError("journal: stored values no catch could leave, read as 0: " + fixed);
}

void FishJournal::Write() const {
    for (int id = 0; id < kSpeciesCount; ++id) {
        const Entry& e = entries[static_cast<std::size_t>(id)];
        // A species never landed has no keys: the store grows with what the player lands.
        if (e.count == 0) continue;
        Prefs::SetInt(EntryKey(id, "count"), e.count);
        Prefs::SetFloat(EntryKey(id, "heaviest"), e.heaviest);
        Prefs::SetInt(EntryKey(id, "heaviestLocation"), e.heaviestLocation);
        Prefs::SetString(EntryKey(id, "heaviestDate"), e.heaviestDate);
        Prefs::SetInt(EntryKey(id, "rare"), e.rareLanded ? 1 : 0);
    }
    for (std::size_t place = 0; place < trophies.size(); ++place) {
        const Trophy& t = trophies[place];
        // The place is the position in the list, so trophies that moved up or were sorted at load
        // are stored under their new numbers.
        const int p = static_cast<int>(place);
        Prefs::SetInt(TrophyKey(p, "fishId"), t.fishId);
        Prefs::SetFloat(TrophyKey(p, "weight"), t.weight);
        Prefs::SetInt(TrophyKey(p, "location"), t.location);
        Prefs::SetString(TrophyKey(p, "date"), t.date);
    }
    // A place the load dropped (its species unknown) must not come back at the next start.
    for (int p = static_cast<int>(trophies.size()); p < kTrophyCount; ++p)
        for (const char* field : {"fishId", "weight", "location", "date"})
            if (Prefs::HasKey(TrophyKey(p, field))) Prefs::DeleteKey(TrophyKey(p, field));
}

void FishJournal::Clear() {
    entries = {};
    trophies.clear();
}
