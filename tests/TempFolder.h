// A fresh folder of a test's own under the test framework's temporary directory (TEST_TMPDIR or
// TMPDIR when set), so runs side by side never share one.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace testsetup {

// Makes "<temp dir><stem>-XXXXXX" with the X's filled in; empty when it could not be made.
inline std::string TempFolder(const std::string& stem) {
    std::string path = ::testing::TempDir() + stem + "-XXXXXX";
    return mkdtemp(path.data()) ? path : std::string();
}

}  // namespace testsetup
