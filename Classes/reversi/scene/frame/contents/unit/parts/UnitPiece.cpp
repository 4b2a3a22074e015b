/*
 * Composes a unit icon from its own texture plus child labels and sprites. The display setters
 * throw away all children before adding the level and value labels, so signs such as the favourite
 * icon or the number badge have to be added after them. Children are placed from the piece's size
 * at the moment they are added, so the texture should be loaded before either. The blinking labels
 * carry tagged actions, through which `syncLabelAction` later brings them into step.
 */
#include "reversi/scene/frame/contents/unit/parts/UnitPiece.h"

#include <fmt/format.h>

#include "engine/actions/Action.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/NodeUtil.h"

namespace reversi::scene::frame::contents::unit::parts {

UnitPiece* UnitPiece::create() { return engine::makeAutoreleased<UnitPiece>(); }

void UnitPiece::loadTexture(const std::string& path) {
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(path);
    if (!texture) return;
    setTexture(texture);
    const engine::Size size = texture->getContentSize();
    setTextureRect({{0, 0}, size});
}

// A 100 by 80 picture gives (50, 40). With no size yet, the constants give (58, 58), so labels
// added before a picture still land where a full-size piece has its middle.
engine::Vec2 UnitPiece::centre() const {
    const engine::Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return {UNIT_PIECE_WIDTH / 2, UNIT_PIECE_HEIGHT / 2};
    return {size.width / 2, size.height / 2};
}

std::string UnitPiece::levelText(int level, int levelMax) {
    // The comparison also covers a level above the maximum: 7 of 50 gives "l7", while 50 of 50 and
    // 51 of 50 both give "lm".
    return level >= levelMax ? std::string("lm") : fmt::format("l{}", level);
}

engine::Label* UnitPiece::addLabel(const char* font, const std::string& text, engine::Vec2 offset, int z, int tag) {
    engine::Label* label = engine::Label::createWithBMFont(font, text, engine::E_TextHAlignment::Center);
    if (!label) return nullptr;
    // `offset` counts from the centre: on a 116 by 116 piece, `PARAM_LABEL_POSITION` of (0, -42)
    // lands at (58, 16). The position is fixed here and does not follow a later change of picture.
    label->setPosition(centre() + offset);
    addChild(label, z, tag);
    return label;
}

void UnitPiece::setDisplayTypeLevel(int level, int levelMax) {
    // Removes the favourite icon, badge and other signs along with the old labels, so the caller
    // has to put them on again.
    removeAllChildren();
    addLabel(NUMBER_WHITE_FONT_PATH, levelText(level, levelMax), PARAM_LABEL_POSITION, Z_LABEL);
}

// The value fades in while the level fades out, so the two take turns at the same place.
void UnitPiece::setBlinkingValue(int value, int level, int levelMax) {
    removeAllChildren();
    namespace util = lib::extension::util;
    if (engine::Label* param = addLabel(NUMBER_BLUE_FONT_PATH, std::to_string(value), PARAM_LABEL_POSITION, Z_LABEL)) {
        // Starts invisible, so that the level is read alone until the first fade-in. The `true`
        // below and the `false` for the level put the two blinks in opposite phases; both must use
        // the same durations, or the labels would drift and overlap. A full turn takes 2 * (0.6 +
        // 2.4) = 6 seconds.
        param->setOpacity(0);
        engine::Action* blink =
            util::createBlinkAnimationWithWait(UNIT_PARAM_FADE_DURATION, UNIT_PARAM_WAIT_DURATION, true);
        // The tag belongs to the action, not to the label, and `syncLabelAction` searches by it.
        blink->setTag(TAG_PARAM_BLINK);
        param->runAction(blink);
    }
    if (engine::Label* levelLabel =
            addLabel(NUMBER_WHITE_FONT_PATH, levelText(level, levelMax), PARAM_LABEL_POSITION, Z_LABEL)) {
        engine::Action* blink =
            util::createBlinkAnimationWithWait(UNIT_PARAM_FADE_DURATION, UNIT_PARAM_WAIT_DURATION, false);
        blink->setTag(TAG_LEVEL_BLINK);
        levelLabel->runAction(blink);
    }
}

void UnitPiece::attachFavoriteIcon() {
    // Keeps to one icon, so that the single removal in `detachFavoriteIcon` is enough.
    if (getChildByTag(TAG_FAVORITE_ICON)) return;
    engine::Sprite* icon = engine::Sprite::create(FAVORITE_ICON_IMAGE_PATH);
    if (!icon) return;
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(centre() + FAVORITE_ICON_IMAGE_POSITION);
    addChild(icon, Z_FAVORITE, TAG_FAVORITE_ICON);
}

void UnitPiece::detachFavoriteIcon() { removeChildByTag(TAG_FAVORITE_ICON); }

// Tints the sprite itself rather than adding a child, so the clearing done by the display setters
// does not undo it.
void UnitPiece::setGrayColor() { setColor(GRAY_COLOR); }

// Badge and number get no tag of their own, so no method here can find them again to change the
// number; a display setter has to clear the piece before a new one is put on.
void UnitPiece::setNumberFilter(int number) {
    engine::Sprite* badge = engine::Sprite::create(NUMBER_FILTER_IMAGE_PATH);
    if (badge) {
        badge->setAnchorPoint({0.5f, 0.5f});
        badge->setPosition(centre() + NUMBER_FILTER_IMAGE_POSITION);
        addChild(badge, Z_BADGE);
    }
    // The number is a sibling of the badge, not its child, and so appears even when the badge
    // picture is missing.
    if (engine::Label* text =
            lib::extension::util::createGameTTF(std::to_string(number), NUMBER_FONT_SIZE, false, true, true)) {
        text->setPosition(centre());
        addChild(text, Z_BADGE_NUMBER);
    }
}

void UnitPiece::setGrayColorAndNumberFilter(int number) {
    setGrayColor();
    setNumberFilter(number);
}

void UnitPiece::setDeckUnitFilter(int number, bool withNumber) {
    setGrayColor();
    if (withNumber) setNumberFilter(number);
}

void UnitPiece::setUsingFilter(bool blink, bool gray) {
    if (getChildByTag(TAG_USING_LABEL)) return;
    if (gray) setGrayColor();
    engine::Label* label = addLabel(NUMBER_WHITE_FONT_PATH, "u", USING_LABEL_POSITION, Z_LABEL, TAG_USING_LABEL);
    if (label && blink)
        label->runAction(lib::extension::util::createBlinkAnimationWithWait(UNIT_PARAM_FADE_DURATION,
                                                                            UNIT_PARAM_WAIT_DURATION, false));
}

void UnitPiece::visibleGetNewLabel(bool visible) {
    // The label is added even when `visible` is false, merely hidden. `Z_NEW` is the highest
    // order, which keeps the sign above the badge number.
    if (engine::Label* label = addLabel(NUMBER_WHITE_FONT_PATH, "n", NEW_LABEL_POSITION, Z_NEW))
        label->setVisible(visible);
}

void UnitPiece::syncLabelAction(float seconds) {
    for (const engine::RefPtr<engine::Node>& child : getChildren()) {
        // A child has at most one of these actions, and signs have neither, so most lookups may
        // come back null and are skipped.
        for (int tag : {TAG_PARAM_BLINK, TAG_LEVEL_BLINK}) {
            engine::Action* action = child->getActionByTag(tag);
            if (!action) continue;
            // The zero step comes first so that the step by `seconds` acts on an action that has
            // already begun its run.
            action->step(0);
            action->step(seconds);
        }
    }
}

engine::ui::TextBMFont* UnitPiece::createLevelUILabelBMFont(int level, int levelMax) {
    engine::ui::TextBMFont* label = engine::ui::TextBMFont::create(levelText(level, levelMax), NUMBER_WHITE_FONT_PATH);
    // This is the bare offset without `centre()`, since no piece exists here; it fits a parent
    // whose origin is the middle of the piece.
    label->setPosition(PARAM_LABEL_POSITION);
    return label;
}

engine::ui::ImageView* UnitPiece::createNumberFilterUIImageView(int number) {
    engine::ui::ImageView* badge = engine::ui::ImageView::create(NUMBER_FILTER_IMAGE_PATH);
    badge->setPosition(NUMBER_FILTER_IMAGE_POSITION);
    const std::string& font = lib::extension::util::getGameFontName(false, true, true);
    engine::ui::Text* text = engine::ui::Text::create(std::to_string(number), font, NUMBER_FONT_SIZE);
    const engine::Size size = badge->getContentSize();
    // Unlike in `setNumberFilter`, the number is a child of the badge and is placed in the badge's
    // own coordinates, so the two move together as one widget.
    text->setPosition({size.width / 2, size.height / 2});
    badge->addChild(text, Z_BADGE_NUMBER);
    return badge;
}

} // namespace reversi::scene::frame::contents::unit::parts
