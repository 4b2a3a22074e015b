// The fusion result's gauge and text window: the gauge fills through every level gained, each level end
// plays one level-up effect and shows that level's row; the skill phase follows, then the final values.
#include <algorithm>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/frame/contents/unit/parts/CompositeAnimation.h"

namespace reversi::scene::frame::contents::unit::parts {

using lib::extension::sound::SoundSingleton;
using lib::orm::VUnitCompositeUnitStatus;
using player::data::unit::UserUnit;

namespace {

// These layers share root_ with the base at 0, the materials at 1 and the success effect at 2. The
// power-up sits on the base's level, while level effects, window and success text lie above them
// all.
constexpr int Z_EFFECT = 3;
constexpr int Z_POWER_UP = 0;
constexpr int Z_WINDOW = 4;
constexpr int Z_SUCCESS_TEXT = 5;
constexpr float LEVEL_UP_POWER_DELAY = 28.0f / 60;
constexpr float SKILL_POWER_DELAY = 22.0f / 60;
constexpr float SKILL_PHASE_DELAY = 1.0f;
constexpr float TINT_STEP = 1.0f / 12;
// Large enough to outlast any viewing: a round of seven steps of 1/12 second takes 7/12 of a
// second, so ten million rounds last about 67 days.
constexpr unsigned TINT_REPEATS = 10000000;
constexpr float LABEL_SIZE = 24;
const engine::Color3B INK{77, 39, 0};
const engine::Color3B LOSS{255, 0, 0};
const engine::Color3B EVEN{255, 255, 255};
const engine::Vec2 GAUGE_AT{320, 300};
const engine::Vec2 WINDOW_AT{320, 188};
const engine::Vec2 SUCCESS_TEXT_AT{486, 128};
constexpr const char* MAX_TEXT = "MAX";
// countWindows recognises the label layer by this name.
constexpr const char* WINDOW_LABELS = "window_labels";

engine::Label* textLabel(engine::Node* parent, const std::string& text, engine::Vec2 at) {
    engine::Label* label = lib::extension::util::createGameTTF(text, LABEL_SIZE, false, true, false);
    // An empty label stands in when the font gives none, so the calls below and the callers still
    // have a label to write to.
    if (!label) label = engine::Label::create();
    // Anchored at the left middle, so a longer number grows to the right and its start stays in
    // place.
    label->setAnchorPoint({0, 0.5f});
    label->setColor(INK);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::Label* plusLabel(engine::Node* parent, engine::Vec2 at) {
    engine::Label* label = engine::Label::createWithBMFont(CompositeAnimation::PLUS_FONT, "");
    if (!label) label = engine::Label::create();
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

void setNumber(engine::Label* label, long long value) {
    if (!label) return;
    label->setString(std::to_string(value));
    label->setColor(INK);
}

// "p" and the gain, the loss in red, or a white "0" when nothing changed.
void setPlus(engine::Label* label, long long before, long long after) {
    // From 100 to 112 gives "p12", from 100 to 95 gives "-5" in red. The values come in as signed
    // long long, so a loss turns negative instead of wrapping round.
    if (!label) return;
    if (after > before) {
        label->setString(fmt::format("p{}", after - before));
        label->setColor(EVEN);
    } else if (after < before) {
        label->setString(std::to_string(after - before));
        label->setColor(LOSS);
    } else {
        label->setString("0");
        label->setColor(EVEN);
    }
}

} // namespace

// Gives the status after k level-ups, and null only without input or with an empty table. With
// four rows, row(9) is the row at index 3.
const VUnitCompositeUnitStatus* CompositeAnimation::row(std::size_t k) const {
    const CompositePrepareData* data = input();
    if (!data || data->statuses.empty()) return nullptr;
    // A short table never reads past its end: the last row stands in for the missing ones.
    return &data->statuses[std::min(k, data->statuses.size() - 1)];
}

const VUnitCompositeUnitStatus* CompositeAnimation::finalRow() const {
    const CompositePrepareData* data = input();
    if (!data || data->statuses.empty()) return nullptr;
    // Two levels gained make four rows, 0 to 3, and the final level is row 2. A single row serves
    // both as the final level and as the one after it.
    return row(data->statuses.size() >= 2 ? data->statuses.size() - 2 : 0);
}

const VUnitCompositeUnitStatus* CompositeAnimation::afterFinalRow() const {
    const CompositePrepareData* data = input();
    return data && !data->statuses.empty() ? &data->statuses.back() : nullptr;
}

int32_t CompositeAnimation::levelsGained() const {
    const CompositePrepareData* data = input();
    if (!data) return 0;
    const auto& summary = data->composite;
    // Compared before subtracting, so a level that did not rise gives 0. From level 5 to level 8
    // gives 3, the number of level-up effects to show.
    return summary.getAfterLevel() > summary.getBeforeLevel()
               ? static_cast<int32_t>(summary.getAfterLevel() - summary.getBeforeLevel())
               : 0;
}

unsigned CompositeAnimation::levelMax() const {
    const CompositePrepareData* data = input();
    const auto* base = data ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(data->baseId) : nullptr;
    // With 0 for an unknown base, every level passes the "at least the maximum" test of the label
    // methods, and the window shows MAX.
    return base ? base->getLevelMax() : 0;
}

unsigned CompositeAnimation::levelFactor() const {
    const CompositePrepareData* data = input();
    const auto* base = data ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(data->baseId) : nullptr;
    return base ? base->getLevelFactor() : 0;
}

// Call it only while there is no gauge: a second call would replace gauge_ but leave the earlier
// one on the scene. It gives 0 when data or the gauge is missing, which transitGaugeScene takes as
// nothing to fill.
float CompositeAnimation::createGauge() {
    const CompositePrepareData* data = input();
    const VUnitCompositeUnitStatus* start = row(0);
    const VUnitCompositeUnitStatus* last = finalRow();
    if (!data || !start || !last) return 0;
    const unsigned top = levelMax();
    const float rS =
        UserUnit::GetExpRateToNextLevel(start->getLevel(), top, data->composite.getBeforeTotalExp(), levelFactor());
    const float rF =
        UserUnit::GetExpRateToNextLevel(last->getLevel(), top, data->composite.getAfterTotalExp(), levelFactor());
    // Each level is worth 100 on the gauge, so a base at level 5 with a top level of 10 has room
    // for 500; at the top there is none.
    const float maximum = top > start->getLevel() ? static_cast<float>(top - start->getLevel()) * 100 : 0;
    gauge_ =
        lib::extension::CustomGauge::create(engine::Sprite::create(), engine::Sprite::createWithImage("gage_gageB.png"),
                                            engine::Sprite::createWithImage("gage_gageA.png"), rS * 100, maximum);
    if (!gauge_) return 0;
    gauge_->setSpeed(GAUGE_SPEED);
    gauge_->setPosition(GAUGE_AT);
    addChild(gauge_.get());
    // From level 5 with a rate of 0.25 to level 7 with 0.5 the increase is (7 - 5 - 0.25 + 0.5) *
    // 100 = 225. The gauge starts at 25 and ends at 250, so it passes two level ends.
    return (static_cast<float>(last->getLevel()) - static_cast<float>(start->getLevel()) - rS + rF) * 100;
}

void CompositeAnimation::transitGaugeScene() {
    const float increase = createGauge();
    // With nothing to fill no gauge callback would move the flow on, so the final values and the
    // skill phase follow directly.
    if (increase <= 0 || !gauge_) {
        attachTextWindow();
        showFinalValues();
        transitSceneSkillLevelUp();
        return;
    }
    // Registered before the fill starts, so that no level end is missed. Two of the gauge's events
    // lead to onLevelEnd, whose check against levelsGained caps the effects whichever of them
    // arrives.
    gauge_->registerCallbackOnGaugeMax(this, &CompositeAnimation::onLevelEnd);
    gauge_->registerCallbackOnFinishGaugeMaxFully(this, &CompositeAnimation::onLevelEnd);
    gauge_->registerCallbackOnFinishNormal(this, &CompositeAnimation::onFillEnd);
    gauge_->add(increase);
    gauge_->nextProcess();
    attachTextWindow();
    showStartLabels();
}

void CompositeAnimation::update(float) {
    // Outside the gauge step the experience label belongs to showFinalValues, and writing here
    // would overwrite the final total.
    if (phase_ != E_Phase::Gauge || !gauge_ || !labels_.exp) return;
    const VUnitCompositeUnitStatus* now = row(static_cast<std::size_t>(levelUps_));
    const VUnitCompositeUnitStatus* next = row(static_cast<std::size_t>(levelUps_) + 1);
    if (!now || !next) return;
    const double share = std::clamp(gauge_->getCurrentPercent(), 0.0f, 100.0f) / 100.0;
    // Runs the number between the rows of the current and the next level: with 400 and 600 and the
    // gauge at 25 percent it shows 450. The cast to double comes before the subtraction, so a
    // smaller next value cannot wrap.
    const double exp = now->getExp() + (static_cast<double>(next->getExp()) - now->getExp()) * share;
    labels_.exp->setString(std::to_string(static_cast<unsigned long long>(std::max(0.0, exp))));
}

void CompositeAnimation::onLevelEnd() {
    // One effect per level: a rounding of the gauge never shows a level that was not gained.
    if (levelUps_ >= levelsGained()) return;
    showLevelUp();
}

void CompositeAnimation::onFillEnd() {
    // Without a level-up showLevelUp never runs, and so neither does its timer for the skill
    // phase; the step has to be taken here.
    if (noLevelUp_) {
        transitSceneSkillLevelUp();
        return;
    }
    // A fill that stopped a hair short of its last level end still shows every level gained.
    while (levelUps_ < levelsGained()) showLevelUp();
}

void CompositeAnimation::showLevelUp() {
    // Raised first, because showLevelUpLabels reads row(levelUps_) as the level reached and the
    // row before it as the old one.
    levelUps_ += 1;
    if (engine::Node* effect = lib::extension::util::readCCBIOnce(DIRECTORY, "level_up.ccbi"))
        root_->addChild(effect, Z_EFFECT);
    SoundSingleton::PlaySE("sound/se/unit_levelup");
    playPowerUp(LEVEL_UP_POWER_DELAY);
    showLevelUpLabels();
    // Equality holds for the last level only, so the timer is set once. It runs on the scene
    // itself, where skip cancels it.
    if (levelUps_ == levelsGained())
        scheduleOnce([this](float) { transitSceneSkillLevelUp(); }, "skill_phase", SKILL_PHASE_DELAY);
}

void CompositeAnimation::playPowerUp(float delay) {
    if (!root_) return;
    root_->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &CompositeAnimation::attachPowerUp))));
}

void CompositeAnimation::attachPowerUp() {
    engine::Node* power = lib::extension::util::readCCBIOnce(DIRECTORY, "base_unit_power_up.ccbi");
    if (!power || !root_) return;
    placeInHolder(lib::extension::util::getOffspringByTag(power, 1), unitSprite());
    root_->addChild(power, Z_POWER_UP);
}

void CompositeAnimation::attachTextWindow() {
    // Makes repeated calls harmless: several paths ask for the window, and only the first one
    // builds it until skip resets window_.
    if (window_ || !root_) return;
    const CompositePrepareData* data = input();
    window_ = engine::Sprite::createWithImage("window_composition.png");
    // An empty sprite stands in for a missing picture, so that window_ is set and a later call
    // does not add a second set of labels.
    if (!window_) window_ = engine::Sprite::create();
    window_->setPosition(WINDOW_AT);
    root_->addChild(window_.get(), Z_WINDOW);
    // The labels stand where the design places them on the screen, grouped so that the window is one node.
    engine::Node* layer = engine::Node::create();
    layer->setName(WINDOW_LABELS);
    root_->addChild(layer, Z_WINDOW);
    const auto at = [](float x, float y) { return engine::Vec2{x, y}; };
    labels_.level = textLabel(layer, "", at(98, 201));
    labels_.levelMax = textLabel(layer, std::to_string(levelMax()), at(262, 201));
    labels_.hp = textLabel(layer, "", at(98, 166));
    labels_.attack = textLabel(layer, "", at(398, 166));
    labels_.recovery = textLabel(layer, "", at(98, 131));
    // Taken from the running skillLevel_ and not from a row, so it matches the skill level-ups
    // counted so far.
    labels_.skill = textLabel(layer, std::to_string(skillLevel_), at(449, 201));
    labels_.exp = textLabel(layer, data ? std::to_string(data->composite.getBeforeTotalExp()) : "", at(157, 247));
    labels_.next = textLabel(layer, "1000", at(490, 247));
    labels_.hpPlus = plusLabel(layer, at(232, 167));
    labels_.attackPlus = plusLabel(layer, at(542, 167));
    labels_.recoveryPlus = plusLabel(layer, at(232, 132));
    labels_.skillPlus = plusLabel(layer, at(515, 202));
    if (data && data->composite.getSuccessType() == GREAT_SUCCESS) {
        greatSuccess_ = engine::Sprite::createWithImage("text_success.png");
        if (greatSuccess_) {
            greatSuccess_->setPosition(SUCCESS_TEXT_AT);
            root_->addChild(greatSuccess_.get(), Z_SUCCESS_TEXT);
            const engine::Color3B cycle[] = {{228, 68, 55},  {127, 244, 26}, {223, 225, 53}, {56, 40, 201},
                                             {229, 87, 244}, {127, 244, 26}, {255, 255, 255}};
            std::vector<engine::FiniteTimeAction*> steps;
            for (const engine::Color3B& color : cycle) steps.push_back(engine::TintTo::create(TINT_STEP, color));
            // The step of zero length brings the first colour back at once, so each round begins
            // with the same colour.
            steps.push_back(engine::TintTo::create(0, cycle[0]));
            greatSuccess_->runAction(engine::Repeat::create(engine::Sequence::createWithActions(steps), TINT_REPEATS));
        }
    }
    showStartLabels();
}

void CompositeAnimation::showStartLabels() {
    const VUnitCompositeUnitStatus* now = row(static_cast<std::size_t>(levelUps_));
    // attachTextWindow creates the labels together, so checking one of them answers for the rest.
    if (!now || !labels_.level) return;
    const bool top = now->getLevel() >= levelMax();
    labels_.level->setString(top ? MAX_TEXT : std::to_string(now->getLevel()));
    labels_.level->setColor(INK);
    setNumber(labels_.hp.get(), now->getHp());
    setNumber(labels_.attack.get(), now->getAtk());
    setNumber(labels_.recovery.get(), now->getRecover());
    const VUnitCompositeUnitStatus* next = row(static_cast<std::size_t>(levelUps_) + 1);
    labels_.next->setString(top || !next ? MAX_TEXT : std::to_string(next->getExp()));
}

// Needs levelUps_ of at least 1, which showLevelUp ensures. The pluses cover the latest level
// only: with hit points of 100, 112 and 125 the second level-up shows "p13", not "p25". The
// experience label is left to update.
void CompositeAnimation::showLevelUpLabels() {
    const VUnitCompositeUnitStatus* reached = row(static_cast<std::size_t>(levelUps_));
    const VUnitCompositeUnitStatus* before = row(static_cast<std::size_t>(levelUps_ - 1));
    if (!reached || !before || !labels_.level) return;
    const bool top = reached->getLevel() >= levelMax();
    labels_.level->setString(top ? MAX_TEXT : std::to_string(reached->getLevel()));
    setNumber(labels_.hp.get(), reached->getHp());
    setNumber(labels_.attack.get(), reached->getAtk());
    setNumber(labels_.recovery.get(), reached->getRecover());
    setPlus(labels_.hpPlus.get(), before->getHp(), reached->getHp());
    setPlus(labels_.attackPlus.get(), before->getAtk(), reached->getAtk());
    setPlus(labels_.recoveryPlus.get(), before->getRecover(), reached->getRecover());
    const VUnitCompositeUnitStatus* next = row(static_cast<std::size_t>(levelUps_) + 1);
    labels_.next->setString(top || !next ? MAX_TEXT : std::to_string(next->getExp()));
}

// Does nothing until attachTextWindow has run. The final row is found from the end of the table
// and not through levelUps_, so a skip at any moment gives the same numbers as a full run.
void CompositeAnimation::showFinalValues() {
    const CompositePrepareData* data = input();
    const VUnitCompositeUnitStatus* last = finalRow();
    const VUnitCompositeUnitStatus* after = afterFinalRow();
    if (!data || !last || !after || !labels_.level) return;
    const bool top = last->getLevel() >= levelMax();
    labels_.level->setString(top ? MAX_TEXT : std::to_string(last->getLevel()));
    setNumber(labels_.hp.get(), last->getHp());
    setNumber(labels_.attack.get(), last->getAtk());
    setNumber(labels_.recovery.get(), last->getRecover());
    setNumber(labels_.exp.get(), data->composite.getAfterTotalExp());
    // With 1200 in the row after the final level and a total of 1150, 50 remain. The difference is
    // signed and held at 0 below, so a total beyond that row shows no negative number.
    const long long toNext = static_cast<long long>(after->getExp()) - data->composite.getAfterTotalExp();
    labels_.next->setString(top ? MAX_TEXT : std::to_string(std::max(0LL, toNext)));
    clearPlusLabels();
}

void CompositeAnimation::clearPlusLabels() {
    for (engine::Label* label :
         {labels_.hpPlus.get(), labels_.attackPlus.get(), labels_.recoveryPlus.get(), labels_.skillPlus.get()})
        if (label) label->setString("");
}

void CompositeAnimation::transitSceneSkillLevelUp() {
    // The level timer, the end of a fill without level-ups, an empty gauge and skip all lead here;
    // the flag lets the first one through, so no skill level is counted twice.
    if (skillPhaseStarted_) return;
    skillPhaseStarted_ = true;
    attachTextWindow();
    showFinalValues();
    const CompositePrepareData* data = input();
    // Both levels become signed before the subtraction, so a lower new level ends as 0 and not as
    // a huge count.
    skillLevelUpsLeft_ = data ? std::max(0, static_cast<int32_t>(data->composite.getAfterSkillLevel()) -
                                                static_cast<int32_t>(data->composite.getBeforeSkillLevel()))
                              : 0;
    // Set before playSkillLevelUp, which can run through to Waiting at once when the effect's file
    // is missing.
    phase_ = E_Phase::SkillLevelUps;
    if (skillLevelUpsLeft_ == 0) {
        phase_ = E_Phase::Waiting;
        return;
    }
    playSkillLevelUp();
}

void CompositeAnimation::playSkillLevelUp() {
    skillEffect_ = lib::extension::util::readCCBI(
        DIRECTORY, "skill_level_up.ccbi",
        lib::extension::util::CCBICallback::weak(this, &CompositeAnimation::onSkillEffectFinished));
    if (skillEffect_) root_->addChild(skillEffect_.get(), Z_EFFECT);
    SoundSingleton::PlaySE("sound/se/unit_skilllup");
    playPowerUp(SKILL_POWER_DELAY);
    // Going from skill level 3 to 5 takes two runs, showing 4 and then 5. The counters move before
    // the end is handled below, since that may already start the next run.
    skillLevel_ += 1;
    skillLevelUpsShown_ += 1;
    if (labels_.skill) labels_.skill->setString(std::to_string(skillLevel_));
    if (labels_.skillPlus) labels_.skillPlus->setString("p1");
    // Without the effect's file the level-up still counts, and the next follows at once.
    if (!skillEffect_) onSkillLevelUpEnded();
}

void CompositeAnimation::onSkillEffectFinished(engine::Node* effect) {
    // A tap may have removed this effect and counted it already. Only the effect still held in
    // skillEffect_ counts, otherwise one level-up would be taken off twice.
    if (!effect || skillEffect_.get() != effect) return;
    lib::extension::util::detachNodeFromParentRecursive(effect);
    skillEffect_ = nullptr;
    onSkillLevelUpEnded();
}

void CompositeAnimation::onSkillLevelUpEnded() {
    skillLevelUpsLeft_ -= 1;
    // Once none are left the phase becomes Waiting, in which the next tap calls finish.
    if (skillLevelUpsLeft_ <= 0) {
        phase_ = E_Phase::Waiting;
        return;
    }
    playSkillLevelUp();
}

// Gives twelve entries in a fixed order, with an empty text for a label not built yet, so
// positions hold in every phase.
std::vector<std::string> CompositeAnimation::getWindowTexts() const {
    std::vector<std::string> texts;
    for (const engine::RefPtr<engine::Label>* label :
         {&labels_.level, &labels_.levelMax, &labels_.hp, &labels_.attack, &labels_.recovery, &labels_.skill,
          &labels_.exp, &labels_.next, &labels_.hpPlus, &labels_.attackPlus, &labels_.recoveryPlus, &labels_.skillPlus})
        texts.push_back(*label ? (*label)->getString() : "");
    return texts;
}

int32_t CompositeAnimation::countWindows() const {
    if (!root_) return 0;
    int32_t windows = 0;
    // Counts the label layers directly under root_; the check in attachTextWindow keeps this at
    // one.
    for (engine::Node* child : root_->getChildren())
        if (child->getName() == WINDOW_LABELS) ++windows;
    return windows;
}

} // namespace reversi::scene::frame::contents::unit::parts
