/*
 * Creates the labels and buttons that list cells are made of, and animates and hit-tests them. The
 * makers return null when the engine cannot create the object, while the animation and hit-test
 * helpers accept a null node, so a cell may pass on a part it failed to make.
 */
#include "reversi/scene/frame/contents/partner/parts/CellButton.h"

#include "engine/actions/Ease.h"
#include "engine/actions/Scale.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::partners::parts {

namespace {
// Running actions are stopped first, so a quick release does not compete with the press still
// scaling; this ends other actions on the node too. The scale is absolute, so a node that rests at
// another scale than 1 would not return to it.
void scaleTo(engine::Node* node, float scale) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::EaseOut::create(engine::ScaleTo::create(PRESS_SECONDS, scale), PRESS_EASE_RATE));
}
} // namespace

engine::Label* makeCellLabel(const std::string& text, float size, const engine::Color3B& color,
                             const engine::Vec2& anchor) {
    engine::Label* label = engine::Label::createWithTTF(text, native::PreferenceSingleton::GAME_FONT_NAME, size);
    if (!label) return nullptr;
    label->setColor(color);
    label->setAnchorPoint(anchor);
    return label;
}

engine::Sprite* makeCellButton(const std::string& picture, const std::string& label, const engine::Vec2& position) {
    engine::Sprite* button = engine::Sprite::create(picture);
    if (!button) return nullptr;
    button->setPosition(position);
    if (engine::Label* text = makeCellLabel(label, TEXT_SIZE_SMALL, BUTTON_TEXT_COLOR, {0.5f, 0.5f})) {
        const engine::Size size = button->getContentSize();
        // The position is in the button's own coordinates, so the label moves and scales with the
        // button.
        text->setPosition({size.width / 2, size.height / 2});
        button->addChild(text);
    }
    return button;
}

engine::Label* makeCellNumber(const std::string& font, const std::string& text, const engine::Vec2& anchor) {
    engine::Label* label = engine::Label::createWithBMFont(font, text);
    if (label) label->setAnchorPoint(anchor);
    return label;
}

void runPressed(engine::Node* node) { scaleTo(node, PRESSED_SCALE); }
void runReleased(engine::Node* node) { scaleTo(node, 1.0f); }

bool isInside(const engine::Node* node, const engine::Vec2& point) {
    return node && node->getBoundingBox().contains(point);
}

// With a maximum of 80, level 79 gives "l79" and 80 gives "lm"; a unit without master data gets
// its plain number.
std::string unitLevelText(unsigned masterUnitId, unsigned level) {
    const auto* master = reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(masterUnitId);
    if (master && level >= master->getLevelMax()) return "lm";
    return "l" + std::to_string(level);
}

} // namespace reversi::scene::frame::contents::partners::parts
