#pragma once
// The battle scene: the full-screen layer that owns one battle from the stage start (or the resumption of an
// interrupted battle) until its result is handed to the quest result scene. It owns the battle model, builds
// every view of the battle, runs the battle as a machine of tasks, reacts to the notifications of its views
// and modals and commits the result. The class is split over files by topic: loading, tasks, turns,
// notifications, input, multiplayer and the end.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/files/Value.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/console/board/cell/Point.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace engine {
class Node;
class Scene;
class SpriteBatchNode;
} // namespace engine
namespace lib::extension::image {
class ImageAsyncLoader;
}
namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player
namespace reversi::battle::gimmick {
enum class E_Execute_Identifier : int32_t;
namespace data {
class GimmickSource;
}
} // namespace reversi::battle::gimmick
namespace reversi::battle::compute::battle {
class ResultBattleFinish;
}
namespace reversi::battle::compute::skill {
class ResultBattle;
}
namespace reversi::battle::mode {
class Normal;
}
namespace reversi::battle::tutorial {
class Observer;
struct TutorialDialogCondition;
} // namespace reversi::battle::tutorial
namespace reversi::scene::battle::mode {
class CrazyBeat;
}
namespace reversi::scene::battle::modal {
class CrazyBeatEntrance;
}
namespace reversi::scene::battle::parts {
class Attack;
class Board;
class Background;
class Battle;
class Enemies;
class Combo;
class ConditionIconMan;
class Damage;
class Dock;
class Gimmick;
class Skill;
class SkillEnemy;
class TechnicBeat;
class StatusBackground;
class ItemDrop;
class ArrowGuide;
class SwipeNavi;
class Enemy;
} // namespace reversi::scene::battle::parts

namespace reversi::scene::battle {

class Reversi : public AbstractTransitionFadeScene {
public:
    using E_TaskId = battle::E_TaskId;
    using E_CCNotification_Id = battle::E_CCNotification_Id;
    using Point = console::board::cell::Point;
    using Unit = reversi::battle::player::Unit;
    using Object = reversi::battle::player::Object;
    using PlayerDataMap = reversi::battle::Manage::PlayerDataMap;

    // The result codes of a battle.
    enum E_Result : int { RESULT_GIVE_UP = 0, RESULT_LOSE = 1, RESULT_WIN = 2 };
    // The stage tutorial battles are played on.
    static constexpr uint32_t TUTORIAL_STAGE_ID = 100000;
    // The battle save set the scene reads and writes (slot 1 of its battle kind holds the input).
    static constexpr unsigned SAVE_SET = 1;

    // The input; its save form is slot 1 of the interrupted-battle set.
    class PrepareData : public scene::PrepareData {
    public:
        reversi::quest::data::stage::local::Stage stage;
        reversi::quest::data::assistor::local::Assistor assistor;
        uint32_t deckId = 0;
        int32_t questPlayMode = 1;
        int32_t multiPlayType = 1;
        PlayerDataMap players;
        std::string roomId;

        // An array of 7 in member order.
        void msgpack_pack(reversi::quest::data::saveform::Packer& packer) const;
        // Needs an array (msgpack::type_error otherwise); a shorter one fills only the leading fields.
        void msgpack_unpack(const msgpack::object& object);
        std::string Pack() const;
    };

    // The payloads the scene posts to itself.
    class Notification : public engine::Ref {
    public:
        static Notification* create() { return engine::makeAutoreleased<Notification>(); }
        bool init() { return true; }
        bool enemySide = false;
    };
    class NotificationDamage : public Notification {
    public:
        static NotificationDamage* create() { return engine::makeAutoreleased<NotificationDamage>(); }
        int32_t amount = 0;
        // The enemy's index in its group; 0 for the player's side.
        int32_t targetIndex = 0;
        int32_t element = -1;
        unit::MasterUnitSingleton::E_DeadLock elementRelation = unit::MasterUnitSingleton::E_DeadLock::Neutral;
    };
    class NotificationRecovery : public Notification {
    public:
        static NotificationRecovery* create() { return engine::makeAutoreleased<NotificationRecovery>(); }
        int32_t amount = 0;
        int32_t targetIndex = 0;
    };

    // A timing beat received from another player, waiting to be shown.
    class TimingBeatStackData {
    public:
        virtual ~TimingBeatStackData() = default;
        uint32_t beatType = 0;
        float scale = 0;
    };

    static Reversi* create();
    // A new engine scene holding a new battle scene as its first child.
    static engine::Scene* scene();
    // The same, with its input handed over.
    static engine::Scene* scene(std::unique_ptr<PrepareData> input);
    bool init() override;
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using AbstractTransitionFadeScene::prepare;

    // Lifecycle.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onCustomTransitionFadeInFinish() override;
    void onAsyncFunction() override;
    void onAsyncFunctionFinished() override;
    void pause() override;
    void resume() override;
    void update(float dt) override;

    // Accessors used by the views and modals.
    unsigned getQuestPlayMode() const { return questPlayMode_; }
    unsigned getMultiPlayType() const { return multiPlayType_; }
    int getPlayerNum() const { return playerNum_; }
    void setPlayerNum(int num) { playerNum_ = num; }
    // The gauge of member `index`; the index must be one of the gauges.
    parts::TechnicBeat* getPartsTechnicBeat(int index) const;
    int getPartsTechnicBeatCount() const;
    // The position stored under `key` in the battle layout.
    engine::Vec2 getCenterPositionForKey(const char* key) const;
    // The board view's content scale for the board's tile-map size.
    float getBoardScaleFactor() const;
    reversi::battle::Manage* getManage() const { return manage_.get(); }
    reversi::battle::mode::Normal* getNormalMode() const;
    // The normal mode also while the beat mode runs; null before the model is initialised.
    reversi::battle::mode::Normal* getStandingNormalMode() const;
    const engine::ValueMap& getLayout() const { return layout_; }
    // The sprite batch at one of the z-orders of zorder::kEnemyBatch, kFirstBattleBatch, kBattleBatches; null
    // for any other value or before the scene is built.
    engine::SpriteBatchNode* getBatchNode(int zOrder) const;
    engine::SpriteBatchNode* getEnemyBatchNode() const;
    engine::SpriteBatchNode* getBattleBatchNode() const;
    E_TaskId getTaskId() const { return taskId_; }
    bool isInCrazyBeat() const { return static_cast<int32_t>(taskId_) > static_cast<int32_t>(E_TaskId::Unused30); }
    bool isTutorial() const;
    // The stage of the input (empty before it is given).
    const reversi::quest::data::stage::local::Stage& getStage() const;
    Unit* getSkillUnit() const { return skillUnit_; }
    void setSkillUnit(Unit* unit) { skillUnit_ = unit; }
    Unit* getTouchedUnit() const { return touchedUnit_; }
    // Only in the tutorial battle; null in every other.
    reversi::battle::tutorial::Observer* getTutorialObserver() const { return tutorialObserver_.get(); }
    bool isTutorialDialogShown() const { return tutorialDialogShown_; }
    void setTutorialDialogShown(bool shown) { tutorialDialogShown_ = shown; }
    bool isBeatSceneReady() const { return beatSceneReady_; }
    mode::CrazyBeat* getBeatScene() const { return beatScene_; }
    modal::CrazyBeatEntrance* getBeatEntrance() const;

    // The views; null until built (or while a view is not part of this build).
    parts::Attack* getPartsAttack() const;
    parts::Board* getPartsBoard() const;
    parts::Background* getPartsBackground() const;
    parts::Battle* getPartsBattle() const;
    parts::Enemies* getPartsEnemies() const;
    parts::Combo* getPartsCombo() const;
    parts::ConditionIconMan* getPartsConditionIconMan() const;
    parts::Damage* getPartsDamage() const;
    parts::Dock* getPartsDock() const;
    parts::Gimmick* getPartsGimmick() const;
    parts::Skill* getPartsSkill() const;
    parts::SkillEnemy* getPartsSkillEnemy() const;
    parts::StatusBackground* getPartsStatusBackground() const;
    parts::ItemDrop* getPartsItemDrop() const;
    parts::ArrowGuide* getPartsArrowGuide() const;
    parts::SwipeNavi* getPartsSwipeNavi() const;

    // Notifications: posts `data` (or nothing) to the scene itself under `id`.
    void simpleNotifySelf(const E_CCNotification_Id& id, Notification* data = nullptr);
    void onCCNotificationEvent(engine::Ref* payload) override;
    virtual void onTechnicBeatCCNotificationEvent(engine::Ref* object);

    // The task machine.
    using TaskObserver = engine::Callback<void(E_TaskId)>;
    // Hears every task the machine enters, with or without its entry action (tests and diagnostics).
    void setTaskObserver(TaskObserver observer) { taskObserver_ = std::move(observer); }
    void nextTask(E_TaskId id);
    void taskChangeActionTurnActive();
    void updateTaskFuncTurnActive();
    void taskChangeActionComLookup();
    void updateTaskFuncComLookup();
    void onComPutAdvance();
    // True when the unit's reserved skill starts.
    bool runSkill(const Point& cell, Unit* unit, bool fromPut);
    // True when a gimmick of that identifier ran at the cell.
    bool runGimmick(const Point& cell, Unit* unit, const reversi::battle::gimmick::E_Execute_Identifier& id);
    bool runPutBeforeGimmick(const Point& cell, Unit* unit);
    bool runPutAfterGimmick(const Point& cell, Unit* unit);
    bool runFlipBeforeGimmick(const Point& cell, Unit* unit);
    void runAttack(Object* player, Unit* unit, const Point& cell);
    void taskChangeActionTurnEnd();
    void taskChangeActionTurnEndSkill();
    void disappearEndingCellEffects();
    // True when the judgement decided anything (board change, floor change or result).
    bool checkJudgement();
    void turnChange();
    void actionTurnChange();
    void taskChangeActionStrikeFirst();
    void notificationActionPass();
    void judgePassAdvantageWithDelay(float delay);
    void attachTurnChangeModal();
    void attachPassModal();
    void attachBattleTitleModal();
    void closeActiveDialog();
    void switchCrazyBeatButton(bool show);
    void removeNormalParts();
    void reconstructNormalParts();

    // What the board view calls at the ends of its board and floor productions.
    void onBoardChangeIntroAnimationFinish(bool floorChange);
    void onBoardChangeAnimationBoardFinish();
    // The next sheet's layout is missing or damaged: the battle cannot go on, so it leaves with its load error.
    void onBoardChangeFailed();
    void onFloorChangeAnimationBoardFinish();
    void runFloorClearBonusAnimation();

    // The end.
    void attachResultModal();
    void attachResultModal(bool win);
    void notificationActionLose(unsigned choice);
    void notificationActionGiveup(engine::Ref* payload);
    void replaceSceneBattleResult(int code);
    void replaceSceneBattleResultCommit(int code);
    void runMultiFixedWin();

    // Input, menus and tutorial guidance.
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void keyBackClicked() override;
    void attachMenuModal();
    // Opens the menu's page `item` (0 give up, 1 sound, 2 help, 3 items); any other item returns to the turn.
    void attachMenuItemModal(unsigned item);
    // Removes the open menu page, the child tagged after the current task.
    void detachMenuItemModal();
    void attachGiveUpModal();
    void attachHelpModal();
    void attachItemModal();
    void attachSoudSettingModal();
    // Opens the skill card of `unit` once its skill computation is set up; false (and nothing opens) when the
    // skill cannot be set up. `leading`: the unit leads its owner's deck.
    bool attachSkillModal(Unit* unit, bool leading);
    void attachSkillCutInModal(Unit* unit, const Point& cell);
    void cancelSkillReservation();

    // The tutorial's guidance. A condition belongs to the observer and lives as long as it.
    using TutorialCondition = reversi::battle::tutorial::TutorialDialogCondition;
    // Pauses the scene and shows the dialog of `condition`.
    void execTutorial(const TutorialCondition* condition);
    void showTutorialDialog(const TutorialCondition* condition);
    // OK on a dialog: the next dialog of the sequence, after the emphasis the closed one names; or the end.
    void callbackTutorialDialogOk(const TutorialCondition* condition);
    void callbackTutorialDialogCancel(const TutorialCondition* condition);
    // The end of a sequence: the put guide, the scene resumed and the condition's guide attached.
    void finishTutorialDialog(const TutorialCondition* condition);
    bool isExistEmphasizeBattleObject() const { return emphasizedObject_ != 0; }
    // Emphasises 1 the board, 2 the hit points, 3 the dock or 4 the enemies; other values nothing.
    void emphasizeBattleObject(unsigned target);
    // Removes the emphasis from all four.
    void normalizeBattleObject();
    // 1 the leading unit's skill ready, 2 the skill-point gimmicks placed, 3 the technic points raised by 100.
    void execSpecialEffect(unsigned effect);
    // With a non-zero flag, the human practice player may not put for the term (a, b, c) from `turn` on.
    void setPlayerTutorialConstraintBehavior(unsigned flag, unsigned termType, unsigned termValue,
                                             unsigned dissolutionType, unsigned turn);
    // In the tutorial, the human's technic gauge is full: the beat mode waits and no skill card opens.
    bool isTutorialCrazyBeatIdle() const;
    // A dialog is due when this turn starts.
    bool isExistTutorialDialogOnTurnStarted() const;
    // The skill of the practice player's leading unit becomes ready at once.
    void recoverCurrentUnitSP();
    // Hears every tutorial dialog as it is shown (tests and diagnostics).
    using TutorialDialogListener = engine::Callback<void(const TutorialCondition&)>;
    void setTutorialDialogListener(TutorialDialogListener listener) { tutorialDialogListener_ = std::move(listener); }

    // Multiplayer.
    void InitializeAppropriateMethodIdList();
    const std::vector<int32_t>& getAppropriateMethods(E_TaskId task) const;
    void runMultiPlayAction(const reversi::battle::multi::Adapter::ReceivePacketData& packet);
    void setStackBeatData(const TimingBeatStackData& data) { stackBeatData_ = data; }
    TimingBeatStackData getStackBeatData() const { return stackBeatData_; }
    TimingBeatStackData pickStackBeatData();
    bool isExistsTimingBeatStack() const;
    void setReadyMultiPlayTimingBeat(bool ready) { readyMultiPlayTimingBeat_ = ready; }
    bool isReadyMultiPlayTimingBeat() const { return readyMultiPlayTimingBeat_; }
    // Who may operate this turn: this device when it controls `player`, else it forecasts and waits.
    void setMultiPlayTurnSetting(Object* player);
    // The battle goes on without the server: every member is played here and the current wait is released.
    void setMultiPlaySaveDataSetting();
    // A player left: the host's leaving ends the battle, a guest's members pass to the host.
    void disconnectPlayer(long long playerId);
    void runMultiGiveup();
    // The forecasts of the placing unit's group against the put cell; true when an animation was started
    // (its end runs the put-before gimmicks).
    bool checkSynchroBeat(const Point& cell, Unit* unit);
    void checkMultiPlayTimingBeatFinish();
    void attachSyncrobeatAnimation(Object* member, const Point& cell);
    void removeSynchroBeatAnimation();
    void setVisibleForMultiBeat(bool visible);
    void detachMultiPlayAnimation();
    // A touch on nothing during another player's turn cheers, once per cool-down.
    void sendMultiGoodJobFromTouch();

    const char* typeName() const override { return "Reversi"; }

    Reversi();

protected:
    ~Reversi() override;

private:
    struct Views;
    // `setup_action` of a unit's skill: it acts at once, or when the unit is put.
    enum E_Setup_Action : uint32_t { SETUP_DIRECT = 0, SETUP_ON_PUT = 1, SETUP_NONE = 0xffffffff };

    // Loading.
    void listenToOwnIds();
    void loadAsyncSystemTexture00();
    void loadAsyncSystemTexture01(engine::Ref* loader);
    void onLoadAsyncSystemTextureFinish(engine::Ref* loader);
    void onBoot();
    // The battle cannot be laid out: the cover lifts and the load error leads back to the title.
    void leaveWithLoadError(const char* why);
    void createBatches();
    void createViews();
    void createTechnicBeats();
    void destroyViews();

    // Tasks and turns.
    void setTaskWithoutEntry(E_TaskId id);
    void runTaskEntry(E_TaskId id, E_TaskId old);
    void pollTask();
    void pollSkillOrBeatFinishing(bool beat);
    bool isBeatEntranceAvailable() const;
    void showActiveTurnBanners(Object* practice);
    void attachNewGimmickOnce();
    void emphasizePracticeSide(Object* practice);
    void choiceMustPass(Object* practice);
    bool isChosenCellLegal(const Object* practice) const;
    void refuseIllegalChoice(Object* practice);
    void choiceChosen(Object* practice);
    void choiceForecast(Object* practice);
    void putChosenUnit(Object* practice, Unit* unit, const Point& cell);
    parts::TechnicBeat* gaugeOf(const Object* player) const;
    static uint32_t setupActionOf(const Unit* unit);
    void playGimmickInvocation(const Point& cell, Unit* unit, const reversi::battle::gimmick::E_Execute_Identifier& id);
    void releasePutDestroyGimmick(reversi::battle::gimmick::data::GimmickSource* gimmick);
    void schedulePutAfterGimmick();
    void collectPutBeats(Object* player, const Point& cell);
    void onStrikeFirstShown();
    void detachBeatAnimations();
    void rotateDeck(Object* player);

    // Board, floor and beat-mode changes.
    void runBoardChange();
    void onBoardAdvantageShown();
    void pollBoardChange(bool floorChange);
    void enterBeatLoading();
    void pollBeatLoading();
    void lendPartsToBeatScene();
    void takeBackPartsFromBeatScene();
    void finishBeatScene();

    // Notification steps.
    void dispatchNotification(E_CCNotification_Id id, engine::Ref* object);
    void onTurnChangeClosed();
    void onStartModalEnd();
    void onUnitsAppeared(bool newFloor);
    void onStageCellUnitsAppeared();
    void onFloorCellUnitsAppeared();
    void onCellUnitsAppeared(bool newFloor);
    void refreshHitPoints();
    void refreshSkillPoints();
    void runTechnicGauges();
    void postDamage(bool enemySide, int32_t index, int32_t amount, int32_t element);
    void postRecovery(bool enemySide, int32_t index, int32_t amount);
    void onDamage(engine::Ref* object);
    void onRecovery(engine::Ref* object);
    void onItemDropped(engine::Ref* object);
    void onBoardEvent(int32_t event);
    reversi::battle::compute::battle::ResultBattleFinish* flipResult() const;
    void startAttackAfterBlackout();
    void onJoinAttackCharged();
    void onAttackEvent(int32_t event);
    void onEnemyEvent(engine::Ref* object);
    void dropItemOf(parts::Enemy* view);
    void onAttackEnd();
    void onBeatEntranceSwitched(engine::Ref* object);
    void onBeatEntranceOpened();
    void onBeatSceneEvent(engine::Ref* object);
    void onRespawn();
    reversi::battle::compute::skill::ResultBattle* skillResult() const;
    void onSkillReserved();
    void onSkillDialogButton(engine::Ref* object);
    void onSkillCutInFinished(engine::Ref* object);
    void onSkillInvocation();
    void onSkillFinished();
    void onGimmickAnimationFinish(const Point& cell, Unit* unit,
                                  const reversi::battle::gimmick::E_Execute_Identifier& id);
    void finishFallGimmick(const Point& cell, Unit* unit, const reversi::battle::gimmick::E_Execute_Identifier& id,
                           reversi::battle::gimmick::data::GimmickSource* gimmick);
    void continueAfterGimmick(const Point& cell, Unit* unit, const reversi::battle::gimmick::E_Execute_Identifier& id,
                              reversi::battle::gimmick::data::GimmickSource* gimmick, bool warped);

    // Input and menus.
    bool isPlayerTurnActive() const;
    bool isPutConstrained() const;
    bool isOtherPlayersTurn() const;
    bool isControlledHere(const Unit* unit) const;
    bool isLeadingUnit(const Unit* unit) const;
    void touchBoard(const engine::Touch& touch, engine::E_TouchPhase phase);
    // The tutorial's side of a task change, and its put constraints lifted when the beat mode ends.
    void askTutorialDialog(E_TaskId id, E_TaskId old);
    void dropTutorialPutConstraints();
    void onTutorialSkillDialogShown(engine::Ref* object);
    void onTutorialSkillDialogButton(engine::Ref* object);
    void onMenuButton(engine::Ref* object);
    void onMenuItem(engine::Ref* object);
    void onPageClosed(engine::Ref* object);
    template <class Page>
    Page* openPage(Page* page, E_TaskId task, E_CCNotification_Id parentId);

    // Multiplayer and the end.
    using Packet = reversi::battle::multi::Adapter::ReceivePacketData;
    void dispatchMultiPlayMessage();
    void runMultiTurnActionFinish(const Packet& packet);
    void runMultiTurnChange(const Packet& packet);
    void runMultiServerTurnTimeout(const Packet& packet);
    void runMultiClientTurnTimeOut(const Packet& packet);
    void runMultiPutCell(const Packet& packet);
    void runMultiSetUnitSkillRun(const Packet& packet);
    void runMultiDirectSkillRise(const Packet& packet);
    void runMultiBattleLoseDialogResult(const Packet& packet);
    void runMultiDecisionTimingBeat(const Packet& packet);
    void runMultiSynchroPoint(const Packet& packet);
    void runMultiSynchroForecastDetermined(const Packet& packet);
    void runMultiMultiBeatRise(const Packet& packet);
    void runMultiMultiBeatResult(const Packet& packet);
    void runMultiGoodJob(const Packet& packet);
    void runMultiDiscconectInBattleHost(const Packet& packet);
    void runMultiDiscconectInBattleGuest(const Packet& packet);
    void runMultiDiscconectInRoomHost(const Packet& packet);
    void runMultiDiscconectInRoomGuest(const Packet& packet);
    void runMultiDenyUserOperation(const Packet& packet);
    void runMultiChangeTargetEnemy(const Packet& packet);
    void runMultiGiveupHost(const Packet& packet);
    void runMultiGiveupGuest(const Packet& packet);
    void runMultiLoseHost(const Packet& packet);
    void runMultiWinHost(const Packet& packet);
    void runMultiClientMethodBattleFinish(const Packet& packet);
    void runMultiCloseConnection(const Packet& packet);
    void runMultiUnexpectedClose(const Packet& packet);
    // This device's player id; 0 when no player is signed in.
    int64_t ownPlayerId() const;
    int64_t hostPlayerId() const;
    // Whether a member of the player's group is played by that id.
    bool isGroupPlayerId(int64_t playerId) const;
    // Whether the message comes from the player who operates the member whose turn it is.
    bool isFromPlayerOfTurn(const Packet& packet) const;
    // True when the battle exchanges its steps with the others (connected and not alone with saved data).
    bool isMultiConnected() const;
    // Sends the end of a waited step, or releases it here when nobody is waited for.
    void finishMultiStep(reversi::battle::multi::E_TurnTask task);
    void releaseMultiStep(E_TaskId task);
    void showMultiDisconnectDialog(const std::string& text, bool host);
    void onMultiHostLeftClosed();
    void onMultiGuestLeftClosed();
    void onMultiConnectionLostClosed();
    void handMembersToHost(int64_t leaverId);
    void runMultiSkillOfMember(Object* member, int32_t target);
    void seedSharedRandom(const std::string& roomId);
    // This device's own put goes to the others (not a computer's, not one the time limit forced).
    void sendOwnPut(Object* practice);
    // True when the direct skill went out; it then starts on its echo.
    bool sendOwnDirectSkill(Unit* unit);
    void deliverPendingBeatResult();
    bool isWonBattle() const;
    bool restoredBattle() const;
    void closeMultiPlay();

    mode::CrazyBeat* beatScene_ = nullptr; // a child of this layer while the beat mode runs
    E_TaskId taskId_ = E_TaskId::StartModal;
    TaskObserver taskObserver_;
    std::unique_ptr<Views> views_;
    engine::RefPtr<modal::CrazyBeatEntrance> beatEntrance_;
    engine::RefPtr<engine::SpriteBatchNode> enemyBatch_;
    std::array<engine::RefPtr<engine::SpriteBatchNode>, 5> battleBatches_;
    std::unique_ptr<reversi::battle::Manage> manage_;
    engine::ValueMap layout_;
    Unit* touchedUnit_ = nullptr; // not owned
    Unit* skillUnit_ = nullptr;   // not owned
    unsigned questPlayMode_ = 1;
    unsigned multiPlayType_ = 1;
    PlayerDataMap players_;
    TimingBeatStackData stackBeatData_;
    bool readyMultiPlayTimingBeat_ = false;
    int playerNum_ = 0;
    bool beatSceneReady_ = false;
    std::unique_ptr<reversi::battle::tutorial::Observer> tutorialObserver_;
    bool tutorialDialogShown_ = false;
    unsigned emphasizedObject_ = 0;
    bool newGimmickShown_ = false; // the list of new gimmicks opens once per battle
    TutorialDialogListener tutorialDialogListener_;
    engine::RefPtr<engine::Node> tutorialTimer_; // runs the tutorial's delays while the scene is paused
    bool booted_ = false;
    bool committed_ = false;
    engine::RefPtr<lib::extension::image::ImageAsyncLoader> imageLoader_;
    engine::RefPtr<lib::extension::image::ImageAsyncLoader> mapLoader_;
    std::map<E_TaskId, std::vector<int32_t>> appropriateMethods_;
    engine::RefPtr<engine::Node> synchroBadge_;
    engine::Vec2 synchroBadgeTarget_;
    engine::RefPtr<engine::Node> multiTurnBanner_;
    // The put about to be sent carries a placement skill (its reservation is spent before the put ends).
    bool putWithSkill_ = false;
    float timingBeatLastScale_ = 0;
    // The joined beat result, held until the beat scene has finished its own chain.
    std::unique_ptr<Packet> pendingBeatResult_;
};

} // namespace reversi::scene::battle
