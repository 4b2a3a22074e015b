// The skill dialog's parts: where they stand and what they show.
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/text/Label.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/TextUtil.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/unit/MasterAbility.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const DECISION_SOUND = "sound/se/decision";
const engine::Color3B HEADING_COLOR{255, 244, 95};
const engine::Color3B WHITE{255, 255, 255};
const engine::Color3B VALUE_COLOR{77, 39, 0};
constexpr float HEADING_SIZE = 24;
constexpr float TEXT_SIZE = 20;
// The lower batch lies at the back, the upper batch covers it, and the labels come on top. Ability
// icons use the upper batch's order plus one, which is 3, the same as the labels.
constexpr int LOWER_BATCH_Z = 0;
constexpr int UPPER_BATCH_Z = 2;
constexpr int LABEL_Z = 3;
// Fewer than ABILITY_SLOTS: four slot sprites are placed, but only the first two are shown and
// filled.
constexpr uint32_t SHOWN_ABILITIES = 2;

// One row of the sprite table: the layout key for the position, the atlas frame, and whether the
// sprite goes to the upper batch and list or the lower ones.
struct SpritePlace {
    const char* key;
    const char* frame;
    bool upper;
};

// Gives 0 when the key is missing, its entry is not a map, or the map lacks the name, so a gap in
// the layout moves a label instead of stopping the build.
float layoutValue(const engine::ValueMap& layout, const std::string& key, const char* name) {
    const auto entry = layout.find(key);
    if (entry == layout.end() || entry->second.getType() != engine::Value::E_Type::Map) return 0;
    const engine::ValueMap& values = entry->second.asValueMap();
    const auto found = values.find(name);
    return found == values.end() ? 0.0f : found->second.asFloat();
}

engine::Label* createLabel(const std::string& text, float size, const engine::Color3B& color) {
    engine::Label* label = lib::extension::util::createGameTTF(text, size, false, false, false);
    if (label) label->setColor(color);
    return label;
}
} // namespace

// Reads through reversiScene_ without a check, so the scene must be set before any part is placed.
engine::Vec2 SkillDialog::centreOf(const std::string& key) const {
    return lib::extension::util::getCenterPositionForKeyByLayout(key, reversiScene_->getLayout());
}

void SkillDialog::initLayout() {
    // The batches must exist before initSprites, which puts its sprites into them and skips those
    // whose batch is null.
    lowerBatch_ = engine::SpriteBatchNode::create(ATLAS, BATCH_CAPACITY);
    upperBatch_ = engine::SpriteBatchNode::create(ATLAS, BATCH_CAPACITY);
    if (lowerBatch_) addChild(lowerBatch_, LOWER_BATCH_Z);
    if (upperBatch_) addChild(upperBatch_, UPPER_BATCH_Z);
    initSprites();
    initLabels();
    // A starting picture only; updateSkillInfo loads the unit's own file into the same sprite,
    // which keeps its position. If this one cannot be created, the pointer stays null and the
    // later update is skipped.
    unitPicture_ = engine::Sprite::create("unit/1/battle_dialog.png");
    if (unitPicture_) {
        unitPicture_->setPosition(centreOf("dialog/detail/chara"));
        addChild(unitPicture_);
    }
    lib::extension::sound::SoundSingleton::PlaySE(DECISION_SOUND, false, false);
    setKeypadEnabled(true);
}

void SkillDialog::initSprites() {
    // The order matters: rows 3, 4 and 5, counted from 0, become the invoke button, back button
    // and element icon below. A row added before them shifts those indices.
    static const SpritePlace PLACES[] = {
        {"dialog/detail/base", "dialog/base.png", false},
        {"dialog/detail/heading_base", "dialog/heading_base.png", true},
        {"dialog/skill/desc_value_label1", "dialog/text_base_skill1.png", true},
        {"dialog/skill/button_shoot", "dialog/button.png", true},
        {"dialog/skill/button_back", "dialog/button.png", true},
        {"dialog/detail/element", "dialog/element/1.png", true},
    };
    // Returns null without a frame or batch, and then nothing enters the lists, so these hold only
    // sprites that have a parent.
    auto place = [this](const std::string& key, const char* frame, bool upper) -> engine::Sprite* {
        engine::SpriteBatchNode* batch = upper ? upperBatch_ : lowerBatch_;
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        if (!sprite || !batch) return nullptr;
        sprite->setPosition(centreOf(key));
        batch->addChild(sprite);
        (upper ? upperSprites_ : lowerSprites_).push_back(sprite);
        return sprite;
    };
    engine::Sprite* placed[std::size(PLACES)] = {};
    for (std::size_t i = 0; i < std::size(PLACES); ++i)
        placed[i] = place(PLACES[i].key, PLACES[i].frame, PLACES[i].upper);
    invokeButton_ = placed[3];
    backButton_ = placed[4];
    elementIcon_ = placed[5];
    for (int slot = 0; slot < ABILITY_SLOTS; ++slot) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("dialog/ability_slot.png");
        if (!sprite || !upperBatch_) continue;
        // Layout keys count from 1, so slot 0 stands at "dialog/detail/ability1" and slot 3 at
        // "dialog/detail/ability4".
        sprite->setPosition(centreOf("dialog/detail/ability" + std::to_string(slot + 1)));
        upperBatch_->addChild(sprite);
        // Kept out of upperSprites_, because getAllAnimationTargets adds the slots separately;
        // listing them twice would start each fade twice.
        abilitySlots_[slot] = sprite;
    }
}

void SkillDialog::initLabels() {
    auto centred = [this](const char* key, const char* text, float size, const engine::Color3B& color) {
        engine::Label* label = createLabel(text, size, color);
        if (!label) return label;
        label->setPosition(centreOf(key));
        addChild(label, LABEL_Z);
        labels_.push_back(label);
        return label;
    };
    const engine::ValueMap& layout = reversiScene_->getLayout();
    auto leftAligned = [this, &layout](const std::string& key, const char* text, bool sized) {
        engine::Label* label = createLabel(text, TEXT_SIZE, VALUE_COLOR);
        if (!label) return label;
        // The anchor is the middle of the left edge, so "x" is where the text begins and "cy" its
        // vertical centre, whatever the text's length.
        label->setAnchorPoint({0, 0.5f});
        label->setHorizontalAlignment(engine::E_TextHAlignment::Left);
        // The description labels need a fixed box, since updateDescription works out the line
        // length from their width.
        if (sized) label->setDimensions({layoutValue(layout, key, "width"), layoutValue(layout, key, "height")});
        label->setPosition({layoutValue(layout, key, "x"), layoutValue(layout, key, "cy")});
        addChild(label, LABEL_Z);
        labels_.push_back(label);
        return label;
    };
    headingLabel_ = centred("dialog/detail/heading_base", "{名前 / 種族}", HEADING_SIZE, HEADING_COLOR);
    invokeButtonLabel_ = centred("dialog/skill/button_shoot", "発動", TEXT_SIZE, WHITE);
    // Not stored in a member, because its text stays the same; labels_ still lets it fade with the
    // rest.
    centred("dialog/skill/button_back", "戻る", TEXT_SIZE, WHITE);
    skillNameLabel_ = leftAligned("dialog/detail/skill_value_label", "{$スキル名}", false);
    needSpLabel_ = leftAligned("dialog/detail/need_sp_value_label", "{$スキルポイント}", false);
    for (int i = 0; i < DESCRIPTION_LABELS; ++i)
        descriptionLabels_[i] =
            leftAligned("dialog/skill/desc_value_label2_" + std::to_string(i + 1), "{$スキルの説明}", true);
}

void SkillDialog::updateSkillInfo() {
    // Without a unit the starting texts and pictures stay. The check also covers updateDescription
    // and updateAbilities, which use the unit unchecked.
    if (!invokeUnit_) return;
    if (headingLabel_) headingLabel_->setString(invokeUnit_->GetName() + " / " + invokeUnit_->GetRaceName());
    const unit::MasterSkill* skill = invokeUnit_->GetSkill();
    if (skillNameLabel_) skillNameLabel_->setString(skill ? skill->getName() : "");
    updateDescription();
    if (needSpLabel_) needSpLabel_->setString(std::to_string(invokeUnit_->GetSkillPoint()));
    // The id names the picture folder: unit 12 loads "unit/12/battle_dialog.png".
    const std::string key = std::to_string(invokeUnit_->GetMasterUnitId());
    if (unitPicture_) unitPicture_->initWithFile("unit/" + key + "/battle_dialog.png");
    if (elementIcon_)
        elementIcon_->setSpriteFrame("dialog/element/" + std::to_string(invokeUnit_->GetElement()) + ".png");
    updateAbilities();
}

// Deals the text out over the labels in order, each taking the front of what remains; labels
// reached after the text has run out are hidden.
void SkillDialog::updateDescription() {
    const unit::MasterSkill* skill = invokeUnit_->GetSkill();
    std::string remaining = skill ? skill->getDescription() : "";
    bool left = !remaining.empty();
    for (engine::Label* label : descriptionLabels_) {
        if (!label) continue;
        if (!left) {
            label->setVisible(false);
            continue;
        }
        // The number of full-size characters in one label: a width of 410 at font size 20 gives
        // 20, the fraction being cut off.
        const int width = static_cast<int>(label->getContentSize().width / label->getFontSize());
        const int split = lib::extension::util::getDivideIndexByUtf8(width, remaining);
        // A negative index is taken as no split needed, so this label gets all that is left.
        if (split < 0) {
            label->setString(remaining);
            remaining.clear();
            left = false;
        } else {
            // The index is used as a byte offset, so the two pieces join up with no byte lost or
            // repeated.
            label->setString(remaining.substr(0, static_cast<std::size_t>(split)));
            remaining = remaining.substr(static_cast<std::size_t>(split));
            left = !remaining.empty();
        }
    }
}

void SkillDialog::updateAbilities() {
    for (engine::Sprite* slot : abilitySlots_)
        if (slot) slot->setVisible(false);
    for (uint32_t i = 0; i < SHOWN_ABILITIES; ++i)
        if (abilitySlots_[i]) abilitySlots_[i]->setVisible(true);
    while (engine::Node* old = getChildByTag(TAG_ABILITY_ICON)) old->removeFromParent();
    // The icons were just removed from the dialog and the list holds bare pointers, so it must be
    // emptied with them.
    abilityIcons_.clear();
    // Counts slots apart from ability numbers, so a missing ability leaves no gap: with only
    // ability 2 present, its icon goes into slot 0.
    std::size_t nextSlot = 0;
    for (uint32_t number = 1; number <= SHOWN_ABILITIES; ++number) {
        const unit::MasterAbility* ability = invokeUnit_->GetMasterAbility(number);
        if (!ability) continue;
        engine::Sprite* icon = engine::Sprite::create(ability->GetAbilityIconImagePath());
        // The slot is used up even if the icon's picture fails to load, so the next ability still
        // takes the following slot.
        engine::Sprite* slot = abilitySlots_[nextSlot++];
        if (!icon) continue;
        icon->setTag(TAG_ABILITY_ICON);
        // The slot belongs to the upper batch and the icon to the dialog; the position can be
        // copied because the batch is added without an offset of its own.
        if (slot) icon->setPosition(slot->getPosition());
        addChild(icon, UPPER_BATCH_Z + 1);
        abilityIcons_.push_back(icon);
    }
}

} // namespace reversi::scene::battle::modal
