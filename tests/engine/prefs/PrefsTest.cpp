#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

// A fresh folder per test, and every error line the store writes.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsetup::TempFolder("tl-prefs");
        ASSERT_FALSE(dir.empty());
        listener = engine::Debug::AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Prefs::UseMemoryOnly();
        engine::Debug::RemoveListener(listener);
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    std::string file() const { return dir + "/prefs.sqlite3"; }
    void reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir));
    }
    std::vector<fs::path> damagedCopies() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            if (n.rfind("prefs.sqlite3.damaged-", 0) == 0 && n.find("-wal") == std::string::npos &&
                n.find("-shm") == std::string::npos)
                out.push_back(e.path());
        }
        return out;
    }

    std::string dir;
    int listener = 0;
    std::vector<std::string> errors;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs SQL on a file with a connection of its own, as another program would.
void runSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    const std::string why = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why << " in " << sql;
}

// The first column of the first row, as text ("" when there is none).
std::string queryText(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "<cannot open>";
    }
    sqlite3_stmt* q = nullptr;
    std::string out = "<no row>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(q, 0);
        out = t ? reinterpret_cast<const char*>(t) : "<null>";
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return out;
}

// The table and rows exactly as the store has written them so far: an existing player's file
// must keep loading as it is.
constexpr const char* kStoreOfToday =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES('money', 0, 1250), ('selectedLevelId', 0, -1), ('musicVolume', 1, 0.5),"
    "('lastDailyReward', 2, '2026-12-23 09:17:34'), ('rodsBought3', 0, 1), ('name', 2, '');";

enum class Read { Int, Float, Text };

TEST_F(PrefsTest, ReadsGiveTheStoredValueOnlyForItsOwnKind) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("i", -7);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("t", "hi");
    Prefs::SetString("empty", "");
    Prefs::SetString("nul", std::string("a\0b", 3));
    Prefs::SetString("k", "was text");
    Prefs::SetInt("k", 3);  // a key has one kind: the last write decides it

    struct Case {
        const char* key;
        Read kind;
        std::string expected;
    };
    const Case cases[] = {
        {"i", Read::Int, "-7"},
        {"i", Read::Float, "99.5"},
        {"i", Read::Text, "fb"},
        {"f", Read::Float, "2.5"},
        {"f", Read::Int, "99"},
        {"f", Read::Text, "fb"},
        {"t", Read::Text, "hi"},
        {"t", Read::Int, "99"},
        {"t", Read::Float, "99.5"},
        {"empty", Read::Text, ""},
        {"nul", Read::Text, std::string("a\0b", 3)},
        {"k", Read::Int, "3"},
        {"k", Read::Text, "fb"},
        {"absent", Read::Int, "99"},
        {"absent", Read::Float, "99.5"},
        {"absent", Read::Text, "fb"},
    };
    // Once from memory, once after the values went through the file.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            std::string got;
            switch (c.kind) {
                case Read::Int:
                    got = std::to_string(Prefs::GetInt(c.key, 99));
                    break;
                case Read::Float: {
                    std::ostringstream ss;
                    ss << Prefs::GetFloat(c.key, 99.5f);
                    got = ss.str();
                    break;
                }
                case Read::Text:
                    got = Prefs::GetString(c.key, "fb");
                    break;
            }
            EXPECT_EQ(got, c.expected) << "key " << c.key << " read as kind " << static_cast<int>(c.kind) << " pass "
                                       << pass;
        }
        ASSERT_TRUE(Prefs::Save());
        reopen();
    }
    EXPECT_FALSE(Prefs::HasKey("absent"));
    // Each key read as another kind is told once a run: i, f, t and k, in each of the two runs.
    EXPECT_EQ(errors.size(), 8u);
}

// Money kept as a float by some other program reads as the default with one line, and stays in
// the file until the game stores a new value, not the default it was given.
TEST_F(PrefsTest, AValueOfAnotherKindIsToldOnceAndKeptUntilANewValueIsSet) {
    runSql(file(), std::string(kStoreOfToday) + "UPDATE prefs SET kind = 1, value = 1250.0 WHERE key = 'money';");
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("money", 0), 0);
    EXPECT_EQ(Prefs::GetInt("money", 0), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"money\" holds a float where a whole number is read"), std::string::npos) << errors[0];
    EXPECT_TRUE(Prefs::HasKey("money"));
    Prefs::SetInt("money", 0);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(queryText(file(), "SELECT value FROM prefs WHERE key = 'money'"), "1250.0");
    Prefs::SetInt("money", 70);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(queryText(file(), "SELECT value FROM prefs WHERE key = 'money'"), "70");
}

TEST_F(PrefsTest, FloatsComeBackBitForBit) {
    ASSERT_TRUE(Prefs::Open(dir));
    const float values[] = {0.1f, -3.4028235e38f, 1.17549435e-38f, 123456.789f};
    for (int i = 0; i < 4; ++i) Prefs::SetFloat("f" + std::to_string(i), values[i]);
    ASSERT_TRUE(Prefs::Save());
    reopen();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Prefs::GetFloat("f" + std::to_string(i)), values[i]);
}

TEST_F(PrefsTest, DeletionsLastThroughSaveAndReopen) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("keep", 1);
    Prefs::SetInt("drop", 2);
    Prefs::SetString("alsoDrop", "x");
    ASSERT_TRUE(Prefs::Save());

    Prefs::DeleteKey("drop");
    Prefs::DeleteKey("neverThere");
    EXPECT_FALSE(Prefs::HasKey("drop"));
    EXPECT_EQ(Prefs::GetInt("drop", -1), -1);
    Prefs::SetString("alsoDrop", "y");
    Prefs::DeleteKey("alsoDrop");  // written then deleted before a save: gone from the file too
    ASSERT_TRUE(Prefs::Save());
    reopen();
    EXPECT_TRUE(Prefs::HasKey("keep"));
    EXPECT_FALSE(Prefs::HasKey("drop"));
    EXPECT_FALSE(Prefs::HasKey("alsoDrop"));

    // DeleteAll, then a new key before the save: only the new key survives.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("keep"));
    Prefs::SetInt("fresh", 5);
    ASSERT_TRUE(Prefs::Save());
    reopen();
    EXPECT_FALSE(Prefs::HasKey("keep"));
    EXPECT_EQ(Prefs::GetInt("fresh"), 5);

    // Changes not saved are saved by Close.
    Prefs::SetInt("atClose", 8);
    reopen();
    EXPECT_EQ(Prefs::GetInt("atClose"), 8);
}

// A process killed while saving leaves a file that opens with one whole save in it: every key
// holds the same round's value.
TEST_F(PrefsTest, AKillDuringSaveLeavesOneWholeSave) {
    constexpr int kKeys = 1000;
    auto key = [](int i) { return "k" + std::to_string(i); };
    ASSERT_TRUE(Prefs::Open(dir));
    for (int i = 0; i < kKeys; ++i) Prefs::SetInt(key(i), 0);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    std::mt19937 rng(12345);
    int lastRound = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves round after round until killed; each save changes every key. It says when
            // the first save is done, so the kill always lands among later ones.
            close(ready[0]);
            if (!Prefs::Open(dir)) _exit(3);
            for (int round = Prefs::GetInt(key(0)) + 1;; ++round) {
                for (int i = 0; i < kKeys; ++i) Prefs::SetInt(key(i), round);
                if (!Prefs::Save()) _exit(4);
                if (ready[1] >= 0) {
                    if (write(ready[1], "s", 1) != 1) _exit(5);
                    close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (started)
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started && WIFSIGNALED(status))
            << "the saving child stopped by itself with " << WEXITSTATUS(status);

        ASSERT_TRUE(Prefs::Open(dir)) << "round " << attempt;
        const int round = Prefs::GetInt(key(0), -1);
        int mixed = 0;
        for (int i = 0; i < kKeys; ++i) mixed += Prefs::GetInt(key(i), -1) != round;
        EXPECT_EQ(mixed, 0) << "keys that differ from k0 = " << round << " after kill " << attempt;
        EXPECT_GT(round, lastRound) << "a finished save was lost";
        lastRound = round;
        Prefs::Close();
    }
    EXPECT_TRUE(damagedCopies().empty());
    EXPECT_TRUE(errors.empty());
}

// Saves made inside a batch, by whoever makes them, wait for the outermost batch's commit, and
// what it commits is one transaction: killed at that commit, the file holds none of it.
TEST_F(PrefsTest, ABatchReachesTheDiskWholeAtItsOutermostCommitOrNotAtAll) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("money", 100);
    ASSERT_TRUE(Prefs::Save());
    const auto stored = [&](const char* key) {
        return queryText(file(), std::string("SELECT value FROM prefs WHERE key = '") + key + "'");
    };
    {
        Prefs::Batch purchase;
        Prefs::SetInt("money", 40);
        EXPECT_TRUE(Prefs::Save());
        {
            Prefs::Batch inner;
            Prefs::SetInt("rodsBought1", 1);
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(stored("money"), "100");
        EXPECT_EQ(stored("rodsBought1"), "<no row>");
        EXPECT_TRUE(purchase.Commit());
        EXPECT_EQ(stored("money"), "40");
        EXPECT_EQ(stored("rodsBought1"), "1");
    }
    Prefs::Close();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("TL_PREFS_KILL_AT_COMMIT", "1", 1);
        if (!Prefs::Open(dir)) _exit(3);
        Prefs::Batch purchase;
        Prefs::SetInt("money", 0);
        Prefs::Save();
        Prefs::SetInt("rodsBought2", 1);
        purchase.Commit();
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(stored("money"), "40");
    EXPECT_EQ(stored("rodsBought2"), "<no row>");
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideWithOneLineAndAFreshStoreStarts) {
    const std::string garbage = "this is not a database, just some bytes a crash left behind\n";
    { std::ofstream(file(), std::ios::binary) << garbage; }
    // The line must reach the console even when it is quiet; capture stderr to see it.
    engine::Debug::SetQuiet(true);
    const std::string captured = dir + "/stderr.txt";
    fflush(stderr);
    const int saved = dup(2);
    FILE* cap = fopen(captured.c_str(), "w");
    ASSERT_NE(cap, nullptr);
    dup2(fileno(cap), 2);
    const bool opened = Prefs::Open(dir);
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    fclose(cap);

    EXPECT_TRUE(opened);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved it to"), std::string::npos) << errors[0];
    EXPECT_NE(slurp(captured).find(errors[0]), std::string::npos) << "stderr held: " << slurp(captured);

    const auto copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(slurp(copies[0]), garbage);
    EXPECT_NE(errors[0].find(copies[0].string()), std::string::npos);

    EXPECT_FALSE(Prefs::HasKey("anything"));
    Prefs::SetInt("money", 10);
    ASSERT_TRUE(Prefs::Save());
    reopen();
    EXPECT_EQ(Prefs::GetInt("money"), 10);
    EXPECT_EQ(errors.size(), 1u);

    // A second damaged file in the same second does not replace the first copy.
    Prefs::Close();
    { std::ofstream(file(), std::ios::binary | std::ios::trunc) << "more garbage"; }
    EXPECT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(damagedCopies().size(), 2u);
}

// The data folder cannot be made at all (its path runs through a file). Values wait in memory;
// once the folder can be made, the next save writes every one of them.
TEST_F(PrefsTest, AFolderThatCannotBeMadeKeepsValuesUntilItCan) {
    const std::string blocker = dir + "/data";
    { std::ofstream(blocker) << "a file where the folder should be"; }
    const std::string dataDir = blocker + "/profile";
    EXPECT_FALSE(Prefs::Open(dataDir));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot create"), std::string::npos) << errors[0];

    Prefs::SetInt("money", 250);
    Prefs::SetString("name", "Ann");
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(Prefs::GetInt("money"), 250);

    fs::remove(blocker);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::pendingChanges(), 0);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dataDir));
    EXPECT_EQ(Prefs::GetInt("money"), 250);
    EXPECT_EQ(Prefs::GetString("name"), "Ann");
}

// A full disk, made with a file-size limit (which binds root too).
TEST_F(PrefsTest, AFullDiskFailsTheSaveAndKeepsEveryValue) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("before", 1);
    ASSERT_TRUE(Prefs::Save());

    const std::string big(64 * 1024, 'x');
    for (int i = 0; i < 20; ++i) Prefs::SetString("blob" + std::to_string(i), big);
    Prefs::SetInt("before", 2);

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* const oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    tight.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool saved = Prefs::Save();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not save"), std::string::npos) << errors[0];
    EXPECT_EQ(Prefs::GetInt("before"), 2);
    EXPECT_EQ(Prefs::GetString("blob7"), big);

    EXPECT_TRUE(Prefs::Save());
    reopen();
    EXPECT_EQ(Prefs::GetInt("before"), 2);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Prefs::GetString("blob" + std::to_string(i)).size(), big.size());
}

// A folder made read-only after the file was written. Root ignores permission bits, so as root
// the check runs in a child that has dropped to an unprivileged user.
TEST_F(PrefsTest, AReadOnlyFolderReadsTheFileAndSavesOnceWritableAgain) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("money", 40);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    uid_t uid = geteuid();
    gid_t gid = getegid();
    if (uid == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) GTEST_SKIP() << "running as root and there is no 'nobody' user to make a folder read-only for";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        ASSERT_EQ(chown(dir.c_str(), uid, gid), 0);
        for (auto& e : fs::directory_iterator(dir)) ASSERT_EQ(chown(e.path().c_str(), uid, gid), 0);
    }
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(gid) != 0 || setuid(uid) != 0)) _exit(10);
        int errorLines = 0;
        engine::Debug::AddListener(
            [&](engine::LogLevel l, const std::string&) { errorLines += l == engine::LogLevel::Error; });
        if (Prefs::Open(dir)) _exit(11);              // it cannot write, so it says so
        if (Prefs::GetInt("money") != 40) _exit(12);  // but it read what was saved
        Prefs::SetInt("money", 41);
        if (Prefs::Save()) _exit(13);
        if (errorLines != 2) _exit(14);  // one at Open, one at the failed save
        if (Prefs::GetInt("money") != 41) _exit(15);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        if (!Prefs::Save()) _exit(16);
        Prefs::Close();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "failed at check " << WEXITSTATUS(status);

    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("money"), 41);
    EXPECT_TRUE(damagedCopies().empty());
}

TEST_F(PrefsTest, AStoreWrittenByEarlierBuildsLoadsUnchanged) {
    runSql(file(), std::string("PRAGMA journal_mode=WAL;") + kStoreOfToday);
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("money"), 1250);
    EXPECT_EQ(Prefs::GetInt("selectedLevelId"), -1);
    EXPECT_EQ(Prefs::GetFloat("musicVolume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("lastDailyReward"), "2026-12-23 09:17:34");
    EXPECT_EQ(Prefs::GetInt("rodsBought3"), 1);
    EXPECT_TRUE(Prefs::HasKey("name"));
    Prefs::SetInt("money", 1300);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_EQ(queryText(file(), "SELECT value FROM prefs WHERE key = 'money'"), "1300");
    EXPECT_EQ(queryText(file(), "SELECT count(*) FROM prefs"), "6");
    EXPECT_TRUE(damagedCopies().empty());
    EXPECT_TRUE(errors.empty()) << errors[0];
}

// A disk with no room when the game starts: nothing is wrong with the file, so it stays, its
// progress loads, and it is saved once there is room again.
TEST_F(PrefsTest, AFullDiskAtStartKeepsTheFileAndItsProgress) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("money", 900);
    Prefs::SetString("name", "Ann");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* const oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    full.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool opened = Prefs::Open(dir);
    const int money = Prefs::GetInt("money", -1);
    Prefs::SetInt("money", 950);
    const bool saved = Prefs::Save();
    const bool savedAgain = Prefs::Save();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(opened);
    EXPECT_EQ(money, 900);
    EXPECT_EQ(Prefs::GetString("name"), "Ann");
    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedAgain);
    EXPECT_TRUE(damagedCopies().empty());
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_LE(errors.size(), 2u) << "one line at the start, at most one for the saves that met the same full disk";

    EXPECT_TRUE(Prefs::Save());
    reopen();
    EXPECT_EQ(Prefs::GetInt("money"), 950);
    EXPECT_EQ(Prefs::GetString("name"), "Ann");
}

// Another program's database at the store's path is set aside untouched; an empty one is used.
TEST_F(PrefsTest, AnotherProgramsDatabaseIsSetAsideUntouched) {
    runSql(file(), "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('Blue Water');");
    ASSERT_TRUE(Prefs::Open(dir));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not this game's store"), std::string::npos) << errors[0];
    const auto copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(queryText(copies[0].string(), "SELECT title FROM songs"), "Blue Water");
    EXPECT_EQ(queryText(copies[0].string(), "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'"), "0");
    EXPECT_EQ(queryText(copies[0].string(), "PRAGMA journal_mode"), "delete");
    Prefs::SetInt("money", 3);
    ASSERT_TRUE(Prefs::Save());
    reopen();
    EXPECT_EQ(Prefs::GetInt("money"), 3);

    Prefs::Close();
    fs::remove(file());
    runSql(file(), "PRAGMA user_version = 1;");  // a database with nothing in it
    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(damagedCopies().size(), 1u);
    EXPECT_EQ(errors.size(), 1u);
}

// Rows the game cannot read as their kind read as the caller's default, are told in one line,
// and stay in the file unless the game stores a new value under the key.
TEST_F(PrefsTest, UnreadableRowsKeepTheDefaultAndStayInTheFile) {
    runSql(file(), std::string(kStoreOfToday) +
                       "INSERT INTO prefs VALUES('past32', 0, 2147483648), ('below32', 0, -2147483649),"
                       "('textAsInt', 0, 'abc'), ('blobAsText', 2, x'00ff'), ('textAsFloat', 1, 'x'),"
                       "('hugeFloat', 1, 1e300), ('oddKind', 7, 1), ('kindIsText', 'int', 1);"
                       "UPDATE prefs SET value = 'oops' WHERE key = 'money';");
    ASSERT_TRUE(Prefs::Open(dir));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("9 stored values cannot be read"), std::string::npos) << errors[0];

    for (const char* key : {"past32", "below32", "textAsInt", "oddKind", "kindIsText", "money"})
        EXPECT_EQ(Prefs::GetInt(key, 42), 42) << key;
    EXPECT_EQ(Prefs::GetString("blobAsText", "fb"), "fb");
    EXPECT_EQ(Prefs::GetFloat("textAsFloat", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetFloat("hugeFloat", 1.5f), 1.5f);
    // The profile's marker is still there, so the profile is not started afresh.
    EXPECT_TRUE(Prefs::HasKey("money"));
    EXPECT_EQ(Prefs::GetInt("selectedLevelId"), -1);

    // Writing back what a read gave leaves the row; a new value replaces it.
    Prefs::SetInt("past32", 42);
    Prefs::SetInt("money", 42);
    Prefs::SetInt("money", 60);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_EQ(queryText(file(), "SELECT value FROM prefs WHERE key = 'past32'"), "2147483648");
    EXPECT_EQ(queryText(file(), "SELECT value FROM prefs WHERE key = 'money'"), "60");
    EXPECT_EQ(queryText(file(), "SELECT value FROM prefs WHERE key = 'textAsInt'"), "abc");
    EXPECT_TRUE(damagedCopies().empty());
}

// SQLite would keep a NaN as NULL, which the table refuses: it is turned away at the write and
// every other change still reaches the file.
TEST_F(PrefsTest, ANonFiniteFloatIsRefusedAndLaterSavesGoThrough) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetFloat("volume", 0.25f);
    for (const float bad : {NAN, INFINITY, -INFINITY}) Prefs::SetFloat("volume", bad);
    Prefs::SetFloat("fresh", NAN);
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(Prefs::HasKey("fresh"));
    Prefs::SetInt("money", 5);
    EXPECT_TRUE(Prefs::Save());
    reopen();
    EXPECT_EQ(Prefs::GetInt("money"), 5);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
}

// Another process holding the file locked: the first save waits for it once, later ones give up
// at once (no stall in a frame) with no new line, and the first save after the lock goes writes
// everything.
TEST_F(PrefsTest, ALockedFileIsWaitedForOnceThenChangesWaitInMemory) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("money", 1);
    ASSERT_TRUE(Prefs::Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("money", 2);
    EXPECT_FALSE(Prefs::Save());
    Prefs::SetInt("money", 3);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Prefs::Save());
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::milliseconds(1000)) << "a save waited for the lock again";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("in use by another process"), std::string::npos) << errors[0];
    EXPECT_EQ(Prefs::GetInt("money"), 3);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(Prefs::Save());
    reopen();
    EXPECT_EQ(Prefs::GetInt("money"), 3);
}

// A file another program holds at the start: read past its lock without waiting, with one line,
// and saved once it lets go; one whose lock keeps readers out too is no missing store: nothing
// is written over it.
TEST_F(PrefsTest, AFileHeldByAnotherProgramAtTheStartIsReadAtOnceAndNeverSavedOverUnread) {
    const struct {
        const char* what;
        const char* lock;
        bool readable;
        const char* line;
    } cases[] = {
        {"a writer in a rollback journal", "BEGIN IMMEDIATE; UPDATE prefs SET value = 1 WHERE key = 'name';", true,
         "progress is read from it, and saves wait until it is free"},
        {"a lock that keeps readers out", "BEGIN EXCLUSIVE;", false, "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        fs::remove(file());
        runSql(file(), std::string("PRAGMA journal_mode=DELETE;") + kStoreOfToday);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, c.lock, nullptr, nullptr, nullptr), SQLITE_OK);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Prefs::Open(dir));
        EXPECT_EQ(Prefs::HasKey("money"), c.readable);
        EXPECT_EQ(Prefs::GetInt("money", -1), c.readable ? 1250 : -1);
        Prefs::SetInt("money", 1300);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_FALSE(Prefs::Save());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
            << "the lock was waited for";
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];

        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_EQ(Prefs::Save(), c.readable);
        Prefs::Close();
        EXPECT_EQ(queryText(file(), "SELECT value FROM prefs WHERE key = 'money'"), c.readable ? "1300" : "1250");
        EXPECT_EQ(queryText(file(), "SELECT value FROM prefs WHERE key = 'selectedLevelId'"), "-1");
    }
}

}  // namespace
