/*
 * Keeps the running combo count and the scene nodes that show it. A push adds to the count,
 * rebuilds the number and, depending on whether the count left zero or reached STRONG_FROM,
 * attaches the plain label or swaps it for the fire and the strong label. The nodes are children
 * of the stage and are also held here by reference, so dropping a reference does not take a node
 * off the screen. An attack ends through disappear, which picks fade or instant removal for the
 * number by the count, and then reset.
 */
#include "reversi/scene/battle/parts/Combo.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::battle::parts {

namespace {

constexpr int TAG_CONTENT = 1;
constexpr float FADE_SECONDS = 0.5f;
constexpr float FADE_RATE = 4;
constexpr float FIRE_LINGER_SECONDS = 2;
constexpr const char* PLAIN_DIGITS = "0123456789";
// The combo font draws these letters as its strong digits: j is 0, a is 1, ... i is 9.
constexpr const char* STRONG_DIGITS = "jabcdefghi";

void fadeAndRemove(engine::Node* node) {
    if (!node) return;
    // Earlier actions are stopped first, so that none of them works on the node while it fades.
    node->stopAllActions();
    node->runAction(Combo::createFadeoutAndRemoveAction());
}

// Gives null for a missing layout, a layout without the tagged holder or an empty holder;
// fadeAndRemove accepts that null.
engine::Node* contentOf(engine::Node* layout) {
    engine::Node* holder = layout ? layout->getChildByTag(TAG_CONTENT) : nullptr;
    return holder && !holder->getChildren().empty() ? holder->getChildren().front().get() : nullptr;
}

} // namespace

Combo* Combo::create(Reversi* reversi, AbstractBaseScene* stage) {
    auto* combo = new Combo(reversi, stage);
    combo->autorelease();
    return combo;
}

Combo::Combo(Reversi* reversi, AbstractBaseScene* stage) : PartsBase(reversi), stage_(stage) {}

std::string Combo::comboText(unsigned count) {
    const char* digits = count < STRONG_FROM ? PLAIN_DIGITS : STRONG_DIGITS;
    std::string text;
    unsigned rest = count;
    // Digits come out lowest first and go in at the front: 12 gives "b", then "ab". The test at
    // the end lets a count of 0 still yield "0".
    do {
        text.insert(text.begin(), digits[rest % 10]);
        rest /= 10;
    } while (rest > 0);
    return text;
}

std::string Combo::getStackedComboNumString() const { return comboText(count_); }

void Combo::pushToStack(unsigned n) {
    const unsigned old = count_;
    count_ += n;
    // True just for the push that passes the threshold: 3 plus 2 or 4 plus 3 crosses, 5 plus 1
    // does not.
    const bool crossing = count_ >= STRONG_FROM && old < STRONG_FROM;
    // The old number must go before the attach overwrites number_, or its layout would stay on the
    // stage. count_ is raised before both, because the new digits are read from it.
    removeComboNum();
    attachComboNum(crossing);
    if (old == 0 && !crossing) {
        attachComboLabel();
    } else if (crossing) {
        attachFire();
        // When label_ is null, as after a first push of 5, this does nothing.
        fadeoutAndRemoveComboLabel();
        attachComboLabelStrong();
    }
}

engine::Node* Combo::attachLayout(const char* file, int z) {
    engine::Node* layout = lib::extension::util::readCCBI(DIRECTORY, file);
    if (layout && stage_) stage_->addChild(layout, z);
    return layout;
}

void Combo::attachComboNum(bool crossing) {
    // The crossing push shows the "normal" layout and every other push the "strong" one, as the files are made.
    number_ = attachLayout(crossing ? "number_normal.ccbi" : "number_strong.ccbi", Z_COMBO);
    engine::Node* holder = number_ ? number_->getChildByTag(TAG_CONTENT) : nullptr;
    if (!holder) return;
    if (engine::Label* digits = engine::Label::createWithBMFont("number/battle_combo.fnt", getStackedComboNumString()))
        holder->addChild(digits);
}

void Combo::removeComboNum() {
    if (number_) number_->removeFromParent();
    number_ = nullptr;
}

void Combo::fadeoutAndRemoveComboNum() {
    fadeAndRemove(number_.get());
    fadeAndRemove(contentOf(number_.get()));
    number_ = nullptr;
}

void Combo::attachComboLabel() { label_ = attachLayout("combo_normal.ccbi", Z_COMBO); }

void Combo::removeComboLabel() {
    if (label_) label_->removeFromParent();
    label_ = nullptr;
}

void Combo::fadeoutAndRemoveComboLabel() {
    if (label_) fadeAndRemove(label_->getChildByTag(TAG_CONTENT));
    fadeAndRemove(label_.get());
    label_ = nullptr;
}

void Combo::attachComboLabelStrong() { strongLabel_ = attachLayout("combo_strong.ccbi", Z_COMBO); }

void Combo::removeComboLabelStrong() {
    if (strongLabel_) strongLabel_->removeFromParent();
    strongLabel_ = nullptr;
}

void Combo::fadeoutAndRemoveComboLabelStrong() {
    if (strongLabel_) fadeAndRemove(strongLabel_->getChildByTag(TAG_CONTENT));
    fadeAndRemove(strongLabel_.get());
    strongLabel_ = nullptr;
}

void Combo::attachFire() {
    fireBack_ = attachLayout("fire_particle_back.ccbi", Z_FIRE_BACK);
    fireFront_ = attachLayout("fire_particle_fore.ccbi", Z_COMBO);
}

void Combo::fadeoutAndRemoveFire() {
    for (engine::Node* fire : {fireBack_.get(), fireFront_.get()}) {
        auto* particles = fire ? dynamic_cast<engine::ParticleSystem*>(fire->getChildByTag(TAG_CONTENT)) : nullptr;
        if (particles) {
            // Emission stops at once, and the node stays for FIRE_LINGER_SECONDS so that particles
            // already in the air can burn out.
            particles->stopSystem();
            particles->runAction(
                engine::Sequence::create(engine::DelayTime::create(FIRE_LINGER_SECONDS), engine::RemoveSelf::create()));
        }
        // The layout itself leaves with its particles.
        if (fire)
            fire->runAction(
                engine::Sequence::create(engine::DelayTime::create(FIRE_LINGER_SECONDS), engine::RemoveSelf::create()));
    }
    // The stage keeps the nodes until RemoveSelf runs, so the references can go now and a new fire
    // may be attached meanwhile.
    fireBack_ = nullptr;
    fireFront_ = nullptr;
}

engine::Action* Combo::createFadeoutAndRemoveAction() {
    return engine::Sequence::create(engine::EaseIn::create(engine::FadeTo::create(FADE_SECONDS, 0), FADE_RATE),
                                    engine::RemoveSelf::create());
}

void Combo::disappear() {
    // A plain number fades, a strong one goes at once. count_ is left as it is, so getCount still
    // answers until reset.
    if (count_ < STRONG_FROM)
        fadeoutAndRemoveComboNum();
    else
        removeComboNum();
    fadeoutAndRemoveComboLabel();
    removeComboLabelStrong();
    fadeoutAndRemoveFire();
}

void Combo::finish() {
    // Must come before reset, which clears the count and the references that disappear works from.
    disappear();
    reset();
}

void Combo::reset() {
    // Drops references without touching the stage: nodes still shown there stay, so take them down
    // first.
    count_ = 0;
    number_ = nullptr;
    label_ = nullptr;
    strongLabel_ = nullptr;
    fireBack_ = nullptr;
    fireFront_ = nullptr;
}

} // namespace reversi::scene::battle::parts
