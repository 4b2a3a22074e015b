#pragma once
// The invisible layer that reports a tutorial step to the server ("player/tutorial/update") and tells its
// parent the outcome.
#include <cstdint>

#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::system::initialization::modal {

class TutorialScene : public AbstractBaseScene {
public:
    static constexpr const char* CATEGORY = "player/tutorial/update";
    static constexpr const char* STEP_PARAMETER = "tutorial_scene";

    enum class E_Outcome : int {
        // The server took the step (or asked for a content update, which follows).
        Answered = 0,
        // Anything else: the failure's dialog is up, and a retry may still answer.
        NotAnswered = 1,
        // The error dialog was closed.
        DialogClosed = 2,
    };

    class PrepareData : public scene::PrepareData {
    public:
        explicit PrepareData(uint32_t tutorialStep) : step(tutorialStep) {}
        uint32_t step = 0;
    };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(uint32_t step, E_Outcome outcome);
        bool init(uint32_t tutorialStep, E_Outcome result) {
            step = tutorialStep;
            outcome = result;
            return true;
        }
        uint32_t step = 0;
        E_Outcome outcome = E_Outcome::Answered;

        CCNotificationData() = default;

    protected:
        ~CCNotificationData() override = default;
    };

    static TutorialScene* create();

    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    void onEnter() override;
    void setTutorialScene(uint32_t step) { step_ = step; }
    uint32_t getTutorialScene() const { return step_; }
    void postTutorialScene(uint32_t step);
    void postTutorialSceneHttpCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void callbackErrorDialogOk(engine::Node* dialog, void* data);
    void onMaintenance() override {}

    const char* typeName() const override { return "TutorialScene"; }

    TutorialScene() = default;

protected:
    ~TutorialScene() override = default;

private:
    void report(E_Outcome outcome);

    uint32_t step_ = 0;
    bool posted_ = false;
};

} // namespace reversi::scene::system::initialization::modal
