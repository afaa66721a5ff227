/*
 * Checks the desktop packaging twice: as files generated in the build folder, and as an installed
 * program. The first test searches the generated text and then runs external validators. The
 * fixture performs a real CMake install into a temporary prefix for each of its tests, which then
 * inspect the files or run the program from there. Commands go through the shell and are judged by
 * exit code, and the paths, id and version come from TL_ macros, so a finished build has to exist
 * first.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "NeedsSetup.h"

namespace {

namespace fs = std::filesystem;

const std::string kId = TL_APP_ID;

// A file that cannot be opened reads as an empty string, so a search in it fails and no error is
// raised.
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// std::system returns a wait status, not the exit code: on Linux an exit with 2 comes back as 512
// and is unpacked to 2 here. A shell ended by a signal gives -1, which no test expects.
int Shell(const std::string& cmd) {
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The desktop entry and the AppStream component are named by the program's identifier and pass
// the validators software centres use.
TEST(Packaging, TheDesktopEntryAndMetainfoCarryTheProgramsIdAndValidate) {
    const fs::path dir = fs::path(TL_BUILD_DIR) / "packaging";
    const fs::path desktop = dir / (kId + ".desktop"), metainfo = dir / (kId + ".metainfo.xml");
    ASSERT_TRUE(fs::exists(desktop)) << desktop;
    ASSERT_TRUE(fs::exists(metainfo)) << metainfo;
    const std::string meta = Read(metainfo), entry = Read(desktop);
    EXPECT_NE(meta.find("<id>" + kId + "</id>"), std::string::npos) << meta;
    EXPECT_NE(meta.find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(meta.find("<binary>tightlines</binary>"), std::string::npos);
    // The newlines on both sides make this match a whole line, so a longer value or a key such as
    // TryExec does not count.
    EXPECT_NE(entry.find("\nIcon=" + kId + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=tightlines\n"), std::string::npos) << entry;
    // The window's class is the desktop id, so a dock ties the running window to this entry.
    EXPECT_NE(entry.find("\nStartupWMClass=" + kId + "\n"), std::string::npos) << entry;
    // What a store shows: the licence, the controls, the adverts and the wheel, a described release.
    for (const char* part :
         {"<project_license>MIT</project_license>", "<control>gamepad</control>", "<control>touch</control>",
          "money-advertising", "money-gambling", "<developer id=", "<release version=\"" TL_VERSION "\""})
        EXPECT_NE(meta.find(part), std::string::npos) << part;
    // The search starts at the release tag, so the program's own description further up cannot
    // satisfy it. With no release tag the inner find gives npos, and the outer one then finds
    // nothing.
    EXPECT_NE(meta.find("<description>", meta.find("<release ")), std::string::npos) << meta;

    // The text checks come first because they need no tools; everything below depends on the
    // validators.
    TL_NEEDS_SETUP(Have("appstreamcli"), "appstreamcli (appstream) is not installed");
    TL_NEEDS_SETUP(Have("desktop-file-validate"), "desktop-file-validate (desktop-file-utils) is not installed");
    EXPECT_EQ(Shell("appstreamcli validate --pedantic --no-net '" + metainfo.string() + "' >/dev/null"), 0)
        << "appstreamcli validate --pedantic --no-net " << metainfo;
    EXPECT_EQ(Shell("desktop-file-validate '" + desktop.string() + "'"), 0) << desktop;
}

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // share the name, hence the removal first.
        prefix = fs::path(::testing::TempDir()) / ("tl-install-" + std::to_string(::getpid()));
        fs::remove_all(prefix);
        // The log lies beside the prefix, because the shell opens it before the install has
        // created that folder. A failure here is fatal, so the test body does not run.
        ASSERT_EQ(Shell("'" TL_CMAKE "' --install '" TL_BUILD_DIR "' --prefix '" + prefix.string() + "' >'" +
                        prefix.string() + ".log' 2>&1"),
                  0)
            << Read(prefix.string() + ".log");
    }
    void TearDown() override {
        fs::remove_all(prefix);
        fs::remove(prefix.string() + ".log");
    }
    // The installed program, its own data folder given, nothing in the environment pointing at the
    // sources.
    int Play(const std::string& env, const std::string& log) const {
        const fs::path save = prefix / "save";
        fs::create_directories(save);
        // env handles -u before the assignments, so a TIGHTLINES_DATA_DIR passed in `env` still
        // reaches the program while an inherited one does not.
        return Shell("env -u TIGHTLINES_DATA_DIR " + env + " '" + (prefix / "bin/tightlines").string() +
                     "' --headless --autoplay --mode free --attempts 3 --seed 3 --data-dir '" + save.string() + "' >'" +
                     log + "' 2>&1");
    }
    fs::path prefix;
};

TEST_F(InstallTest, PutsTheProgramDataFontDesktopFilesAndADrawnIconUnderThePrefix) {
    const fs::path share = prefix / "share";
    for (const fs::path& p :
         {prefix / "bin/tightlines", share / "tightlines/data/locations.json", share / "tightlines/data/settings.json",
          share / "tightlines/fonts/DejaVuSans-Bold.ttf", share / "tightlines/fonts/LICENSE",
          share / "doc/TightLines/LICENSE", share / "applications" / (kId + ".desktop"),
          share / "metainfo" / (kId + ".metainfo.xml")})
        EXPECT_TRUE(fs::exists(p)) << p;
    // Two files called LICENSE are installed; this makes sure the font's folder holds the font's
    // own.
    EXPECT_NE(Read(share / "tightlines/fonts/LICENSE").find("Bitstream"), std::string::npos);

    // The icon at each size a store asks for: square, see-through at its rounded corners, solid in
    // the middle.
    for (const int size : {64, 128, 256, 512}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = share / "icons/hicolor" / dim / "apps" / (kId + ".png");
        int w = 0, h = 0;
        // Asking for 4 channels gives RGBA whatever the file holds; an icon without transparency
        // would read 255 at its corners and fail below.
        std::unique_ptr<unsigned char, void (*)(void*)> px(stbi_load(icon.c_str(), &w, &h, nullptr, 4),
                                                           stbi_image_free);
        ASSERT_NE(px, nullptr) << icon;
        ASSERT_EQ(w, size);
        ASSERT_EQ(h, size);
        // Rows follow each other at four bytes a pixel, alpha last: at size 64, pixel (1, 1) has
        // its alpha at (64 + 1) * 4 + 3 = 263.
        const auto alpha = [&](int x, int y) { return px.get()[(static_cast<std::size_t>(y) * w + x) * 4 + 3]; };
        EXPECT_EQ(alpha(1, 1), 0) << dim;
        EXPECT_EQ(alpha(size - 2, size - 2), 0) << dim;
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << dim;
        // Close to the top edge, at row 3 of 64 or 25 of 512: the shape has to fill the square,
        // not float small in its middle.
        EXPECT_EQ(alpha(size / 2, size / 20), 255) << dim;
    }
}

TEST_F(InstallTest, TheInstalledProgramPlaysFromItsOwnDataAndTheVariableStillOverrides) {
    const std::string log = prefix.string() + "-play.log";
    EXPECT_EQ(Play("", log), 0) << Read(log);
    EXPECT_NE(Read(log).find("attempt"), std::string::npos) << Read(log);

    // It reads the installed copy: spoiling that copy stops it, naming the file.
    const fs::path installed = prefix / "share/tightlines/data/locations.json";
    // The temporary stream empties the file, writes the lone brace and closes at the end of the
    // statement, so the next run finds broken JSON on disk.
    std::ofstream(installed) << "{";
    EXPECT_EQ(Play("", log), 2);
    EXPECT_NE(Read(log).find(fs::weakly_canonical(installed).string()), std::string::npos) << Read(log);
    // TIGHTLINES_DATA_DIR still comes first.
    EXPECT_EQ(Play("TIGHTLINES_DATA_DIR='" TL_SOURCE_DIR "/data'", log), 0) << Read(log);
    // TearDown removes only the install log, so this one is deleted here.
    fs::remove(log);
}

}  // namespace
