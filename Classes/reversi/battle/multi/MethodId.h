#pragma once
// The method ids of the battle's messages over the one WebSocket connection.

namespace reversi::battle::multi {

enum class E_Websocket_Method_Id : int {
    None = 0, // an error reply of the server
    // Room messages, handled by the room screens.
    RoomFirst = 1001,
    RoomMemberJoined = 1003,
    RoomMemberLeft = 1004,
    RoomLast = 1009,
    TurnActionFinished = 3000,
    TurnChange = 3001,
    ServerTurnTimeout = 3002,
    ClientTurnTimeout = 3003,
    PutOnCell = 4000,
    SetUnitSkillRun = 4001,
    DirectSkillRise = 4002,
    BattleLoseDialogResult = 5000,
    DecisionTimingBeat = 6000,
    SynchroAccepted = 7000,
    SynchroPoint = 7001,
    SynchroForecastDetermined = 7002,
    SynchroFinished = 7003,
    MultiBeatRise = 8000,
    MultiBeatTimeOut = 8001,
    MultiBeatResult = 8002,
    GoodJob = 9000,
    HostDisconnectedInBattle = 10000,
    GuestDisconnectedInBattle = 10001,
    HostDisconnectedInRoom = 11000,
    GuestDisconnectedInRoom = 11001,
    DenyUserOperation = 12000,
    ChangeTargetEnemy = 13000,
    HostGiveUp = 14000,
    GuestGiveUp = 14001,
    HostLose = 15000,
    HostWin = 15001,
    BattleFinish = 16000,
    // Made by the adapter itself from the connection's signals.
    LocalConnectionClosed = 20000,
    LocalConnectionLost = 20001,
};

// Messages outside this range that no task wants are dropped; inside it they wait for a task that does.
constexpr int kKeptMethodFirst = 1001;
constexpr int kKeptMethodLast = 89999;

// The step of the battle scene a 3000 or 3001 reports.
enum class E_TurnTask : int {
    TurnChange = 1,
    SkillFinished = 26,
    CrazyBeatFinished = 36,
};

} // namespace reversi::battle::multi
