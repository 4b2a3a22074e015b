// What the unit card draws: the unit's status, skill, abilities, picture and element effects.
#include <cmath>

#include <fmt/format.h>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Fade.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/extension/util/TextUtil.h"
#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/unit/Detail.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::common::unit {

namespace {
// The unit's size and ".png" are appended, so size 2 gives "ui/SYS_UI/2015/unit_shadow2.png".
constexpr const char* SHADOW_PREFIX = "ui/SYS_UI/2015/unit_shadow";
constexpr const char* RARE_TEXT_PREFIX = "ui/SYS_UI/sample/img_txt_rare_get_";
constexpr const char* SMALL_IMAGE_KIND = "element";
// The effects are laid out for a screen of this height, on which the unit stands raised with the card's panel.
constexpr float EFFECT_DESIGN_HEIGHT = 1136;
constexpr unsigned EVOLUTION_ROUTE = 1;
// Counts both the letter pictures and the "image_character_N" slots they are placed in, numbered 1
// to 6.
constexpr int RARE_LETTERS = 6;
constexpr uint8_t RARE_START_OPACITY = 50;
constexpr float RARE_FADE_IN = 0.4f;
constexpr float RARE_HOLD = 0.6f;
constexpr float RARE_FADE_OUT = 0.2f;
constexpr float RARE_GROW = 0.4f;
constexpr float RARE_START_SCALE = 0.5f;
// The level font writes "l" before a level and "lm" for the maximum.
constexpr const char* LEVEL_SIGN = "l";
constexpr const char* LEVEL_MAX_SIGNS = "lm";
constexpr int FULL_PERCENT = 100;

float designHeight() { return designScreenSize().height; }
} // namespace

// Shows the current unit afresh. The old picture must go first, because loadUnitSprite() adds a
// new one without removing the one before; the shadow is replaced there. The element effects are
// not touched here: removeParticles() and loadParticle() handle them.
void Detail::reload() {
    if (unitSprite_) unitSprite_->removeFromParent();
    unitSprite_ = nullptr;
    loadWindow();
    loadUnitParam();
    loadSkill();
    loadLeaderSkill();
    loadUnitSprite();
}

// Lifts the top widgets by the height the screen has beyond the layout: a root 960 high on a
// screen of 1136 moves them up by 176. The shift is added to the present position, so a second
// call on the same widgets would raise them again.
void Detail::loadTitle() {
    if (!root_) return;
    const float extra = designHeight() - root_->getContentSize().height;
    if (extra <= 0) return;
    for (const char* name : {"index_base", "panel_unit_name", "favorite"})
        if (engine::ui::Widget* raised = widget(name))
            raised->setPosition(raised->getPosition() + engine::Vec2{0, extra});
}

void Detail::loadWindow() {
    if (!unit_) return;
    setText("label_unit_no", fmt::format("No.{}", unit_->getMUnitMainId()));
    setText("label_unit_name", unit_->getName());
    setText("label_cost_value", std::to_string(unit_->getCost()));
    const reversi::unit::MasterUnitMain* master = unit_->getMasterUnit();
    setText("label_race_name", master ? master->GetRaceName() : "");
}

// Fills the pictures, figures, experience bar and stars. A widget that is absent or of another
// type makes the cast null, and that part is skipped while the rest is still filled.
void Detail::loadUnitParam() {
    if (!unit_) return;
    if (auto* small = dynamic_cast<engine::ui::ImageView*>(widget("image_unit_small")))
        small->loadTexture(reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
            unit_->getMUnitMainId(), SMALL_IMAGE_KIND));
    if (auto* element = dynamic_cast<engine::ui::ImageView*>(widget("image_element")))
        element->loadTexture(
            player::data::unit::UnitSingleton::GetUnitElementIconImageByElementType(unit_->getElement()));
    setText("label_hp_value", std::to_string(unit_->getHp()));
    setText("label_attack_value", std::to_string(unit_->getAttack()));
    setText("label_recovery_value", std::to_string(unit_->getRecovery()));
    const reversi::unit::MasterUnitMain* master = unit_->getMasterUnit();
    // Without a master record the unit's own level serves as the maximum and the factor is 0, so
    // the experience helpers below still get a consistent pair of levels.
    const unsigned levelMax = master ? master->getLevelMax() : unit_->getLevel();
    const unsigned levelFactor = master ? master->getLevelFactor() : 0;
    const float rate =
        player::data::unit::UserUnit::GetExpRateToNextLevel(unit_->getLevel(), levelMax, unit_->getExp(), levelFactor);
    // The rate is a fraction while the bar takes a percentage: 0.25 becomes 25.
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(widget("unit_exp_bar"))) bar->setPercent(FULL_PERCENT * rate);
    setText("label_next_level_value",
            lib::extension::util::GetExpToNextLevelStr(player::data::unit::UserUnit::GetExpToNextLevel(
                unit_->getLevel(), levelMax, unit_->getExp(), levelFactor)));
    setText("label_exp", std::to_string(unit_->getExp()));
    // Rarity 3 shows stars 1 to 3 and hides the others. Visibility is set both ways, so stars left
    // from a rarer unit disappear on a reload.
    for (int star = 1; star <= RARITY_STARS; ++star)
        if (engine::ui::Widget* shown = widget(fmt::format("image_rarity_{}", star)))
            shown->setVisible(unit_->getRarity() >= static_cast<unsigned>(star));
}

// A unit without a skill gets blank name, skill level and points, but NO_TEXT as its description.
void Detail::loadSkill() {
    if (!unit_) return;
    const reversi::unit::MasterSkill* skill = unit_->getMasterSkill();
    const reversi::unit::MasterUnitMain* master = unit_->getMasterUnit();
    // With no master record the maximum is 0. No unsigned level is below that, so the level label
    // then shows the maximum sign.
    const unsigned levelMax = master ? master->getLevelMax() : 0;
    setText("label_skill_name", skill ? skill->getName() : "");
    setText("label_skill_description", skill ? skill->getDescription() : NO_TEXT);
    // Level 12 of 40 is written "l12"; level 40 of 40 is written "lm", without a number.
    setText("bitmap_label_level",
            unit_->getLevel() < levelMax ? LEVEL_SIGN + std::to_string(unit_->getLevel()) : LEVEL_MAX_SIGNS);
    setText("label_unit_max_level", std::to_string(levelMax));
    setText("label_skilllevel_value", skill ? fmt::format("{}/{}", unit_->getSkillLevel(), skill->getLevelMax()) : "");
    setText("label_skillpoint_value", skill ? std::to_string(unit_->getSkillPoint()) : "");
    // Abilities count from 1, and the same number ends the names of their widgets.
    loadAbility(unit_->getMasterAbility(1), 1);
    loadAbility(unit_->getMasterAbility(2), 2);
}

// A null ability is a normal case: the name becomes NO_TEXT and the icon is hidden.
void Detail::loadAbility(const reversi::unit::MasterAbility* ability, int number) {
    setText(fmt::format("label_ability_name_{}", number), ability ? ability->getName() : NO_TEXT);
    auto* icon = dynamic_cast<engine::ui::ImageView*>(widget(fmt::format("image_ability_{}", number)));
    if (!icon) return;
    // Set in both directions, so an icon hidden for one unit comes back for the next that has the
    // ability.
    icon->setVisible(ability != nullptr);
    if (ability) icon->loadTexture(ability->GetAbilityIconImagePath());
}

void Detail::loadLeaderSkill() {
    if (!unit_) return;
    const reversi::unit::MasterLeaderSkill* leader = unit_->getMasterLeaderSkill();
    setText("label_leaderskill_name", leader ? leader->getName() : "");
    setText("label_leaderskill_description", leader ? leader->getDescription() : NO_TEXT);
}

// Places the animated unit and its shadow. "image_unit" only marks the spot: the picture itself
// becomes a child of the card, not of the panel.
void Detail::loadUnitSprite() {
    if (!unit_ || !root_) return;
    engine::ui::Widget* panel = widget("panel_unit");
    engine::ui::Widget* anchor = panel ? findWidget(panel, "image_unit") : nullptr;
    if (!anchor) return;
    unitSprite_ = UnitSprite::create();
    // Must precede createAnimation(), which looks up its frames by the id stored here, in the
    // sheet registered here.
    unitSprite_->setUnit(unit_->getMUnitMainId());
    // Half of the height the screen has beyond the panel, cut to a whole number: 1136 against 961
    // gives 87.5, so 87. On a screen shorter than the panel the value is negative and lowers the
    // unit.
    const float raise = std::trunc((designHeight() - panel->getContentSize().height) * 0.5f);
    // The marker sits deeper in the widget tree, so its position goes through world coordinates
    // into those of the card.
    unitSprite_->setPosition(convertToNodeSpace(anchor->getWorldPosition()) + engine::Vec2{0, raise});
    unitSprite_->createAnimation();
    addChild(unitSprite_, Z_UNIT);
    if (shadow_) shadow_->removeFromParent();
    const reversi::unit::MasterUnitMain* master = unit_->getMasterUnit();
    // The master record's size is preferred; the unit's own size stands in when there is none.
    shadow_ =
        engine::Sprite::create(fmt::format("{}{}.png", SHADOW_PREFIX, master ? master->getSize() : unit_->getSize()));
    if (!shadow_) return;
    if (engine::ui::Widget* shadowAnchor = widget("image_unit_shadow"))
        shadow_->setAnchorPoint(shadowAnchor->getAnchorPoint());
    // Only the anchor point comes from the shadow's marker. The position is the unit's, which
    // already includes the raise, so the two stay together.
    shadow_->setPosition(unitSprite_->getPosition());
    addChild(shadow_, Z_SHADOW);
}

// Walks over the addresses of the three members, so that clearing an entry empties the member
// itself and not a copy.
void Detail::removeParticles() {
    for (engine::RefPtr<engine::Node>* effect : {&circle_, &front_, &rear_}) {
        if (*effect) (*effect)->removeFromParent();
        *effect = nullptr;
    }
}

// Loads the three element effects. Existing ones are not removed: their members are overwritten
// while the nodes stay children, so removeParticles() has to run before a repeated load. On a
// screen 960 high the shift is (960 - 1136) * 0.5 = -88.
void Detail::loadParticle() {
    if (!unit_) return;
    // The effects follow the unit: on a screen shorter than theirs they come down as the unit does, and on a
    // taller one they go up with it.
    const float shift = (designHeight() - EFFECT_DESIGN_HEIGHT) * 0.5f;
    const unsigned element = unit_->getElement();
    // Pairs each member with its file and depth. Element 3 and size 2 give circle_3, front_3 and
    // rear_3_2: only the rear effect depends on the size.
    const struct {
        engine::RefPtr<engine::Node>* node;
        std::string file;
        int z;
    } effects[] = {{&circle_, fmt::format("circle_{}.ccbi", element), Z_CIRCLE},
                   {&front_, fmt::format("front_{}.ccbi", element), Z_FRONT},
                   {&rear_, fmt::format("rear_{}_{}.ccbi", element, unit_->getSize()), Z_REAR}};
    for (const auto& effect : effects) {
        *effect.node = lib::extension::util::readCCBI(EFFECT_DIRECTORY, effect.file);
        // An effect that yields no node leaves its member null, and the others still load.
        if (!*effect.node) continue;
        (*effect.node)->setPosition((*effect.node)->getPosition() + engine::Vec2{0, shift});
        addChild(*effect.node, effect.z);
    }
}

void Detail::loadDetail() {
    engine::ui::Widget* button = widget("detail");
    if (!button || !root_) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener(Listener::weak(this, &Detail::setButtonDetailTouchEventListner));
    positionUpDisplaySizeDiffFull(button, root_->getContentSize());
}

// The null check on the unit comes first and guards the lookup. No unit or a null evolution list
// both count as not evolving, and installOrDim() receives the answer along with the listener.
void Detail::setButtonEvolutionTouchEventListner(Listener listener) {
    const bool evolves = unit_ && evolution::data::EvolutionMainSingleton::GetInstance()->GetLeadingEvolutionList(
                                      unit_->getMUnitMainId(), EVOLUTION_ROUTE) != nullptr;
    installOrDim("button_evolution", evolves, std::move(listener));
}

// Letters fade in, hold and fade out while their common node grows to full size. `done` is called
// when the growth ends after 0.4 s, while the letters are still in view, not at the end of their
// 1.2 s.
void Detail::rareTextAnimation(engine::Callback<void()> done) {
    engine::ui::Widget* place = widget("image_text");
    if (!place) return;
    engine::Node* letters = engine::Node::create();
    letters->setPosition(convertToNodeSpace(place->getWorldPosition()));
    for (int i = 1; i <= RARE_LETTERS; ++i) {
        engine::Sprite* letter = engine::Sprite::create(fmt::format("{}{}.png", RARE_TEXT_PREFIX, i));
        engine::ui::Widget* slot = findWidget(place, fmt::format("image_character_{}", i));
        // A missing picture or slot drops that one letter; the rest of the text still plays.
        if (!letter || !slot) continue;
        letter->setPosition(slot->getPosition());
        letter->setOpacity(RARE_START_OPACITY);
        letter->runAction(engine::Sequence::create(engine::FadeIn::create(RARE_FADE_IN),
                                                   engine::DelayTime::create(RARE_HOLD),
                                                   engine::FadeOut::create(RARE_FADE_OUT)));
        letters->addChild(letter);
    }
    // Scaling the common node, not each letter, makes the gaps grow with the letters. The ease
    // overshoots full size a little before settling.
    letters->setScale(RARE_START_SCALE);
    letters->runAction(engine::Sequence::create(engine::EaseBackOut::create(engine::ScaleTo::create(RARE_GROW, 1.0f)),
                                                engine::CallFunc::create(std::move(done))));
    addChild(letters);
}

} // namespace reversi::scene::common::unit
