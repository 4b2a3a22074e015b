// The texts of the network error dialogs.
#include "lib/NetworkError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first, because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(NetworkErrorTest, TheCommunicationTextEndsWithTheTypeAndTheTransferCode) {
    struct Case {
        int type;
        int transferCode;
        const char* line;
    };
    // The transfer code keeps its sign after the separator, hence "1 - -1".
    for (const Case& c : {Case{2, 7, "コード：2 - 7"}, Case{4, 0, "コード：4 - 0"}, Case{1, -1, "コード：1 - -1"}}) {
        const std::string text = lib::NetworkError::communicationText(c.type, c.transferCode);
        // A backward search from position 0 can match only there, so this tests the beginning.
        EXPECT_EQ(text.rfind("サーバーとの通信に失敗しました。", 0), 0u);
        EXPECT_TRUE(endsWith(text, std::string("\n\n") + c.line)) << text;
    }
}

TEST(NetworkErrorTest, TheServerErrorTextIsTheCodeLineAndTheServersText) {
    // This text has an ASCII colon, the communication text a full-width one.
    EXPECT_EQ(lib::NetworkError::serverErrorText(1001, "所持数が上限です"), "コード:1001\n所持数が上限です");
    EXPECT_EQ(lib::NetworkError::serverErrorText(0, ""), "コード:0\n");
    EXPECT_EQ(lib::NetworkError::exceptionText(987654), "") << "no record: no text";
}

} // namespace
