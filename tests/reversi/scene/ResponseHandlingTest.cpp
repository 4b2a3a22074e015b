// What a screen's first call on an answer does for each kind of answer: hand it on, or show the dialog of
// the failure and call the screen's hook.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/util/CCNotificationManager.h"
#include "support/NodeTree.h"

namespace reversi::scene::testing {
namespace {

using lib::orm::GameDataManager;

// Writes down which hook an answer led to, and whether the callback was given a payload.
class Screen : public AbstractBaseScene {
public:
    static Screen* create() { return engine::makeAutoreleased<Screen>(); }
    void responseCallback(engine::Ref* payload) override { calls.push_back(payload ? "answer+payload" : "answer"); }
    void onHttpError() override { calls.push_back("http error"); }
    void onMaintenance() override { calls.push_back("maintenance"); }
    void onAppVersionUp() override { calls.push_back("version up"); }
    void onCdnVersionUp() override { calls.push_back("content update"); }
    std::vector<std::string> calls;
};

// A layer that stands in for the content-download layer.
class DownloadLayer : public AbstractBaseScene {
public:
    static DownloadLayer* create() { return engine::makeAutoreleased<DownloadLayer>(); }
};

class ResponseHandlingTest : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        GameDataManager::resetInstance();
        screen = Screen::create();
        scene->addChild(screen);
    }
    // The fixture lets go of the screen before the stage is taken down, so no reference of its own
    // keeps the screen past that point.
    void TearDown() override {
        screen = nullptr;
        GameDataManager::resetInstance();
        SceneStage::TearDown();
    }
    // An answer as the transfer left it.
    static engine::network::HttpResponse* answer(long status, bool signedAnswer) {
        engine::network::HttpResponse* response =
            engine::network::HttpResponse::create(engine::network::HttpRequest::create());
        response->setResponseCode(status);
        // A negative status means that no answer came, and the transfer then carries the error 7.
        // Any other status goes with 0. The number appears as the second part of the code in the
        // error dialog.
        response->setTransferCode(status < 0 ? 7 : 0);
        response->setSignatureValid(signedAnswer);
        return response;
    }
    // A player past the tutorial and a service announcing content version 5, which is not on the device.
    static void outdatedContents() {
        GameDataManager* manager = GameDataManager::GetInstance();
        auto player = std::make_unique<lib::orm::VPlayerMain>();
        // Progress in the tutorial is needed for the content check to matter; the check set below
        // denies every version, so version 5 counts as not on the device.
        player->setTutorialScene(10);
        GameDataManager::Rows players;
        players.push_back(std::move(player));
        manager->SetTempOrmData("v_player_main", std::move(players));
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setCdnVersion(5);
        GameDataManager::Rows settings;
        settings.push_back(std::move(setting));
        manager->SetTempOrmData("m_service_setting", std::move(settings));
        manager->setContentVersionCheck([](unsigned) { return false; });
    }
    // Walks everything under the running scene, so a dialog is counted wherever it hangs. Both
    // kinds count because the failures use one or the other.
    static int dialogs() {
        int count = 0;
        for (engine::Node* node : testing_support::inDrawingOrder(engine::Director::instance().getRunningScene()))
            if (dynamic_cast<common::dialog::DialogOK*>(node) || dynamic_cast<common::dialog::DialogOkCancel*>(node))
                ++count;
        return count;
    }
    // Passes no selector for the OK button. The defaults are those of an ordinary screen that
    // hands its answer on and shows errors.
    int handle(engine::network::HttpResponse* response, bool handOn = true, bool showError = true,
               engine::Ref* payload = nullptr) {
        return screen->responseHandling(response, nullptr, handOn, true, showError, payload);
    }

    engine::RefPtr<Screen> screen;
};

TEST_F(ResponseHandlingTest, ASignedAnswerIsHandedOnAndTheOverlaysGo) {
    // Both overlays are put up as they would be during a request, and handling the answer has to
    // remove them without the screen doing anything.
    AbstractBaseScene::attachHttpConnectDialog(nullptr);
    screen->attachWaitAnimation(nullptr, false, true);
    EXPECT_EQ(handle(answer(200, true), true, true, util::CCNotificationManager::create()), 0);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"answer+payload"});
    EXPECT_EQ(scene->getChildByTag(AbstractBaseScene::TAG_HTTP_CONNECT), nullptr);
    EXPECT_EQ(scene->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION), nullptr);
    EXPECT_EQ(dialogs(), 0);
}

TEST_F(ResponseHandlingTest, NoAnswerOffersRetryAndABadSignatureIsFatalOnlyWhenAsked) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    // No answer gives -1 and the retry dialog. Its code reads 2 - 7, where 7 is the transfer error
    // set by the helper.
    EXPECT_EQ(handle(answer(engine::network::HttpResponse::NO_ANSWER, false)), -1);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"http error"});
    ASSERT_NE(testing_support::findByText(scene, "リトライ"), nullptr);
    EXPECT_NE(testing_support::findByText(scene, "コード：2 - 7"), nullptr);

    // Clears away the first dialog, so that the later count of 0 speaks for the second answer
    // alone. The screen is removed with it, survives through the fixture's reference and is put
    // back.
    scene->removeAllChildren();
    scene->addChild(screen);
    screen->calls.clear();
    // The status is 200 but the signature is not valid, so the answer still fails and the hook
    // still runs. With the last flag false only the dialog is left out; the next call shows it,
    // with the code 1 - 0.
    EXPECT_EQ(handle(answer(200, false), true, false), -1);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"http error"});
    EXPECT_EQ(dialogs(), 0) << "the screen asked to show nothing";
    EXPECT_EQ(handle(answer(200, false)), -1);
    EXPECT_NE(testing_support::findByText(scene, "コード：1 - 0"), nullptr);
}

TEST_F(ResponseHandlingTest, AnOutdatedContentVersionStartsTheUpdateOnlyWhenTheScreenHandsOn) {
    outdatedContents();
    // The contents are outdated here too, but a screen that does not hand on gets its ordinary
    // callback and no download starts.
    EXPECT_EQ(handle(answer(200, true), false), 0);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"answer"}) << "treated as a success";

    int resets = 0;
    int situation = 0;
    ScreenLinks& links = ScreenLinks::Get();
    // The lambdas refer to locals of this test, so these links may be called only while it runs.
    links.resetContentsDownload = [&resets] { ++resets; };
    links.contentsDownload = [&situation](int type) -> AbstractBaseScene* {
        situation = type;
        DownloadLayer* layer = DownloadLayer::create();
        // The name is how the test finds the layer again below the screen.
        layer->setName("download");
        return layer;
    };
    // The stand-in report carries its kind as its id.
    links.downloadResultKind = [](engine::Ref* object) {
        auto* report = dynamic_cast<util::CCNotificationManager*>(object);
        return report ? report->getCCNotificationId() : 0;
    };
    screen->calls.clear();
    EXPECT_EQ(handle(answer(200, true)), 0);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"content update"});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(situation, AbstractBaseScene::CDN_SITUATION_ALL);
    auto* layer = dynamic_cast<AbstractBaseScene*>(testing_support::findByName(scene, "download"));
    ASSERT_NE(layer, nullptr);
    // The layer hangs below the screen and carries the id under which the screen listens. Both are
    // needed for its report to arrive, since the key is made of the owner's address and this id.
    EXPECT_EQ(layer->getParent(), screen.get());
    EXPECT_EQ(layer->getParentNotificationId(), AbstractBaseScene::CDN_NOTIFICATION_ID);

    // The layer reports a finished pass: the screen goes on once, without a payload.
    util::CCNotificationManager* finished = util::CCNotificationManager::create();
    // Kind 2 reports a finished pass. The screen then continues with the callback it held back, so
    // the answer comes after the content update and only once.
    finished->setCCNotificationId(2);
    layer->postToParent(0, finished);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"content update", "answer"}));
}

TEST_F(ResponseHandlingTest, AFailedUpdateShowsTheDownloadErrorWhoseOkReturnsToTheTitle) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    outdatedContents();
    int titles = 0;
    int resets = 0;
    ScreenLinks& links = ScreenLinks::Get();
    links.contentsDownload = [](int) -> AbstractBaseScene* { return DownloadLayer::create(); };
    links.resetContentsDownload = [&resets] { ++resets; };
    // Every report counts as kind 3, a failed pass, whatever it carries, so an empty notification
    // is enough below.
    links.downloadResultKind = [](engine::Ref*) { return 3; };
    links.title = [&titles] {
        ++titles;
        return engine::Scene::create();
    };
    // The link receives the action for OK and has to attach it to the dialog it returns; without
    // that the error would be shown but never lead to the title.
    links.cdnErrorDialog = [](ScreenLinks::DialogSelector onOk) -> engine::Node* {
        common::dialog::DialogOK* dialog = common::dialog::DialogOK::create();
        dialog->show("エラー", "OK", false);
        dialog->setCallback(std::move(onOk));
        dialog->setName("download error");
        return dialog;
    };
    ASSERT_EQ(handle(answer(200, true)), 0);
    // Posts straight to the screen's own key, the same way a report from the layer below it would
    // arrive.
    screen->postCCNotification(screen, AbstractBaseScene::CDN_NOTIFICATION_ID, util::CCNotificationManager::create());
    auto* dialog = dynamic_cast<common::dialog::DialogOK*>(testing_support::findByName(scene, "download error"));
    ASSERT_NE(dialog, nullptr);
    seconds(0.3f);
    // The back key acts as OK on this dialog, so one press runs the second reset and asks for the
    // title scene. The ordinary callback is never called after a failed pass.
    pressBack();
    EXPECT_EQ(resets, 2) << "reset before the pass and again before the title";
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(screen->calls, std::vector<std::string>{"content update"});
}

TEST_F(ResponseHandlingTest, ANewAppVersionAsksForTheUpdateAndAPageOffTheStageStillShowsIt) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    auto setting = std::make_unique<lib::orm::MServiceSetting>();
    // A version far above the app's own. The answer is signed and has status 200, and still gives
    // -1, because the screen must not go on with an app that is too old.
    setting->setRunningVersion("99.0.0");
    GameDataManager::Rows settings;
    settings.push_back(std::move(setting));
    GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(settings));
    // This page is never added to the scene. A dialog hung on the page itself would not be seen,
    // so it has to go to the running scene.
    engine::RefPtr<Screen> page = Screen::create();
    EXPECT_EQ(page->responseHandling(answer(200, true), nullptr, true, true, true), -1);
    EXPECT_EQ(page->calls, std::vector<std::string>{"version up"});
    EXPECT_NE(testing_support::findByText(scene, "新しいバージョンがあります。"), nullptr);
    EXPECT_EQ(page->getDialogParent(), scene.get()) << "a page off the stage shows its dialogs on the scene";
}

} // namespace
} // namespace reversi::scene::testing
