#pragma once
// The man player's status display: treasure and money counters, the menu button, the hit-point gauge with
// its value and blinking frame, the hit shake and the heal glow, the banner that says whose move it is, and
// the hand-over to the floor-move and boss modals between floors.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "reversi/battle/Manage.h"

namespace reversi::battle::mode {
class Normal;
}
namespace reversi::battle::player {
class Object;
}
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

class Battle : public engine::Ref {
public:
    using Object = reversi::battle::player::Object;
    using BattleManage = reversi::battle::Manage;
    using E_Game_Mode = reversi::battle::Manage::E_Game_Mode;

    // Posted under the scene's id 13 when the menu button is touched (value 0).
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(int32_t value);
        int32_t value = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    // The colour of the hit-point value by hit-point state (0 red, 1 yellow, 2 blue, 3 green).
    static const engine::Color3B hp_value_man_color_red;
    static const engine::Color3B hp_value_man_color_yellow;
    static const engine::Color3B hp_value_man_color_blue;
    static const engine::Color3B hp_value_man_color_green;
    static engine::Color3B colorOfHitPointState(int32_t state);

    static Battle* create(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, const engine::ValueMap& layout);
    Battle(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, const engine::ValueMap& layout);

    // Counters.
    // Queues an amount; the money value counts each queued amount up over a second, one after the other.
    void addMoneyValue(unsigned amount);
    void addTreasureValue(unsigned amount);
    // Runs every frame while the display lives.
    void moneyUpdateSchedule(float dt);

    // Hit points.
    void obtainHitPoint(Object* player);
    void updateHPGauge(const Object* player, engine::Sprite* gauge, engine::Sprite* gaugeFade, unsigned hp);
    void updateHPValue(const Object* player, engine::Label* label, unsigned hp, Object* colourPlayer);
    void runShakeManHPAnimation(float delay);
    void runHealManHpAnimation(float unused);
    void emphasizeHPAnimation();
    void detachEmphasizeHPAnimation();
    std::vector<engine::Sprite*> getShakingSpritesWhenAttacked() const;

    // The menu button.
    void menuTouchEventListener(engine::Ref* sender);

    // Turn banner.
    void runActiveTurnNotification(Object* player);
    void runMultiInActiveTurnNotification();
    void detachActiveTurnNotification();

    // Between floors.
    void runFloorChange(reversi::battle::mode::Normal* normal);
    void runBossAppearAction(BattleManage* manage);
    void runFloorChangeFinishAnimation(BattleManage* manage);
    // The end of a change to `floor` of that floor type: the boss modal for a boss floor, else the report
    // that the change is shown.
    void runFloorChangeFinishAnimation(unsigned floor, uint32_t floorType, BattleManage* manage);

    // Moving the display to another scene and back (game modes 0 and 1 only).
    void swapParentScene(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, E_Game_Mode mode, int z);
    void retainAll();
    void releaseAll();
    void addAllChildren(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, int z);
    void removeAllChildren();

    // What the display shows, for the scene and its tests.
    engine::Label* getTreasureValue() const { return treasureValue_.get(); }
    engine::Label* getMoneyValue() const { return moneyValue_.get(); }
    engine::Label* getHPValue() const { return hpValue_.get(); }
    engine::Sprite* getGauge() const { return gauge_.get(); }
    engine::Sprite* getGaugeFade() const { return gaugeFade_.get(); }
    engine::Sprite* getFrame() const { return frame_.get(); }
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::Node* getTurnBanner() const { return turnBanner_.get(); }
    unsigned getMoneyShown() const { return moneyShown_; }
    unsigned getTreasureTotal() const { return treasureTotal_; }
    int32_t getLastHitPointState() const { return lastHitPointState_; }
    size_t getQueuedMoneyCount() const { return moneyQueue_.size(); }

protected:
    ~Battle() override;

private:
    // Action tags of the frame and the shaken sprites.
    enum E_ActionTag : int { ShakeAction = 1, BlinkAction = 2 };

    void init(const engine::ValueMap& layout);
    void buildCounters(const engine::ValueMap& layout);
    void buildGauge(const engine::ValueMap& layout);
    void buildMenu(const engine::ValueMap& layout);
    void updateHPFrame(int32_t state);
    void showMoney(unsigned value);
    void addToBatch(engine::Node* node, int z);
    void showTurnBanner(const char* file);

    engine::RefPtr<engine::Sprite> treasureIcon_;
    engine::RefPtr<engine::Label> treasureValue_;
    engine::RefPtr<engine::Sprite> moneyIcon_;
    engine::RefPtr<engine::Label> moneyValue_;
    engine::RefPtr<engine::Menu> menu_;
    engine::RefPtr<engine::Sprite> frame_;
    engine::RefPtr<engine::Sprite> frameBack_;
    engine::RefPtr<engine::Sprite> gauge_;
    engine::RefPtr<engine::Sprite> gaugeFade_;
    engine::RefPtr<engine::Sprite> gaugeBack_;
    engine::RefPtr<engine::Label> hpValue_;
    engine::RefPtr<engine::Node> tutorialEmphasis_;
    int32_t shownHP_ = 0;
    int32_t lastHitPointState_ = 3;
    unsigned treasureTotal_ = 0;
    unsigned moneyShown_ = 0;
    std::deque<unsigned> moneyQueue_;
    float moneyProgress_ = 0;
    engine::ValueMap layout_;
    AbstractBaseScene* scene_;
    engine::SpriteBatchNode* batch_;
    engine::RefPtr<engine::Node> turnBanner_;
    // The nodes held while the display moves.
    std::vector<engine::RefPtr<engine::Node>> kept_;
    // Drives the money counter; its timer dies with the display.
    engine::RefPtr<engine::Node> ticker_;
};

} // namespace reversi::scene::battle::parts
