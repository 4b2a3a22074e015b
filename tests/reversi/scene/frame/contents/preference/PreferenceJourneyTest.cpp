// The preference pages against the real local server, by touches: a rename shows in the header; a
// device-change code arrives by mail and a second is refused with the date its block ends; the help
// returns to the chapter list's offset; with the first help list failing, the page can still be left.
#include "reversi/scene/frame/contents/preference/Preference.h"

#include <ctime>

#include "../SettingsStage.h"
#include "GameConstants.h"
#include "device/webview/DesktopWebView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/preference/Credit.h"
#include "reversi/scene/frame/contents/preference/Pages.h"
#include "reversi/scene/frame/contents/preference/Help.h"
#include "reversi/scene/frame/contents/preference/Top.h"
#include "lib/orm/VTerminalChangeInfo.h"
#include "server/store/PartnerStore.h"

namespace reversi::scene::frame::contents::preference {
namespace {

// Each test runs once per design height. A test puts a `Preference` on the stage, walks through it
// by touches, and asks `current<T>()` which sub-page is open. What the player would see is checked
// by the shown texts; what the server did is checked through `mail()`.
class PreferenceJourney : public fixtures::SettingsStage {
protected:
    // `prepare()` comes before `show()` and gets no data here, which leads to the `Top` menu. A
    // test that wants another first page prepares its own, as the credits test does.
    void open() {
        page = Preference::create();
        page->prepare();
        show(page.get());
    }
    // Null has two meanings: no page was made, or the open sub-page is of another type. A non-null
    // answer therefore proves which sub-page is open. The pointer is borrowed, so ask again after
    // moving to another sub-page instead of keeping it.
    template <class T>
    T* current() const {
        return page ? dynamic_cast<T*>(page->getCurrentPage()) : nullptr;
    }
    void shoot(const std::string& what) {
        look::shoot(driver->application(), "test-artifacts/preference", "preference", what, GetParam());
    }
    // The device-change mail in the player's box.
    std::vector<server::store::Mail> mail() const {
        // This reads the server's own store, not the game's copy, so the count tells how many
        // codes were really issued. The title must match exactly, which leaves out whatever other
        // mail the player has.
        std::vector<server::store::Mail> found;
        for (const server::store::Mail& one : server::store::listMail(*database(), playerId))
            if (one.title == "機種変更ID") found.push_back(one);
        return found;
    }
    // A missing label gives an empty string, so a comparison with a real name fails as an ordinary
    // expectation instead of crashing on null.
    std::string headerName() const {
        auto* label =
            findWidget<engine::ui::Text>(UpperMenu::getInstance()->getRootWidgetOfHeader(), "label_nick_name");
        return label ? label->getStringValue() : "";
    }
    void TearDown() override {
        // The fixture object outlives `TearDown()`, so its reference is dropped by hand; otherwise
        // the page would be released after the stage it was shown on has been taken down.
        page = nullptr;
        SettingsStage::TearDown();
    }

    engine::RefPtr<Preference> page;
};

TEST_P(PreferenceJourney, ARenameShowsInTheHeader) {
    open();
    ASSERT_NE(current<Top>(), nullptr);
    shoot("menu");
    ASSERT_TRUE(tapText("名前変更"));
    ASSERT_TRUE(driver->waitForNode("edit_name"));
    driver->advance(0.5);
    // A name the server refuses is explained, and the input comes back.
    ASSERT_TRUE(driver->tap("edit_name"));
    ASSERT_TRUE(driver->type("GM"));
    ASSERT_TRUE(driver->tap("ok"));
    settle();
    ASSERT_TRUE(driver->waitForText("入力エラー"));
    const std::string before = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getNickName();
    EXPECT_EQ(headerName(), before);
    driver->advance(0.5);
    ASSERT_TRUE(driver->tap("ok"));
    ASSERT_TRUE(driver->waitForNode("edit_name"));
    driver->advance(0.5);
    ASSERT_TRUE(driver->tap("edit_name"));
    // Up to twelve characters left in the input are deleted first. Without this "Rin" would be
    // appended to them, and the exact comparison below would fail.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(driver->backspace());
    ASSERT_TRUE(driver->type("Rin"));
    ASSERT_TRUE(driver->tap("ok"));
    settle();
    const std::string named = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getNickName();
    // Two separate steps are checked: the game's player record took the new name, and the header
    // was redrawn from it.
    EXPECT_EQ(named, "Rin");
    EXPECT_EQ(headerName(), named);
}

TEST_P(PreferenceJourney, ADeviceChangeCodeArrivesByMailAndASecondIsRefusedWithItsDate) {
    open();
    ASSERT_TRUE(tapText("機種変更"));
    settle();
    ASSERT_TRUE(shows("はい")) << testing_support::describeTree(driver->scene());
    shoot("change-ask");
    ASSERT_TRUE(tapText("はい"));
    settle();
    ASSERT_EQ(mail().size(), 1u);
    // The code itself differs from issue to issue, so just its label is looked for.
    EXPECT_NE(mail().front().description.find("機種変更ID: "), std::string::npos);
    ASSERT_TRUE(driver->waitUntil("the issue", [&] { return shows("機種変更IDを発行いたしました。"); }));
    shoot("change-issued");
    ASSERT_TRUE(driver->tap("ok"));
    driver->advance(0.5);

    ASSERT_TRUE(tapText("機種変更"));
    settle();
    // The expected date is taken from the record the game holds after the second request, so the
    // test follows the server's block period instead of assuming its length.
    const auto* info = dynamic_cast<const lib::orm::VTerminalChangeInfo*>(
        lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_terminal_change_info").front());
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->createOk());
    std::time_t until = static_cast<std::time_t>(info->getExpireDate());
    std::tm parts{};
    // The date is formatted in the machine's local time zone, with months, days, hours and minutes
    // padded to two digits, so nine o'clock reads 09. In UTF-8 a four-digit year gives 23 bytes
    // and the terminator, well within the buffer.
    localtime_r(&until, &parts);
    char date[64] = {};
    std::strftime(date, sizeof date, "%Y年%m月%d日 %H:%M", &parts);
    EXPECT_TRUE(driver->waitUntil("the refusal with its date",
                                  [&] { return shows(std::string(date) + "まで再発行はできません。\r\n現在発行"); }));
    EXPECT_FALSE(shows("はい")) << "no second code is offered";
    shoot("change-refused");
    // The count is still one: the refused request sent no further mail.
    EXPECT_EQ(mail().size(), 1u);
}

TEST_P(PreferenceJourney, TheHelpReturnsToTheChapterListsOffset) {
    open();
    ASSERT_TRUE(tapText("ヘルプ"));
    settle();
    Help* help = current<Help>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(shows("Getting started"));
    shoot("help");
    engine::ui::ListView* list = help->getList();
    // This resting position is used twice: to prove that the drag moved the list, and to prove
    // that a later visit does not inherit the old offset.
    const engine::Vec2 top = list->getInnerContainer()->getPosition();
    const engine::Vec2 centre =
        list->convertToWorldSpace({list->getContentSize().width / 2, list->getContentSize().height / 2});
    ASSERT_TRUE(driver->dragBetween(centre, centre + engine::Vec2{0, 260}));
    // The list needs time to come to rest. An offset read while it still glides would not equal
    // the one compared after the return.
    driver->advance(2);
    const engine::Vec2 offset = list->getInnerContainer()->getPosition();
    ASSERT_NE(offset, top) << "the chapters were scrolled";
    ASSERT_TRUE(tapText("Your account"));
    driver->advance(0.5);
    EXPECT_EQ(help->getLevel(), Help::LEVEL_TOPICS);
    ASSERT_TRUE(shows("Device change"));
    EXPECT_FALSE(shows("Getting started"));
    ASSERT_TRUE(tapText("Device change"));
    driver->advance(0.5);
    ASSERT_TRUE(shows("OK"));
    shoot("help-topic");
    ASSERT_TRUE(driver->tap("ok"));
    driver->advance(0.5);
    // Back goes up one level at a time: this one leads from the topics to the chapters inside the
    // same `Help`, the next one leaves it for the menu.
    ASSERT_TRUE(tapText("Back"));
    driver->advance(0.5);
    EXPECT_EQ(help->getLevel(), Help::LEVEL_CHAPTERS);
    EXPECT_EQ(list->getInnerContainer()->getPosition(), offset) << "back at the offset the chapter was opened from";
    ASSERT_TRUE(tapText("Back"));
    driver->advance(0.5);
    EXPECT_NE(current<Top>(), nullptr) << "back to the menu";

    ASSERT_TRUE(tapText("ヘルプ"));
    settle();
    // The page is asked for anew, because `help` and `list` belong to the visit that was left.
    ASSERT_NE(current<Help>(), nullptr);
    EXPECT_EQ(current<Help>()->getList()->getInnerContainer()->getPosition(), top) << "a new visit starts at the top";
}

TEST_P(PreferenceJourney, WithTheFirstHelpListFailingThePageIsRetriedOrLeft) {
    open();
    // The fault is armed before the tap, since it strikes the next answer; armed later, it would
    // miss the list's request.
    driver->localServer().control().dropNextAnswer();
    ASSERT_TRUE(tapText("ヘルプ"));
    ASSERT_TRUE(driver->waitForText("リトライ"));
    driver->advance(0.5);
    ASSERT_TRUE(driver->tap("ok"));
    settle();
    EXPECT_TRUE(shows("Getting started")) << "the resent list";
    ASSERT_TRUE(tapText("Back"));
    driver->advance(0.5);

    // This second fault makes the call itself fail instead of losing its answer.
    driver->localServer().control().failNextCall();
    ASSERT_TRUE(tapText("ヘルプ"));
    settle();
    driver->advance(0.5);
    // Whatever the failure's dialog offers, once it is closed the page can be left.
    if (testing_support::findByName(driver->scene(), "ok")) {
        ASSERT_TRUE(driver->tap("ok"));
    }
    settle();
    // The help stays the open page even though its list never came, so its Back button must work
    // without any chapters.
    ASSERT_NE(current<Help>(), nullptr);
    ASSERT_TRUE(tapText("Back"));
    driver->advance(0.5);
    EXPECT_NE(current<Top>(), nullptr);
}

TEST_P(PreferenceJourney, TheOtherEntriesOpenTheirDialogsPagesAndAddresses) {
    device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
    // The view is a shared instance, so the base set here would carry over into later tests;
    // `reset()` at the end removes it. The server's address is known once it runs, hence the
    // setting at run time.
    web.setAllowedBase(driver->localServer().address() + "/");
    open();
    ASSERT_TRUE(tapText("購入情報"));
    ASSERT_TRUE(driver->waitForText("有償ジュエル"));
    driver->advance(0.5);
    shoot("purchase");
    ASSERT_TRUE(driver->tap("ok"));
    driver->advance(0.5);

    ASSERT_TRUE(tapText("サウンド"));
    driver->advance(0.5);
    ASSERT_NE(testing_support::findByName(driver->scene(), "slider_bgm"), nullptr);
    shoot("sound");
    driver->pressBack();
    driver->advance(0.5);
    EXPECT_EQ(testing_support::findByName(driver->scene(), "slider_bgm"), nullptr);

    ASSERT_TRUE(tapText("動画の設定"));
    driver->advance(0.5);
    shoot("recording");
    driver->pressBack();
    driver->advance(0.5);

    ASSERT_TRUE(tapText("プライバシーポリシー"));
    ASSERT_TRUE(driver->waitUntil("the document", [&] { return web.isShown(); }));
    // The back key closes the page, not the menu.
    driver->pressBack();
    ASSERT_TRUE(driver->waitUntil("the document closed", [&] { return !web.isShown(); }));
    EXPECT_NE(current<Top>(), nullptr);
    driver->advance(0.5);

    ASSERT_TRUE(tapText("公式ホームページ"));
    // A count of one also shows that the privacy policy, opened just before, went to the web view
    // and not to the outside opener.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), PRODUCT_SITE_URL);

    ASSERT_TRUE(tapText("実績"));
    ASSERT_TRUE(driver->waitForText("ログインしないと実績を確認できません。"));
    driver->advance(0.5);
    shoot("achievements");
    ASSERT_TRUE(driver->tap("cancel"));
    driver->advance(0.5);
    EXPECT_NE(current<Top>(), nullptr) << "closing keeps the menu";
    web.reset();
}

TEST_P(PreferenceJourney, TheCreditsOpenForTheirActionAndGoBackToTheMenu) {
    page = Preference::create();
    // The action opens the credits directly, so Back has to lead to a menu that was not shown
    // before in this visit.
    page->prepare(std::make_unique<PrepareData>(Action::PREFERENCE_CREDIT, Action::NONE));
    show(page.get());
    ASSERT_NE(current<Credit>(), nullptr);
    ASSERT_TRUE(shows("Thank you for playing!"));
    shoot("credit");
    ASSERT_TRUE(tapText("Back"));
    driver->advance(0.5);
    EXPECT_NE(current<Top>(), nullptr);
}

TEST_P(PreferenceJourney, TheFooterOpensTheMenuWhoseBackKeyReturnsToTheQuests) {
    // The menu tutorials are marked as seen before the frame is made. The mark is shared state, so
    // it is reset at the end.
    player::data::tutorial::TutorialExperience::SetTutorialDisped(
        player::data::tutorial::TutorialExperience::MENU_TUTORIAL_BITS);
    RegisterPages();
    // The frame plays the menu music that the content download leaves in the writable folder.
    std::filesystem::create_directories(driver->dataFolder() + "sound/bgm");
    std::filesystem::copy_file(std::string(MQ_ASSETS_DIR) + "/sound/bgm/menu.ogg",
                               driver->dataFolder() + "sound/bgm/menu.ogg");
    // The frame brings its own header.
    UpperMenu::getInstance()->removeFromParent();
    engine::RefPtr<BaseFrame> frame = BaseFrame::create();
    driver->scene()->addChild(frame.get());
    settle();
    // Gives the frame's first content page, or null when it has none. The page changes over
    // several frames, so callers poll this instead of asking once.
    auto shown = [&]() -> BaseContent* {
        for (const auto& child : frame->getChildren())
            if (auto* content = dynamic_cast<BaseContent*>(child.get())) return content;
        return nullptr;
    };
    ASSERT_TRUE(driver->tap("preference"));
    ASSERT_TRUE(driver->waitUntil("the preferences", [&] { return dynamic_cast<Preference*>(shown()) != nullptr; }));
    settle();
    EXPECT_NE(dynamic_cast<Preference*>(shown())->getCurrentPage(), nullptr);
    shoot("in-frame");
    driver->pressBack();
    ASSERT_TRUE(driver->waitUntil("the quests", [&] {
        // The null check matters: without it, a moment with no page between the two would pass for
        // the quests.
        BaseContent* now = shown();
        return now && !dynamic_cast<Preference*>(now);
    }));
    // The wait above accepts any page but the preferences; the footer's animation tells that it is
    // the quests.
    EXPECT_EQ(frame->getLowerMenu()->getRunningAnimationName(), "quest");
    frame->removeFromParent();
    PageMaker::Destroy();
    player::data::tutorial::TutorialExperience::Reset();
}

// Each test runs at both heights, and the height goes into its screenshots through `GetParam()`.
INSTANTIATE_TEST_SUITE_P(Heights, PreferenceJourney, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::preference
