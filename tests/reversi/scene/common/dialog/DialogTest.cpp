// The common dialogs built from their packaged layouts: one answer per closing dialog, the back key, the
// window growing with its text, and the listener's two calls.
#include <memory>
#include <string>

#include "engine/text/Label.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/common/dialog/DialogWideOkCancel.h"
#include "reversi/scene/common/dialog/ErrorDialog.h"
#include "reversi/scene/common/dialog/MaintenanceDialog.h"
#include "support/NodeTree.h"

namespace reversi::scene::testing {
namespace {

using common::ModalBase;
using namespace common::dialog;

// Counts the start and the end of a closing animation separately, because some ways of closing
// report only the end.
class Listener : public InterfaceDialogAnimationEventListener {
public:
    void onCloseAnimationBegin(ModalBase*) override { ++begun; }
    void onCloseAnimationFinish(ModalBase*) override { ++finished; }
    int begun = 0;
    int finished = 0;
};

// Stages dialogs built from packaged layouts and works them in two ways: pressBack sends the back
// key through the scene, while release calls a button's listener directly. Tests that outlive a
// closing dialog hold it in a RefPtr, since closing removes it from its parent.
class DialogTest : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // A skip in SetUp keeps the test body from running, but TearDown is still called.
        if (!hasAsset(DialogOK::LAYOUT)) GTEST_SKIP() << "the packaged assets are not built";
    }
    void TearDown() override {
        // The data manager is shared by the whole process, so rows stored by one test would
        // otherwise be seen by the next.
        lib::orm::GameDataManager::resetInstance();
        SceneStage::TearDown();
    }
    // Shows a dialog on the scene and lets its opening animation end.
    template <class T>
    T* staged(T* dialog) {
        scene->addChild(dialog, ModalBase::Z_ORDER_MAX);
        // A modal ignores a close while it is opening, so a test that pressed a button before this
        // wait would see nothing happen.
        seconds(0.3f);
        return dialog;
    }
    // A touch that ends on the widget, as the widget's own listener hears it.
    static void release(engine::ui::Widget* widget) {
        // A failed assertion returns from this helper only; the calling test is marked as failed
        // but carries on.
        ASSERT_NE(widget, nullptr);
        // Skips the dispatcher, so position, visibility and what lies above play no part: even a
        // button covered by another node would answer.
        widget->getTouchEventListener()(widget, engine::ui::E_TouchEventType::Ended);
    }
    static engine::ui::Widget* widgetOf(engine::ui::Widget* panel, const std::string& name) {
        return findWidget(panel, name);
    }
    static std::string titleOf(engine::ui::Widget* panel) {
        auto* title = findWidget<engine::ui::Text>(panel, "label_dialog_title");
        return title ? title->getStringValue() : "<none>";
    }
};

TEST_F(DialogTest, TheBackKeyAnswersAsCloseWhenItShowsElseAsOk) {
    for (const bool withClose : {false, true}) {
        int answers = 0;
        DialogOK* dialog = DialogOK::create();
        dialog->show("Title", "OK", withClose);
        dialog->setCallback([&answers](engine::Node*, void*) { ++answers; });
        engine::RefPtr<DialogOK> held = staged(dialog);
        pressBack();
        // The second press lands while the dialog is still closing and must not produce another
        // answer.
        pressBack();
        seconds(0.3f);
        // With a close button the back key means close, which leaves the OK callback alone;
        // without one it stands for OK and runs it once.
        EXPECT_EQ(answers, withClose ? 0 : 1) << "with close button: " << withClose;
        EXPECT_EQ(held->getParent(), nullptr) << "closed once, by the first press";
    }
}

TEST_F(DialogTest, TwoStackedDialogsCloseOnePerBackPress) {
    DialogOK* lower = staged(DialogOK::create());
    // Shown only after its own staging wait, so its opening runs during the wait that stages the
    // upper dialog.
    lower->show("Lower", "OK", true);
    DialogOK* upper = DialogOK::create();
    upper->show("Upper", "OK", true);
    engine::RefPtr<DialogOK> heldUpper = staged(upper);
    engine::RefPtr<DialogOK> heldLower = lower;
    // Only the topmost dialog may take the key; the lower one stays until the next press.
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(heldUpper->getParent(), nullptr);
    EXPECT_EQ(heldLower->getParent(), scene.get());
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(heldLower->getParent(), nullptr);
}

TEST_F(DialogTest, OkThenBackGivesOneAnswerAndACallbackMayRemoveItsDialog) {
    // Collects the answers as text, so an extra answer shows up along with its order.
    std::string answers;
    DialogOkCancel* dialog = DialogOkCancel::create();
    dialog->show("Resume?", "はい", "いいえ");
    dialog->setOkCallback([&answers, dialog] {
        answers += "ok ";
        // What a screen may do: take the dialog away at once.
        dialog->removeFromParent();
    });
    dialog->setCancelCallback([&answers] { answers += "cancel "; });
    staged(dialog);
    release(widgetOf(dialog->getPanel(), "ok"));
    // The dialog has already answered and is gone, so the back key must not add "cancel ".
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(answers, "ok ");
}

TEST_F(DialogTest, CancelClosesWithoutTheBeginningCallButWithTheEnd) {
    Listener listener;
    int cancels = 0;
    DialogOkCancel* dialog = DialogOkCancel::create();
    dialog->show("", "OK", "Cancel");
    // The listener lives on this test's stack, so the closing has to finish before the test
    // returns.
    dialog->setAnimationEventListener(&listener);
    dialog->setCancelCallback([&cancels] { ++cancels; });
    staged(dialog);
    // This dialog replaces an empty title with UNSET_TITLE, while the wide one leaves it empty.
    EXPECT_EQ(titleOf(dialog->getPanel()), DialogOkCancel::UNSET_TITLE);
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(cancels, 1) << "the back key is cancel";
    // Cancel reports only the end of the closing; OK reports both the beginning and the end.
    EXPECT_EQ(listener.begun, 0);
    EXPECT_EQ(listener.finished, 1);
}

TEST_F(DialogTest, OkTellsTheListenerBothTimesAndTheWideDialogKeepsAnEmptyTitle) {
    Listener listener;
    DialogWideOkCancel* dialog = DialogWideOkCancel::create();
    dialog->show("", "OK", "Cancel");
    dialog->setAnimationEventListener(&listener);
    staged(dialog);
    EXPECT_EQ(titleOf(dialog->getPanel()), "");
    release(widgetOf(dialog->getPanel(), "ok"));
    seconds(0.3f);
    EXPECT_EQ(listener.begun, 1);
    EXPECT_EQ(listener.finished, 1);
}

TEST_F(DialogTest, WithDontCloseOkRunsTheCallbackOnce) {
    int answers = 0;
    DialogOK* dialog = DialogOK::create();
    dialog->show("新しいバージョン", "OK", false);
    dialog->setDontClose(true);
    dialog->setCallback([&answers](engine::Node*, void*) { ++answers; });
    staged(dialog);
    release(widgetOf(dialog->getPanel(), "ok"));
    // The dialog is still open after the first OK, so it must itself refuse a second answer.
    release(widgetOf(dialog->getPanel(), "ok"));
    seconds(0.3f);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(dialog->getParent(), scene.get()) << "the dialog stays open";
}

TEST_F(DialogTest, AShortTextKeepsTheOneButtonWindowButShrinksTheTwoButtonOne) {
    DialogOK* single = DialogOK::create();
    single->show("Title", "OK", false);
    // The height is read before any text is set, as the measure for both cases. No frame runs in
    // this test: the window has to change its size within setContentText.
    const float singleHeight = single->getPanel()->getContentSize().height;
    single->setContentText("短い", 1);
    EXPECT_FLOAT_EQ(single->getPanel()->getContentSize().height, singleHeight);
    // Five lines no longer fit the one-button window, so it grows; the short text before left it
    // at its starting height.
    single->setContentText("一行目\n二行目\n三行目\n四行目\n五行目", 0);
    EXPECT_GT(single->getPanel()->getContentSize().height, singleHeight);

    DialogOkCancel* pair = DialogOkCancel::create();
    pair->show("Title", "OK", "Cancel");
    const float pairHeight = pair->getPanel()->getContentSize().height;
    pair->setContentText("短い", 1);
    // The two-button window starts taller than a short text needs and, unlike the one-button
    // window, gives up the extra height.
    EXPECT_LT(pair->getPanel()->getContentSize().height, pairHeight);
    engine::RefPtr<DialogOK> a = single;
    engine::RefPtr<DialogOkCancel> b = pair;
}

TEST_F(DialogTest, AListWithItsCloseButtonHiddenIgnoresTheBackKey) {
    int closes = 0;
    DialogList* dialog = DialogList::create();
    dialog->show("List", false);
    dialog->setCallback([&closes] { ++closes; });
    // Hiding the close button also switches off the back key, and the dialog stays on the scene
    // with no callback run.
    dialog->setCloseButtonEnable(false);
    engine::RefPtr<DialogList> held = staged(dialog);
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(held->getParent(), scene.get());
    // Enabling the button brings the back key back on the same open dialog.
    dialog->setCloseButtonEnable(true);
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(DialogTest, TheMaintenanceNoticeHasNoOkButItsCloseAndBackRunTheCallback) {
    for (const bool byBack : {false, true}) {
        int answers = 0;
        MaintenanceDialog* dialog = MaintenanceDialog::create();
        dialog->show();
        dialog->setCallback([&answers](engine::Node*, void*) { ++answers; });
        engine::RefPtr<MaintenanceDialog> held = staged(dialog);
        // The OK button is still in the layout and merely hidden, so finding the widget is not
        // enough.
        EXPECT_FALSE(widgetOf(dialog->getPanel(), "ok")->isVisible());
        EXPECT_EQ(titleOf(dialog->getPanel()), "メンテナンス中");
        if (byBack) {
            pressBack();
        } else {
            release(widgetOf(dialog->getPanel(), "button_close"));
        }
        // An extra press during the closing, which must not run the callback again whichever way
        // the dialog was closed.
        pressBack();
        seconds(0.3f);
        EXPECT_EQ(answers, 1) << "by back: " << byBack;
        EXPECT_EQ(held->getParent(), nullptr);
    }
}

TEST_F(DialogTest, TheLackOfCurrencyDialogNamesTheCostAndTheHolding) {
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setJewel(3);
    lib::orm::GameDataManager::Rows rows;
    rows.push_back(std::move(player));
    // GetLackOfCurrencyDialog is given only the currency and the cost, so the amount held has to
    // come from the stored player row. The rows are moved in, and the manager owns them from here
    // on.
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(rows));
    EXPECT_EQ(ErrorDialog::lackOfCurrencyText("ジュエル", 5, 3),
              "１回：ジュエル：5\r\n所持ジュエル：3\r\nジュエルが不足しています。");
    DialogOK* dialog = staged(ErrorDialog::GetLackOfCurrencyDialog(ErrorDialog::JEWEL, 5));
    EXPECT_EQ(titleOf(dialog->getPanel()), "ジュエル不足");
    // The 3 appears in the dialog only if it was read from the stored player.
    EXPECT_NE(testing_support::findByText(dialog, "所持ジュエル：3"), nullptr);
}

} // namespace
} // namespace reversi::scene::testing
