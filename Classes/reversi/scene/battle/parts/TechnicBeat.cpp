/*
 * Builds a member's gauge, its value label and, in a group, a name plate, at positions looked up
 * in the layout by key. Points go through addPoint, which scales them and queues them on the
 * gauge; startGaugeAnimation then moves the gauge on and adds the fill effect. The gauge reports
 * back through three callbacks, which attach the maximum and ready effects and fade the value
 * label. Group size decides the pictures, the layout keys, the point scale and which effects run.
 */
#include "reversi/scene/battle/parts/TechnicBeat.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Utf8.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/ScenePost.h"
#include "reversi/scene/battle/parts/TechnicBeatNames.h"

namespace reversi::scene::battle::parts {

using namespace technic_beat;

// The sizes are 1 for solo and 2 to 4 for a group; any other size gives empty picture names.
TechnicBeat::Config TechnicBeat::Config::forMembers(unsigned members) {
    if (members == 1) return {"technic_gauge/bg.png", "technic_gauge/bar.png", "technic_gauge/frame.png", {0, 0}};
    if (members >= 2 && members <= 4) return {"multi/bg.png", "multi/bar_1.png", "multi/frame.png", {0, 0}};
    return {};
}

TechnicBeat::BeatAnimationObject* TechnicBeat::BeatAnimationObject::create() {
    return engine::makeAutoreleased<BeatAnimationObject>();
}

TechnicBeat::CCNotificationData* TechnicBeat::CCNotificationData::create(int32_t kind, bool maximum) {
    auto* data = engine::makeAutoreleasedFrom<CCNotificationData>();
    data->kind = kind;
    data->maximum = maximum;
    return data;
}

TechnicBeat* TechnicBeat::create(AbstractBaseScene* scene, const engine::ValueMap& layout, Object* member,
                                 BattleManage* battleModel) {
    return engine::makeAutoreleasedFrom<TechnicBeat>(scene, layout, member, battleModel);
}

TechnicBeat::TechnicBeat(AbstractBaseScene* scene, const engine::ValueMap& layout, Object* member,
                         BattleManage* battleModel)
    : scene_(scene), member_(member), layout_(layout), battleModel_(battleModel) {
    pointCoefficient_ = isMulti() ? MULTI_POINT_COEFFICIENT : 1;
    // init reads member_, layout_ and scene_, so it runs after the initializer list has set them.
    init();
}

// The scene also holds the gauge as a child, so the gauge can outlive this object; its callbacks
// must not reach back here afterwards.
TechnicBeat::~TechnicBeat() {
    if (gauge_) gauge_->resetCallbacks();
}

bool TechnicBeat::init() {
    const std::string sheet = std::string(TITLE_DIRECTORY) + "technique_beat/sprite";
    if (engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(sheet + ".png"))
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet + ".plist", texture);
    buildGauge();
    buildName();
    return gauge_ != nullptr;
}

// ---- where things stand ----

unsigned TechnicBeat::memberCount() const {
    // No member, no group or an empty group counts as one member, which means solo.
    const reversi::battle::player::Group* group = member_ ? member_->GetGroup() : nullptr;
    return group && group->GetCount() > 0 ? group->GetCount() : 1;
}

bool TechnicBeat::isMulti() const { return memberCount() > 1; }

// The number in the group picks the letter: 0, or no member at all, gives 'a'. The modulo keeps
// the letter within MAX_MEMBERS.
char TechnicBeat::memberLetter() const {
    return static_cast<char>('a' + (member_ ? member_->GetNumberOfGroup() % MAX_MEMBERS : 0));
}

// In a group of three, the member with number 0 reads the layout under the key followed by "_3_a";
// solo uses the bare key.
std::string TechnicBeat::layoutKey(const std::string& key) const {
    if (!isMulti()) return key;
    return fmt::format("{}_{}_{}", key, memberCount(), memberLetter());
}

engine::Vec2 TechnicBeat::positionOf(const std::string& key) const {
    return lib::extension::util::getCenterPositionForKeyByLayout(key, layout_);
}

// ---- the gauge ----

void TechnicBeat::buildGauge() {
    const Config config = Config::forMembers(memberCount());
    engine::Sprite* background = spriteOrEmpty(config.background);
    engine::Sprite* bar = spriteOrEmpty(config.bar);
    engine::Sprite* frame = spriteOrEmpty(config.frame);
    background->setPosition(positionOf(layoutKey(BACKGROUND_KEY)));
    bar->setPosition(positionOf(layoutKey(BAR_KEY)));
    frame->setPosition(positionOf(layoutKey(FRAME_KEY)));
    gauge_ = lib::extension::CustomGauge::create(frame, bar, background, 0, GAUGE_MAXIMUM);
    if (!gauge_) return;
    gauge_->setSpeed(GAUGE_SPEED);
    // The three callbacks are cleared in the destructor; one added here needs the same.
    gauge_->registerCallbackOnFinishNormal(this, &TechnicBeat::onFinishNormal);
    gauge_->registerCallbackOnGaugeMax(this, &TechnicBeat::onGaugeMax);
    gauge_->registerCallbackOnFinishGaugeMaxFully(this, &TechnicBeat::onFinishGaugeMaxFully);
    if (scene_) scene_->addChild(gauge_.get(), GAUGE_Z);
    valueLabel_ = engine::Label::createWithBMFont(VALUE_FONT, "");
    // An empty label replaces a font that can't be loaded, so the value label can still be
    // positioned and written to.
    if (!valueLabel_) valueLabel_ = engine::Label::create();
    // Solo places the value at the bar; in a group it shares the position of the member's fill
    // effect.
    valueLabel_->setPosition(positionOf(isMulti() ? multiKey(EFFECT_KEY) : std::string(BAR_KEY)));
    if (scene_) scene_->addChild(valueLabel_.get(), VALUE_Z);
}

// Unlike layoutKey, this joins prefix and letter directly and leaves out the group size.
std::string TechnicBeat::multiKey(const char* key) const { return fmt::format("{}{}", key, memberLetter()); }

void TechnicBeat::addPoint(double points) {
    if (points <= 0 || !gauge_) return;
    // With the group coefficient of 4, 10 points add 40 to the gauge.
    gauge_->add(static_cast<float>(points * pointCoefficient_));
    showRise();
}

void TechnicBeat::addPointForDebug(double points) { addPoint(points); }

void TechnicBeat::accelSpeedForDebug() {
    if (gauge_) gauge_->setSpeed(DEBUG_SPEED);
}

// Divides the gauge's pending rise by the same coefficient, so the label shows points again: a
// rise of 40 in a group reads "+10". The cast drops fractions.
void TechnicBeat::showRise() {
    const float rise = gauge_->getTmpRemainPercentIncrease() / pointCoefficient_;
    if (rise <= 0 || !valueLabel_) return;
    // Stops a fade still running from an earlier rise and undoes its opacity, or the new value
    // would vanish or stay invisible.
    valueLabel_->stopAllActions();
    valueLabel_->setOpacity(255);
    valueLabel_->setString("+" + std::to_string(static_cast<int>(rise)));
}

void TechnicBeat::startGaugeAnimation() {
    // The effect is added only when this step actually starts the gauge; every other answer of
    // nextProcess leaves the screen as it is.
    if (!gauge_ || gauge_->nextProcess() != lib::extension::CustomGauge::Started) return;
    engine::Node* accumulate = nullptr;
    if (isMulti()) {
        // The group effect has no end callback, so onAccumulateEnded, and with it
        // TechnicGaugeFinished, belongs to solo play.
        accumulate = lib::extension::util::readCCBIOnce(MULTI_GAUGE_DIRECTORY, "accumulate.ccbi");
        if (accumulate) accumulate->setPosition(positionOf(multiKey(EFFECT_KEY)));
    } else {
        accumulate = lib::extension::util::readCCBIOnce(
            SOLO_GAUGE_DIRECTORY, "accumulate_1.ccbi",
            lib::extension::util::CCBICallback::weak(this, &TechnicBeat::onAccumulateEnded));
        if (accumulate) accumulate->setPosition({0, 0});
    }
    if (accumulate && scene_) scene_->addChild(accumulate, GAUGE_Z);
}

void TechnicBeat::onAccumulateEnded(engine::Node*) {
    // The maximum is read from the member's technic points when the effect ends, not from the
    // gauge; without a member or its technic data it counts as not reached.
    const bool maximum = member_ && member_->GetTechnicManage() && member_->GetTechnicManage()->IsTechnicPointMax();
    postToScene(scene_, E_CCNotification_Id::TechnicGaugeFinished,
                CCNotificationData::create(maximum ? 1 : 2, maximum));
}

void TechnicBeat::resetGauge() {
    if (gauge_) gauge_->reset();
}

// Only takes the nodes off their parent. The references stay, so later calls still find the gauge
// and label.
void TechnicBeat::removeGauge() {
    if (gauge_) gauge_->removeFromParent();
    if (valueLabel_) valueLabel_->removeFromParent();
}

// Only notes the maximum; the effect waits until onFinishNormal finds the flag.
void TechnicBeat::onGaugeMax() { gaugeFull_ = true; }

void TechnicBeat::onFinishNormal() {
    if (gaugeFull_) {
        attachGaugeMaxAnimation();
        // Resets the flag, so the next normal finish shows no maximum effect unless the gauge
        // reports its maximum again.
        gaugeFull_ = false;
    }
    fadeOutValue();
}

// The step that offers the beat mode: the group and solo ready effects differ, while the fade and
// the sound are shared.
void TechnicBeat::onFinishGaugeMaxFully() {
    if (isMulti())
        attachReadyMultiBeatAnimation();
    else
        attachReadyCrazyBeatAnimation();
    fadeOutValue();
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/tp_max");
}

void TechnicBeat::fadeOutValue() {
    if (valueLabel_) valueLabel_->runAction(engine::FadeOut::create(VALUE_FADE_SECONDS));
}

// Returns the magnification that belongs to the member's technic level, not the level itself;
// without technic data it is that of level 0.
double TechnicBeat::calcCurrentTechnicBeatLevel() const {
    const auto* technic = member_ ? member_->GetTechnicManage() : nullptr;
    if (!technic) return reversi::battle::player::technic::Manage::GetTechnicMagnification(0);
    return reversi::battle::player::technic::Manage::GetTechnicMagnification(technic->GetTechnicLevel());
}

// ---- names ----

void TechnicBeat::buildName() {
    if (!isMulti()) return;
    nameBase_ = spriteOrEmpty(NAME_BASE_FRAME);
    nameBase_->setPosition(positionOf(multiKey(NAME_KEY)));
    if (scene_) scene_->addChild(nameBase_.get(), NAME_Z);
    nameLabel_ = lib::extension::util::createGameTTF("", NAME_FONT_SIZE, false, true, true);
    if (!nameLabel_) nameLabel_ = engine::Label::create();
    // Anchored at its left edge, the name grows to the right from the same start, whatever its
    // length.
    nameLabel_->setAnchorPoint({0, 0.5f});
    const float left = nameBase_->getPositionX() - nameBase_->getContentSize().width / 2;
    // The left edge is cut to a whole number before the indent: a base at x 200 with width 75
    // starts at 162.5, which becomes 162.
    nameLabel_->setPosition({static_cast<float>(static_cast<int>(left)) + NAME_INDENT, nameBase_->getPositionY()});
    if (scene_) scene_->addChild(nameLabel_.get(), NAME_Z);
    if (member_) setPlayerName(member_->GetPlayerName());
}

// Counts UTF-8 characters, not bytes, so a multibyte character is never split. With a limit of
// four, "ABCD" stays whole and "ABCDE" becomes "ABCD…".
std::string TechnicBeat::shortenName(const std::string& name) {
    std::string kept;
    size_t offset = 0;
    for (size_t count = 0; offset < name.size(); ++count) {
        const std::string_view character = engine::utf8::characterAt(name, offset);
        // An empty result would not move the offset on, so the loop ends here and returns what it
        // has kept.
        if (character.empty()) break;
        if (count == NAME_LENGTH) return kept + "…";
        kept += character;
        offset += character.size();
    }
    return kept;
}

void TechnicBeat::setPlayerName(const std::string& text) {
    if (nameLabel_) nameLabel_->setString(shortenName(text));
}

void TechnicBeat::setNameLabelVisible(bool visible) {
    if (nameBase_) nameBase_->setVisible(visible);
    if (nameLabel_) nameLabel_->setVisible(visible);
}

// Moves the gauge, the ready effect and the value label, each if present; the name plate keeps its
// parent. A null scene only takes them off, and a later call can add them again.
void TechnicBeat::swapParentScene(AbstractBaseScene* scene, int gaugeZ, int labelZ) {
    const auto move = [scene](engine::Node* node, int z) {
        if (!node) return;
        engine::RefPtr<engine::Node> kept(node);
        kept->removeFromParentAndCleanup(false);
        if (scene) scene->addChild(kept.get(), z);
    };
    move(gauge_.get(), gaugeZ);
    move(readyEffect_.get(), gaugeZ);
    move(valueLabel_.get(), labelZ);
    // Nodes that are added later, such as the fill effect, go to the new scene.
    scene_ = scene;
}

} // namespace reversi::scene::battle::parts
