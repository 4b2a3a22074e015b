#pragma once
// Builds and sends this client's battle messages over the one WebSocket connection. Nothing is sent while
// the connection is not open; every sender answers whether its message went out.
#include "engine/scene/Node.h"
#include "reversi/battle/multi/MethodId.h"
#include "reversi/console/board/cell/Point.h"

namespace reversi::battle::multi {

class Manager : public engine::Node {
public:
    static Manager* create();

    // 3000: the player finished the step `taskId` (`E_TurnTask`).
    bool SendTurnChange(int taskId);
    // 3003: the server denied an operation while the player's turn still runs.
    bool SendWebsocketClientTurnTimeout();
    // 4000: the player placed a disc.
    bool SendWebsocketPutOnCell(const console::board::cell::Point& point, int targetNumberOfGroup,
                                bool isTimingBeatOccured, unsigned timingBeatPoint, float timingBeatScale,
                                bool hasSkill);
    // 4001: the player reserved the skill of the unit in `slot`.
    bool SendWebsocketClientMethodSetUnitSkillRun(int slot);
    // 4002: a player's skill is set off directly.
    bool SendWebsocketDirectSkillRise(int numberOfGroup, int targetNumberOfGroup);
    // 5000: the choice made in the lose dialog (0 continue, 1 give up).
    bool SendWebsocketClientMethodBattleLoseDialogResult(int chose);
    // 7001: a square proposed for a synchronised move at the board's move count `sendTurn`.
    bool SendWebsocketClientSynchroPoint(const console::board::cell::Point& point, unsigned sendTurn);
    // 7002: another player's proposal sent back while this player's synchronised move is determined.
    bool SendWebsocketClientSynchroForecastDetermined(long long targetPlayerId,
                                                      const console::board::cell::Point& point, unsigned sendTurn);
    // 8000: the player opens the beat-mode entrance.
    bool SendWebsocketClientMultiBeatRise();
    // 8001: the beat mode's time is over.
    bool SendWebsocketClientMultiBeatTimeOut(int chain, int targetNumberOfGroup);
    // 9000: the player cheers.
    bool SendWebsocketClientGoodJob();
    // A message of only its method: 14000/14001 give up (host/guest), 15001 the host's win.
    bool SendWebsocketClientSimpleMessage(E_Websocket_Method_Id method);

private:
    template <class AddFields>
    static bool sendWith(E_Websocket_Method_Id method, AddFields addFields);
    static bool sendMethod(E_Websocket_Method_Id method);
    static void appendPoint(const console::board::cell::Point& point);
};

} // namespace reversi::battle::multi
