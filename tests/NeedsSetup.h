// What scripts/setup installs (the virtual display, the game's font) is there on CI and on every
// set-up machine, so a test that needs it fails when it is missing: a skip would hide a broken
// install. Where it cannot be had, TL_SKIP_MISSING_SETUP=1 turns the failure into a skip.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testsetup {

inline bool SkipMissing() {
    const char* v = std::getenv("TL_SKIP_MISSING_SETUP");
    return v && std::string(v) == "1";
}

}  // namespace testsetup

// Ends the test when `present` is false: a skip when TL_SKIP_MISSING_SETUP=1, else a failure.
#define TL_NEEDS_SETUP(present, what)                                                                  \
    do {                                                                                               \
        if (!(present)) {                                                                              \
            if (testsetup::SkipMissing()) GTEST_SKIP() << what;                                        \
            FAIL() << what << " (scripts/setup installs it; TL_SKIP_MISSING_SETUP=1 skips this test)"; \
        }                                                                                              \
    } while (false)
