#pragma once
// The scene of the ten-second beat mode, laid over the battle: the player plays one move after another on
// small random boards, the flips are added up as chains, and when the time is up the battle model's attack
// is played against the enemies before the scene hands back to the battle, or opens the win dialog. The
// model keeps the clock, the boards and the damage; this scene only drives it and shows the results.
#include "engine/core/RefPtr.h"
#include "engine/files/Value.h"
#include "reversi/scene/AbstractBaseScene.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteBatchNode;
}
namespace reversi::battle {
class Manage;
namespace animation::crazybeat {
class Manage;
}
namespace mode {
class CrazyBeat;
}
namespace player {
class Object;
}
} // namespace reversi::battle
namespace reversi::scene::battle {
class Reversi;
}
namespace reversi::scene::battle::parts {
class Enemies;
class Dock;
class Battle;
class ItemDrop;
namespace crazybeat {
class Background;
class Timer;
class Board;
class Chain;
class Smog;
class Aura;
class Ko;
namespace com {
class Damage;
}
namespace man {
class Attack;
}
} // namespace crazybeat
} // namespace reversi::scene::battle::parts

namespace reversi::scene::battle::mode {

class CrazyBeat : public AbstractBaseScene {
public:
    enum class E_CrazyBeat_TaskId : int32_t {
        Constructed = 0,
        TurnActive = 1,
        Flipping = 2,
        FlipBound = 3,
        TimeoutIdle = 4,
        Finishing = 5,
        MultiWait = 6,
        AttackPlanning = 7,
        Attack = 8,
        BattleIdle = 9,
        Judge = 10,
    };
    // The ids under which the scene's parts post to it.
    enum class E_Notification_Id : int32_t {
        Board = 0,
        PlayerAttack = 1,
        Smog = 2,
        Chain = 3,
        Aura = 4,
        Ko = 5,
        Damage = 6,
        Enemy = 7,
        ItemDrop = 8,
    };
    // What the scene reports to the battle scene.
    enum class E_Report : int32_t { SmogCovered = 1, SmogGone = 2 };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(E_Report kind);
        E_Report kind = E_Report::SmogCovered;

    protected:
        ~CCNotificationData() override = default;
    };

    static constexpr int Z_BATCH = 350;
    static constexpr int Z_BOARD = 600;
    static constexpr int Z_TIMER = 560;
    static constexpr int Z_TITLE = 1200;
    static constexpr int Z_CHAIN = 1000;
    static constexpr int Z_TOTAL_CHAIN = 800;
    static constexpr int Z_AURA = 900;
    static constexpr int Z_ATTACK = 1000;
    static constexpr int Z_DAMAGE = 1100;
    static constexpr int Z_KO = 1400;
    static constexpr int Z_KO_BACKGROUND = -2147483647;
    static constexpr int Z_SMOG = 1500;
    static constexpr int Z_ITEM_DROP = 381;
    static constexpr int Z_WIN_DIALOG = 100000;
    static constexpr int BATCH_CAPACITY = 29;
    static constexpr int BOARD_NOTIFICATION_ID = 0;
    static constexpr float HIDE_BOARD_DELAY = 0.2f;
    static constexpr float ATTACK_SCHEDULE_DELAY = 0.4f;
    static constexpr float JUDGE_DELAY = 2.0f;
    static constexpr float SMOG_FADE_DELAY = 0.05f;
    static constexpr float CUT_IN_FIRST_SOUND = 0.3f;
    static constexpr float CUT_IN_SOUND_STEP = 1.0f / 6.0f;
    // Far above any play; the same bound on every peer.
    static constexpr int MAX_MULTI_CHAIN = 9999;
    // The deck that holds a multiplayer member's own units.
    static constexpr int MULTI_DECK_ID = 99;
    static constexpr const char* TITLE_DIRECTORY = "battle/production/text_10_seconds/Published-iOS/";
    static constexpr const char* CUT_IN_DIRECTORY = "battle/production/crazy_beat_chain/Published-iOS/";
    static constexpr const char* MUSIC = "sound/bgm/crazybeat";

    static CrazyBeat* create();
    bool init() override;

    // Queues the textures of the mode (multiplayer background when `multi`); the battle scene polls
    // `isAllTexturesLoaded`.
    void loadAsyncTextures(bool multi);
    bool isAllTexturesLoaded() const { return allTexturesLoaded; }
    const std::vector<std::string>& getTexturePaths() const { return texturePaths; }
    // Keeps the model, makes the attack plan on the battle layout and attaches the background.
    virtual void prepare(reversi::battle::Manage* manage, const engine::ValueMap* layout);
    using AbstractBaseScene::prepare;
    // The battle scene's parts, lent before `start`.
    void setEnemies(parts::Enemies* lent) { enemies = lent; }
    void setDock(parts::Dock* lent) { dock = lent; }
    void setBattle(parts::Battle* lent) { battle = lent; }
    // The battle scene, which the win dialog is given.
    void setReversi(Reversi* owner) { reversi = owner; }
    parts::Enemies* getEnemies() const { return enemies; }
    parts::Dock* getDock() const { return dock; }
    parts::Battle* getBattle() const { return battle; }
    // The batch nodes under which the battle scene re-parents its HUD and enemy sprites.
    engine::SpriteBatchNode* getBattleBatchNode() const { return battleBatch.get(); }
    engine::SpriteBatchNode* getEnemyBatchNode() const { return enemyBatch.get(); }
    // Plays the title, the music, then the first board.
    void start();
    // The joined multiplayer result: chain counts by player id and the group's target number.
    void resultMultiBeat(const std::map<int64_t, int>& chains, int target);
    // Ends the model's clock, tears the parts down and leaves the parent.
    void finish();
    void destroy();

    // Read by the board view and the tests.
    reversi::battle::Manage* getBattleManage() const { return manage; }
    reversi::battle::mode::CrazyBeat* getMode() const;
    reversi::battle::animation::crazybeat::Manage* getAttackPlan() const { return attackPlan.get(); }
    parts::crazybeat::Board* getBoardView() const { return board.get(); }
    E_CrazyBeat_TaskId getTask() const { return task; }
    int getBoardShownCount() const { return boardShownCount; }
    bool isTimedOut() const { return timedOut; }
    bool isLastFlipShown() const { return lastFlipShown; }
    engine::Node* getMultiCutIn() const { return multiCutIn.get(); }

    // Tasks 2 and 3 are taken only from a task not higher; false when refused.
    bool nextTask(E_CrazyBeat_TaskId id);
    void update(float dt) override;

    bool onTouchBegan(engine::Touch& touch) override;
    const char* typeName() const override { return "CrazyBeat"; }

    CrazyBeat();

protected:
    ~CrazyBeat() override;

private:
    // Per frame.
    void updateTimer(float dt);
    void onTimeOut();
    void updateTaskFuncTurnActive();
    void updateTaskFuncTimeoutIdle();
    void updateTaskFuncAttack();
    void updateTaskFuncBattleIdle();
    // Board cycle.
    void onEntranceTitleAnimationFinish(engine::Node* node);
    void showBoard();
    void startBoard();
    void onAllFlipsShown();
    void hideBoard();
    void changeBoard();
    // Finishing and attack.
    void execFinishAction();
    void onAuraNotification(engine::Ref* payload);
    void attackSchedule();
    void judgeBattle();
    void openWinDialog();
    void notifyFinishingIdle();
    void notifyFinishing();
    void smogFadeAwaySchedule();
    // Multiplayer.
    void attachMultiBeatCutIn(const std::map<int64_t, int>& chains);
    void fillCutInPlayer(int position, int64_t playerId, int count);
    void onCutinTimingNotification(engine::Node* node);
    void finishMultiBeatCutIn(engine::Node* node);
    // Notifications, one handler per id.
    void onBoardNotification(engine::Ref* payload);
    void onPlayerAttackNotification(engine::Ref* payload);
    void onSmogNotification(engine::Ref* payload);
    void onChainNotification(engine::Ref* payload);
    void onEnemyNotification(engine::Ref* payload);
    void onItemDropNotification(engine::Ref* payload);
    void onIgnoredNotification(engine::Ref* payload);
    void observeNotifications(bool on);
    // The enemy side.
    void onEnemyDamageShown(int index, int damage);
    void onEnemyGaugeSettled(int index, int value);
    void onEnemyDeathShown(int index);
    void onEnemyDrop(int index);
    void checkEnemyDeath(reversi::battle::player::Object* target, int index);
    void playEnemyDeath(reversi::battle::player::Object* target, int index);
    reversi::battle::player::Object* getTargetPlayer(int index) const;
    reversi::battle::player::Object* getEntrancePlayer() const;
    // How many chains the entrance player holds.
    int getEntranceComboCount() const;
    void loadAsyncTexturesCallback(engine::Ref* texture);

    E_CrazyBeat_TaskId task = E_CrazyBeat_TaskId::Constructed;
    int boardShownCount = 0;
    int loadedTextureCount = 0;
    bool allTexturesLoaded = false;
    std::vector<std::string> texturePaths;
    reversi::battle::Manage* manage = nullptr; // not owned
    const engine::ValueMap* layout = nullptr;  // not owned: the battle scene's
    std::unique_ptr<reversi::battle::animation::crazybeat::Manage> attackPlan;
    std::unique_ptr<parts::crazybeat::Background> background;
    engine::RefPtr<parts::crazybeat::Timer> timer;
    engine::RefPtr<parts::crazybeat::Board> board;
    engine::RefPtr<parts::crazybeat::Chain> chain;
    engine::RefPtr<parts::crazybeat::man::Attack> playerAttack;
    engine::RefPtr<parts::crazybeat::Smog> smog;
    engine::RefPtr<parts::crazybeat::Aura> aura;
    engine::RefPtr<parts::crazybeat::Ko> ko;
    engine::RefPtr<parts::crazybeat::com::Damage> damage;
    engine::RefPtr<parts::ItemDrop> itemDrop;
    parts::Enemies* enemies = nullptr; // lent by the battle scene
    parts::Dock* dock = nullptr;
    parts::Battle* battle = nullptr;
    Reversi* reversi = nullptr;
    bool timedOut = false;
    bool lastFlipShown = false;
    bool observing = false;
    std::vector<reversi::battle::player::Object*> deathsStarted; // not owned
    engine::RefPtr<engine::SpriteBatchNode> battleBatch;
    engine::RefPtr<engine::SpriteBatchNode> enemyBatch;
    engine::RefPtr<engine::Node> multiCutIn;
};

} // namespace reversi::scene::battle::mode
