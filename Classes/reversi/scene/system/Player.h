#pragma once
// Registers the device as a new player on the very first start and announces every start to the server,
// then leads to the terms of use (a player who has not begun the tutorial) or to the title.
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace reversi::scene::system {

class Player : public AbstractTransitionFadeScene {
public:
    enum class E_TaskId : int { None = 0, Initialize = 1, GameStart = 2, TermsOfService = 3, Title = 4 };
    // The id under which the request layer reports.
    static constexpr int32_t NOTIFICATION_ID = 0;

    static Player* create();
    static engine::Scene* scene();

    void onEnterTransitionDidFinish() override;
    void onCustomTransitionFadeInFinish() override;
    void onCustomTransitionFadeOutFinish() override;
    void onCCNotificationEvent(engine::Ref* payload) override;

    void nextTask(E_TaskId task);
    E_TaskId getTask() const { return task_; }
    void attachGetPlayerErrorDialog();
    void callbackGetPlayerErrorDialogOk(engine::Node* dialog, void* data);
    void detachActivityIndicator();

    const char* typeName() const override { return "Player"; }

    Player() = default;

protected:
    ~Player() override = default;

private:
    void onStarted();

    // Indicators a later screen may hang here; none is set today.
    engine::RefPtr<engine::Node> indicator_;
    engine::RefPtr<engine::Node> indicatorBackground_;
    E_TaskId task_ = E_TaskId::None;
};

} // namespace reversi::scene::system
