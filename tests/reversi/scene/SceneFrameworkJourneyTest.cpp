// The scene framework in the running game, drawn off screen: stacked dialogs and the back key, a modal
// over a screen with the touch sparkle, and a slow scene behind the covered fade. With MQ_TEST_ARTIFACTS
// set, every dialog is also saved there as a picture to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TouchGroup.h"
#include "lib/NetworkError.h"
#include "lib/orm/HttpResponseData.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"
#include "reversi/scene/CustomTransitionFade.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/HttpConnect.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/common/dialog/DetailDialog.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/common/dialog/DialogWideOkCancel.h"
#include "reversi/scene/common/dialog/ErrorDialog.h"
#include "reversi/scene/common/dialog/MaintenanceDialog.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/util/TouchParticle.h"
#include "support/BuiltAssets.h"
#include "support/GameDriver.h"

namespace reversi::scene::testing {
namespace {

using namespace common::dialog;
using testing_support::GameDriver;

// The largest 32-bit signed int, so no sibling can be given a higher z order than a dialog.
constexpr int TOP = 2147483647;

// A scene layer with no content of its own. Its destructor sets the flag it was given, which lets
// a test see the moment the layer is freed; while the pointer stays null, its end goes unreported.
class Layer : public AbstractTransitionFadeScene {
public:
    static Layer* create() { return engine::makeAutoreleased<Layer>(); }
    bool* destroyed = nullptr;

protected:
    ~Layer() override {
        if (destroyed) *destroyed = true;
    }
};

// A panel of `size` with a centred text.
engine::ui::Layout* textPanel(const std::string& text, const engine::Size& size) {
    engine::ui::Layout* panel = engine::ui::Layout::create();
    panel->setContentSize(size);
    engine::ui::Text* label = engine::ui::Text::create(text, "", 24);
    label->setTextHorizontalAlignment(engine::E_TextHAlignment::Center);
    // The middle of the panel: a panel of 520 x 160 puts the label at (260, 80).
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    panel->addChild(label);
    return panel;
}

class SceneFrameworkJourneyTest : public ::testing::Test {
protected:
    // The driver is a member, so it is already built when this runs. A failed ASSERT here ends the
    // setup, and gtest then leaves out the test body, so the tests can rely on a started game and
    // a scene.
    void SetUp() override {
        common::KeypadStackSingleton::Destroy();
        ScreenLinks::Destroy();
        ASSERT_TRUE(driver.started());
        ASSERT_NE(driver.quietScene(), nullptr);
    }
    // Runs before the driver member is destroyed. Clearing ScreenLinks also keeps the tutorial
    // page source that one test installs from reaching the next.
    void TearDown() override {
        common::KeypadStackSingleton::Destroy();
        ScreenLinks::Destroy();
    }
    // Saves the frame as `name`.png below MQ_TEST_ARTIFACTS, when that is set.
    void picture(const std::string& name) {
        const char* folder = std::getenv("MQ_TEST_ARTIFACTS");
        // An empty variable counts as unset. The tests check the same things either way; only the
        // pictures are left out.
        if (!folder || !*folder) return;
        // Does nothing when the folder is already there, so each picture can ask for it.
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(driver.application().saveScreenshot((std::filesystem::path(folder) / (name + ".png")).string()));
    }
    // Puts a dialog into the current scene and lets 0.4 seconds pass before the caller taps it or
    // takes its picture. The dialog's own show(), which sets its title and buttons, must have been
    // called before.
    void show(engine::Node* dialog) {
        driver.scene()->addChild(dialog, TOP);
        driver.advance(0.4);
    }

    // Drawing has to be on for saveScreenshot to have a frame to save. gtest builds a new fixture
    // for each test, so each test starts its own game.
    GameDriver driver{GameDriver::E_Drawing::On};
};

// Both dialogs get names because the driver finds nodes by name; find() returning null is how the
// test sees that a dialog has left the scene.
TEST_F(SceneFrameworkJourneyTest, TwoStackedDialogsCloseOnePerBackPress) {
    testing_support::SkipWithoutAssets();
    // A skip inside a helper function returns only from that helper, so the test body has to ask
    // and leave by itself.
    if (IsSkipped()) return;
    DialogOK* lower = DialogOK::create();
    lower->show("中断データ", "OK", true);
    lower->setContentText("中断データから始めますか？", 1);
    lower->setName("lower");
    show(lower);
    DialogOkCancel* upper = DialogOkCancel::create();
    upper->show("確認", "はい", "いいえ");
    upper->setContentText("本当によろしいですか？", 1);
    upper->setName("upper");
    show(upper);
    picture("stacked_dialogs");

    driver.pressBack();
    // The lower dialog is looked up only after the upper one has gone, so a single press that
    // closed both would be noticed.
    ASSERT_TRUE(driver.waitUntil("the upper dialog closes", [&] { return driver.find("upper") == nullptr; }));
    EXPECT_NE(driver.find("lower"), nullptr) << "one press closes one dialog";
    driver.pressBack();
    ASSERT_TRUE(driver.waitUntil("the lower dialog closes", [&] { return driver.find("lower") == nullptr; }));
}

// Taps the same button twice, first in the open and then under a dialog. The press counter has to
// stay at 1 on the second tap while the sparkle still reacts to it.
TEST_F(SceneFrameworkJourneyTest, NothingUnderAModalReactsYetTheSparkleShows) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    engine::ui::TouchGroup* screen = engine::ui::TouchGroup::create();
    engine::ui::Button* under = engine::ui::Button::create("button_normal.png");
    under->setName("under");
    under->setContentSize({200, 200});
    under->setPosition(320, 700);
    int pressed = 0;
    // Counts releases only, so a tap, which is a press and a release, adds one and not two.
    under->addTouchEventListener([&pressed](engine::Ref*, engine::ui::E_TouchEventType type) {
        if (type == engine::ui::E_TouchEventType::Ended) ++pressed;
    });
    screen->addWidget(under);
    driver.scene()->addChild(screen);
    util::TouchParticle* sparkle = util::TouchParticle::create();
    // Above the button's screen but one step below the dialogs that show() adds at TOP. Lying over
    // the button, the sparkle must not keep the first tap from it.
    driver.scene()->addChild(sparkle, TOP - 1);
    ASSERT_TRUE(driver.tap("under"));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(sparkle->getChildrenCount(), 1u) << "the sparkle shows and the touch goes on";

    int answered = 0;
    DialogOK* dialog = DialogOK::create();
    dialog->show("お知らせ", "OK", false);
    dialog->setContentText("メンテナンスのお知らせです。", 1);
    dialog->setCallback([&answered](engine::Node*, void*) { ++answered; });
    show(dialog);
    EXPECT_FALSE(driver.tap("under")) << "the modal covers the screen";
    EXPECT_EQ(pressed, 1);
    // The first tap left one child. The second tap never reaches the button, yet it must bring the
    // count to at least 2.
    EXPECT_GE(sparkle->getChildrenCount(), 2u) << "the sparkle shows over the modal too";
    picture("modal_with_sparkle");
    // This is the name of the dialog's button node, not the label "OK" that was passed to show().
    ASSERT_TRUE(driver.tap("ok"));
    EXPECT_EQ(answered, 1);
}

// Needs no packaged assets, as both layers are bare. The old scene is put in place directly, the
// next one through the fade, and the fade must then hold until the new layer itself says it is
// ready.
TEST_F(SceneFrameworkJourneyTest, ASlowSceneStaysCoveredUntilItProceedsAndTheOldOneIsFreed) {
    bool oldFreed = false;
    Layer* old = Layer::create();
    old->destroyed = &oldFreed;
    engine::Scene* first = engine::Scene::create();
    first->addChild(old);
    // Goes straight to the director, without a fade, so that the layer with the flag belongs to
    // the scene that the fade later leaves. The two steps after it let the change take effect.
    engine::Director::instance().replaceScene(first);
    driver.step(2);

    Layer* slow = Layer::create();
    slow->setName("slow");
    engine::Scene* next = engine::Scene::create();
    next->addChild(slow);
    AbstractBaseScene::replaceScene(next);
    // Nobody has told the fade to proceed, so even after three seconds the current scene must be
    // the transition, with the old layer still alive.
    driver.advance(3);
    EXPECT_TRUE(driver.scene()->isTransition()) << "still covered";
    EXPECT_FALSE(oldFreed);
    slow->SetCustomTransitionFadeProceed(true, false);
    ASSERT_TRUE(driver.waitUntil("the slow scene shows", [&] { return driver.scene() == next; }));
    // The new scene is current before the old one has to be gone; these frames give the release
    // time to happen.
    driver.step(2);
    EXPECT_TRUE(oldFreed) << "the outgoing scene is freed";
}

TEST_F(SceneFrameworkJourneyTest, EveryDialogShowsItsWindow) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    struct Shown {
        const char* name;
        // Holds a reference of its own. The dialogs wait outside the scene while the loop below
        // steps frames for the ones before them, and would otherwise be freed with the autorelease
        // pool.
        engine::RefPtr<engine::Node> dialog;
    };
    DialogOK* ok = DialogOK::create();
    ok->show("お知らせ", "OK", true);
    ok->setContentText("ログインボーナスを受け取りました。\n明日もログインしてください。", 1);
    DetailDialog* detail = DetailDialog::create();
    detail->show("詳細");
    detail->setContentText(
        "このユニットは火属性です。\n隣り合う石を裏返すたびにコンボが\nつながり、攻撃力が上がります。\n"
        "スキルはターンの始めに使えます。",
        0);
    MaintenanceDialog* maintenance = MaintenanceDialog::create();
    maintenance->show();
    DialogOkCancel* okCancel = DialogOkCancel::create();
    okCancel->show("確認", "はい", "いいえ");
    okCancel->setContentText("中断データから始めますか？", 1);
    DialogWideOkCancel* wide = DialogWideOkCancel::create();
    wide->show("ユニット売却", "売却", "やめる");
    wide->setUpperContent(textPanel("選択したユニット：3体", {520, 160}));
    wide->setLowerContent(textPanel("売却額：1200マニー\n売却したユニットは戻りません。", {520, 140}));
    DialogList* list = DialogList::create();
    list->show("一覧", true);
    for (const char* text : {"Quest", "Units", "Shop"}) {
        engine::ui::Button* item = engine::ui::Button::create("button_normal.png");
        item->setScale9Enabled(true);
        item->setContentSize({400, 80});
        item->setTitleText(text);
        item->setTitleFontSize(28);
        list->setUIListitem(item);
    }
    // Stands in for the game's tutorial data and knows one page, 1 of id 32. That makes
    // setContent(32, 1) succeed and setContent(32, 9) return false.
    ScreenLinks::Get().tutorialPage = [](int id, int page) -> std::optional<ScreenLinks::TutorialPage> {
        if (id != 32 || page != 1) return std::nullopt;
        return ScreenLinks::TutorialPage{"ガチャを引いてみよう", "ui/common/ground.png"};
    };
    TutorialDialog* tutorial = TutorialDialog::create();
    ASSERT_TRUE(tutorial->setContent(32, 1));
    EXPECT_FALSE(TutorialDialog::create()->setContent(32, 9)) << "no such page";
    lib::orm::HttpResponseData network;
    network.type = static_cast<int>(lib::orm::E_ResponseType::NoAnswer);
    // Appears again as the 7 at the end of the expected text "コード：2 - 7", which shows that the
    // code reaches the player.
    network.transferCode = 7;
    lib::orm::HttpResponseData versionUp;
    versionUp.type = static_cast<int>(lib::orm::E_ResponseType::NewAppVersion);
    const Shown shown[] = {
        {"dialog_ok", ok},
        {"dialog_detail", detail},
        {"dialog_maintenance", maintenance},
        {"dialog_ok_cancel", okCancel},
        {"dialog_wide", wide},
        {"dialog_list", list},
        {"dialog_lack_of_jewels", ErrorDialog::GetLackOfCurrencyDialog(ErrorDialog::JEWEL, 5)},
        {"dialog_error_text",
         ErrorDialog::GetErrorTextDialog("エラー", "データの読み込みに失敗しました。\nタイトルへ戻ります。", "OK")},
        {"dialog_webview_error", ErrorDialog::getWebViewErrorDialog()},
        {"dialog_tutorial", tutorial}};
    for (const Shown& each : shown) {
        show(each.dialog);
        picture(each.name);
        // Taken out before the next one is added, so each picture shows a single dialog.
        each.dialog->removeFromParent();
    }
    lib::orm::HttpResponseData maintenanceData;
    maintenanceData.type = static_cast<int>(lib::orm::E_ResponseType::Maintenance);
    // Pairs each kind of response with a text that only the fitting dialog should show, so a
    // response sent to the wrong dialog fails the wait.
    const struct {
        lib::orm::HttpResponseData data;
        const char* name;
        const char* text;
    } errors[] = {{network, "network_error_retry", "コード：2 - 7"},
                  {versionUp, "network_error_version_up", "新しいバージョンがあります。"},
                  {maintenanceData, "network_error_maintenance", "メンテナンス中です。"}};
    for (const auto& error : errors) {
        lib::NetworkError::create()->show(nullptr, nullptr, error.data, "");
        driver.advance(0.4);
        picture(error.name);
        ASSERT_TRUE(driver.waitForText(error.text));
        // NetworkError puts its dialog on the screen itself and the test holds no pointer to it,
        // so the whole scene is emptied. A text left from one round can then not satisfy the next.
        driver.scene()->removeAllChildren();
    }
    // No callback or owner is needed for this check: the dialog attaches itself, and its text must
    // turn up on the screen.
    AbstractBaseScene::attachHttpConnectDialog(nullptr);
    driver.advance(0.4);
    picture("connect_dialog");
    ASSERT_TRUE(driver.waitForText("通信中･･･"));
}

} // namespace
} // namespace reversi::scene::testing
