/*
 * Drives the fusion result from preloading to the closing tap as a chain of timed steps; phase_
 * names the current step and decides what a tap does. startAnimation preloads and sets the timer
 * for onReady, which builds root_ and gives each material a timer of its own. The last arrival
 * swaps the base picture, then the success effect plays and its end hands over to
 * transitGaugeScene. The material and success steps keep their nodes and timers on root_, so that
 * skip can clear them together and jump to the final state. prepare must come first, because the
 * steps read their data through input().
 */
#include "reversi/scene/frame/contents/unit/parts/CompositeAnimation.h"

#include <array>

#include <fmt/format.h>

#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit::parts {

using lib::extension::sound::SoundSingleton;

namespace {

// When each material starts, and how long after its start the next step follows, in frames.
constexpr std::array<int, CompositeAnimation::MAX_MATERIALS> MATERIAL_START = {0, 10, 18, 26, 34, 42, 52, 60, 68, 74};
// Start plus step is the arrival. With three materials the starts are frames 0, 10 and 18 and the
// arrivals frames 12, 20 and 28, so the third ends the phase after 28/60 of a second.
constexpr std::array<int, CompositeAnimation::MAX_MATERIALS> MATERIAL_STEP = {12, 10, 10, 12, 12, 12, 10, 10, 10, 12};
constexpr float SUCCESS_DELAY = 1.0f / 3;
constexpr int Z_BASE = 0;
constexpr int Z_MATERIAL = 1;
constexpr int Z_SUCCESS = 2;
constexpr int TAG_UNIT = 1;
constexpr int TAG_SHADOW = 100;
constexpr int AFTER_UNIT_TAGS[] = {1, 2, 3, 4};

const char* const FILES[] = {"base_unit_before_material.ccbi",
                             "base_unit_after_material.ccbi",
                             "base_unit_after_material_great_success.ccbi",
                             "composition_success.ccbi",
                             "composition_great_success.ccbi",
                             "level_up.ccbi",
                             "base_unit_power_up.ccbi",
                             "skill_level_up.ccbi"};

// The shadow's size code of a unit size.
const char* sizeCode(unsigned size) {
    // Size 4 gives M1, so shadowSprite asks for unit_shadow_M1.png. The bound check below keeps a
    // size of 8 or more from reading past the table.
    static constexpr const char* CODES[] = {"", "SS", "S1", "S2", "M1", "M2", "L", "LL"};
    return size < std::size(CODES) ? CODES[size] : "";
}

} // namespace

CompositeAnimation* CompositeAnimation::create() { return engine::makeAutoreleased<CompositeAnimation>(); }

void CompositeAnimation::placeInHolder(engine::Node* holder, engine::Sprite* sprite) {
    // Callers pass lookup results straight in: a missing holder or picture leaves the rest of the
    // effect as it is.
    if (!holder || !sprite) return;
    const engine::Vec2 anchor = holder->getAnchorPoint();
    const engine::Size size = holder->getContentSize();
    sprite->setAnchorPoint(anchor);
    // A 100 by 80 holder with its anchor at 0.5, 0.5 puts the sprite's anchor at 50, 40, which is
    // the holder's own anchor point.
    sprite->setPosition({anchor.x * size.width, anchor.y * size.height});
    // The file's fades reach the picture put in.
    holder->setCascadeOpacityEnabled(true);
    holder->addChild(sprite);
}

void CompositeAnimation::prepare(std::unique_ptr<PrepareData> data) {
    AbstractBaseScene::prepare(std::move(data));
    setTouchEnabled(true);
    setTouchPriority(TOUCH_PRIORITY);
    setKeypadEnabled(true);
}

// Gives 0 without input or when the base is not among the user's units; picture names are then
// built with 0.
unsigned CompositeAnimation::unitMasterId() const {
    const CompositePrepareData* data = input();
    const auto* base = data ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(data->baseId) : nullptr;
    return base ? base->getMUnitMainId() : 0;
}

unsigned CompositeAnimation::unitSize() const {
    const CompositePrepareData* data = input();
    const auto* base = data ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(data->baseId) : nullptr;
    return base ? base->getSize() : 0;
}

engine::Sprite* CompositeAnimation::unitSprite() const {
    return engine::Sprite::createWithSpriteFrameName(fmt::format("unit/{}_01.png", unitMasterId()));
}

engine::Sprite* CompositeAnimation::shadowSprite() const {
    return engine::Sprite::createWithImage(fmt::format("unit_shadow_{}.png", sizeCode(unitSize())));
}

void CompositeAnimation::startAnimation() {
    const float seconds = preload();
    scheduleOnce([this](float) { onReady(); }, "ready", seconds + FRAME);
}

float CompositeAnimation::preload() {
    const double started = lib::extension::chrono::GetTimeOfDaySec();
    scheduleUpdate();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET);
    // Each file once, so that its pictures are in the cache when it plays.
    for (const char* file : FILES) {
        engine::RefPtr<engine::TimelineReader> reader = engine::TimelineReader::create(DIRECTORY);
        engine::RefPtr<engine::Node> dropped = reader->read(file);
    }
    for (int n = 1; n <= MAX_MATERIALS; ++n) {
        engine::RefPtr<engine::TimelineReader> reader = engine::TimelineReader::create(DIRECTORY);
        engine::RefPtr<engine::Node> dropped = reader->read(fmt::format("material_{}.ccbi", n));
    }
    SoundSingleton::PreloadSE(SE_COMPOSITION);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
        fmt::format("unit/{}/waiting.plist", unitMasterId()));
    if (const CompositePrepareData* data = input()) {
        // onFillEnd branches on noLevelUp_, and playSkillLevelUp raises skillLevel_ from the old
        // level one at a time, so both must be set before anything plays.
        noLevelUp_ = data->composite.getAfterLevel() == data->composite.getBeforeLevel();
        skillLevel_ = static_cast<int32_t>(data->composite.getBeforeSkillLevel());
    }
    return static_cast<float>(lib::extension::chrono::GetTimeOfDaySec() - started);
}

void CompositeAnimation::onReady() {
    root_ = engine::Node::create();
    const int32_t screen = native::PreferenceSingleton::GetInstance()->window.screenType;
    root_->setPosition({0, screen >= 1 && screen <= 3 ? TALL_OFFSET : 0});
    addChild(root_.get());
    attachBaseBefore();
    // Materials past the tenth get no flight, since the timing tables end there.
    const std::size_t count = input() ? std::min<std::size_t>(input()->materials.size(), MAX_MATERIALS) : 0;
    for (std::size_t i = 0; i < count; ++i)
        root_->scheduleOnce([this, i](float) { playMaterial(static_cast<int32_t>(i)); }, fmt::format("material_{}", i),
                            static_cast<float>(MATERIAL_START[i]) * FRAME);
    // Set before the empty case below, because onMaterialsFinished moves the phase on to Success
    // and a later assignment would take it back.
    phase_ = E_Phase::Materials;
    if (count == 0) onMaterialsFinished();
}

// Runs at the start, and again from skip once root_ has been emptied. The manager is kept so that
// onMaterialArrived can replay the base's reaction.
void CompositeAnimation::attachBaseBefore() {
    engine::TimelineManager* manager = nullptr;
    engine::Node* before =
        lib::extension::util::readCCBIWithAnimationManager(DIRECTORY, "base_unit_before_material.ccbi", {}, &manager);
    baseBefore_ = before;
    baseManager_ = manager;
    if (!before) return;
    placeInHolder(lib::extension::util::getOffspringByTag(before, TAG_UNIT), unitSprite());
    placeInHolder(lib::extension::util::getOffspringByTag(before, TAG_SHADOW), shadowSprite());
    root_->addChild(before, Z_BASE);
}

// The index counts from zero and the files from one, so index 0 plays material_1.ccbi. It comes
// from the capped loop in onReady, which keeps it inside materials and both timing tables.
void CompositeAnimation::playMaterial(int32_t index) {
    const CompositePrepareData* data = input();
    if (!data || !root_) return;
    const auto& unit = data->materials[static_cast<std::size_t>(index)].GetUserUnit();
    if (engine::Node* flying =
            lib::extension::util::readCCBIOnce(DIRECTORY, fmt::format("material_{}.ccbi", index + 1))) {
        placeInHolder(lib::extension::util::getOffspringByTag(flying, TAG_UNIT),
                      engine::Sprite::create(fmt::format("unit/{}/piece_element.png", unit.getMUnitMainId())));
        root_->addChild(flying, Z_MATERIAL);
    }
    // Scheduled even if the effect could not be read, so that a missing file does not break the
    // chain.
    root_->scheduleOnce([this, index](float) { onMaterialArrived(index); }, fmt::format("arrived_{}", index),
                        static_cast<float>(MATERIAL_STEP[static_cast<std::size_t>(index)]) * FRAME);
}

void CompositeAnimation::onMaterialArrived(int32_t index) {
    const std::size_t count = input() ? std::min<std::size_t>(input()->materials.size(), MAX_MATERIALS) : 0;
    // With three materials, indexes 0 and 1 only make the base react; index 2 goes on to
    // onMaterialsFinished, which plays the arrival sound itself.
    if (static_cast<std::size_t>(index) + 1 < count) {
        if (baseManager_) baseManager_->runAnimationsForSequenceNamed("Action");
        SoundSingleton::PlaySE(SE_COMPOSITION);
        return;
    }
    onMaterialsFinished();
}

void CompositeAnimation::onMaterialsFinished() {
    SoundSingleton::PlaySE(SE_COMPOSITION);
    if (baseBefore_) baseBefore_->removeFromParent();
    baseBefore_ = nullptr;
    baseManager_ = nullptr;
    const bool great = input() && input()->composite.getSuccessType() == GREAT_SUCCESS;
    baseAfter_ = lib::extension::util::readCCBI(DIRECTORY, great ? "base_unit_after_material_great_success.ccbi"
                                                                 : "base_unit_after_material.ccbi");
    if (baseAfter_) {
        // Each holder needs a new sprite, as a node has only one parent. placeInHolder passes over
        // a tag the chosen file lacks.
        for (int tag : AFTER_UNIT_TAGS)
            placeInHolder(lib::extension::util::getOffspringByTag(baseAfter_.get(), tag), unitSprite());
        placeInHolder(lib::extension::util::getOffspringByTag(baseAfter_.get(), TAG_SHADOW), shadowSprite());
        root_->addChild(baseAfter_.get(), Z_BASE);
    }
    phase_ = E_Phase::Success;
    root_->scheduleOnce([this](float) { playSuccess(); }, "success", SUCCESS_DELAY);
}

void CompositeAnimation::playSuccess() {
    const bool great = input() && input()->composite.getSuccessType() == GREAT_SUCCESS;
    engine::Node* effect = lib::extension::util::readCCBIWithOwner(
        DIRECTORY, great ? "composition_great_success.ccbi" : "composition_success.ccbi", this,
        lib::extension::util::CCBICallback::weak(this, &CompositeAnimation::onSuccessFinished));
    // No effect means no end callback, so the step is ended by hand and the gauge still starts.
    if (!effect) {
        onSuccessFinished(nullptr);
        return;
    }
    root_->addChild(effect, Z_SUCCESS);
}

void CompositeAnimation::onSuccessFinished(engine::Node* effect) {
    if (effect) lib::extension::util::detachNodeFromParentRecursive(effect);
    // An ending that comes after skip has moved the phase on must not start the gauge.
    if (phase_ != E_Phase::Success) return;
    // Set first, since transitGaugeScene may already reach the skill phase or Waiting before it
    // returns.
    phase_ = E_Phase::Gauge;
    transitGaugeScene();
}

engine::Callback<void(engine::Node*)> CompositeAnimation::onResolveSelector(const std::string& name) {
    return onResolveCCBCCCallFuncSelector(name);
}

engine::Callback<void(engine::Node*)> CompositeAnimation::onResolveCCBCCCallFuncSelector(const std::string& name) {
    if (name == "combo_all") return [](engine::Node*) { SoundSingleton::PlaySE("sound/se/combo_all"); };
    return nullptr;
}

bool CompositeAnimation::onTouchBegan(engine::Touch&) { return true; }

void CompositeAnimation::onTouchEnded(engine::Touch&) {
    switch (phase_) {
    case E_Phase::Materials:
    case E_Phase::Success:
    case E_Phase::Gauge: skip(); break;
    case E_Phase::SkillLevelUps:
        // The reference is cleared before onSkillLevelUpEnded, which may store the next effect in
        // the same field; clearing it afterwards would lose that one.
        if (skillEffect_) {
            lib::extension::util::detachNodeFromParentRecursive(skillEffect_.get());
            skillEffect_ = nullptr;
            onSkillLevelUpEnded();
        }
        break;
    // Returns without touching the labels, because the owner may have let go of the scene by the
    // time finish comes back.
    case E_Phase::Waiting: finish(); return;
    default: return;
    }
    clearPlusLabels();
}

void CompositeAnimation::skip() {
    if (!root_) return;
    // Timers sit on two nodes: materials, arrivals and success on root_, the skill_phase timer on
    // the scene. Both sets must go, or an old step would play over the final state.
    root_->unscheduleAllCallbacks();
    unscheduleAllCallbacks();
    root_->removeAllChildren();
    // attachTextWindow builds only while window_ is null; without these resets the labels would
    // stay tied to nodes that have left the tree.
    window_ = nullptr;
    greatSuccess_ = nullptr;
    baseAfter_ = nullptr;
    skillEffect_ = nullptr;
    labels_ = {};
    attachBaseBefore();
    attachTextWindow();
    showFinalValues();
    transitSceneSkillLevelUp();
    // The gauge is a child of the scene, not of root_, so a running one survives the clearing
    // above. A new one is needed only if the tap came before the gauge step.
    if (!gauge_) createGauge();
    if (gauge_) {
        // Callbacks go before the forced end, so that it cannot start level-up effects over the
        // final values.
        gauge_->resetCallbacks();
        gauge_->forceFinish();
    }
}

void CompositeAnimation::finish() {
    // From here on onTouchEnded ignores taps, so the owner is told only once.
    phase_ = E_Phase::Finished;
    unload();
    // Keeps the scene alive until this function returns, even if the owner drops its last
    // reference while handling the notification.
    engine::RefPtr<CompositeAnimation> alive(this);
    auto* notification = util::CCNotificationManager::create();
    notification->setCCNotificationId(getParentNotificationId());
    postCCNotification(getPostTarget(), getParentNotificationId(), notification);
}

void CompositeAnimation::unload() {
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeUnusedTextures();
    SoundSingleton::UnloadSE(SE_COMPOSITION);
}

} // namespace reversi::scene::frame::contents::unit::parts
