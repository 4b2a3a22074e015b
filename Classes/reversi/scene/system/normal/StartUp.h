#pragma once
// Between the title and the main menu for a player who has finished the tutorial: registers the device
// for pushes, brings every downloadable content up to date, then logs in and opens the main-menu frame.
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace reversi::scene::system::normal {

class StartUp : public AbstractTransitionFadeScene {
public:
    enum class E_TaskId : int { ContentDownload = 0, Login = 1 };
    static constexpr int32_t NOTIFICATION_DOWNLOAD = 0;
    static constexpr int32_t NOTIFICATION_LOGIN = 1;
    static constexpr const char* MUSIC = "sound/bgm/main";
    static constexpr const char* WALL_PAINTING_NAME = "wall_painting";

    static StartUp* create();
    static engine::Scene* scene();
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onCustomTransitionFadeInFinish() override;
    void onCustomTransitionFadeOutFinish() override;
    void onCCNotificationEvent(engine::Ref* payload) override;
    void callbackCdnErrorDialogOk(engine::Ref* target, engine::Ref* data);

    void nextTask(E_TaskId task) { task_ = task; }
    E_TaskId getTask() const { return task_; }
    const char* typeName() const override { return "StartUp"; }

    StartUp() = default;

protected:
    ~StartUp() override = default;

private:
    void onDownloadReport(engine::Ref* report);
    void onLoginReport(engine::Ref* report);
    void openFrame();

    E_TaskId task_ = E_TaskId::ContentDownload;
};

} // namespace reversi::scene::system::normal
