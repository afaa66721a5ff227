// A landed fish is on disk the moment it is landed: a game killed (SIGKILL) right after the catch
// starts again with the fish in the journal and its experience in the profile.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "FishingSceneFixture.h"
#include "TempFolder.h"

namespace {

using namespace fishing_test;

class LandingSurvivesAKill : public FishingScene {};

TEST_F(LandingSurvivesAKill, TheJournalAndTheProfileAreOnDiskRightAfterTheCatch) {
    const std::string dir = testsetup::TempFolder("tl-landing-kill");
    ASSERT_FALSE(dir.empty());
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The game: a new profile on disk, one fish landed (the scripted draws make it a rare
        // ruffe), then killed before anything else can save.
        if (!Prefs::Open(dir)) _exit(3);
        Build();
        gc->EndCasting(true);
        rig->AddPosibleFish(0);
        if (FramesUntil([this] { return gc->isFishPeck; }) >= 3600) _exit(4);
        gc->StopFishing(true);
        if (gc->lastLanding().fishId != 0) _exit(5);
        raise(SIGKILL);
        _exit(6);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game did not get to the catch (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

    // The next start.
    ASSERT_TRUE(Prefs::Open(dir));
    PlayerData* p = GameObject::Create("Profile")->AddComponent<PlayerData>();
    const FishJournal::Entry& ruffe = p->journal.entries[0];
    EXPECT_EQ(ruffe.count, 1);
    EXPECT_GT(ruffe.heaviest, 1.f);
    EXPECT_TRUE(ruffe.rareLanded);
    EXPECT_EQ(ruffe.heaviestLocation, 0);
    ASSERT_EQ(p->journal.trophies.size(), 1u);
    EXPECT_FLOAT_EQ(p->journal.trophies[0].weight, ruffe.heaviest);
    EXPECT_EQ(p->GetExp(), p->expForRareFish) << "the catch's experience was saved with it";
    EXPECT_EQ(p->locationInfos[0].countOfGreatFishs, 1);
    Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
