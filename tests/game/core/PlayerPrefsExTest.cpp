/*
 * Checks the typed preference helpers against the plain store beneath them. Values go in through
 * PlayerPrefsEx and are inspected through Prefs, or the other way round, which pins down both the
 * behaviour and the stored form. Reopening the store from its folder shows which values were
 * really saved. Log lines above plain information are collected, so tests can require either
 * silence or one message.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PlayerPrefsEx.h"

using engine::Prefs;
using Velk::Utils::DateTime;
using Velk::Utils::PlayerPrefsEx;

namespace {

// A store on disk in a fresh folder, so "flushed" can be checked.
class PlayerPrefsExTest : public ::testing::Test {
protected:
    // The store must be open before a test touches a key. A failed ASSERT here skips the test
    // body, but TearDown still runs.
    void SetUp() override {
        dir = testsetup::TempFolder("tl-prefsex");
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(Prefs::Open(dir));
        // Keeps whatever is not plain information, so an empty list means there were no warnings
        // or errors.
        listener = engine::Debug::AddListener([this](engine::LogLevel l, const std::string& line) {
            if (l != engine::LogLevel::Info) lines.push_back(line);
        });
    }
    void TearDown() override {
        // Goes first because the listener writes into a member of this fixture; the store then
        // leaves the folder before the folder is deleted.
        engine::Debug::RemoveListener(listener);
        Prefs::UseMemoryOnly();
        std::filesystem::remove_all(dir);
    }
    // Drops the in-memory copy and reads the file again: only flushed values survive.
    void reloadFromDisk() {
        // Checked before Close, so that a save made by closing could not pass for one made by the
        // call under test. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(Prefs::pendingChanges(), 0) << "a write or first read left changes unsaved";
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir));
    }
    std::string dir;
    int listener = 0;
    std::vector<std::string> lines;
};

// A first read writes its default and saves it; a later read with another default keeps it.
TEST_F(PlayerPrefsExTest, AFirstReadStoresItsDefaultAndLaterReadsKeepIt) {
    // Each read is turned into text, which lets the different value kinds share one table and one
    // loop.
    struct Case {
        const char* name;
        std::function<std::string()> firstRead;   // with one default
        std::function<std::string()> secondRead;  // with another
        std::function<std::string()> stored;      // the raw entry
        std::string expected;
        std::string expectedStored;
    };
    // All rows share one store, so each needs its own key. The raw reads use -1 or "absent" as
    // fallback, values no row expects, so an entry that was never written cannot look correct.
    // Booleans are stored as an int and dates as text.
    const Case cases[] = {
        {"int", [] { return std::to_string(PlayerPrefsEx::GetInt("int", 5)); },
         [] { return std::to_string(PlayerPrefsEx::GetInt("int", 9)); },
         [] { return std::to_string(Prefs::GetInt("int", -1)); }, "5", "5"},
        {"float", [] { return std::to_string(PlayerPrefsEx::GetFloat("float", 1.5f)); },
         [] { return std::to_string(PlayerPrefsEx::GetFloat("float", 7.f)); },
         [] { return std::to_string(Prefs::GetFloat("float", -1.f)); }, std::to_string(1.5f), std::to_string(1.5f)},
        {"text", [] { return PlayerPrefsEx::GetString("text"); }, [] { return PlayerPrefsEx::GetString("text", "x"); },
         [] { return Prefs::GetString("text", "absent"); }, "", ""},
        {"bool", [] { return std::to_string(PlayerPrefsEx::GetBool("bool", true)); },
         [] { return std::to_string(PlayerPrefsEx::GetBool("bool", false)); },
         [] { return std::to_string(Prefs::GetInt("bool", -1)); }, "1", "1"},
        {"date", [] { return PlayerPrefsEx::GetDateTime("date", DateTime(2026, 12, 23)).ToString(); },
         [] { return PlayerPrefsEx::GetDateTime("date", DateTime(1999, 1, 1)).ToString(); },
         [] { return Prefs::GetString("date", "absent"); }, "2026-12-23 00:00:00", "2026-12-23 00:00:00"},
    };
    for (const Case& c : cases) {
        // The case means something only if the key is missing at the start.
        EXPECT_FALSE(Prefs::HasKey(c.name));
        EXPECT_EQ(c.firstRead(), c.expected) << c.name;
        reloadFromDisk();
        // The raw entry is checked before the second read, since that read would itself create a
        // missing entry and hide the failure.
        EXPECT_EQ(c.stored(), c.expectedStored) << c.name;
        EXPECT_EQ(c.secondRead(), c.expected) << c.name;
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(PlayerPrefsExTest, WritesReachTheDiskAtOnce) {
    PlayerPrefsEx::SetInt("i", 12);
    PlayerPrefsEx::SetFloat("f", 0.25f);
    PlayerPrefsEx::SetString("s", "streak");
    PlayerPrefsEx::SetBool("b", true);
    PlayerPrefsEx::SetDateTime("d", DateTime(2026, 2, 28, 23, 59, 59));
    // From here on the values come from the file, so each setter must have saved by itself without
    // a separate flush.
    reloadFromDisk();
    EXPECT_EQ(PlayerPrefsEx::GetInt("i"), 12);
    // Exact comparison is fine because 0.25 has an exact binary form.
    EXPECT_EQ(PlayerPrefsEx::GetFloat("f"), 0.25f);
    EXPECT_EQ(PlayerPrefsEx::GetString("s"), "streak");
    EXPECT_TRUE(PlayerPrefsEx::GetBool("b"));
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("d", DateTime()), DateTime(2026, 2, 28, 23, 59, 59));
}

TEST_F(PlayerPrefsExTest, BooleansAreTheIntOneOrZeroAndOnlyOneReadsTrue) {
    PlayerPrefsEx::SetBool("flag", true);
    // The fallback of -1 keeps a missing entry apart from a stored 0 or 1.
    EXPECT_EQ(Prefs::GetInt("flag", -1), 1);
    PlayerPrefsEx::SetBool("flag", false);
    EXPECT_EQ(Prefs::GetInt("flag", -1), 0);
    const struct {
        int stored;
        bool reads;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        Prefs::SetInt("flag", c.stored);  // other code writing the key directly
        // The default is true, so a false result for 0, 2 and -1 must come from the stored number
        // and not from the default.
        EXPECT_EQ(PlayerPrefsEx::GetBool("flag", true), c.reads) << "stored " << c.stored;
    }
}

// A key that holds another kind is left alone: the read hands back the default.
TEST_F(PlayerPrefsExTest, AKeyOfAnotherKindReadsAsTheDefaultAndIsNotOverwritten) {
    // Puts text under a key that is then read as an int and as a boolean.
    Prefs::SetString("money", "lots");
    EXPECT_EQ(PlayerPrefsEx::GetInt("money", 7), 7);
    EXPECT_FALSE(PlayerPrefsEx::GetBool("money", false));
    // Unlike a read of a missing key, these reads store nothing, so the original text is still
    // there.
    EXPECT_EQ(Prefs::GetString("money"), "lots");
}

TEST_F(PlayerPrefsExTest, DateTimesKeepWholeSecondsOnly) {
    // The 789 milliseconds have no place in the stored text, so the value read back ends at second
    // 34 and differs from the one passed in.
    PlayerPrefsEx::SetDateTime("when", DateTime(2026, 12, 23, 9, 17, 34, 789));
    EXPECT_EQ(Prefs::GetString("when"), "2026-12-23 09:17:34");
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("when", DateTime()), DateTime(2026, 12, 23, 9, 17, 34));
    // A missing key is created from the default's text, so its fraction is gone too.
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("new", DateTime(2026, 1, 2, 3, 4, 5, 600)), DateTime(2026, 1, 2, 3, 4, 5));
}

TEST_F(PlayerPrefsExTest, AnUnreadableDateTimeGivesTheDefaultWithOneLine) {
    // The date is written day first and without seconds, unlike the "2026-12-23 09:17:34" form the
    // setter produces.
    Prefs::SetString("CheckDailyReward", "23/12/2026 9:17");
    const DateTime fallback(2026, 12, 23);
    EXPECT_EQ(PlayerPrefsEx::GetDateTime("CheckDailyReward", fallback), fallback);
    // Stops the test here if nothing was logged, because the next line reads lines[0].
    ASSERT_EQ(lines.size(), 1u);
    // The message has to name the key, so that the bad entry can be found from the log.
    EXPECT_NE(lines[0].find("CheckDailyReward"), std::string::npos) << lines[0];
    // The default is only returned, not stored, so the unreadable text stays as it was.
    EXPECT_EQ(Prefs::GetString("CheckDailyReward"), "23/12/2026 9:17");
}

}  // namespace
