// The stage list's way into a solo battle: the assistor choice, the deck choice, the stage-start request
// and the battle start reported to the quest page. Back from the deck choice reopens the assistor choice,
// back from the assistor choice slides the list in again.
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "lib/NetworkError.h"
#include "lib/extension/ui/ListViewHelper.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/quest/data/stage/http/Request.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/modal/SelectDeck.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {
using StageRequest = reversi::quest::data::stage::http::Request;
using E_Retry = lib::orm::GameDataManager::E_Retry;

// Gives nullptr for a null payload, for one that is not a notification manager, or when the
// manager returns no object. The handlers below then return before they change any field.
template <class T>
const T* payloadOf(engine::Ref* payload) {
    const auto* manager = dynamic_cast<util::CCNotificationManager*>(payload);
    return manager ? manager->getCCNotificationObjectAs<T>() : nullptr;
}
} // namespace

Stage::CCNotificationStage* Stage::CCNotificationStage::create() {
    return engine::makeAutoreleased<CCNotificationStage>();
}

// Serves both the first way in and the way back from the deck choice. It builds a new choice from
// chosen_ each time, so chosen_ must already hold the stage.
void Stage::openAssistorChoice() {
    auto* choice = modal::SelectAssistor::create();
    if (!choice) return;
    auto data = std::make_unique<modal::SelectAssistor::PrepareData>();
    data->stage = chosen_;
    choice->prepare(std::move(data));
    choice->setParentNotificationId(ID_ASSISTOR_CHOSEN);
    choice->setUpperMenu(getUpperMenu());
    choice->setLowerMenu(getLowerMenu());
    addChild(choice);
}

void Stage::onAssistorBack(engine::Ref*) { slideIn(); }

// Both moves are relative: they bring the list and the slider to their resting places only if
// these were moved out by the same distances before. A second call without a slide out in between
// would push them past those places.
void Stage::slideIn() {
    const engine::Size screen = designScreenSize();
    if (engine::ui::Widget* base = root_ ? findWidget(root_.get(), "index_base_0") : nullptr)
        base->runAction(engine::EaseIn::create(
            engine::MoveBy::create(Area::SLIDE_SECONDS, {screen.width + Area::SLIDE_MARGIN, 0}), Area::SLIDE_RATE));
    if (slider_)
        slider_->runAction(engine::EaseIn::create(engine::MoveBy::create(Area::SLIDE_SECONDS, {-Area::SLIDER_SLIDE, 0}),
                                                  Area::SLIDE_RATE));
    lib::extension::ui::ListViewHelper::RunInListViewItemAction(list_.get(), nullptr);
    // Input comes back at once, while the slide is still running.
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void Stage::onAssistorChosen(engine::Ref* payload) {
    const auto* choice = payloadOf<modal::SelectAssistor::CCNotificationData>(payload);
    if (!choice) return;
    // Kept in a field because it is needed after this handler ends: sendStageStart sends its
    // player id, and notificationFinish passes the whole assistor on.
    assistor_ = choice->assistor;
    auto* deck = modal::SelectDeck::create();
    if (!deck) return;
    auto data = std::make_unique<modal::SelectDeck::PrepareData>();
    data->stage = chosen_;
    data->assistor = assistor_;
    deck->prepare(std::move(data));
    deck->setParentNotificationId(ID_DECK_DECIDED);
    deck->setUpperMenu(getUpperMenu());
    deck->setLowerMenu(getLowerMenu());
    // A weak pointer, so this field does not keep a closed deck choice alive; onTouchLowerMenuItem
    // tests it before use.
    deckChoice_ = deck;
    addChild(deck);
}

void Stage::onDeckBack(engine::Ref*) { openAssistorChoice(); }

void Stage::onDeckDecided(engine::Ref* payload) {
    const auto* decision = payloadOf<modal::SelectDeck::CCNotificationData>(payload);
    if (!decision) return;
    // Stored before the request goes out, since the battle start reported after the reply reads
    // the deck id from this field again.
    deckId_ = decision->deckId;
    sendStageStart();
}

void Stage::sendStageStart() {
    const bool sent = StageRequest::requestStageStart(
        chosen_.mStageMain.getMStageMainId(), deckId_, assistor_.vAssistorMain.getTPlayerMainId(),
        {this, &Stage::onStageStartReply}, "", static_cast<int>(playMode_), DEFAULT_MULTI_PLAY_TYPE);
    // The reply handler takes the wait animation down. Without a sent request no reply would come,
    // so the animation goes up only when sending succeeded.
    if (sent) attachWaitAnimation(this, true, true);
}

// Ends in one of three ways: an unusable answer shows the network error, whose callback can
// resend; a usable answer with unreadable start data shows the plain error dialog; otherwise the
// battle start is reported. The wait animation comes down first, so none of these paths leaves it
// up.
void Stage::onStageStartReply(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachWaitAnimation(this);
    const lib::orm::HttpResponseData answer = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    if (answer.kind() != lib::orm::E_ResponseType::Usable) {
        lib::NetworkError::create()->show(
            this, lib::NetworkError::Selector::weak(this, &Stage::stageStartErrorCallback), answer, "");
        return;
    }
    // Read into a local first, so a failed read leaves the start data in chosen_ as it was.
    reversi::quest::data::stage::http::StageStart start;
    if (!start.InitWithGameDataManager()) {
        showErrorDialog(Area::ERROR_TITLE, Area::ERROR_TEXT);
        return;
    }
    chosen_.stageStart = start;
    notificationFinish();
}

// onStageStartReply has already removed the wait animation, so a resent request needs a new one.
// Any other retry result ends in the error dialog, and the stage list stays where it is.
void Stage::stageStartErrorCallback(engine::Node*, void*) {
    if (lib::orm::GameDataManager::GetInstance()->retryAsyncOrmData(StageRequest::STAGE_START_CATEGORY) ==
        E_Retry::Resent)
        attachWaitAnimation(this, true, true);
    else
        showErrorDialog(Area::ERROR_TITLE, Area::ERROR_TEXT);
}

void Stage::notificationFinish() {
    // removeFromParent can drop the last reference to this object. The local reference keeps it
    // alive until the function returns, also while receivers handle the post.
    engine::RefPtr<Stage> alive(this);
    auto* data = CCNotificationStage::create();
    data->area = area_;
    // The stage goes into playStage; the inherited `stage` keeps its default value, so a receiver
    // of kind Start has to read playStage.
    data->playStage = chosen_;
    data->assistor = assistor_;
    data->deckId = deckId_;
    // With no player record held, the players map stays empty and the start is still reported.
    if (const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain())
        data->players[SOLO_PLAYER_KEY] =
            reversi::battle::Manage::PlayerData{player->getNickName(), player->getTPlayerMainId()};
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(REPORT_ID, data);
    postCCNotification(getPostTarget(), REPORT_ID, manager);
    setKeypadEnabled(false);
    removeFromParent();
}

bool Stage::onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                                 engine::Ref* sender) {
    BaseContent* deck = deckChoice_.get();
    // A deck choice can outlive its removal while something else holds a reference, so the parent
    // is checked too. Once it is detached, taps go to the base handling again.
    if (deck && deck->getParent() == this) return deck->onTouchLowerMenuItem(target, notification, item, sender);
    return BaseContent::onTouchLowerMenuItem(target, notification, item, sender);
}

} // namespace reversi::scene::frame::contents::quest
