/*
 * Plays the evolution of a unit as two timelines, one for the base unit with its materials and one
 * for the evolved unit. startAnimation stores the info and preloads, and after a delay onReady
 * attaches the timelines and sets the timers for the rarity visual, the idle movement and the end.
 * The first timeline's finish callback replaces before_ with after_, independently of those
 * timers. state_ decides about touches: they are swallowed until it is Finished, then the first
 * release closes the scene, posts the parent's notification and removes the node.
 */
#include "reversi/scene/frame/contents/unit/modal/EvolutionAnimation.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit::modal {

using lib::extension::sound::SoundSingleton;

namespace {

constexpr int MAX_IDLE_FRAMES = 10;
constexpr float IDLE_FRAME_SECONDS = 0.2f;
constexpr int TAGS_BASE[] = {1, 2, 3};
constexpr int TAGS_EVOLVED[] = {11, 12};
constexpr int TAGS_PIECE[] = {21, 22, 23};
constexpr int TAG_SHADOW = 31;
constexpr int TAG_FIRST_MATERIAL = 101;

// The frame number is padded to two digits: unit 12 and frame 3 give "unit/12_03.png".
std::string idleFrame(uint32_t unitId, int frame) { return fmt::format("unit/{}_{:02d}.png", unitId, frame); }

void addIdleFrames(uint32_t unitId) {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(fmt::format("unit/{}/waiting.plist", unitId));
}

// Puts `sprite` centred into the placeholder with `tag` below `root`.
engine::Sprite* fill(engine::Node* root, int tag, engine::Sprite* sprite) {
    // A missing root, placeholder or sprite yields null and leaves the scene as it was, so callers
    // need not check whether a timeline or picture was found.
    engine::Node* holder = root ? lib::extension::util::getOffspringByTag(root, tag) : nullptr;
    if (!holder || !sprite) return nullptr;
    const engine::Size size = holder->getContentSize();
    sprite->setPosition({size.width / 2, size.height / 2});
    // Lets the sprite follow the opacity that the timeline gives its placeholder; otherwise it
    // would stay fully visible while the placeholder fades.
    holder->setCascadeOpacityEnabled(true);
    holder->addChild(sprite);
    return sprite;
}

// Shrinks a sprite that `fill` placed to the width of its placeholder: the rarity coins are the lottery's,
// drawn for its larger reveal.
void fitToHolder(engine::Sprite* sprite) {
    if (!sprite || !sprite->getParent()) return;
    const float width = sprite->getContentSize().width;
    const float room = sprite->getParent()->getContentSize().width;
    // Only wider sprites are scaled: 200 in a room of 120 gives 0.6, while 100 keeps its size. The
    // height is not looked at.
    if (width > room && width > 0) sprite->setScale(room / width);
}

} // namespace

engine::Action* util_unit_waiting_aniamtion(uint32_t unitId) {
    addIdleFrames(unitId);
    std::vector<engine::SpriteFrame*> frames;
    for (int frame = 1; frame <= MAX_IDLE_FRAMES; ++frame) {
        engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance().findSpriteFrame(idleFrame(unitId, frame));
        // Frames must be numbered from 1 without a gap, since the search ends at the first missing
        // one: with 1 to 4 and 6 present, four frames are used and the loop lasts 0.8 s.
        if (!found) break;
        frames.push_back(found);
    }
    // Without a single frame there is nothing to repeat, so callers have to test for null before
    // running the action.
    if (frames.empty()) return nullptr;
    return engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, IDLE_FRAME_SECONDS)));
}

engine::Sprite* util_create_unit_with_animation(uint32_t unitId) {
    // The sheet has to be in the frame cache first, as the sprite below is looked up there by its
    // frame name.
    addIdleFrames(unitId);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(idleFrame(unitId, 1));
    if (!sprite) return nullptr;
    if (engine::Action* idle = util_unit_waiting_aniamtion(unitId)) sprite->runAction(idle);
    return sprite;
}

EvolutionAnimation* EvolutionAnimation::create() { return engine::makeAutoreleased<EvolutionAnimation>(); }

bool EvolutionAnimation::init() {
    if (!AbstractBaseScene::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

// Each material adds one SOUND_STEP to the fixed time, so three materials give 3 * SOUND_STEP +
// REVEAL. FinishSeconds grows by the same step, which keeps the gap between reveal and finish
// equal for any number of materials.
float EvolutionAnimation::RevealSeconds(std::size_t materials) {
    return static_cast<float>(materials) * SOUND_STEP + REVEAL;
}

float EvolutionAnimation::FinishSeconds(std::size_t materials) {
    return static_cast<float>(materials) * SOUND_STEP + FINISH;
}

// Picks the effect for the evolved unit's rarity. Values outside 2 to 6 have none, and
// attachRarityVisual then adds nothing.
const char* EvolutionAnimation::rarityVisualFile(uint32_t rarity) {
    if (rarity == 2) return "rarity_visual_rare.ccbi";
    if (rarity == 3) return "rarity_visual_geki_rare.ccbi";
    if (rarity >= 4 && rarity <= 6) return "rarity_visual_chou_geki_rare.ccbi";
    return nullptr;
}

// Unlike the visual, the piece also has a picture for rarity 1, and 2 and 3 share one. For 0 or
// anything above 6 it is null and replace leaves the piece placeholders empty.
const char* EvolutionAnimation::pieceFrame(uint32_t rarity) {
    if (rarity == 1) return "gacha_coma_03.png";
    if (rarity == 2 || rarity == 3) return "gacha_coma_02.png";
    if (rarity >= 4 && rarity <= 6) return "gacha_coma_01.png";
    return nullptr;
}

void EvolutionAnimation::startAnimation(const EvolutionAnimationInfo& info) {
    // Stored first, because preload and all later steps read the unit ids, sizes and rarity from
    // info_.
    info_ = info;
    const float seconds = preload();
    // The start waits as long as the preload itself took, plus FRAME: 0.4 s of loading puts
    // onReady off by 0.4 s + FRAME.
    scheduleOnce([this](float) { onReady(); }, "ready", seconds + FRAME);
}

float EvolutionAnimation::preload() {
    const double started = lib::extension::chrono::GetTimeOfDaySec();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET);
    std::vector<std::string> files = {fmt::format("evolution_{}.ccbi", info_.baseSize),
                                      fmt::format("evolution_{}.ccbi", info_.evolvedSize)};
    if (const char* visual = rarityVisualFile(info_.evolvedRarity)) files.emplace_back(visual);
    for (const std::string& file : files) {
        engine::RefPtr<engine::TimelineReader> reader = engine::TimelineReader::create(DIRECTORY);
        // The node read here is dropped at the end of each pass. attachAnimation and
        // attachRarityVisual read the same files again for the nodes that are shown.
        engine::RefPtr<engine::Node> dropped = reader->read(file);
    }
    SoundSingleton::PreloadSE(SE_COMPOSITION);
    addIdleFrames(info_.baseUnitId);
    addIdleFrames(info_.evolvedUnitId);
    root_ = engine::Node::create();
    const int32_t screen = native::PreferenceSingleton::GetInstance()->window.screenType;
    // Screen types 1 to 3 shift the whole animation by TALL_OFFSET; as both timelines and the
    // rarity visual hang below root_, they move together.
    root_->setPosition({0, screen >= 1 && screen <= 3 ? TALL_OFFSET : 0});
    addChild(root_.get());
    return static_cast<float>(lib::extension::chrono::GetTimeOfDaySec() - started);
}

void EvolutionAnimation::onReady() {
    // Attaching comes before the timers are set, so their times count from the start of the first
    // timeline and not from startAnimation.
    attachAnimation();
    const std::size_t count = info_.materialUnitIds.size();
    scheduleOnce([this](float) { attachRarityVisual(); }, "rarity", RevealSeconds(count));
    scheduleOnce([this](float) { startUnitWaitingAnimation(); }, "idle", RevealSeconds(count));
    scheduleOnce([this](float) { state_ = E_State::Finished; }, "finished", FinishSeconds(count));
}

void EvolutionAnimation::attachAnimation() {
    const std::size_t count = info_.materialUnitIds.size();
    engine::TimelineManager* manager = nullptr;
    before_ = lib::extension::util::readCCBIWithOwner(
        DIRECTORY, fmt::format("evolution_{}.ccbi", info_.baseSize), this,
        lib::extension::util::CCBICallback::weak(this, &EvolutionAnimation::onFinishedBeforeEvolutionAnimation));
    if (before_) {
        // Only the first half enters the scene now. The evolved half is read and filled but held
        // by after_ alone until onFinishedBeforeEvolutionAnimation adds it, so the change-over
        // needs no loading.
        root_->addChild(before_.get(), 0);
        manager = engine::TimelineManager::forNode(before_.get());
    }
    engine::TimelineReader* reader = nullptr;
    after_ = lib::extension::util::readCCBIWithOwner(DIRECTORY, fmt::format("evolution_{}.ccbi", info_.evolvedSize),
                                                     this, {}, &reader);
    afterReader_ = reader;
    // The sequence is chosen by the number of materials: three play "material_3".
    if (manager) manager->runAnimationsForSequenceNamed(fmt::format("material_{}", count));
    // The repeat count is for the runs after the first, so three materials pass 2 and sound three
    // times, SOUND_STEP apart. With no materials count - 1 would wrap round to a huge number,
    // hence the test.
    if (count > 0)
        schedule([](float) { SoundSingleton::PlaySE(SE_COMPOSITION); }, "composition", SOUND_STEP,
                 static_cast<unsigned>(count - 1), FIRST_SOUND);
    replace();
}

void EvolutionAnimation::replace() {
    for (int tag : TAGS_BASE)
        fill(before_.get(), tag, engine::Sprite::createWithSpriteFrameName(idleFrame(info_.baseUnitId, 1)));
    for (int tag : TAGS_EVOLVED)
        fill(after_.get(), tag, engine::Sprite::createWithSpriteFrameName(idleFrame(info_.evolvedUnitId, 1)));
    // The piece shows the rarity of the evolved unit, although its placeholders belong to the
    // first timeline.
    if (const char* piece = pieceFrame(info_.evolvedRarity))
        for (int tag : TAGS_PIECE) fitToHolder(fill(before_.get(), tag, engine::Sprite::createWithImage(piece)));
    fill(before_.get(), TAG_SHADOW, engine::Sprite::createWithImage(fmt::format("shadow/{}.png", info_.baseSize)));
    fill(after_.get(), TAG_SHADOW, engine::Sprite::createWithImage(fmt::format("shadow/{}.png", info_.evolvedSize)));
    // Material i goes to the placeholder with tag 101 + i, so the first three take 101, 102 and
    // 103; materials beyond MAX_MATERIALS have no picture.
    for (std::size_t i = 0; i < info_.materialUnitIds.size() && i < static_cast<std::size_t>(MAX_MATERIALS); ++i)
        fill(before_.get(), TAG_FIRST_MATERIAL + static_cast<int>(i),
             engine::Sprite::create(fmt::format("unit/{}/piece_element.png", info_.materialUnitIds[i])));
}

void EvolutionAnimation::onFinishedBeforeEvolutionAnimation(engine::Node*) {
    // before_ is cleared below, so a second call ends here and cannot add after_ to the scene
    // twice.
    if (!before_ || !after_ || !root_) return;
    // The evolved half goes in before the other is taken out, so root_ is not left empty in
    // between.
    root_->addChild(after_.get(), 0);
    lib::extension::util::detachNodeFromParentRecursive(before_.get());
    before_ = nullptr;
    if (engine::TimelineManager* manager = engine::TimelineManager::forNode(after_.get()))
        manager->runAnimationsForSequenceNamed("evolution");
}

void EvolutionAnimation::attachRarityVisual() {
    const char* visual = rarityVisualFile(info_.evolvedRarity);
    if (!visual || !root_) return;
    // Order 1 puts the visual above both halves, which are added with order 0.
    if (engine::Node* node = lib::extension::util::readCCBI(DIRECTORY, visual)) root_->addChild(node, 1);
}

void EvolutionAnimation::startUnitWaitingAnimation() {
    for (int tag : TAGS_EVOLVED) {
        engine::Node* holder = after_ ? lib::extension::util::getOffspringByTag(after_.get(), tag) : nullptr;
        // An empty placeholder is one that replace could not fill, and back() on its empty child
        // list would be invalid.
        if (!holder || holder->getChildren().empty()) continue;
        // Made anew for each placeholder, because a running action belongs to one node and cannot
        // be shared. It runs on the last child, the sprite that replace put there.
        if (engine::Action* idle = util_unit_waiting_aniamtion(info_.evolvedUnitId))
            holder->getChildren().back()->runAction(idle);
    }
}

engine::Callback<void(engine::Node*)> EvolutionAnimation::onResolveSelector(const std::string& name) {
    return onResolveCCBCCCallFuncSelector(name);
}

// Turns the callback names written in the timelines into sounds; a name not listed here gets an
// empty callback. The rarity test for "play_get_unit" is made when the name is resolved, so info_
// must be set before a timeline is read with this owner. Rarity 4 and up plays get_unit_2, lower
// ones get_unit_1.
engine::Callback<void(engine::Node*)> EvolutionAnimation::onResolveCCBCCCallFuncSelector(const std::string& name) {
    if (name == "tb_good") return [](engine::Node*) { SoundSingleton::PlaySE("sound/se/tb_good"); };
    if (name == "attack_normal_1") return [](engine::Node*) { SoundSingleton::PlaySE("sound/se/attack_normal_1"); };
    if (name == "play_get_unit") {
        const bool rare = info_.evolvedRarity >= 4;
        return [rare](engine::Node*) { SoundSingleton::PlaySE(rare ? "sound/se/get_unit_2" : "sound/se/get_unit_1"); };
    }
    return nullptr;
}

// Claims every touch, so nothing below reacts while the animation plays and the matching end
// reaches onTouchEnded.
bool EvolutionAnimation::onTouchBegan(engine::Touch&) { return true; }

void EvolutionAnimation::onTouchEnded(engine::Touch&) {
    if (state_ != E_State::Finished) return;
    // Changed before anything is posted, so a further release finds the state no longer Finished
    // and cannot notify the parent again.
    state_ = E_State::Closed;
    if (after_) lib::extension::util::detachNodeFromParentRecursive(after_.get());
    after_ = nullptr;
    notifyFinish();
    playDecisionSound();
}

void EvolutionAnimation::notifyFinish() {
    // removeFromParent can drop the last reference to this node, and this one holds it until the
    // method has returned. The notification is posted first, while the node is still in the scene.
    engine::RefPtr<EvolutionAnimation> alive(this);
    auto* notification = util::CCNotificationManager::create();
    notification->setCCNotificationId(getParentNotificationId());
    postCCNotification(getPostTarget(), getParentNotificationId(), notification);
    removeFromParent();
}

} // namespace reversi::scene::frame::contents::unit::modal
