/*
 * Shows the player's name, level, jewels, gold and life in a header that is shared between
 * screens. updateMenu takes the player record and changeParameter spreads it over the widgets,
 * which are found by name. Life also moves between server replies: changeLifePoint starts
 * recovery_, and update ticks it and rewrites the countdown. The per-frame update is switched
 * through setSchedule, on entering and leaving a screen and as recovery starts or ends.
 */
#include "reversi/scene/frame/UpperMenu.h"

#include <cmath>
#include <string>

#include "engine/actions/Ease.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/CallFunc.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/particle/CustomParticleSystem.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MPlayerLevel.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::frame {

namespace {
constexpr int32_t FULL_PERCENT = 100;
constexpr int Z_OVER_MAX_EFFECT = 2;
constexpr uint8_t OPAQUE = 255;
// The header font's sign before the experience still needed.
constexpr const char* EXP_SIGN = "@";

// This reference keeps the header alive while it has no parent, between one screen and the next.
engine::RefPtr<UpperMenu>& instance() {
    static engine::RefPtr<UpperMenu> one;
    return one;
}

int64_t now() { return lib::extension::chrono::GetCurrentTime(); }
} // namespace

UpperMenu* UpperMenu::getInstance() {
    // A failed creation leaves the reference null, so the next call tries again.
    if (!instance()) {
        instance() = create();
        if (instance()) instance()->setTouchPriority(TOUCH_PRIORITY);
    }
    return instance().get();
}

void UpperMenu::Destroy() {
    // Detached first, since a parent's own reference would otherwise keep the old header on
    // screen. The next getInstance builds a new one.
    if (instance()) instance()->removeFromParent();
    instance() = nullptr;
}

UpperMenu* UpperMenu::create() { return engine::makeAutoreleased<UpperMenu>(); }

engine::Scene* UpperMenu::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (UpperMenu* layer = create()) scene->addChild(layer);
    return scene;
}

bool UpperMenu::init() {
    if (!AbstractBaseScene::init()) return false;
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (!root_) return false;
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), true, true, false);
    placeAtTop();
    addWidget(root_.get());
    // widget() searches below this node. If the layout lacks it, the text and bar setters quietly
    // do nothing.
    header_ = findWidget(root_.get(), "header");
    return true;
}

void UpperMenu::onEnter() {
    AbstractBaseScene::onEnter();
    // The one header outlives the screen it was made for (a new start of the game on a window of another
    // height keeps it): it takes the top of the screen it enters now, and with it the touches there.
    placeAtTop();
    // Switched on at each entry, even with nothing to recover; update then switches itself off.
    setSchedule(true);
}

void UpperMenu::placeAtTop() {
    // Rounded down to a whole unit, so a difference of 1045.5 places the header at 1045.
    if (root_) root_->setPosition({0, std::floor(designScreenSize().height - HEIGHT)});
}

void UpperMenu::onExit() {
    AbstractBaseScene::onExit();
    setSchedule(false);
    // A jewel flight is cut off here, so its final updateMenu does not run.
    removeJewelParticleAnimation();
}

void UpperMenu::setSchedule(bool scheduled) {
    // Repeated calls with the same value do nothing, so each scheduleUpdate is matched by one
    // unscheduleUpdate.
    if (scheduled == scheduled_) return;
    scheduled_ = scheduled;
    if (scheduled)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

engine::ui::Widget* UpperMenu::widget(const char* name) const {
    return header_ ? findWidget(header_.get(), name) : nullptr;
}

void UpperMenu::setText(const char* name, const std::string& text) const {
    engine::ui::Widget* found = widget(name);
    // A label may be either of two text classes, so both are tried; a missing widget or another
    // class is ignored.
    if (auto* label = dynamic_cast<engine::ui::Text*>(found))
        label->setText(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found))
        bitmap->setText(text);
}

void UpperMenu::setPercent(const char* name, int32_t percent) const {
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(widget(name))) bar->setPercent(static_cast<float>(percent));
}

void UpperMenu::changeParameter(const lib::orm::VPlayerMain* player) {
    // This check also covers the jewel, gold, life and level methods, which use the player
    // unchecked and must be given a real one when called directly.
    if (!player) return;
    changeJewel(player);
    changeGold(player);
    changeLifePoint(player);
    changeNickName(player);
    changeLevel(player);
}

void UpperMenu::updateMenu() { changeParameter(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()); }

void UpperMenu::changeJewel(const lib::orm::VPlayerMain* player, bool) {
    setText("label_jewel", std::to_string(player->getJewel()));
}

void UpperMenu::changeGold(const lib::orm::VPlayerMain* player, bool) {
    setText("label_gold", std::to_string(player->getGold()));
}

void UpperMenu::changePartnerPoint(const lib::orm::VPlayerMain* player) {
    setText("label_partner_point", std::to_string(player->getPartnerPoint()));
}

void UpperMenu::changeNickName(const lib::orm::VPlayerMain* player) {
    if (!player) return;
    setText("label_nick_name", player->getNickName());
}

// The share of the current level already earned, where the arguments are running totals. With exp
// 150, levelExp 100 and nextLevelExp 300 it is 50 * 100 / 200 = 25. Division truncates, so 299
// gives 99 and a full bar waits for 300.
int32_t UpperMenu::ExpPercent(int64_t exp, int64_t levelExp, int64_t nextLevelExp) {
    // Equal or reversed thresholds count as full, which also avoids dividing by zero.
    if (nextLevelExp <= levelExp) return FULL_PERCENT;
    return static_cast<int32_t>((exp - levelExp) * FULL_PERCENT / (nextLevelExp - levelExp));
}

void UpperMenu::changeLevel(const lib::orm::VPlayerMain* player) {
    const unsigned level = player->getLevel();
    setText("label_level", std::to_string(level));
    lib::orm::MPlayerLevel current;
    lib::orm::MPlayerLevel next;
    current.changeDataFromLocalData(level);
    // The sum is made in 64 bits, so it cannot wrap to 0. When no data is found for the next
    // level, the player is at the last one.
    if (!next.changeDataFromLocalData(level + 1ULL)) {
        // The last level: nothing more to earn.
        setText("label_next_level_exp", std::string(EXP_SIGN) + "0");
        setPercent("progress_bar_exp", FULL_PERCENT);
        return;
    }
    // The label shows what is still missing, not the total: 300 - 150 gives "@150".
    setText("label_next_level_exp", EXP_SIGN + std::to_string(next.getExp() - player->getExp()));
    setPercent("progress_bar_exp", ExpPercent(player->getExp(), current.getExp(), next.getExp()));
}

void UpperMenu::showLife(int32_t life, int32_t max) const {
    setPercent("progress_bar_life_point", LifeRecovery::LifePercent(life, max));
    setText("label_life_point", std::to_string(life) + "/" + std::to_string(max));
}

void UpperMenu::showOverMaxEffect(int32_t life, int32_t max) {
    // The old effect is removed on each call, so effects do not pile up and one disappears once
    // life is back within the maximum.
    if (overMaxEffect_) overMaxEffect_->removeFromParent();
    overMaxEffect_ = nullptr;
    if (life <= max) return;
    overMaxEffect_ = lib::extension::util::readCCBI(OVER_MAX_EFFECT_DIRECTORY, OVER_MAX_EFFECT_FILE);
    if (overMaxEffect_) {
        if (engine::ui::Widget* anchor = widget("image_grow_animation"))
            overMaxEffect_->setPosition(convertToNodeSpace(anchor->getWorldPosition()));
        addChild(overMaxEffect_, Z_OVER_MAX_EFFECT);
    }
    // Replaces the plain digits written by showLife, so this method has to be called after it.
    setText("label_life_point", LifeRecovery::OverMaxDigits(life) + "/" + std::to_string(max));
}

void UpperMenu::changeLifePoint(const lib::orm::VPlayerMain* player, bool) {
    const auto life = static_cast<int32_t>(player->getLifePoint());
    const auto max = static_cast<int32_t>(player->getLifePointMax());
    const int64_t lastContact = lib::orm::GameDataManager::GetInstance()->getLastServerConnectTime();
    recovery_.start(life, max, player->getLifePointRemainRecoverSecond(), lastContact, now());
    // A point already due when the reply came is shown at once.
    const int32_t shown = life < max ? recovery_.getLife() : life;
    // Below the maximum the value comes from recovery_; at or above it the player's own number is
    // kept, so 25 of 20 still reads as 25.
    showLife(shown, max);
    showOverMaxEffect(shown, max);
    engine::ui::Widget* countdown = widget("label_life_point_time");
    if (recovery_.isRecovering()) {
        if (countdown) {
            // The fade started by update may still be running or may have left the label
            // transparent, so it is stopped and the opacity restored.
            countdown->stopAllActions();
            countdown->setVisible(true);
            countdown->setOpacity(OPAQUE);
        }
        setText("label_life_point_time", recovery_.countdownText());
        // Off screen the update stays off; onEnter switches it on later.
        setSchedule(isRunning());
        return;
    }
    if (countdown) countdown->setVisible(false);
    setSchedule(false);
}

void UpperMenu::update(float) {
    if (!recovery_.isRecovering()) {
        recovery_.tick(now());
        // With no maximum known yet the update keeps running; otherwise one tick without recovery
        // is enough and it stops.
        if (recovery_.getMax() > 0) setSchedule(false);
        return;
    }
    const LifeRecovery::Tick tick = recovery_.tick(now());
    // Most of the work is skipped until the countdown steps, so the labels are not rewritten on
    // every frame.
    if (!tick.stepped) return;
    if (tick.lifeChanged) showLife(recovery_.getLife(), recovery_.getMax());
    setText("label_life_point_time", recovery_.countdownText());
    if (!tick.reachedMax) return;
    if (engine::ui::Widget* countdown = widget("label_life_point_time"))
        countdown->runAction(engine::FadeOut::create(COUNTDOWN_FADE_SECONDS));
    // The final text has been written and the fade is an action of its own, so updates are no
    // longer needed.
    setSchedule(false);
}

bool UpperMenu::onTouchBegan(engine::Touch& touch) {
    if (AbstractBaseScene::onTouchBegan(touch)) return true;
    if (!isVisible() || !root_) return false;
    const engine::Rect bounds = root_->getBoundingBox();
    // The box is in the parent's coordinates while the touch is in world ones, so its origin is
    // converted. The whole bar claims touches, not just its buttons.
    return engine::Rect{root_->getParent()->convertToWorldSpace(bounds.origin), bounds.size}.contains(
        touch.getLocation());
}

// Flies jewels from a world position to the jewel label. The tag allows one flight at a time, so a
// call made during a flight is ignored.
void UpperMenu::createJewelGetParticleAnimation(const engine::Vec2& point) {
    if (getChildByTag(TAG_JEWEL_PARTICLE)) return;
    lib::extension::CustomParticleSystem* jewels = lib::extension::CustomParticleSystem::create(JEWEL_PARTICLE_FILE);
    engine::ui::Widget* label = widget("label_jewel");
    if (!jewels || !label) return;
    jewels->setPosition(convertToNodeSpace(point));
    const engine::Vec2 target = convertToNodeSpace(label->getWorldPosition());
    // The callback comes second in the sequence, so the numbers change only when the jewels
    // arrive.
    jewels->runAction(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::MoveTo::create(JEWEL_FLIGHT_SECONDS, target)),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &UpperMenu::finishJewelFlight))));
    addChild(jewels, Z_ORDER_TOP, TAG_JEWEL_PARTICLE);
}

void UpperMenu::finishJewelFlight() {
    updateMenu();
    removeJewelParticleAnimation();
}

void UpperMenu::removeJewelParticleAnimation() {
    // Finding nothing is normal, since onExit calls this whether or not a flight is under way.
    if (engine::Node* jewels = getChildByTag(TAG_JEWEL_PARTICLE)) {
        jewels->stopAllActions();
        jewels->removeFromParent();
    }
}

} // namespace reversi::scene::frame
