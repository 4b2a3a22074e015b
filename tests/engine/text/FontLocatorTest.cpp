/*
 * Checks which font file a name leads to, both for names as layouts write them and for a file
 * found on the search path. The expected files are those of the M PLUS fonts, which must be
 * installed where the tests run. Search paths and font lookups outlive a test, so teardown resets
 * both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/FileUtils.h"
#include "engine/text/FontLocator.h"

namespace engine {
namespace {

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole string is returned.
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

class FontLocatorTest : public ::testing::Test {
protected:
    void TearDown() override {
        FileUtils::reset();
        releaseFontLookups();
    }
};

TEST_F(FontLocatorTest, FamiliesAndStylesAsLayoutsNameThem) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"", "Mplus1-Regular.otf"},
        {"M+ 1p", "Mplus1-Regular.otf"},
        {"M PLUS 1 ExtraBold", "Mplus1-ExtraBold.otf"},
        {"M PLUS 1 Bold", "Mplus1-Bold.otf"},
        {"M PLUS 2 Medium", "Mplus2-Medium.otf"},
        {"M PLUS 1:bold", "Mplus1-Bold.otf"},
        // A family the system lacks keeps its style on the Japanese family.
        {"Helvetica Neue:bold", "Mplus1-Bold.otf"},
    };
    for (const Case& c : cases) EXPECT_EQ(fileName(locateFont(c.name)), c.file) << c.name;
}

TEST_F(FontLocatorTest, AFontFileOnTheSearchPathIsUsedAsItStands) {
    FileUtils::getInstance().setSearchPaths({"/usr/share/fonts/opentype/mplus/"});
    EXPECT_EQ(locateFont("Mplus2-Thin.otf"), "/usr/share/fonts/opentype/mplus/Mplus2-Thin.otf");
}

} // namespace
} // namespace engine
