#pragma once
// The reversi board of the normal battle: the floor's tile map on the lower part of the screen with one cell
// view per square. It maps touches to squares, writes the chosen square into the practice player, plays the
// placement of a piece and then its flips, the timing-beat ring and the board-wide productions (unison
// pickup, blackout, board and floor change, stage-start appearance, advantage shine, synchro beat, low-HP
// glow). It reports each finished step to the battle scene under one notification id.
//
// Everything it shows is read from the running normal mode of the battle model; it changes the model only by
// writing the chosen square, standing units on squares and asking for board and floor changes.
#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "lib/extension/util/ReadCCBIHelper.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/console/board/cell/Point.h"
#include "reversi/scene/battle/parts/PartsBase.h"

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Action;
class LayerColor;
class LayerGradient;
class Node;
class RenderTexture;
class Sprite;
class TimelineReader;
} // namespace engine
namespace reversi::battle {
class Manage;
}
namespace reversi::battle::board {
class Board;
class Cell;
} // namespace reversi::battle::board
namespace reversi::battle::gimmick::data {
class GimmickSource;
}
namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player

namespace reversi::scene::battle::parts {

class Cell;
class BoardCCSynchroBeatData;
namespace common {
class TimingBeat;
}

class Board : public PartsBase {
public:
    using Point = console::board::cell::Point;
    using E_State = console::board::cell::Cell::E_State;
    using E_Guide_Type = reversi::battle::mode::Normal::E_Guide_Type;
    using Object = reversi::battle::player::Object;
    using Unit = reversi::battle::player::Unit;
    using BattleBoard = reversi::battle::board::Board;
    using BattleCell = reversi::battle::board::Cell;
    using Manage = reversi::battle::Manage;
    using Callback = engine::Callback<void()>;
    // What a synchro-beat production carries back to the scene.
    using CCSynchroBeatData = BoardCCSynchroBeatData;

    // The flips start 0.2 s apart where attacks follow them.
    static constexpr float DELAY_UNIT_FOR_FLIP = 0.2f;
    // The board area at the bottom of the screen, for both map sizes.
    static constexpr float kAreaWidth = 636;
    static constexpr float kAreaHeight = 576;
    // A press held this long shows the square's guides instead of choosing it.
    static constexpr float kLongPressSeconds = 0.3f;

    // One square's view and where it may be touched.
    class CellNodeData {
    public:
        CellNodeData(Cell* view, const engine::Rect& touch, uint32_t cellIndex);
        virtual ~CellNodeData();
        CellNodeData(const CellNodeData&) = delete;
        CellNodeData& operator=(const CellNodeData&) = delete;

        engine::RefPtr<Cell> cell; // destroying the record takes the view off the scene
        engine::Rect rect;         // empty for a square that cannot be touched
        uint32_t index = 0;
    };

    // One flip still to animate.
    struct ReverseCellAnimationInfo {
        int32_t index = 0;
        Point point;
        int32_t order = 0;             // 1-based within the move: drives the combo sound
        int32_t timingBeatFollows = 0; // 1 on the last flip when the ring comes after it
        int32_t direction = 0;         // the line's direction bit; 0 for a flip added singly
        Unit* unit = nullptr;          // the unit the square shows after the flip
        int32_t spare = 0;
    };
    // What a running flip carries to its end.
    struct ReverseCellCallbackData {
        ReverseCellAnimationInfo info;
        bool manTurn = false;
    };

    // The board's reports to the scene.
    class CCNotificationData : public engine::Ref {
    public:
        enum class E_NotificationId : int32_t {
            PutEnd = 0,
            ReverseEnd = 1,
            UnisonPickupEnd = 2,
            BlackoutEnd = 3,
            FloorChangeIdle = 5,
        };
        static CCNotificationData* create(E_NotificationId id);
        explicit CCNotificationData(E_NotificationId id) : id_(id) {}
        E_NotificationId getId() const { return id_; }

    protected:
        ~CCNotificationData() override = default;

    private:
        E_NotificationId id_;
    };
    using E_NotificationId = CCNotificationData::E_NotificationId;

    // One banner of the unison pickup.
    struct UnisonUnit {
        Unit* unit = nullptr;
        Point point;
        bool first = false;
        bool last = false;
        bool sameAsPlacer = false;
        int32_t order = 0;
    };
    enum class E_Unison_Pick_Type : int32_t { PlacerAndUnison = 0, UnisonOnly = 1 };

    // The scene's board: built at once, touches disabled.
    static Board* create(Reversi* reversi);
    // A board outside the battle scene (the bench and view tests): drawn into `layer` from `manage`'s running
    // normal mode; its reports go only to the event listener.
    static Board* create(engine::Node* layer, Manage* manage);
    explicit Board(Reversi* reversi);
    Board(engine::Node* layer, Manage* manage);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Also hears every report, after the scene.
    void setEventListener(engine::Callback<void(E_NotificationId)> listener) { eventListener_ = std::move(listener); }

    // Layout and queries (Board.cpp).
    // Builds the map and every cell view again for the running board.
    void init();
    Cell* getCellNode(uint32_t index) const;
    engine::Sprite* getUnitSprite(unsigned index) const;
    const std::map<int32_t, std::unique_ptr<CellNodeData>>& getCellMap() const { return cellMap_; }
    Point getBoardStartPoint() const;
    int getBoardReverseY(int y) const;
    // Position of a square inside the map container (the content offset is left out, as the productions
    // that use it expect).
    engine::Vec2 convertBoardPointToScreenPoint(const Point& point, bool centre) const;
    Point convertScreenPointToBoardPoint(const engine::Vec2& position) const;
    int getContetOffsetX(const BattleBoard* board) const;
    static float getContentScaleFactor(int sizeType);
    float getContentScaleFactor() const;
    std::vector<engine::Vec2> getMovablePointsWorldPosition(const Manage* manage) const;
    bool isInnerMovablePoint(const engine::Vec2& position, const Manage* manage) const;
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void changeCellTouchMode(unsigned) {}
    engine::Node* getMapContainer() const { return mapContainer_.get(); }

    // Pieces on the squares (BoardCells.cpp).
    void clearCellSprite(E_State state, unsigned index);
    void clearCellSprite(const BattleCell& cell);
    void setCellUnitSprite(unsigned index);
    void clearAllCellSprite();
    void setCellUnit(E_State state);
    void initCellUnit(E_State state);
    void initCellUnit();
    void reconditionCellEffect();
    void removeCellObject();
    void reconstructCellObject();
    // The map and its backing leave the screen while the beat mode covers it, and come back after; the map's
    // layers stay with the model all the while.
    void hideTileMap();
    void showTileMap();
    void assignCellDefaultZOrder();
    std::vector<Cell*> getAllPlayerLayerCellList(const Object* player) const;
    void setAllPlayerLayerCellEmphasis(const Object* player, bool show);
    void setAllPlayerLayerCellElement(const Object* player, bool show);
    void setAllPlayerLayerCellUnitBlackout(const Object* player, bool dark);
    void turnEnd();

    // Placement and flips (BoardFlip.cpp).
    void putUnitToCell(unsigned index);
    void runPutUnitToCellAnimation(unsigned index);
    void setSkillInvocation(Unit* unit, const Point& point);
    bool hasSkillInvocation() const { return skillInvocationUnit_ != nullptr; }
    Unit* getSkillInvocationUnit() const { return skillInvocationUnit_; }
    const Point& getSkillInvocationPoint() const { return skillInvocationPoint_; }
    void resetSkillInvocation();
    void setReverseCellAnimationInfo();
    void addReverseCellAnimationInfo(const Point& point);
    const std::deque<ReverseCellAnimationInfo>& getReverseQueue() const { return flipQueue_; }
    // False when nothing was queued; the end report comes all the same.
    bool runReverseCellAnimation();
    void playComboSound(unsigned order);
    void attachAttackAnimation(unsigned index);

    // Timing beat (BoardTimingBeat.cpp).
    bool isTimingBeatOccured();
    void setTimingBeatAnimationInfo();
    void runTimingBeatHerald() {}
    void runTimingBeatStartAnimation();
    void runTimingBeatAnimation(unsigned index);
    float getTimingBeatScaleValue() const;
    void decisionTimingBeatFromPoint(const engine::Vec2& position);
    void runDecisionTimingBeatAnimation(unsigned grade);
    void runTimingBeatGradeAnimtaion(unsigned grade);
    void missTimingBeat();
    void detachTimingBeatAnimation();
    bool isTimingBeatActive() const { return ringActive_; }
    int32_t getTimingBeatCell() const { return timingBeatCell_; }

    // Reports to the scene.
    void notify(E_NotificationId id);
    void notifyPutCellAnimationEnd() { notify(E_NotificationId::PutEnd); }
    void notifyReverseAnimationEnd();
    void notifyBoardBlackoutAnimationEnd() { notify(E_NotificationId::BlackoutEnd); }
    void notificationFloorChangeAnimationIdleSchedule() { notify(E_NotificationId::FloorChangeIdle); }

    // Touch input and long-press guides (BoardTouch.cpp). Phases: 0 began, 1 moved, 2 ended, 3 cancelled.
    bool notifycationTouchListener(const engine::Vec2& position, int phase);
    void onTouchCellEventListener(CellNodeData* record, int phase);
    void cellLongTouchEventSchedule(float dt);
    void initReverseGuide();
    void attachReverseCellGuide(const Point& point, const E_Guide_Type& kind, bool withCallback);
    void detachReverseCellGuide();
    void detachNoEntryCellGuide();
    void onReverseCellGuideAnimationFinish(engine::Node* node, void* data);
    E_Guide_Type nextGuideRoutineIndex();
    void attachSkillInvocationSetupUnit(Unit* unit);
    void detachSkillInvocationSetupUnit();
    void visiblePutCellGuide(E_State state, bool visible);
    const Point& getPressedPoint() const { return pressedPoint_; }
    bool isGuideShown() const { return guideShown_; }

    // Board productions (BoardProductions.cpp, BoardChange.cpp, BoardShows.cpp).
    void runBlackout(float time, engine::Action* callback);
    void runBlackoutBack(float time, engine::Action* callback);
    void runBlackout(float time);
    void runBlackout();
    void runBlackoutBack(float time);
    void runBlackoutBack();
    void runUserStateOfHitPointAnimation();
    void runUnisonUnitPickup(Unit* unit, const Point& point, E_Unison_Pick_Type pickType, int32_t pickupMode);
    std::vector<UnisonUnit> createUnisonPickUnit(Unit* unit, const Point& point, E_Unison_Pick_Type pickType,
                                                 int32_t pickupMode) const;
    void runDisappearUnisonLightPillar();
    void runBoardChangeAnimation();
    void requestBoardChangeFinishAnimation();
    void runFloorChangeAnimation();
    void requestFloorChangeFinishAnimation();
    void runFloorChangeFinishAnimation();
    bool tmxTextureLoad(unsigned floor);
    bool hasTmxTextureLoaded() const { return pendingTextures_.empty(); }
    static std::string getTmxFileName(uint32_t patternId);
    void runAppearanceCellUnitAnimation(Callback callback);
    void attachBoardAdvantageAnimation(bool advantage, float delay, Callback callback);
    void runSynchroBeatSuccessAnimation(const Point& point, lib::extension::util::CCBIDataCallback callback,
                                        void* data);
    void runSynchroBeatFailedAnimation(const Point& point, lib::extension::util::CCBIDataCallback callback, void* data);
    void emphasizeAnimation();
    void detachEmphasizeAnimation();
    engine::Action* createPutFocusAnimation(unsigned index) const;
    void runPutFocusAnimation(unsigned index, engine::Node* layer);
    engine::RenderTexture* createBoardRenderTexture();
    engine::LayerColor* getDarkLayer() const { return darkLayer_.get(); }

protected:
    ~Board() override;

private:
    // Where the board's nodes go and what it reads (BoardLinks.cpp).
    engine::Node* getLayer() const;
    Manage* getManage() const;
    reversi::battle::mode::Normal* getMode() const;
    BattleBoard* getBattleBoard() const;
    // The normal mode's board even while the beat mode still runs, as when the parts come back from it.
    BattleBoard* getNormalBoard() const;
    Object* getPracticePlayer() const;
    engine::Vec2 screenSize() const;

    // Steps of init().
    void removeTileMap();
    void addMap(BattleBoard* board);
    void addCells(BattleBoard* board);
    void createEdgeGlows();
    void stopLongPress();

    // Steps of the flips.
    void startReverse(const ReverseCellAnimationInfo& info, bool pushCombo);
    void onRunReverseCellDuringAnimationFinish(engine::Node* node, void* data);
    void onRunReverseCellAnimationFinish(const ReverseCellCallbackData& finished);
    void runFlipReactions(const Point& point);
    void scheduleReverseEnd();
    void onTimingBeatAnimationFinish(engine::Node* ring);

    // Steps of the touches and guides.
    bool acceptsTouch() const;
    void choosePressedSquare(uint32_t index);
    std::vector<Point> guidePoints(const Point& point, E_Guide_Type kind) const;
    void runGuides(E_Guide_Type kind);
    void reserveJoiningUnits(const Point& point);

    // Steps of the productions.
    void onUnisonPickupAnimationBegan(UnisonUnit banner);
    void onUnisonLeave();
    void startPreloadWait(bool floor);
    void onTmxTextureLoadFinish(const std::string& path);
    void playChange(const char* file, bool floor);
    void onChangeOpened(bool floor);
    reversi::battle::mode::Normal::ChangeConfig changeConfig(bool floor) const;
    // Changes the model's sheet (or floor); false, and the scene told, when the next layout cannot be read.
    bool layNextSheet(bool floor);
    void onAppearanceSideFinished(int side);
    void runAppearanceSide(int side);
    engine::Node* playOnceAt(const std::string& directory, const std::string& file, const engine::Vec2& position,
                             float scale, int zOrder, lib::extension::util::CCBIDataCallback callback = nullptr,
                             void* data = nullptr);

    // Outward calls to the scene and its other views (BoardLinks.cpp).
    void dockInitJoinAttack();
    void dockRunJoinAttack(Unit* unit, bool sameAsPlacer);
    void dockPushCombo(unsigned count);
    void dockStopReservedFocus(int mode);
    void dockResetFocusReservation();
    void dockReserveFocus(Unit* unit);
    void showManDamage(int64_t damage);
    // The gimmick's view fires, or plays its cancel when an immunity blocked it.
    void showGimmick(const reversi::battle::gimmick::data::GimmickSource* source, bool fires);
    void sceneBoardChangeIntroFinished(bool floor);
    void sceneBoardChangeFinished();
    void sceneFloorChangeFinished();
    // The next sheet's layout could not be read: there is no board to open the shutters on.
    void sceneBoardChangeFailed();
    void sceneFloorClearBonus();
    bool sceneTakeStackedTimingBeat(unsigned& grade);

    engine::Node* layer_ = nullptr; // the scene's layer, or the one a board outside the scene was given
    Manage* manage_ = nullptr;      // set only for a board outside the scene
    engine::Callback<void(E_NotificationId)> eventListener_;

    int32_t concurrentFlips_ = 0;
    engine::RefPtr<engine::Node> mapContainer_;
    engine::RefPtr<engine::Sprite> backing_;
    std::unique_ptr<common::TimingBeat> timingBeat_;
    std::map<int32_t, std::unique_ptr<CellNodeData>> cellMap_;
    bool touchEnabled_ = false;
    engine::RefPtr<engine::LayerColor> darkLayer_;
    std::vector<engine::RefPtr<engine::LayerGradient>> edgeGlows_;
    int32_t lastHitPointState_ = 3;
    std::deque<ReverseCellAnimationInfo> flipQueue_;
    engine::RefPtr<engine::Node> tileMap_;
    engine::RefPtr<engine::Node> ring_;
    bool ringActive_ = false;
    int32_t timingBeatCell_ = 0;
    engine::RefPtr<engine::Node> tutorialEmphasis_;
    engine::RefPtr<engine::TimelineReader> changeReader_;
    engine::RefPtr<engine::Node> changeNode_;
    Callback appearanceCallback_;
    std::map<int32_t, std::vector<int32_t>> appearanceLists_;
    std::deque<std::string> pendingTextures_;
    std::map<int32_t, engine::RefPtr<engine::Node>> lightPillars_;
    std::vector<engine::RefPtr<engine::Node>> pickupBanners_;
    Unit* skillInvocationUnit_ = nullptr; // not owned
    Point skillInvocationPoint_;
    Unit* setupUnit_ = nullptr; // not owned
    std::vector<Point> impossiblePoints_;
    Point pressedPoint_;
    Point guidedPoint_;
    float pressTime_ = 0;
    bool guideShown_ = false;
    std::vector<Point> reverseGuidePoints_;
    std::vector<Point> noEntryPoints_;
    std::vector<E_Guide_Type> guideRoutine_;
    uint32_t routineIndex_ = 0;
    Callback advantageCallback_;
    bool advantage_ = false;
    // Runs the board's timers: a plain node on the scene layer, dropped with the board.
    engine::RefPtr<engine::Node> timerNode_;
};

} // namespace reversi::scene::battle::parts
