/*
 * Builds the player's status display from a layout map and runs its two counters and its menu
 * button. The constructor creates and places every part, then starts a timer on a node of its own.
 * Atlas sprites go into the batch, while labels and the menu go straight into the scene. Treasure
 * amounts show at once; money amounts wait in a queue that the timer works off one by one. A touch
 * on the menu does nothing here but post a notification to the scene.
 */
#include "reversi/scene/battle/parts/Battle.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/widgets/MenuItem.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/BattleNames.h"
#include "reversi/scene/battle/parts/PartsSprites.h"
#include "reversi/scene/battle/parts/ScenePost.h"

namespace reversi::scene::battle::parts {

using namespace status;

const engine::Color3B Battle::hp_value_man_color_red{255, 0, 0};
const engine::Color3B Battle::hp_value_man_color_yellow{255, 255, 0};
const engine::Color3B Battle::hp_value_man_color_blue{64, 224, 255};
const engine::Color3B Battle::hp_value_man_color_green{0, 255, 0};

// State 3 has no case of its own: it and any unlisted value fall to green.
engine::Color3B Battle::colorOfHitPointState(int32_t state) {
    switch (state) {
    case 0: return hp_value_man_color_red;
    case 1: return hp_value_man_color_yellow;
    case 2: return hp_value_man_color_blue;
    default: return hp_value_man_color_green;
    }
}

Battle::CCNotificationData* Battle::CCNotificationData::create(int32_t value) {
    auto* data = engine::makeAutoreleasedFrom<CCNotificationData>();
    data->value = value;
    return data;
}

Battle* Battle::create(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, const engine::ValueMap& layout) {
    return engine::makeAutoreleasedFrom<Battle>(scene, batch, layout);
}

Battle::Battle(AbstractBaseScene* scene, engine::SpriteBatchNode* batch, const engine::ValueMap& layout)
    : layout_(layout), scene_(scene), batch_(batch) {
    init(layout_);
}

Battle::~Battle() {
    // The scene also holds the ticker as its child, so dropping the reference alone would leave it
    // ticking there. Its callbacks go first, then the node itself.
    if (ticker_) {
        ticker_->unscheduleAllCallbacks();
        ticker_->removeFromParent();
    }
}

void Battle::init(const engine::ValueMap& layout) {
    buildCounters(layout);
    buildGauge(layout);
    buildMenu(layout);
    ticker_ = engine::Node::create();
    // Without a scene the ticker has no parent until addAllChildren gives it one.
    if (scene_) scene_->addChild(ticker_.get());
    ticker_->schedule(engine::Scheduler::Tick::weak(this, &Battle::moneyUpdateSchedule), MONEY_KEY);
}

// Puts the sprite into the atlas batch, or straight into the scene when there is none.
void Battle::addToBatch(engine::Node* node, int z) {
    if (batch_)
        batch_->addChild(node, z);
    else if (scene_)
        scene_->addChild(node, z);
}

void Battle::buildCounters(const engine::ValueMap& layout) {
    using lib::extension::util::getCenterPositionForKeyByLayout;
    treasureIcon_ = spriteOrEmpty(TREASURE_FRAME);
    treasureIcon_->setPosition(getCenterPositionForKeyByLayout("treasure_icon", layout));
    addToBatch(treasureIcon_.get(), 0);
    treasureValue_ = labelOrEmpty(COUNTER_FONT, "0");
    treasureValue_->setPosition(getCenterPositionForKeyByLayout("treasure_value", layout));
    if (scene_) scene_->addChild(treasureValue_.get(), TREASURE_VALUE_Z);
    moneyIcon_ = spriteOrEmpty(MONEY_FRAME);
    moneyIcon_->setPosition(getCenterPositionForKeyByLayout("money_icon", layout));
    addToBatch(moneyIcon_.get(), 0);
    moneyValue_ = labelOrEmpty(COUNTER_FONT, "0");
    // Anchored at its right edge, so the number grows to the left as digits are added and its last
    // digit stays put.
    moneyValue_->setAnchorPoint({1, 0.5f});
    moneyValue_->setPosition(getCenterPositionForKeyByLayout("money_value", layout));
    if (scene_) scene_->addChild(moneyValue_.get(), MONEY_VALUE_Z);
}

void Battle::buildGauge(const engine::ValueMap& layout) {
    using lib::extension::util::getCenterPositionForKeyByLayout;
    const engine::Vec2 framePosition = getCenterPositionForKeyByLayout("gauge_frame_man", layout);
    frame_ = spriteOrEmpty(HP_FRAME);
    frame_->setPosition(framePosition);
    addToBatch(frame_.get(), FRAME_Z);
    frameBack_ = spriteOrEmpty(HP_BACK);
    frameBack_->setPosition(framePosition);
    addToBatch(frameBack_.get(), FRAME_BACK_Z);
    const engine::Vec2 bar{entryValue(layout, "gauge_bar_man", "x"), entryValue(layout, "gauge_bar_man", "y")};
    gauge_ = spriteOrEmpty(HP_GAUGE);
    gaugeFade_ = spriteOrEmpty(HP_GAUGE_FADE);
    gaugeBack_ = spriteOrEmpty(HP_BACK);
    // All three bars share one left edge. With the anchor at x = 0, a horizontal scale of 0.5
    // leaves the left half of a bar, so the gauge empties from the right.
    for (engine::Sprite* sprite : {gauge_.get(), gaugeFade_.get(), gaugeBack_.get()}) {
        sprite->setAnchorPoint({0, 0.5f});
        sprite->setPosition(bar);
    }
    addToBatch(gauge_.get(), GAUGE_Z);
    addToBatch(gaugeFade_.get(), GAUGE_FADE_Z);
    addToBatch(gaugeBack_.get(), GAUGE_BACK_Z);
    hpValue_ = labelOrEmpty(HP_FONT, "");
    hpValue_->setAnchorPoint({1, 0.5f});
    hpValue_->setColor(hp_value_man_color_green);
    // The label is anchored on its right, so it is placed at the right end of the layout box: x
    // 100 and width 80 would put it at 200 - 20 = 180.
    hpValue_->setPosition({entryValue(layout, "hp_value_man", "x") + entryValue(layout, "hp_value_man", "width"),
                           entryValue(layout, "hp_value_man", "y")});
    if (scene_) scene_->addChild(hpValue_.get(), HP_VALUE_Z);
}

void Battle::buildMenu(const engine::ValueMap& layout) {
    engine::Sprite* normal = spriteOrEmpty(MENU_FRAME);
    engine::Sprite* selected = spriteOrEmpty(MENU_SELECTED_FRAME);
    // The callback is bound weakly, so the menu item does not keep the display alive.
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        normal, selected, engine::MenuItem::Activated::weak(this, &Battle::menuTouchEventListener));
    menu_ = engine::Menu::createWithItem(item);
    menu_->setPosition(lib::extension::util::getCenterPositionForKeyByLayout("menu_icon", layout));
    if (scene_) scene_->addChild(menu_.get(), MENU_Z);
}

void Battle::menuTouchEventListener(engine::Ref*) {
    postToScene(scene_, E_CCNotification_Id::MenuButton, CCNotificationData::create(0));
}

// ---- counters ----

void Battle::addTreasureValue(unsigned amount) {
    // The total is kept as a number and the label is only written from it, never read back.
    treasureTotal_ += amount;
    treasureValue_->setString(std::to_string(treasureTotal_));
}

void Battle::addMoneyValue(unsigned amount) { moneyQueue_.push_back(amount); }

void Battle::moneyUpdateSchedule(float dt) {
    if (moneyQueue_.empty()) return;
    moneyProgress_ += dt;
    const unsigned front = moneyQueue_.front();
    // The amount stands on both sides, so for a nonzero amount this asks whether a full second has
    // passed. A queued 0 meets it on its first tick and leaves the queue at once.
    if (moneyProgress_ * static_cast<float>(front) >= static_cast<float>(front)) {
        moneyQueue_.pop_front();
        // Time beyond the full second is dropped, so the next amount starts from zero.
        moneyProgress_ = 0;
        moneyShown_ += front;
        showMoney(moneyShown_);
        return;
    }
    // The running value is only displayed; moneyShown_ changes when the amount is complete. With
    // 100 shown and 50 queued, half a second gives 100 + 25 = 125, and the end of the second gives
    // 150. Fractions are cut off.
    showMoney(moneyShown_ + static_cast<unsigned>(static_cast<float>(front) * moneyProgress_));
}

void Battle::showMoney(unsigned value) { moneyValue_->setString(std::to_string(value)); }

} // namespace reversi::scene::battle::parts
