#pragma once
// The row of the player's units at the bottom of the battle screen: up to four unit pieces, the raised
// piece of the unit whose turn it is, each unit's remaining skill points with its ready and reserved
// states, the unit under a finger, and the unit-side productions of the battle (unison jumps and hit
// counters, synchro-beat marks, leader-skill glow, focus jumps, the multiplayer banner, thinking mark and
// turn countdown). The scene creates it and drives it; the pieces are children of the scene.
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/input/Touch.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace reversi::battle::player {
class Manage;
class Object;
class Unit;
} // namespace reversi::battle::player

namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

class Dock : public engine::Ref {
public:
    using Object = reversi::battle::player::Object;
    using Unit = reversi::battle::player::Unit;
    using PlayerManage = reversi::battle::player::Manage;

    // What a piece's skill badge shows.
    enum E_SP_State : int32_t { NotReady = 0, Ready = 1, Reserved = 2 };

    // Posted under id 12 to the scene (value 1) when a raise has finished.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(int32_t value);
        int32_t value = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    static constexpr int ITEM_COUNT = 4;
    // The badge and label sit at the piece's centre plus this offset.
    static const engine::Vec2 POSITION_DIFF_BETWEEN_UNIT_AND_SP;

    // Builds four pieces in the scene and assigns the units of `player`'s group.
    static Dock* create(AbstractBaseScene* scene, Object* player, engine::Vec2 centre, PlayerManage* playerManage);
    Dock(AbstractBaseScene* scene, Object* player, engine::Vec2 centre, PlayerManage* playerManage);

    unsigned size() const { return ITEM_COUNT; }
    // The member whose turn it is; the scene sets it at each turn change.
    void setPlayer(Object* player) { player_ = player; }
    Object* getPlayer() const { return player_; }

    // Layout and units.
    // Assigns the units of the dock player's group to the pieces; pieces without a unit are hidden.
    void reloadDeckInfo();
    // The unit of the first shown piece whose box holds the touch (edges included); null for none.
    Unit* getTouchedUnit(const engine::Touch* touch) const;
    // The unit a piece shows; null for an empty piece.
    Unit* getShownUnit(unsigned position) const;
    engine::Sprite* getUnit(int position) const;
    engine::Sprite* getUnit(const Unit* unit) const;
    // The position of a shown unit; -1 for a unit the dock does not show.
    int getDockItemIndexOfUnit(const Unit* unit) const;
    std::vector<engine::Sprite*> getDockItemList() const;
    std::vector<engine::Vec2> getDockItemPositionList() const;
    engine::Sprite* getCurrentPickedUnit() const;
    engine::Vec2 getPickedItemWorldPosition(bool top) const;
    bool isPicked() const { return picked_; }
    int getPickedPosition() const { return pickedPosition_; }
    void pickItem(unsigned position);
    void updatePickingItem(unsigned position);
    // Raises the piece of the unit; a unit the dock does not show lowers the raised one.
    void updatePickingItem(Unit* unit);
    void unpickItem();
    void setCenterPosition(engine::Vec2 centre);
    void addItem(engine::Sprite* item);
    void insertItem(engine::Sprite* item, unsigned position);
    void arrangeItem();
    void scheduleArrangeItem();
    void unscheduleArrangeItem();
    void swapParentScene(AbstractBaseScene* scene, int z);

    // Skill points.
    void updateSPValues();
    void updateSPValue(unsigned position, int value);
    void recordUnitsSP();
    void attachReservationSPFullAnimation();
    void entryReservationSpFullAnimation(unsigned position);
    void changeState(const Unit* unit, const E_SP_State& state);
    void changeBadgeState(unsigned position, const E_SP_State& state);
    void changeBadgeState(const Unit* unit, const E_SP_State& state);
    void createSPBadge(int position);
    void createSPFullAnimation(int position);
    void createAllSPBadge();
    void destroyAllSPBadge();
    void onSPFull(int position);
    void onSPNotFull(int position);
    void attachSPFullAnimation(int position, const E_SP_State& state);
    void detachSPFullAnimation(int position);
    // The state a badge shows now, and the points its label shows (-1 when it shows none).
    E_SP_State getBadgeState(unsigned position) const;
    int getShownSPValue(unsigned position) const;
    unsigned getRecordedSP(unsigned position) const { return spRecord_.at(position + 1); }

    // Focus and emphasis.
    void runFocusItemAnimation(Unit* unit);
    void stopFocusItemAnimation(Unit* unit);
    void addReservationFocusItemAnimation(Unit* unit);
    void runReservationFoucsItemAnimation(float delay);
    void resetReservationFocusItemAnimation();
    void stopReservationRunFocusItemAnimation();
    void emphasizeUnitAnimation();
    void detachEmphasizeUnitAnimation();
    void attachLeaderSkillEmphasize(const Unit* unit, unsigned effectType);

    // Unison attack.
    void initJoinAttackAnimation();
    void runJoinAttackAnimation(Unit* unit, bool powerUp);
    void runJoinAttackPushComboAnimation(unsigned count);
    void runJoinAttackPushComboAnimation(Unit* unit, unsigned count);
    void runJoinAttackChargeAnimation(engine::Callback<void()> callback);
    void detachJoinAttackPushComboAnimation();
    // The hits counted for a unit in the running unison; 0 when it has no counter.
    unsigned getJoinAttackCount(const Unit* unit) const;

    // Synchro beat.
    void runSynchroBeatInvocationAnimation(Unit* unit);
    void stopSynchroBeatInvocationAnimation(Unit* unit);
    void stopSynchroBeatInvocationAnimation();
    void runSynchroBeatReservationAnimation(Unit* unit);
    void runSynchroBeatReservationAnimation(Object* member);
    void stopSynchroBeatReservationAnimation(Unit* unit);
    void stopSynchroBeatReservationAnimation(Object* member);
    void stopSynchroBeatReservationAnimation();

    // Multiplayer.
    void attachThinkingAnimation();
    void detachThinkingAnimation();
    void runMultiActiveTurnNotification(Unit* unit);
    void detachMultiActiveTurnNotification();
    void attachTurnLimitCountDown();
    void deatachTurnLimitCountDown();
    bool isCountingDown() const { return countingDown_; }

protected:
    ~Dock() override;

private:
    struct JoinCounter {
        unsigned count = 0;
        engine::RefPtr<engine::Node> node;
    };

    // Construction and layout (Dock.cpp).
    void assignUnit(unsigned position, Unit* unit, Object* owner);
    void clearAssignments();
    float itemWidth(unsigned position) const;
    void onArrangeTick(float dt);
    void onPickScaleFinished();
    void onLowered(float dt);
    // The focus jump: one jump, then a smaller and shorter one.
    engine::FiniteTimeAction* createJumpAction() const;
    engine::Sprite* focusFrame(unsigned position) const;
    void postPicked();
    // Skill points (DockSkillPoints.cpp).
    std::vector<Unit*> recordListUnits() const;
    void chooseBadgeFrame(unsigned position, unsigned remaining);
    void setBadgeVisible(unsigned position, bool visible);
    // Productions (DockAnimations.cpp, DockJoinAttack.cpp, DockMulti.cpp).
    void runAttackUnitIconAnimation(engine::Sprite* piece, engine::Callback<void()> callback);
    void onReservationFocusTick(float dt);
    void onActiveTurnTick(float dt);
    void onCountDownTick(float dt);
    void addToScene(engine::Node* node, int z);

    std::vector<engine::RefPtr<engine::Sprite>> items_;
    std::array<engine::RefPtr<engine::Sprite>, ITEM_COUNT> spBadges_;
    std::array<engine::RefPtr<engine::Label>, ITEM_COUNT> spLabels_;
    std::array<engine::RefPtr<engine::Node>, ITEM_COUNT> fullHolders_;
    std::array<unsigned, ITEM_COUNT + 1> spRecord_{};
    std::map<const Unit*, unsigned> unitRecord_;
    std::map<const Unit*, unsigned> unitPosition_;
    std::map<unsigned, Object*> positionOwner_;
    std::array<Unit*, ITEM_COUNT> shownUnits_{};
    std::map<unsigned, bool> fullShown_;
    std::array<E_SP_State, ITEM_COUNT> badgeStates_{};
    engine::Vec2 centre_;
    float spacing_ = 10.0f;
    float itemScale_ = 6.0f / 7.0f;
    float holderScale_ = 0.816667f;
    float pickTime_ = 0.2f;
    float jumpTime_ = 0.3f;
    engine::Vec2 jumpOffset_{0, 0};
    float jumpHeight_ = 30;
    int jumps_ = 1;
    float secondJumpFactor_ = 0.3f;
    bool picked_ = false;
    int32_t pickedPosition_ = 0;
    bool arranging_ = false;
    bool countingDown_ = false;
    std::list<unsigned> reservedFull_;
    double countDownStart_ = 0;
    int32_t countDownPosition_ = 0;
    int countDownShown_ = -1;
    AbstractBaseScene* scene_;
    Object* player_;
    engine::RefPtr<engine::Node> thinking_;
    engine::RefPtr<engine::Node> emphasis_;
    engine::RefPtr<engine::Node> activeTurn_;
    std::map<const Unit*, JoinCounter> joinCounters_;
    std::map<const Unit*, engine::RefPtr<engine::Node>> arrows_;
    std::map<const Unit*, engine::RefPtr<engine::Node>> particles_;
    std::list<Unit*> reservedFocusUnits_;
    std::map<const Unit*, engine::RefPtr<engine::Node>> synchroReservations_;
    std::map<const Unit*, engine::RefPtr<engine::Node>> synchroInvocations_;
    PlayerManage* playerManage_;
    // Drives the timers; scheduled callbacks live on it so they die with the dock.
    engine::RefPtr<engine::Node> ticker_;
};

} // namespace reversi::scene::battle::parts
