// Two players of one server become partners by touches: one finds the other by the player id and asks,
// the other accepts the application in the mailbox, both partner lists show it, and one dissolves it.
// Each page is drawn at both design heights along the way.
#include "SocialStage.h"
#include "engine/text/Label.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/mailbox/Mailbox.h"
#include "reversi/scene/frame/contents/mailbox/parts/MailKinds.h"
#include "reversi/scene/frame/contents/partner/Invite.h"
#include "reversi/scene/frame/contents/partner/List.h"
#include "reversi/scene/frame/contents/partner/Search.h"

namespace reversi::scene::frame::contents::partners {
namespace {

using fixtures::all;

class SocialJourneyTest : public fixtures::SocialStage {
protected:
    // Types the id into the search field, as the keypad does, after a tap on the field.
    void typeId(Search* search, const std::string& id) {
        engine::EditBox* box = search->getInput();
        ASSERT_NE(box, nullptr);
        tapAt(box->getParent()->convertToWorldSpace(box->getPosition()));
        box->setText("");
        box->insertText(id);
        box->closeKeyboard();
        steps(2);
    }
    // Taps a mail row's button: its hit box lies above the button's centre line.
    void tapMailButton(parts::BaseMail* cell, engine::Sprite* button) {
        ASSERT_NE(button, nullptr);
        tapAt(cell->convertToWorldSpace(button->getPosition() + engine::Vec2{0, button->getContentSize().height / 3}));
        steps(DIALOG_FRAMES);
    }
    std::vector<parts::PartnerApplyMail*> applications(Mailbox* box) { return all<parts::PartnerApplyMail>(box); }
};

TEST_P(SocialJourneyTest, SearchRequestAcceptByMailBothListsThenDissolve) {
    // The searcher asks.
    Search* search = openFromMenu<Search>("menu_panel_search");
    ASSERT_NE(search, nullptr);
    shoot("search");
    typeId(search, other.uniqueText());
    shoot("search-typed");
    ASSERT_TRUE(tapText("Search"));
    ASSERT_TRUE(showsPart("このユーザーにフレンド申請しますか？")) << testing_support::describeTree(stage());
    shoot("search-confirm");
    ASSERT_TRUE(tapText("はい"));
    ASSERT_TRUE(shows("フレンド申請が完了しました。")) << testing_support::describeTree(stage());
    ASSERT_TRUE(tapText("OK"));
    ASSERT_TRUE(tapNamed(search, "button_back"));
    EXPECT_TRUE(partnerMenuShows());

    // The other player finds the application among the welcome mail and accepts it.
    become(other);
    Mailbox* box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr) << testing_support::describeTree(stage());
    shoot("mailbox");
    std::vector<parts::PartnerApplyMail*> found = applications(box);
    ASSERT_EQ(found.size(), 1u) << testing_support::describeTree(box);
    tapMailButton(found[0], found[0]->getOkButton());
    ASSERT_TRUE(showsPart("フレンド申請を承認しますか？")) << testing_support::describeTree(stage());
    shoot("mailbox-accept");
    ASSERT_TRUE(tapText("はい"));
    EXPECT_TRUE(applications(box).empty());
    ASSERT_TRUE(tapNamed(box, "button_back"));

    List* list = openFromMenu<List>("menu_panel_list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getPartners().size(), 1u);
    EXPECT_EQ(list->getPartners()[0].getUniqueId(), me.uniqueId);
    ASSERT_TRUE(tapNamed(list, "button_back_base"));

    // The searcher's list shows the other; a touch on the remove button dissolves it after asking.
    become(me);
    list = openFromMenu<List>("menu_panel_list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getPartners().size(), 1u);
    EXPECT_EQ(list->getPartners()[0].getUniqueId(), other.uniqueId);
    shoot("list");
    std::vector<parts::Partner*> rows = all<parts::Partner>(list);
    ASSERT_EQ(rows.size(), 1u);
    // A touch on the partner's unit shows it whole; a touch beside it closes it again.
    engine::Node* unit = rows[0]->getChildren().empty() ? nullptr : rows[0]->getChildren().front().get();
    ASSERT_NE(unit, nullptr);
    tapAt(centreOf(unit));
    steps(90);
    ASSERT_EQ(all<lottery::modal::NewArrivalUnit>(list).size(), 1u) << testing_support::describeTree(list);
    shoot("list-unit");
    tapAt({40, 400});
    steps(90);
    EXPECT_TRUE(all<lottery::modal::NewArrivalUnit>(list).empty());
    engine::Node* remove = testing_support::findByText(rows[0], "削除");
    ASSERT_NE(remove, nullptr);
    tapAt(centreOf(remove->getParent()));
    steps(DIALOG_FRAMES);
    ASSERT_TRUE(showsPart("フレンドを削除しますか？")) << testing_support::describeTree(stage());
    shoot("list-dissolve");
    ASSERT_TRUE(tapText("はい"));
    EXPECT_TRUE(list->getPartners().empty());
    EXPECT_TRUE(all<parts::Partner>(list).empty());
    ASSERT_TRUE(tapNamed(list, "button_back_base"));

    become(other);
    list = openFromMenu<List>("menu_panel_list");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getPartners().empty());
}

TEST_P(SocialJourneyTest, AnIdThatNoPlayerHasOrNotNineDigitsFindsNobody) {
    Search* search = openFromMenu<Search>("menu_panel_search");
    ASSERT_NE(search, nullptr);
    const int before = calls();
    typeId(search, "12345678");
    ASSERT_TRUE(tapText("Search"));
    EXPECT_TRUE(shows("IDの入力形式が不正です。\r\n※数字９桁"));
    EXPECT_EQ(calls(), before);
    ASSERT_TRUE(tapText("OK"));
    typeId(search, "999999999");
    ASSERT_TRUE(tapText("Search"));
    EXPECT_TRUE(shows("該当するプレイヤーが見つかりませんでした。")) << testing_support::describeTree(stage());
    EXPECT_EQ(search->getInput()->getText(), "999999999");
    ASSERT_TRUE(tapText("OK"));
    // One's own id is nobody to befriend either.
    typeId(search, me.uniqueText());
    ASSERT_TRUE(tapText("Search"));
    EXPECT_TRUE(shows("該当するプレイヤーが見つかりませんでした。"));
    ASSERT_TRUE(tapText("OK"));
    // An answer that cannot be trusted is told, not passed over.
    typeId(search, other.uniqueText());
    server_.control().corruptNextAnswer();
    ASSERT_TRUE(tapText("Search"));
    EXPECT_TRUE(shows("通信エラー")) << testing_support::describeTree(stage());
    EXPECT_FALSE(showsPart("このユーザーにフレンド申請しますか？"));
}

// A request the server refuses for a reason of its own (the two are partners already) is told, not
// reported as sent.
TEST_P(SocialJourneyTest, ARequestTheServerRefusesIsTold) {
    befriend();
    Search* search = openFromMenu<Search>("menu_panel_search");
    ASSERT_NE(search, nullptr);
    typeId(search, other.uniqueText());
    ASSERT_TRUE(tapText("Search"));
    ASSERT_TRUE(tapText("はい"));
    EXPECT_FALSE(shows("フレンド申請が完了しました。"));
    EXPECT_TRUE(showsPart("10088")) << "the server's code" << testing_support::describeTree(stage());
    shoot("search-refused");
}

TEST_P(SocialJourneyTest, TheInvitationShowsTheIdAndTheRewards) {
    Invite* invite = openFromMenu<Invite>("menu_panel_invite");
    ASSERT_NE(invite, nullptr);
    EXPECT_TRUE(shows(me.uniqueText()));
    EXPECT_TRUE(shows("招待成功人数 0/6")) << testing_support::describeTree(invite);
    shoot("invite");
    ASSERT_TRUE(tapText("Copy"));
    shoot("invite-copied");
    // The sample texts hold the id in their one place for it.
    ASSERT_TRUE(tapText("LINE"));
    ASSERT_TRUE(tapText("Mail"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("line.me"), std::string::npos);
    EXPECT_NE(opened[0].find(me.uniqueText()), std::string::npos) << opened[0];
    EXPECT_EQ(opened[0].find("%25s"), std::string::npos) << opened[0];
    EXPECT_NE(opened[1].find(me.uniqueText()), std::string::npos) << opened[1];
    ASSERT_TRUE(tapNamed(invite, "button_back"));
    EXPECT_TRUE(partnerMenuShows());
}

INSTANTIATE_TEST_SUITE_P(Heights, SocialJourneyTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::partners
