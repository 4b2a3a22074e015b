// The in-battle menu and its pages, driven by touches: the chosen entry (or none) is reported as the list
// closes; giving up takes two confirmations and tells the battle at once and again four seconds later; the
// volumes follow their sliders and are still there after a restart.
#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/Menu.h"
#include "reversi/scene/battle/modal/ModalStage.h"
#include "reversi/scene/battle/modal/menu/GiveUp.h"
#include "reversi/scene/battle/modal/menu/Help.h"
#include "reversi/scene/battle/modal/menu/Item.h"
#include "reversi/scene/battle/modal/menu/SettingSound.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::modal::testing {
namespace {

using common::dialog::DialogList;
using common::dialog::DialogOkCancel;

// Opens the menu and its pages on the modal stage, taps widgets found by name and reads the
// outcome from the ids and payloads the parent recorded. Time has to be stepped between the
// actions: first for a dialog to open, then for it to close and report. Giving up passes through
// two dialogs, so the one on show is looked up afresh before each tap. The sound tests also move
// the preferences to a temporary folder and drop the loaded ones to imitate a restart.
constexpr auto id(E_CCNotification_Id value) { return static_cast<int32_t>(value); }
// Seconds allowed for a dialog to open before it is read or tapped.
constexpr float OPENED = 0.6f;

// A null holder, or one that is no TouchGroup, gives null, so the result of findBelow can be
// passed in unchecked.
engine::ui::Widget* widgetIn(engine::Node* holder, const char* name) {
    auto* group = dynamic_cast<engine::ui::TouchGroup*>(holder);
    return group ? group->getWidgetByName(name) : nullptr;
}

class MenuTest : public ModalStage {
protected:
    // Taps the middle of a widget as a finger would.
    void tapWidget(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // A failed ASSERT returns only from this helper and the test goes on, so the button's name in
    // the message tells which tap did not happen.
    void tapButton(engine::Node* dialog, const char* name) {
        engine::ui::Widget* button = widgetIn(dialog, name);
        ASSERT_NE(button, nullptr) << name;
        tapWidget(button);
    }
    // The give-up modal's dialog now shown.
    DialogOkCancel* giveUpDialog(menu::GiveUp* giveUp) { return findBelow<DialogOkCancel>(giveUp); }
    std::string okText(DialogOkCancel* dialog) {
        auto* label = dynamic_cast<engine::ui::Text*>(widgetIn(dialog, "label_ok"));
        return label ? label->getStringValue() : "";
    }
};

TEST_F(MenuTest, TheHeaderNamesTheStageAndFloorAndATouchedEntryIsReported) {
    Menu* menu = Menu::create();
    // The floor count comes before the current floor: 3 and 2 are shown as "2/3".
    menu->prepare(std::make_unique<Menu::PrepareData>("Glimmer Caves", 3, 2));
    attach(menu, id(E_CCNotification_Id::MenuItem));
    seconds(OPENED);
    auto* list = findBelow<DialogList>(menu);
    ASSERT_NE(list, nullptr);
    auto* name = dynamic_cast<engine::ui::Text*>(widgetIn(list, "label_text_1"));
    auto* floor = dynamic_cast<engine::ui::Text*>(widgetIn(list, "label_text_2"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(name->getStringValue(), "Glimmer Caves");
    // The gap is two full-width spaces; ordinary spaces would not match.
    EXPECT_EQ(floor->getStringValue(), "BATTLE　　2/3");
    tapButton(list, "button_help");
    // Tapped before any time is given for the list to close. It must neither replace the first
    // choice nor add a second report.
    tapButton(list, "button_sound");
    seconds(0.3f);
    ASSERT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::MenuItem)}) << "one report";
    EXPECT_EQ(parent->payload<Menu::CCNotificationData>(0)->menuItem, Menu::HELP) << "the first touch counts";
    EXPECT_FALSE(has<Menu>());
}

TEST_F(MenuTest, ClosingTheMenuChoosesNothing) {
    Menu* menu = attach(Menu::create(), id(E_CCNotification_Id::MenuItem));
    seconds(OPENED);
    tapButton(findBelow<DialogList>(menu), "button_close");
    seconds(0.3f);
    ASSERT_EQ(parent->posts.size(), 1u);
    // Closing is reported like a choice, under the same id; only the payload's NOTHING tells them
    // apart.
    EXPECT_EQ(parent->payload<Menu::CCNotificationData>(0)->menuItem, Menu::NOTHING);
}

TEST_F(MenuTest, BackOnTheFirstGiveUpDialogReturnsToTheMenu) {
    auto* giveUp = attach(menu::GiveUp::create(), id(E_CCNotification_Id::GiveUp));
    seconds(OPENED);
    tapButton(giveUpDialog(giveUp), "cancel");
    seconds(0.3f);
    ASSERT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::GiveUp)});
    // The first dialog's cancel ends the modal with BACK, whereas cancel on the confirmation, in
    // the next test, only goes one step back.
    EXPECT_EQ(parent->payload<menu::GiveUp::CCNotificationData>(0)->giveupResult, menu::GiveUp::BACK);
}

TEST_F(MenuTest, BothConfirmationsGiveUpAtOnceAndFinishFourSecondsLater) {
    auto* giveUp = attach(menu::GiveUp::create(), id(E_CCNotification_Id::GiveUp));
    // attach() listens for GiveUp alone. The early notice has an id of its own and must be
    // registered before the final tap, or it would be lost.
    parent->listen({id(E_CCNotification_Id::GiveUpConfirmed)});
    seconds(OPENED);
    EXPECT_EQ(okText(giveUpDialog(giveUp)), "ギブアップ");
    tapButton(giveUpDialog(giveUp), "ok");
    seconds(OPENED);
    ASSERT_EQ(giveUp->getDialogPhase(), menu::GiveUp::PHASE_CONFIRMATION);
    EXPECT_EQ(okText(giveUpDialog(giveUp)), "あきらめる");
    // Back on the confirmation shows the first dialog again.
    tapButton(giveUpDialog(giveUp), "cancel");
    seconds(OPENED);
    EXPECT_EQ(giveUp->getDialogPhase(), menu::GiveUp::PHASE_FIRST);
    tapButton(giveUpDialog(giveUp), "ok");
    seconds(OPENED);
    // After going back, the first ok leads to the confirmation again, so giving up takes this
    // second ok too.
    tapButton(giveUpDialog(giveUp), "ok");
    seconds(0.3f);
    // The list holds exactly one id, so the earlier ok and cancel taps posted nothing.
    EXPECT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::GiveUpConfirmed)}) << "22 at once";
    // Together with the 0.3 seconds above this makes 3.3 since the tap, still short of four; the
    // next second brings it to 4.3, past the due time.
    seconds(3.0f);
    EXPECT_EQ(parent->posts.size(), 1u) << "21 waits four seconds";
    seconds(1.0f);
    ASSERT_EQ(parent->ids(),
              (std::vector<int32_t>{id(E_CCNotification_Id::GiveUpConfirmed), id(E_CCNotification_Id::GiveUp)}));
    // Index 1, because the early notice took index 0. Only the later post carries the result.
    EXPECT_EQ(parent->payload<menu::GiveUp::CCNotificationData>(1)->giveupResult, menu::GiveUp::CONFIRMED);
    EXPECT_FALSE(has<menu::GiveUp>());
}

class SoundSettingTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The path is set before the reset, so that preferences loaded from then on come from this
        // test's own folder.
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        engine::UserDefault::reset();
    }
    void TearDown() override {
        // Drops the loaded preferences so that the next test does not start with these volumes.
        // The folder is a member and still exists at this point.
        engine::UserDefault::reset();
        MenuTest::TearDown();
    }
    engine::ui::Slider* slider(menu::SettingSound* page, const char* name) {
        return dynamic_cast<engine::ui::Slider*>(widgetIn(findBelow<DialogList>(page), name));
    }
    // The shared sound options themselves and not a copy: what the tests set is what the page
    // opens with, and what a slider changes can be read here.
    option::group::Sound& sound() { return option::ControllerSingleton::GetInstance()->sound; }

    testing_support::TempFolder folder;
};

TEST_F(SoundSettingTest, TheSlidersOpenAtTheStoredVolumesInWholePercent) {
    // 0.555 is 55.5 percent and must show as 55: the fraction is cut off, where rounding would
    // give 56. The other slider covers the upper end, 1.0 as 100.
    sound().SetBGMVolume(0.555f);
    sound().SetSEVolume(1.0f);
    auto* page = attach(menu::SettingSound::create(), id(E_CCNotification_Id::SoundClosed));
    seconds(OPENED);
    ASSERT_NE(slider(page, "slider_bgm"), nullptr);
    EXPECT_EQ(slider(page, "slider_bgm")->getPercent(), 55);
    EXPECT_EQ(slider(page, "slider_se")->getPercent(), 100);
}

TEST_F(SoundSettingTest, ASliderChangeIsStoredAtOnceAndSurvivesARestart) {
    // Starts at full volume, so the 25 below can only come from the tap.
    sound().SetBGMVolume(1.0f);
    auto* page = attach(menu::SettingSound::create(), id(E_CCNotification_Id::SoundClosed));
    seconds(OPENED);
    engine::ui::Slider* bgm = slider(page, "slider_bgm");
    ASSERT_NE(bgm, nullptr);
    // A touch at a quarter of the bar.
    const engine::Size size = bgm->getContentSize();
    tap(bgm->convertToWorldSpace({size.width * 0.25f, size.height * 0.5f}));
    EXPECT_EQ(bgm->getPercent(), 25);
    // Checked while the page is still open: the volume is stored as the slider changes, not when
    // the page closes.
    EXPECT_FLOAT_EQ(sound().GetBGMVolume(), 0.25f);
    tapButton(findBelow<DialogList>(page), "button_close");
    seconds(0.3f);
    ASSERT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::SoundClosed)});
    EXPECT_EQ(parent->payload<menu::MenuPage::CCNotificationData>(0)->closeType, 0);
    // A new process reads the stored preferences from disk.
    engine::UserDefault::reset();
    auto* again = attach(menu::SettingSound::create(), id(E_CCNotification_Id::SoundClosed));
    seconds(OPENED);
    // The 1.0 set at the start was replaced on disk as well, since the reopened page reads the
    // tapped value.
    EXPECT_EQ(slider(again, "slider_bgm")->getPercent(), 25);
}

TEST_F(MenuTest, TheTreasurePageShowsNothingYetAndReportsItsClose) {
    auto* page = menu::Item::create();
    // The page is given a null pointer for its data and must still open and close normally.
    page->prepare(new menu::Item::PrepareData(nullptr));
    attach(page, id(E_CCNotification_Id::TreasureClosed));
    seconds(OPENED);
    auto* list = findBelow<DialogList>(page);
    ASSERT_NE(list, nullptr);
    // Only the label's presence is checked, not its text.
    EXPECT_NE(widgetIn(list, "label_exp_value"), nullptr);
    tapButton(list, "button_close");
    seconds(0.3f);
    EXPECT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::TreasureClosed)});
}

TEST_F(MenuTest, ClosingTheElementChartClosesTheGimmickListWithItAndReportsOnce) {
    auto* help = menu::Help::create();
    help->prepare(new menu::Help::PrepareData());
    attach(help, id(E_CCNotification_Id::HelpClosed));
    seconds(OPENED);
    // Both windows are open at once, and both pointers are needed for the comparison of their
    // places below.
    ASSERT_NE(help->getChartList(), nullptr);
    ASSERT_NE(help->getGimmickList(), nullptr);
    EXPECT_GT(help->getChartList()->getWindowPosition().y, help->getGimmickList()->getWindowPosition().y)
        << "the chart stands above the list";
    // A single back press has to close both windows. The page then reports once for the pair, not
    // once for each.
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::HelpClosed)});
    EXPECT_EQ(parent->payload<menu::MenuPage::CCNotificationData>(0)->closeType, 0);
    EXPECT_FALSE(has<DialogList>());
    EXPECT_FALSE(has<menu::Help>());
}

} // namespace
} // namespace reversi::scene::battle::modal::testing
