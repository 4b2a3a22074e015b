#pragma once
// Another way through the first start, used by nothing today: on the wall painting it can fetch the
// tutorial contents, report a tutorial step, greet the player and start the tutorial battle. Its steps are
// started by whoever uses it.
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace reversi::scene::system::initialization {

class StartingWizard : public AbstractTransitionFadeScene {
public:
    enum class E_TaskId : int { ChangeDevice = 0, TutorialDownload = 2, TutorialScene = 4 };
    // The ids the wizard listens to; the download layer reports under 3, the step report under 5.
    static constexpr int32_t NOTIFICATION_FIRST = 1;
    static constexpr int32_t NOTIFICATION_DOWNLOAD = 3;
    static constexpr int32_t NOTIFICATION_TUTORIAL_SCENE = 5;
    static constexpr const char* WELCOME_TITLE = "冒険の始まり";

    static StartingWizard* create();
    static engine::Scene* scene();

    void onEnter() override;
    void onCustomTransitionFadeInFinish() override;
    void onCustomTransitionFadeOutFinish() override;
    void onCCNotificationEvent(engine::Ref* payload) override;

    void setTaskId(E_TaskId task) { task_ = task; }
    E_TaskId getTaskId() const { return task_; }
    void createChangeDeviceScene();
    void createTutorialDownload();
    void createTutorialScene(uint32_t step);
    void createTutorialStartDialog();
    void callbackTutorialStartDialogOk(engine::Node* dialog, void* data);
    void onHttpCallbackBattleStart(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void questStageStartErrorDialogCallBack(engine::Node*, void*) {}
    void callbackDownloadErrorDialogOk(engine::Ref* target, engine::Ref* data);

    const char* typeName() const override { return "StartingWizard"; }

    StartingWizard() = default;

protected:
    ~StartingWizard() override = default;

private:
    // The ids 2, 1, 3, 4, 5, in the order they are added.
    static constexpr int32_t LISTENED[] = {2, 1, 3, 4, 5};

    void showDownloadError();

    E_TaskId task_ = E_TaskId::ChangeDevice;
};

} // namespace reversi::scene::system::initialization
