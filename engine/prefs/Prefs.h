// engine::Prefs: the persistent key-value store. Int, float and text entries; a key has one
// kind; a read of another kind, or of an absent key, returns the caller's fallback. A stored row
// that cannot be read as its kind (an int past 32 bits, a text under an int, a kind this build
// does not know) is told once at Open, reads as the fallback, still counts for HasKey, and stays
// in the file as it is unless a new value (not the fallback a read gave) is set. Writes go to
// memory; Save() writes every change since the last save in one SQLite transaction, so a crash
// leaves the last saved state whole. The file is `prefs.sqlite3` in the data folder.
// For crash tests, TL_PREFS_KILL_AT_COMMIT=N in the environment kills the process (SIGKILL) at the
// Nth commit after Open, after the transaction's writes and before they are committed.
#pragma once

#include <string>

namespace engine {

class Prefs {
public:
    // Opens (or creates) DIR/prefs.sqlite3 and loads it. A file SQLite reports as damaged or not
    // a database, or another program's database, is renamed to prefs.sqlite3.damaged-<UTC time>,
    // one line says so, and a fresh store starts. A file that cannot be written (a read-only
    // folder, a full disk, an I/O error) stays where it is and is read, and changes wait in
    // memory; one it cannot even read is never saved over in this run. A file another program
    // holds is not waited for: it is read past the lock (one line says saves wait, and each
    // Save() tries again at once); one whose lock keeps even readers out is not taken for a
    // missing store, but never saved over in this run. Returns false when the store cannot write
    // its file (one line says why); every Save() then tries again.
    static bool Open(const std::string& dir);
    // Saves what is unsaved, then closes the file; the store is empty and in memory afterwards.
    static void Close();
    // A store that never touches the disk (tests, and before Open).
    static void UseMemoryOnly();
    static const std::string& path();

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    // A NaN or infinity is refused with one line; the key keeps its earlier value.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every change since the last successful save in one transaction. On failure (a
    // read-only folder, a full disk) logs one line, keeps every value in memory and returns
    // false; a later Save() that can write, writes them all. A cause already told is not told
    // again until a save goes through. A file locked by another process is waited for (2 s) at
    // the first save that meets the lock only; later saves give up at once until one succeeds.
    static bool Save();
    // Changes not yet saved.
    static int pendingChanges();

    // Changes that must reach the disk together or not at all: money with what it buys or
    // records. While a batch is open, Save() only notes that a save is wanted and returns true,
    // so a write made inside (by any caller, however it saves) joins the batch; the outermost
    // batch's Commit writes every unsaved change in one transaction. A batch begun inside another
    // joins the outer one. Main thread only; a batch lives on the stack of one call.
    class Batch {
    public:
        Batch();
        // Commits when Commit was not called.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends this batch; the outermost one saves and returns what Save() returned.
        bool Commit();

    private:
        bool open_ = true;
    };
};

}  // namespace engine
