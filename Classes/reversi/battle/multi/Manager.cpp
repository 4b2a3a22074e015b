/*
 * Turns battle events into named entries and has the WebSocket singleton send them as one message.
 * Each public sender ends in sendWith, which checks the connection, runs the sender's lambda to
 * append its fields, adds the method id and sends. The class keeps no message state of its own:
 * pending entries live in the shared socket manager, so checking, filling and sending belong
 * together in one call. The result is false both when the connection is not open and when the send
 * itself is refused.
 */
#include "reversi/battle/multi/Manager.h"

#include "engine/core/RefPtr.h"
#include "lib/extension/socket/WebSocketManager.h"

namespace reversi::battle::multi {

namespace {

lib::extension::socket::WebSocketManager& socket() { return *lib::extension::socket::WebSocketManager::GetInstance(); }

} // namespace

Manager* Manager::create() { return engine::makeAutoreleased<Manager>(); }

// Fields are added only when the message can go out: a refused send keeps its entries, and the first value
// of a key wins, so fields added while closed would ride on the next message after a reconnect.
template <class AddFields>
bool Manager::sendWith(E_Websocket_Method_Id method, AddFields addFields) {
    if (socket().getReadyState() != lib::extension::socket::WebSocketManager::OPEN) return false;
    addFields();
    // The id goes in after the fields, and the first value of a key wins, so a lambda must not
    // append a field called method. The scoped enum needs the cast to go out as a plain number.
    socket().appendSendData("method", static_cast<int>(method));
    return socket().send();
}

bool Manager::sendMethod(E_Websocket_Method_Id method) {
    return sendWith(method, [] {});
}

// Does not check the connection itself, so call it only from a lambda given to sendWith. Messages
// 4000, 7001 and 7002 share these two keys.
void Manager::appendPoint(const console::board::cell::Point& point) {
    socket().appendSendData("select_x", point.x);
    socket().appendSendData("select_y", point.y);
}

bool Manager::SendTurnChange(int taskId) {
    // The lambda runs before sendWith returns, so capturing the parameters by reference is enough
    // here and in the senders below.
    return sendWith(E_Websocket_Method_Id::TurnActionFinished, [&] { socket().appendSendData("task_id", taskId); });
}

bool Manager::SendWebsocketClientTurnTimeout() { return sendMethod(E_Websocket_Method_Id::ClientTurnTimeout); }

bool Manager::SendWebsocketPutOnCell(const console::board::cell::Point& point, int targetNumberOfGroup,
                                     bool isTimingBeatOccured, unsigned timingBeatPoint, float timingBeatScale,
                                     bool hasSkill) {
    return sendWith(E_Websocket_Method_Id::PutOnCell, [&] {
        appendPoint(point);
        socket().appendSendData("is_timing_beat_occured", isTimingBeatOccured);
        socket().appendSendData("timing_beat_point", timingBeatPoint);
        socket().appendSendData("timing_beat_scale", timingBeatScale);
        socket().appendSendData("target_number_of_group", targetNumberOfGroup);
        socket().appendSendData("has_skill", hasSkill);
    });
}

bool Manager::SendWebsocketClientMethodSetUnitSkillRun(int slot) {
    return sendWith(E_Websocket_Method_Id::SetUnitSkillRun,
                    [&] { socket().appendSendData("set_skill_unit_slot_num", slot); });
}

bool Manager::SendWebsocketDirectSkillRise(int numberOfGroup, int targetNumberOfGroup) {
    return sendWith(E_Websocket_Method_Id::DirectSkillRise, [&] {
        socket().appendSendData("number_of_group", numberOfGroup);
        socket().appendSendData("target_number_of_group", targetNumberOfGroup);
    });
}

bool Manager::SendWebsocketClientMethodBattleLoseDialogResult(int chose) {
    return sendWith(E_Websocket_Method_Id::BattleLoseDialogResult, [&] { socket().appendSendData("chose", chose); });
}

bool Manager::SendWebsocketClientSynchroPoint(const console::board::cell::Point& point, unsigned sendTurn) {
    return sendWith(E_Websocket_Method_Id::SynchroPoint, [&] {
        appendPoint(point);
        socket().appendSendData("send_turn", sendTurn);
    });
}

bool Manager::SendWebsocketClientSynchroForecastDetermined(long long targetPlayerId,
                                                           const console::board::cell::Point& point,
                                                           unsigned sendTurn) {
    return sendWith(E_Websocket_Method_Id::SynchroForecastDetermined, [&] {
        // The message has the fields of 7001 plus the id of the player whose proposal it answers.
        socket().appendSendData("target_t_player_main_id", targetPlayerId);
        appendPoint(point);
        socket().appendSendData("send_turn", sendTurn);
    });
}

bool Manager::SendWebsocketClientMultiBeatRise() { return sendMethod(E_Websocket_Method_Id::MultiBeatRise); }

bool Manager::SendWebsocketClientMultiBeatTimeOut(int chain, int targetNumberOfGroup) {
    return sendWith(E_Websocket_Method_Id::MultiBeatTimeOut, [&] {
        // One number goes out here, whereas a received message keeps its chain as a map of numbers
        // by 64-bit key.
        socket().appendSendData("chain", chain);
        socket().appendSendData("target_number_of_group", targetNumberOfGroup);
    });
}

bool Manager::SendWebsocketClientGoodJob() { return sendMethod(E_Websocket_Method_Id::GoodJob); }

// The id is not checked and no field can be added, so it suits only methods that need none:
// HostGiveUp goes out as method 14000 alone.
bool Manager::SendWebsocketClientSimpleMessage(E_Websocket_Method_Id method) { return sendMethod(method); }

} // namespace reversi::battle::multi
