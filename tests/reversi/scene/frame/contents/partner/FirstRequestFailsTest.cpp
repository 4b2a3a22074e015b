// Every partner page and the mailbox when its first request fails: a lost answer is retried and fills the
// page; a refused one (status 500) leaves the page standing, and its way back still leads to the menu.
#include "SocialStage.h"
#include "reversi/scene/frame/contents/mailbox/Mailbox.h"
#include "reversi/scene/frame/contents/mailbox/parts/BaseMail.h"
#include "reversi/scene/frame/contents/partner/Invite.h"
#include "reversi/scene/frame/contents/partner/List.h"
#include "reversi/scene/frame/contents/partner/Search.h"
#include "reversi/scene/frame/contents/partner/parts/Partner.h"
#include "server/store/Database.h"
#include "server/store/PartnerStore.h"
#include "server/store/PlayerStore.h"

namespace reversi::scene::frame::contents::partners {
namespace {

using fixtures::all;

// Takes each page through two rounds: its answer is lost and fetched by a retry, then the call is
// refused and the page is left. The failure must be armed before the request goes out, which is
// before opening for the pages that load at once, but before the send button for the search. The
// first three tests leave the page after the retry, so that the second round opens it from the
// menu again.
class FirstRequestFailsTest : public fixtures::SocialStage {
protected:
    static constexpr const char* RETRY = "リトライ";

    // Affects one answer only, so the retry succeeds without the test resetting anything.
    void dropFirst() { server_.control().dropNextAnswer(); }
    void failFirst() { server_.control().failNextCall(); }
    // Answers the communication-error dialog and leaves the page by its back button.
    void leave(engine::Node* page, const char* back) {
        ASSERT_TRUE(tapText("OK"));
        ASSERT_TRUE(tapNamed(page, back));
        EXPECT_TRUE(partnerMenuShows());
    }
};

TEST_P(FirstRequestFailsTest, ThePartnerListIsRetriedOrLeft) {
    // With one partner made beforehand, an empty list can only mean the lost answer, and a size of
    // 1 shows that the retry brought it.
    befriend();
    dropFirst();
    List* list = openFromMenu<List>("menu_panel_list");
    ASSERT_NE(list, nullptr) << testing_support::describeTree(stage());
    EXPECT_TRUE(list->getPartners().empty());
    shoot("list-retry");
    ASSERT_TRUE(tapText(RETRY));
    EXPECT_EQ(list->getPartners().size(), 1u);
    // The data and the cells built from it are checked separately, as the list could be filled
    // without being drawn.
    EXPECT_EQ(all<parts::Partner>(list).size(), 1u);
    ASSERT_TRUE(tapNamed(list, "button_back_base"));

    failFirst();
    list = openFromMenu<List>("menu_panel_list");
    ASSERT_NE(list, nullptr);
    leave(list, "button_back_base");
}

TEST_P(FirstRequestFailsTest, TheMailboxIsRetriedOrLeft) {
    dropFirst();
    Mailbox* box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr) << testing_support::describeTree(stage());
    EXPECT_TRUE(box->getMail().empty());
    ASSERT_TRUE(tapText(RETRY));
    // No mail is added beforehand; the player's box already holds some, so the test asks only that
    // it is not empty.
    EXPECT_FALSE(box->getMail().empty());
    EXPECT_FALSE(all<parts::BaseMail>(box).empty());
    ASSERT_TRUE(tapNamed(box, "button_back"));

    failFirst();
    box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr);
    leave(box, "button_back");
}

TEST_P(FirstRequestFailsTest, TheInvitationIsRetriedOrLeft) {
    dropFirst();
    Invite* invite = openFromMenu<Invite>("menu_panel_invite");
    ASSERT_NE(invite, nullptr) << testing_support::describeTree(stage());
    // The counter text serves as the sign of the answer: absent while it is lost, shown after the
    // retry.
    EXPECT_FALSE(shows("招待成功人数 0/6"));
    ASSERT_TRUE(tapText(RETRY));
    EXPECT_TRUE(shows("招待成功人数 0/6"));
    ASSERT_TRUE(tapNamed(invite, "button_back"));

    failFirst();
    invite = openFromMenu<Invite>("menu_panel_invite");
    ASSERT_NE(invite, nullptr);
    leave(invite, "button_back");
}

TEST_P(FirstRequestFailsTest, TheSearchIsRetriedOrLeft) {
    Search* search = openFromMenu<Search>("menu_panel_search");
    ASSERT_NE(search, nullptr);
    // Typed once only; the refused search further down sends the same text again.
    search->getInput()->insertText(other.uniqueText());
    dropFirst();
    ASSERT_TRUE(tapNamed(search, "button_send"));
    ASSERT_TRUE(tapText(RETRY));
    EXPECT_TRUE(showsPart("このユーザーにフレンド申請しますか？")) << testing_support::describeTree(stage());
    ASSERT_TRUE(tapText("いいえ"));

    failFirst();
    ASSERT_TRUE(tapNamed(search, "button_send"));
    leave(search, "button_back");
}

INSTANTIATE_TEST_SUITE_P(Heights, FirstRequestFailsTest, ::testing::Values(960.0f));

} // namespace
} // namespace reversi::scene::frame::contents::partners
