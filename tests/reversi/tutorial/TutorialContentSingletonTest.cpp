/*
 * Checks the table of tutorial pages: lookup by tutorial id and page, the form of the ids, and
 * reloading after the table is emptied.
 */
#include "reversi/tutorial/TutorialContentSingleton.h"

#include <gtest/gtest.h>

namespace reversi::tutorial {
namespace {

TEST(TutorialContents, PagesAreFoundByTheirTutorialAndPage) {
    TutorialContentSingleton* table = TutorialContentSingleton::GetInstance();
    ASSERT_EQ(table->GetContents().size(), 13u);
    const TutorialContent* third = table->GetTutorialContent(32, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->imagePath, "ui/SYS_UI/2015/tutorial_19.png");
    EXPECT_TRUE(third->title.empty());
    EXPECT_EQ(table->GetTutorialContent(32, 4), nullptr);
    EXPECT_EQ(table->GetTutorialContent(512, 1), nullptr);
    EXPECT_EQ(table->GetTutorialContent(256, 1)->imagePath, "ui/SYS_UI/2015/tutorial_vevurev_time.png");
    for (const TutorialContent& content : table->GetContents()) {
        // Clearing the lowest set bit must leave zero: 32 & 31 is 0, whereas 48 & 47 would be 32.
        EXPECT_EQ(content.contentId & (content.contentId - 1), 0u) << "one bit of the progress set";
        // Compares addresses, so two entries with the same id and page would fail, as the lookup
        // can return just one of them.
        EXPECT_EQ(table->GetTutorialContent(content.contentId, content.page), &content) << content.imagePath;
    }
    // Pointers obtained earlier, such as `third`, must not be used from here on.
    table->Clear();
    EXPECT_EQ(table->GetTutorialContent(32, 3), nullptr);
    EXPECT_TRUE(table->LoadTutorialContent());
    EXPECT_NE(table->GetTutorialContent(32, 3), nullptr);
}

} // namespace
} // namespace reversi::tutorial
