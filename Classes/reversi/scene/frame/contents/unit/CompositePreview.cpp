// The fusion page's preview: the button state, the base's status with what the fusion would make of it,
// and the material slots. Everything shown comes from the same formulas the server uses on the commit.
#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/composition/Composition.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/unit/Composite.h"
#include "reversi/scene/frame/contents/unit/parts/UnitPiece.h"

namespace reversi::scene::frame::contents::unit {

using composition::Composition;
using player::data::unit::UnitSingleton;
using player::data::unit::UserUnit;

namespace {

// showBaseStatus runs its star numbers from 1 to this value, so the layout's star images are
// looked up as image_star_1 to image_star_6.
constexpr int RARITY_STARS = 6;
// Rates are fractions of one; bars and the bar cut take percents.
constexpr float PERCENT = 100;

// Sets the text of a plain or bitmap-font label; other widgets are left alone.
void setLabel(engine::ui::Widget* root, const std::string& name, const std::string& text) {
    engine::ui::Widget* widget = findWidget(root, name);
    if (auto* plain = dynamic_cast<engine::ui::Text*>(widget)) plain->setText(text);
    if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(widget)) bitmap->setText(text);
}

// A name the layout doesn't hold is passed over, so callers may list widgets without checking that
// each exists.
void setShown(engine::ui::Widget* root, const std::string& name, bool shown) {
    if (engine::ui::Widget* widget = findWidget(root, name)) widget->setVisible(shown);
}

// Only sprites and labels are switched to additive blending; a renderer of another type, or a null
// node, is left as it is.
void setAdditive(engine::Node* node) {
    const engine::BlendFunc additive = engine::BlendFunc::ALPHA_ADDITIVE;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setBlendFunc(additive);
    if (auto* label = dynamic_cast<engine::Label*>(node)) label->setBlendFunc(additive);
}

// Cuts the bar's picture to `percent` of its whole width `full` (taken on the first cut), keeping its left
// edge where it was.
void cutBar(engine::ui::Widget* bar, float percent, float& full) {
    auto* sprite = bar ? dynamic_cast<engine::Sprite*>(bar->getVirtualRenderer()) : nullptr;
    if (!sprite) return;
    engine::Rect rect = sprite->getTextureRect();
    // The negative start value means the width hasn't been measured yet. It must be read before
    // the first cut, since from then on the texture rectangle holds the cut width and no longer
    // the whole one.
    if (full < 0) full = rect.size.width;
    const float width = full * std::clamp(percent, 0.0f, PERCENT) / PERCENT;
    // The difference is taken from the present width, not from the full one, so repeated cuts add
    // up correctly. With a full width of 200, a cut to 25 percent gives width 50, removes 150 and
    // moves the centre 75 to the left. A later cut to 50 percent gives width 100, "removes" -50
    // and moves the centre 25 back to the right. The left edge stays put both times.
    const float removed = rect.size.width - width;
    rect.size.width = width;
    sprite->setTextureRect(rect);
    sprite->setPositionX(sprite->getPositionX() - removed / 2);
}

// A gain reads "p" (the font's plus sign) and the number; a loss is the number with its own minus sign.
std::string gainText(long long diff) { return diff > 0 ? fmt::format("p{}", diff) : std::to_string(diff); }

} // namespace

// Tells loadMaterial whether the slots react. The answer is no just for a base that has a skill
// and has reached the top of both its level and its skill level; with no base chosen the slots
// stay open.
bool Composite::slotsTakeTouches() const {
    const UserUnit* base = baseUnit();
    if (!base) return true;
    const auto* skill = base->getMasterSkill();
    // The skill level is signed and the master's maximum is compared as unsigned. Without the max,
    // a level of -1 would turn into a huge number and look as if it were past the maximum.
    return !skill || base->getLevel() < base->getLevelMax() ||
           static_cast<unsigned>(std::max(0, base->getSkillLevel())) < skill->getLevelMax();
}

// Sets the base's picture and name and the state of the fusion button from unitIds_ and
// materials_. Call it again whenever either changes, as dropFavoriteMaterials does. It ends early
// when no base is chosen, and then the button is hidden rather than greyed.
void Composite::setCompositionLayout() {
    engine::ui::Widget* root = root_.get();
    if (!root) return;
    const UserUnit* base = baseUnit();
    auto* image = findWidget<engine::ui::ImageView>(root, "image_base_unit");
    auto* button = findWidget(root, "button_composition");
    if (!base) {
        setLabel(root, "label_change_base", CHOOSE_BASE_TEXT);
        if (image) image->setVisible(false);
        if (button) button->setVisible(false);
        setLabel(root, "label_unit_name", "");
        return;
    }
    if (image)
        image->loadTexture(UnitSingleton::GetInstance()->GetUnitImageByTPlayerUnitId(unitIds_.front(), "element"));
    setLabel(root, "label_unit_name", base->getName());
    if (!button) return;
    const auto* skill = base->getMasterSkill();
    // A base can still gain something while its level or its skill level is below the maximum. A
    // base at level 50 of 50 with skill level 3 of 5 therefore still counts, while the same base
    // with skill level 5 of 5 doesn't.
    const bool grows = base->getLevel() < base->getLevelMax() ||
                       (skill && static_cast<unsigned>(std::max(0, base->getSkillLevel())) < skill->getLevelMax());
    const bool enabled = !materials_.empty() && grows;
    engine::Node* renderer = button->getVirtualRenderer();
    if (enabled) {
        button->setTouchEnabled(true);
        // The tag marks the running loop effect, so calling this again with the button still
        // enabled doesn't stack a second effect on the first.
        if (!renderer->getChildByTag(TAG_BUTTON_LOOP))
            if (engine::Node* loop = lib::extension::util::readCCBI(EFFECT_DIRECTORY, "button_loop2.ccbi")) {
                const engine::Size size = renderer->getContentSize();
                loop->setPosition({size.width / 2, size.height / 2});
                renderer->addChild(loop, 1, TAG_BUTTON_LOOP);
            }
        return;
    }
    // Turning touches off is what blocks a fusion with no materials or nothing to gain;
    // onCompositionTouched doesn't test for either itself.
    button->setTouchEnabled(false);
    renderer->setColor(DISABLED_TINT);
    if (engine::ui::Widget* label = findWidget(root, "label_button_composition"))
        label->getVirtualRenderer()->setColor(DISABLED_TINT);
    renderer->removeChildByTag(TAG_BUTTON_LOOP);
}

// Brings the preview back to its blank state before loadUnitData fills it. The later steps rely on
// this: they write just what applies to the new base, so a base without a skill, for example,
// keeps the empty skill texts set here.
void Composite::resetPreview() {
    engine::ui::Widget* root = root_.get();
    // The pulsing copies are separate widgets laid over the labels, so clearing a label's text
    // wouldn't clear its copy. The list holds a reference to each, which keeps a copy alive while
    // it is taken off its parent.
    for (engine::RefPtr<engine::ui::Widget>& clone : pulseClones_) clone->removeFromParent();
    pulseClones_.clear();
    setShown(root, "label_same_level_value", true);
    setShown(root, "label_next_level_value", true);
    for (const char* name : {"label_over_exp_value", "hp_up_status_value", "attack_up_status_value",
                             "cure_up_status_value", "skill_lv_up_chance_value"})
        setShown(root, name, false);
    for (const char* name :
         {"label_unit_main_id", "label_race_name", "label_level_value", "label_unit_max_level", "label_hp_value",
          "label_attack_value", "label_recovery_value", "label_cost_value", "label_exp", "label_skill_name",
          "label_skill_description", "label_skillpoint_value", "label_skilllevel_value", "label_same_level_value",
          "hp_up_status_value", "attack_up_status_value", "cure_up_status_value"})
        setLabel(root, name, "");
    for (const char* name : {"label_up_level_value", "label_next_level_value", "label_over_exp_value"})
        setLabel(root, name, "0");
    if (auto* bar = findWidget<engine::ui::LoadingBar>(root, "unit_exp_bar")) bar->setPercent(0);
    if (auto* red = findWidget<engine::ui::LoadingBar>(root, "unit_exp_bar_red")) red->setPercent(0);
    // On the first call this also records the yellow bar's full width, before anything has been
    // cut. Later calls shrink the picture to nothing, and showExpBars widens it again from there.
    cutBar(findWidget(root, "unit_exp_bar_yellow"), 0, yellowWidth_);
}

// Rebuilds the whole preview for one base. An id of 0, a unit the player doesn't hold or one
// without master data leaves the reset preview in place, and the steps below it may therefore use
// the unit and its master without checking them again.
void Composite::loadUnitData(uint32_t baseId) {
    engine::ui::Widget* root = root_.get();
    if (!root) return;
    resetPreview();
    const UserUnit* base = baseId ? UnitSingleton::GetInstance()->GetUserUnit(baseId) : nullptr;
    const lib::orm::MUnitMain* master = base ? base->getMasterUnit() : nullptr;
    if (!master) {
        pulseClone(findWidget(root, "label_up_level_value"));
        pulseClone(findWidget(root, "label_over_exp_value"));
        return;
    }
    showBaseStatus(*base);
    showSkillChance(*base);
    // The experience the base would hold after the fusion, worked out once so that the level, the
    // bars and the surplus agree. The level found from it must be known before showStatusGains,
    // which computes the status at that level.
    const long long total = base->getExp() + Composition::GetGainExpInComposition(*base, materials_);
    const unsigned after = showLevelAfter(*base, *master, total);
    showExpBars(*base, *master, total);
    showStatusGains(*base, *master, after);
}

// Shows the base as it stands now, without the materials. It reads the master data unchecked, so
// the caller must have made sure that there is some.
void Composite::showBaseStatus(const UserUnit& base) {
    engine::ui::Widget* root = root_.get();
    const unsigned levelMax = base.getMasterUnit()->getLevelMax();
    setLabel(root, "label_unit_main_id", std::to_string(base.getMUnitMainId()));
    setLabel(root, "label_race_name", base.GetRaceName());
    setLabel(root, "label_level_value",
             parts::UnitPiece::levelText(static_cast<int>(base.getLevel()), static_cast<int>(levelMax)));
    setLabel(root, "label_unit_max_level", std::to_string(levelMax));
    setLabel(root, "label_hp_value", std::to_string(base.getHp()));
    setLabel(root, "label_attack_value", std::to_string(base.getAttack()));
    setLabel(root, "label_recovery_value", std::to_string(base.getRecovery()));
    setLabel(root, "label_cost_value", std::to_string(base.getCost()));
    setLabel(root, "label_exp", std::to_string(base.getExp()));
    if (auto* element = findWidget<engine::ui::ImageView>(root, "image_element"))
        element->loadTexture(UnitSingleton::GetUnitElementIconImageByElementType(base.getElement()));
    // The loop hides stars as well as showing them, so none are left over from a previous base.
    // Rarity 3 shows stars 1 to 3 and hides 4 to 6.
    for (int star = 1; star <= RARITY_STARS; ++star)
        setShown(root, fmt::format("image_star_{}", star), base.getRarity() >= static_cast<unsigned>(star));
    if (const auto* skill = base.getMasterSkill()) {
        setLabel(root, "label_skill_name", skill->getName());
        setLabel(root, "label_skill_description", skill->getDescription());
        setLabel(root, "label_skillpoint_value", std::to_string(base.GetSkillPoint()));
        setLabel(root, "label_skilllevel_value",
                 fmt::format("{}/{}", std::max(0, base.getSkillLevel()), skill->getLevelMax()));
    }
}

void Composite::showSkillChance(const UserUnit& base) {
    engine::ui::Widget* chance = findWidget(root_.get(), "skill_lv_up_chance_value");
    if (!chance) return;
    const auto* skill = base.getMasterSkill();
    const unsigned skillLevel = static_cast<unsigned>(std::max(0, base.getSkillLevel()));
    // A skill id of 0 means no skill. Without that test, a material and a base that both lack a
    // skill would count as having the same one.
    const bool sameSkill = std::any_of(materials_.begin(), materials_.end(), [&](const material::Material& m) {
        return m.GetUserUnit().getMUnitSkillId() != 0 && m.GetUserUnit().getMUnitSkillId() == base.getMUnitSkillId();
    });
    // The label needs a base with a skill, a skill level that isn't at the maximum and at least
    // one material with the same skill. Visibility has to be set before pulseClone, which makes no
    // copy of a hidden widget.
    chance->setVisible(skill && skillLevel != skill->getLevelMax() && sameSkill);
    pulseClone(chance);
}

// Shows the level the fusion would reach and returns it for showStatusGains. The same text goes to
// two labels of which one is visible: one for a changed level, the other for an unchanged one.
unsigned Composite::showLevelAfter(const UserUnit& base, const lib::orm::MUnitMain& master, long long total) {
    engine::ui::Widget* root = root_.get();
    const unsigned levelMax = master.getLevelMax();
    const unsigned level = base.getLevel();
    // The total is a 64-bit sum, so it is held between 0 and INT_MAX before the level is looked
    // up; the surplus further down still uses the full sum.
    const unsigned after = UserUnit::CalcLevel(std::clamp<long long>(total, 0, INT_MAX), master).first;
    // With a maximum of 50, reaching level 12 gives "rl12" and reaching 50 gives "rlm".
    const std::string afterText = after >= levelMax ? "rlm" : fmt::format("rl{}", after);
    setLabel(root, "label_up_level_value", afterText);
    setLabel(root, "label_same_level_value", afterText);
    setShown(root, "label_up_level_value", after != level);
    setShown(root, "label_same_level_value", after == level);
    pulseClone(findWidget(root, "label_up_level_value"));

    // This is for a base that gets to its maximum through this fusion; one that is already there
    // skips the block, since its level isn't below the maximum.
    if (level < levelMax && after == levelMax) {
        setShown(root, "label_over_exp", true);
        setShown(root, "label_next_level", false);
        const long long topExp = UserUnit::CalcExpFromLevel(levelMax, master.getLevelFactor());
        // The surplus is shown in place of the experience still needed. If the top level takes
        // 10000 and the total is 12000, the label reads 2000; at exactly 10000 there is no surplus
        // and the label stays hidden.
        if (total > topExp) {
            setShown(root, "label_next_level_value", false);
            setShown(root, "label_over_exp_value", true);
            setLabel(root, "label_over_exp_value", std::to_string(total - topExp));
        }
        pulseClone(findWidget(root, "label_over_exp_value"));
    }
    // Measured from the base's present level, not from the level after the fusion. The max below
    // keeps the label at 0 should the total already lie past the next level.
    const long long toNext = UserUnit::GetExpToNextLevel(level, levelMax, total, master.getLevelFactor());
    setLabel(root, "label_next_level_value", std::to_string(std::max(0LL, toNext)));
    return after;
}

// Draws the present experience on one bar and the experience after the fusion on the red and
// yellow ones. The yellow bar is cut to the same length as the red one and pulses over it.
void Composite::showExpBars(const UserUnit& base, const lib::orm::MUnitMain& master, long long total) {
    engine::ui::Widget* root = root_.get();
    if (auto* bar = findWidget<engine::ui::LoadingBar>(root, "unit_exp_bar"))
        bar->setPercent(base.GetExpRateToNextLevel() * PERCENT);
    // The rate is taken against the present level, so a fusion that gains several levels would run
    // past the end; it is capped at a full bar. A rate of 0.4 gives 40 percent and 1.7 gives 100.
    const float redPercent = std::min(1.0f, UserUnit::GetExpRateToNextLevel(base.getLevel(), master.getLevelMax(),
                                                                            total, master.getLevelFactor())) *
                             PERCENT;
    engine::ui::Widget* red = findWidget(root, "unit_exp_bar_red");
    if (auto* redBar = dynamic_cast<engine::ui::LoadingBar*>(red)) redBar->setPercent(redPercent);
    if (engine::ui::Widget* yellow = findWidget(root, "unit_exp_bar_yellow")) {
        // Yellow follows the red bar's visibility, or is shown if there is no red bar. This comes
        // before the animation call, which does nothing for a hidden widget.
        yellow->setVisible(!red || red->isVisible());
        cutBar(yellow, redPercent, yellowWidth_);
        setCompositeStatusAnimation(yellow);
    }
}

// Compares each status at the level after the fusion, plus what the materials add, with the status
// the base has now.
void Composite::showStatusGains(const UserUnit& base, const lib::orm::MUnitMain& master, unsigned after) {
    engine::ui::Widget* root = root_.get();
    const Composition::PlusStatus plus = Composition::CalcPlusStatus(base, materials_);
    struct Gain {
        const char* label;
        unsigned base;
        unsigned top;
        unsigned plus;
        unsigned now;
    };
    const Gain gains[] = {
        {"hp_up_status_value", master.getHp(), master.getHpMax(), plus[Composition::PLUS_HP], base.getHp()},
        {"attack_up_status_value", master.getAttack(), master.getAttackMax(), plus[Composition::PLUS_ATTACK],
         base.getAttack()},
        {"cure_up_status_value", master.getRecovery(), master.getRecoveryMax(), plus[Composition::PLUS_RECOVERY],
         base.getRecovery()},
    };
    for (const Gain& gain : gains) {
        // If the formula gives 1200 for the new level, the materials add 30 and the base has 1100
        // now, the difference is 130 and the label reads "p130". The subtraction is done in signed
        // 64-bit numbers so that a loss comes out negative instead of wrapping round.
        const long long grown =
            UserUnit::CalcStatus(after, master.getLevelMax(), master.getGrowthFactor(), gain.base, gain.top) +
            gain.plus;
        const long long diff = grown - static_cast<long long>(gain.now);
        // A difference of 0 hides the label, and pulseClone then makes no copy. Text and
        // visibility must both be set before the copy is made.
        setShown(root, gain.label, diff != 0);
        setLabel(root, gain.label, gainText(diff));
        pulseClone(findWidget(root, gain.label));
    }
}

// Fills the fee, the experience gain and the slots from materials_. It can be called repeatedly,
// as each pass first takes away the glow left by the one before.
void Composite::loadMaterial() {
    engine::ui::Widget* root = root_.get();
    if (!root) return;
    const UserUnit* base = baseUnit();
    // Both formulas take the base by reference, so it must exist as well as at least one material;
    // otherwise the two labels are emptied.
    const bool any = !materials_.empty() && base;
    setLabel(root, "label_need_money_value",
             any ? std::to_string(Composition::GetCompositionPrice(*base, materials_)) : "");
    setLabel(root, "label_gain_exp_value",
             any ? std::to_string(Composition::GetGainExpInComposition(*base, materials_)) : "");
    const bool touchable = slotsTakeTouches();
    for (int32_t slot = 1; slot <= MATERIAL_SLOTS; ++slot) {
        engine::ui::Widget* layer = findWidget(root, fmt::format("layer_material_{}", slot));
        auto* image = findWidget<engine::ui::ImageView>(root, fmt::format("image_material_{}", slot));
        if (layer) {
            // The tag carries the slot number, counted from 1, to onMaterialTouched, which uses it
            // to find the material at index tag - 1.
            layer->setTag(slot);
            layer->setTouchEnabled(touchable);
            if (touchable)
                layer->addTouchEventListener(
                    engine::ui::Widget::TouchEventListener::weak(this, &Composite::onMaterialTouched));
        }
        if (!image) continue;
        image->removeChildByTag(TAG_SLOT_GLOW);
        // Materials fill the slots from the front without gaps: with three of them, slots 1 to 3
        // show units and 4 to 10 show the empty picture with a glow. The scale is set in both
        // cases because a slot can change from one to the other.
        if (slot > static_cast<int32_t>(materials_.size())) {
            image->loadTexture(EMPTY_SLOT_IMAGE);
            image->setScale(1.0f);
            setLabel(root, fmt::format("label_level_value_{}", slot), "");
            if (engine::Node* glow = lib::extension::util::readCCBI(EFFECT_DIRECTORY, "unit_glow_loop1.ccbi")) {
                const engine::Size size = image->getContentSize();
                glow->setPosition({size.width / 2, size.height / 2});
                image->addChild(glow, 1, TAG_SLOT_GLOW);
            }
            continue;
        }
        const UserUnit& unit = materials_[static_cast<std::size_t>(slot - 1)].GetUserUnit();
        if (unit.getTPlayerUnitId() == 0) continue;
        image->loadTexture(UnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(unit.getMUnitMainId(), "element"));
        image->setScale(MATERIAL_SCALE);
        setLabel(root, fmt::format("label_level_value_{}", slot),
                 parts::UnitPiece::levelText(static_cast<int>(unit.getLevel()), static_cast<int>(unit.getLevelMax())));
    }
}

// Makes a widget blink in yellow without end, fading up to PULSE_OPACITY and back to nothing. Each
// way takes a third of a second, so one blink lasts two thirds.
void Composite::setCompositeStatusAnimation(engine::ui::Widget* widget) {
    if (!widget || !widget->isVisible()) return;
    engine::Node* renderer = widget->getVirtualRenderer();
    setAdditive(renderer);
    renderer->setColor(PULSE_COLOR);
    renderer->setOpacity(0);
    // The yellow bar is the same widget on every preview, so its earlier loop has to stop first;
    // otherwise two fades would work on the same opacity.
    renderer->stopAllActions();
    renderer->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseInOut::create(engine::FadeTo::create(PULSE_SECONDS, PULSE_OPACITY), 2),
                                 engine::EaseInOut::create(engine::FadeTo::create(PULSE_SECONDS, 0), 2))));
}

// Lays a blinking copy over a label so that the label itself stays readable beneath it. The copy
// is a widget of its own and doesn't follow later changes to the label, so callers fill the label
// first. It is kept in pulseClones_ for resetPreview to remove.
void Composite::pulseClone(engine::ui::Widget* widget) {
    if (!widget || !widget->isVisible() || !widget->getParent()) return;
    engine::ui::Widget* clone = widget->clone();
    if (!clone) return;
    widget->getParent()->addChild(clone, widget->getLocalZOrder() + 1);
    pulseClones_.emplace_back(clone);
    setCompositeStatusAnimation(clone);
}

} // namespace reversi::scene::frame::contents::unit
