#include "reversi/scene/system/initialization/modal/TutorialScene.h"

#include "lib/orm/GameDataManager.h"

namespace reversi::scene::system::initialization::modal {

TutorialScene::CCNotificationData* TutorialScene::CCNotificationData::create(uint32_t step, E_Outcome outcome) {
    return engine::makeAutoreleased<CCNotificationData>(step, outcome);
}

TutorialScene* TutorialScene::create() { return engine::makeAutoreleased<TutorialScene>(); }

void TutorialScene::prepare(std::unique_ptr<scene::PrepareData> data) {
    if (const auto* input = dynamic_cast<const PrepareData*>(data.get())) step_ = input->step;
    AbstractBaseScene::prepare(std::move(data));
}

void TutorialScene::onEnter() {
    AbstractBaseScene::onEnter();
    // Entering the stage again (a scene moved) must not report twice.
    if (posted_) return;
    posted_ = true;
    postTutorialScene(step_);
}

void TutorialScene::postTutorialScene(uint32_t step) {
    sendRequest(CATEGORY, {{STEP_PARAMETER, std::to_string(step)}}, &TutorialScene::postTutorialSceneHttpCallback);
}

void TutorialScene::postTutorialSceneHttpCallback(engine::network::HttpClient*,
                                                  engine::network::HttpResponse* response) {
    // The kind decides the outcome: an HTTP 200 may still be a refusal, a maintenance or a bad signature.
    const lib::orm::E_ResponseType kind = lib::orm::GameDataManager::GetInstance()->validRequest(response).kind();
    responseHandling(response, Selector::weak(this, &TutorialScene::callbackErrorDialogOk), false, false, true);
    const bool answered =
        kind == lib::orm::E_ResponseType::Usable || kind == lib::orm::E_ResponseType::NewContentVersion;
    engine::RefPtr<TutorialScene> keep(this);
    report(answered ? E_Outcome::Answered : E_Outcome::NotAnswered);
    // A failure's dialog stays: only an answered step clears the layer.
    if (answered) removeAllChildrenWithCleanup(true);
}

void TutorialScene::callbackErrorDialogOk(engine::Node*, void*) {
    engine::RefPtr<TutorialScene> keep(this);
    report(E_Outcome::DialogClosed);
    removeAllChildrenWithCleanup(true);
}

void TutorialScene::report(E_Outcome outcome) {
    postToParent(getParentNotificationId(), CCNotificationData::create(step_, outcome));
}

} // namespace reversi::scene::system::initialization::modal
