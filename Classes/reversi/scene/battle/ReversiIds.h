#pragma once
// The battle scene's fixed numbers, shared by the scene and every view and modal that talks to it: the tasks
// of its state machine, the ids its children post under, and the z-orders of the layer's children.
#include <cstdint>

namespace reversi::scene::battle {

// The tasks of the battle's state machine. Values above 30 count as beat mode; the unnamed gaps are never
// entered but keep their slots in the per-task tables.
enum class E_TaskId : int32_t {
    TurnActive = 0,
    TurnChangeModal = 1,
    TurnChanging = 2,
    TurnEnd = 3,
    StartModal = 4,
    ResultModal = 5,
    GiveUpModal = 6,
    MenuModal = 7,
    HelpPage = 8,
    ItemPage = 9,
    SoundPage = 10,
    UnitPut = 11,
    AttackPickup = 12,
    FlipAnimation = 13,
    Unused14 = 14,
    PlayerAttack = 15,
    BoardChange = 16,
    BoardChangeFinishing = 17,
    PassModal = 18,
    FloorChange = 19,
    FloorChangeSecond = 20,
    FloorChangeFinishing = 21,
    PowerUpWait = 22,
    Unused23 = 23,
    Unused24 = 24,
    SkillCutIn = 25,
    SkillFinishing = 26,
    SkillDialog = 27,
    Gimmick = 28,
    ComLookup = 29,
    Unused30 = 30,
    Unused31 = 31,
    BeatLoading = 32,
    BeatSetUp = 33,
    BeatRunning = 34,
    Unused35 = 35,
    BeatFinishing = 36,
    StrikeFirst = 37,
    Unused38 = 38,
    PassAdvantage = 39,
    Unused40 = 40,
    WaitHostWin = 41,
    Unused42 = 42,
    Unused43 = 43,
    FixedWin = 44,
};
inline constexpr int32_t kTaskCount = 45;

// The ids under which the views, the modals and the scene itself post to the scene.
enum class E_CCNotification_Id : int32_t {
    TurnChangeClosed = 0,
    WinModal = 1,
    LoseModal = 2,
    SkillDialogButton = 3,
    SkillDialogCancel = 4,
    SkillDialogUse = 5,
    SkillDialogShown = 6,
    SkillCutInEnd = 7,
    SkillAnimationEnd = 8,
    SkillInvocation = 9,
    PassClosed = 10,
    BoardEvent = 11,
    Unused12 = 12,
    MenuButton = 13,
    AttackEvent = 14,
    EnemyEvent = 15,
    MenuItem = 16,
    HelpClosed = 17,
    TreasureClosed = 18,
    SoundClosed = 19,
    StartModalEnd = 20,
    GiveUp = 21,
    GiveUpConfirmed = 22,
    FloorMoveEnd = 23,
    FloorChangeShown = 24,
    EnemiesAppeared = 25,
    FloorEnemiesAppeared = 26,
    HitPointRefresh = 27,
    SkillPointRefresh = 28,
    TechnicGaugeRun = 29,
    ItemDropped = 30,
    Damage = 31,
    Recovery = 32,
    BeatEntranceSwitched = 33,
    BeatEntranceOpened = 34,
    BeatEntranceEntered = 35,
    BeatStarting = 36,
    BeatSceneEvent = 37,
    TechnicGaugeFinished = 38,
    DamageFinished = 39,
};
inline constexpr int32_t kNotificationCount = 40;

// The board view's events (payload of BoardEvent).
enum class E_BoardEvent : int32_t {
    PutEnd = 0,
    FlipEnd = 1,
    UnisonEnd = 2,
    BlackoutEnd = 3,
    Nothing = 4,
    FloorChangeIdle = 5,
};

// The attack effects' events (payload of AttackEvent).
enum class E_AttackEvent : int32_t {
    PlayerAttackStart = 1,
    PlayerAttackEnd = 2,
    ComAttackStart = 3,
    ComAttackEnd = 4,
};

// Z-orders of the battle layer's children, which the views rely on.
namespace zorder {
inline constexpr int kEnemyBatch = 201;
inline constexpr int kStatusBackground = 400;
inline constexpr int kFirstBattleBatch = 550;
inline constexpr int kBattleBatches[] = {602, 611, 628, 630};
inline constexpr int kSynchroBadge = 612;
inline constexpr int kItemDrop = 627;
inline constexpr int kBeatEntrance = 640;
inline constexpr int kFloorClearBonus = 641;
inline constexpr int kRootWidget = 644;
inline constexpr int kMultiTurnBanner = 647;
inline constexpr int kModal = 648;
inline constexpr int kTutorialDialog = 750;
inline constexpr int kConnectionLostDialog = 751;
} // namespace zorder

// Battle modals and pages carry this plus the task in which they are open.
inline constexpr int kModalTagBase = 30000;
inline constexpr int kLoseModalTag = 10001;

} // namespace reversi::scene::battle
