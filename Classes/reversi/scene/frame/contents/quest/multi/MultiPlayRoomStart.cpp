// The waiting room's way into the battle: the host opens the room, locks it with its start button, every
// member posts its stage start in turn, and the battle start goes to the quest page with the members and
// the friend leader. A start that fails leaves the room, so that no one waits for it.
#include <msgpack.hpp>

#include "lib/NetworkError.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerMultiplayUnit.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/multi/MethodId.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/quest/data/stage/http/Request.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoom.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {
using lib::extension::socket::WebSocketManager;
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
// The battle's messages start here; the room's lie below.
constexpr int32_t FIRST_BATTLE_METHOD =
    static_cast<int32_t>(reversi::battle::multi::E_Websocket_Method_Id::TurnActionFinished);
} // namespace

// Asks the server for a new room. The fields are gathered on the socket one by one and go out
// together with send.
void MultiPlayRoom::entryRoom() {
    const auto* quest = dynamic_cast<const Quest*>(getParent());
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    WebSocketManager* socket = WebSocketManager::GetInstance();
    std::vector<int> units;
    std::vector<int> levels;
    for (int slot = 1; slot <= LEADING_UNITS; ++slot) {
        const unsigned id = player::data::deck::DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId_, slot);
        const auto* unit = id ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
        // An empty slot sends 0 rather than nothing, so that both lists keep slot order: a deck
        // with only its second unit gives 0 and then that unit's id.
        units.push_back(unit ? static_cast<int>(unit->getMUnitMainId()) : 0);
        levels.push_back(unit ? static_cast<int>(unit->getLevel()) : 0);
    }
    socket->appendSendData("method", static_cast<int>(E_Method::Create));
    socket->appendSendData("multi_play_type", quest ? static_cast<int>(quest->getMultiPlayType()) : 2);
    socket->appendSendData("dsn", socket->getDsn());
    socket->appendSendData("stage_id", stage_.mStageMain.getMStageMainId());
    socket->appendSendData("deck_id", deckId_);
    socket->appendSendData("nick_name", player ? player->getNickName() : std::string());
    socket->appendSendData("m_unit_main_ids", units);
    socket->appendSendData("m_unit_levels", levels);
    socket->send();
}

// Counts only while the room is Open. Touches go off before anything is sent, so a second tap
// cannot lock or request twice, and the friend leader can no longer be changed by tapping a panel.
void MultiPlayRoom::onTouchStart(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED || !isTouchEnabled() || task_ != E_Task::Open) return;
    setTouchEnabled(false);
    playDecisionSound();
    send(E_Method::Lock);
    send(E_Method::StartRequest);
}

// Sends this member's own stage start, with the deck and the friend leader it knows;
// onStageStartReply takes the answer. The wait animation appears only for a request that went out,
// because the reply is what takes it down.
void MultiPlayRoom::requestBattleStart() {
    const auto* quest = dynamic_cast<const Quest*>(getParent());
    if (!quest) return;
    const bool sent = reversi::quest::data::stage::http::Request::requestStageStart(
        quest->getMStageMainId(), deckId_, friendLeaderId_, {this, &MultiPlayRoom::onStageStartReply}, roomId_,
        static_cast<int>(quest->getQuestPlayMode()), static_cast<int>(quest->getMultiPlayType()));
    if (sent) attachWaitAnimation(this, true, false);
}

void MultiPlayRoom::onStageStartReply(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachWaitAnimation(this);
    const lib::orm::HttpResponseData answer = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    if (answer.kind() != lib::orm::E_ResponseType::Usable) {
        // The others would wait for this start for ever: the dialog's OK leaves the room.
        lib::NetworkError::create()->show(this, Selector::weak(this, &MultiPlayRoom::onStartFailedDialog), answer, "");
        return;
    }
    // The host speaks only after its own stage start proved usable. The message must go out before
    // taskChangeActionStageStart, because startStage closes the adapter and gives up the socket.
    if (isHost())
        send(E_Method::StageStarted,
             {{"room_id", picojson::value(roomId_)},
              {"friend_leader_t_player_main_id", picojson::value(static_cast<double>(friendLeaderId_))}});
    taskChangeActionStageStart();
}

// The task changes first, so onTouchStart, which needs Open, is already shut when startStage runs.
void MultiPlayRoom::taskChangeActionStageStart() {
    changeTask(E_Task::StageStarted);
    startStage();
}

void MultiPlayRoom::onStartFailedDialog(engine::Node*, void*) { leaveRoom(); }

// Hands the room over to the battle: it stops the room's reading, collects the stage data, lets go
// of the socket and posts the result. The extra reference keeps the object alive to the end of the
// method, since removeFromParent may drop the last other one.
void MultiPlayRoom::startStage() {
    engine::RefPtr<MultiPlayRoom> alive(this);
    unscheduleUpdate();
    // Battle messages heard since the lock (a member lost: 11000, 11001) are the battle's to handle: they
    // go back to the connection for the battle's own reader.
    if (adapter_) WebSocketManager::GetInstance()->returnToFrontQueue(adapter_->closeKeeping(FIRST_BATTLE_METHOD));
    // The stage start is filled from GameDataManager, which onStageStartReply has handed the reply
    // before this. When that fails, the dialog is shown, no units are saved and no battle is
    // posted.
    reversi::quest::data::stage::http::StageStart start;
    if (!start.InitWithGameDataManager()) {
        showErrorDialog(LOAD_ERROR_TITLE, LOAD_ERROR_TEXT);
        return;
    }
    if (isHost()) saveMultiplayUnits();
    WebSocketManager* socket = WebSocketManager::GetInstance();
    // The connection stays open for the battle; only the room's hold on it ends, so that no
    // message is delivered to a room that is gone.
    socket->unscheduleDelegate();
    socket->setDelegate(nullptr);
    // The seed is the same BATTLE_SEED for whoever reaches this line, so the members' random draws
    // begin alike.
    lib::RandomSingleton::GetInstance()->SetXorSeed(BATTLE_SEED[0], BATTLE_SEED[1], BATTLE_SEED[2], BATTLE_SEED[3]);
    const auto* quest = dynamic_cast<const Quest*>(getParent());
    // A guest's room was prepared without a stage, see Quest::onRoomListReport, so the stage is
    // looked up here by the quest page's id.
    if (quest) stage_.mStageMain.changeDataFromLocalData(quest->getMStageMainId());
    stage_.stageStart = start;
    stage_.friendLeaderId = friendLeaderId_;
    auto* data = Stage::CCNotificationStage::create();
    data->area = area_;
    data->playStage = stage_;
    data->stage = stage_;
    data->players = members_;
    data->deckId = deckId_;
    data->roomId = roomId_;
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(ID_START, data);
    // The post comes before removeFromParent, while the room still has its place in the page.
    postCCNotification(getPostTarget(), ID_START, manager);
    setKeypadEnabled(false);
    removeFromParent();
}

// Only the host keeps the room's units for a battle resumed later, and only over no interrupted battle.
void MultiPlayRoom::saveMultiplayUnits() const {
    reversi::battle::save::Battle* set = reversi::battle::save::ControllerSingleton::GetInstance()->GetBattle();
    if (!set || set->HasInterruptionFileExist()) return;
    // A msgpack array states its length before its elements, so the rows are gathered and counted
    // first: if one of four rows is of another type, three remain and the header must say 3.
    std::vector<const lib::orm::VPlayerMultiplayUnit*> rows;
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_multiplay_unit"))
        if (const auto* unit = dynamic_cast<const lib::orm::VPlayerMultiplayUnit*>(row)) rows.push_back(unit);
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(static_cast<uint32_t>(rows.size()));
    for (const lib::orm::VPlayerMultiplayUnit* row : rows) row->msgpack_pack(packer);
    set->Save(reversi::battle::save::Battle::MultiUnit, buffer);
}

} // namespace reversi::scene::frame::contents::quest
