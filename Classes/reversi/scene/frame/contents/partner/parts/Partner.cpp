/*
 * Draws one list row as a panel sprite whose children are rebuilt from the values given to
 * setPartner. The members filled there are what the later calls work on: the hit tests read the
 * unit and the remove button, and the press feedback scales the button. Until setPartner has run,
 * the row is a bare panel on which both hit tests fail.
 */
#include "reversi/scene/frame/contents/partner/parts/Partner.h"

#include "lib/extension/chrono/Chrono.h"
#include "reversi/scene/frame/contents/partner/parts/CellButton.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::partners::parts {

namespace {
constexpr const char* FRIEND_ICON = "ui/SYS_UI/2015/icon_friend.png";
constexpr const char* GUEST_ICON = "ui/SYS_UI/2015/icon_guest.png";
constexpr const char* LEVEL_FONT = "ui/SYS_UI/2015/number_white_edge.fnt";
constexpr const char* PLAYER_LEVEL_FONT = "ui/SYS_UI/2015/number_orange_edge.fnt";
constexpr const char* LAST_PLAY = "最終プレイ";
constexpr float UNIT_SCALE = 0.8f;
constexpr float ICON_SCALE = 0.8f;
const engine::Vec2 UNIT_AT{57, 55};
// Counted from the middle of the unit's picture in its unscaled units; at UNIT_SCALE 0.8 the 42
// shows as 33.6 on the panel.
const engine::Vec2 UNIT_LEVEL_OFFSET{0, -42};
const engine::Vec2 NAME_AT{124, 79};
const engine::Vec2 PLAYER_LEVEL_AT{223, 51};
const engine::Vec2 TYPE_AT{494, 84};
const engine::Vec2 LAST_PLAY_AT{124, 26};
const engine::Vec2 REMOVE_AT{514, 25};
} // namespace

Partner* Partner::create() { return engine::makeAutoreleased<Partner>(); }

bool Partner::init() {
    if (!engine::Sprite::init()) return false;
    // The sprite serves only to load the picture: its texture is taken over, and a missing picture
    // leaves a row without a background but still usable.
    if (engine::Sprite* panel = engine::Sprite::create(PANEL)) setTexture(panel->getTexture());
    setAnchorPoint({0.5f, 0.5f});
    // Set after the texture, so that the row keeps 580 by 110 whatever size the picture has.
    setContentSize({PARTNER_WIDTH, PARTNER_HEIGHT});
    return true;
}

// May be called again to refill the row: the old children go first, or the new ones would be drawn
// over them. Each part is optional, and one that cannot be created is left out while the rest
// still shows.
void Partner::setPartner(const std::string& name, uint32_t playerLevel, uint32_t mUnitMainId, uint32_t unitLevel,
                         int32_t partnerType, int64_t lastAccess, bool removable) {
    removeAllChildren();
    unit_ = engine::Sprite::create(
        reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(mUnitMainId, "element"));
    if (unit_) {
        unit_->setPosition(UNIT_AT);
        unit_->setScale(UNIT_SCALE);
        addChild(unit_.get());
        unitLevel_ = makeCellNumber(LEVEL_FONT, unitLevelText(mUnitMainId, unitLevel), {0.5f, 0.5f});
        if (unitLevel_) {
            const engine::Size size = unit_->getContentSize();
            unitLevel_->setPosition(engine::Vec2{size.width / 2, size.height / 2} + UNIT_LEVEL_OFFSET);
            // As a child of the unit's sprite, the level follows the unit's place and scale.
            unit_->addChild(unitLevel_.get());
        }
    }
    if ((name_ = makeCellLabel(name, TEXT_SIZE_NAME, TEXT_COLOR, {0, 0.5f}))) {
        name_->setPosition(NAME_AT);
        addChild(name_.get());
    }
    if ((playerLevel_ = makeCellNumber(PLAYER_LEVEL_FONT, std::to_string(playerLevel), {0, 0.5f}))) {
        playerLevel_->setPosition(PLAYER_LEVEL_AT);
        addChild(playerLevel_.get());
    }
    // A kind other than friend or guest gets an empty sprite, so the row shows no icon.
    const char* icon = partnerType == TYPE_FRIEND ? FRIEND_ICON : partnerType == TYPE_GUEST ? GUEST_ICON : nullptr;
    typeIcon_ = icon ? engine::Sprite::create(icon) : engine::Sprite::create();
    if (typeIcon_) {
        typeIcon_->setPosition(TYPE_AT);
        typeIcon_->setScale(ICON_SCALE);
        addChild(typeIcon_.get());
    }
    const std::string played = std::string(LAST_PLAY) + lib::extension::chrono::GetElapsedTimeString(lastAccess);
    if ((lastPlay_ = makeCellLabel(played, TEXT_SIZE_SMALL, TEXT_COLOR, {0, 0.5f}))) {
        lastPlay_->setPosition(LAST_PLAY_AT);
        addChild(lastPlay_.get());
    }
    // Cleared before the button is decided on, so a refilled row does not keep the former answer.
    // It turns true only once the button exists: a row asked to be removable whose picture is
    // missing reports false.
    removable_ = false;
    removeButton_ = nullptr;
    if (removable && (removeButton_ = makeCellButton(BUTTON_BLUE, "削除", REMOVE_AT))) {
        addChild(removeButton_.get());
        removable_ = true;
    }
}

void Partner::setGrayColor() { setColor(GRAY_COLOR); }

// Goes through the virtual runButtonPressedAction, so a subclass that overrides that one changes
// the remove button's feedback too. A row without the button passes null, which does nothing.
void Partner::runRemoveButtonPressedAction() { runButtonPressedAction(removeButton_.get()); }
void Partner::runRemoveButtonReleasedAction() { runButtonReleasedAction(removeButton_.get()); }
void Partner::runButtonPressedAction(engine::Node* node) { runPressed(node); }
void Partner::runButtonReleasedAction(engine::Node* node) { runReleased(node); }

// The bounding box includes the unit's scale, so the touchable area is the picture as drawn, at
// 0.8 of its size.
bool Partner::isTouchedUnitimage(const engine::Vec2& point) const { return isInside(unit_.get(), point); }

bool Partner::isTouchedButton(const engine::Vec2& point) const {
    return removable_ && isInside(removeButton_.get(), point);
}

} // namespace reversi::scene::frame::contents::partners::parts
