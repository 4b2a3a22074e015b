/*
 * Builds the part that all mail rows share: the panel, the icon and three labels, placed at fixed
 * points in a 580 by 110 cell. A row is made by init, filled once by setMail and, for read mail,
 * then dimmed by setAlreadyRead. The derived kinds call setMail first and add their buttons
 * through addButton.
 */
#include "reversi/scene/frame/contents/mailbox/parts/BaseMail.h"

#include "reversi/scene/frame/contents/partner/parts/CellButton.h"

namespace reversi::scene::frame::contents::partners::parts {

namespace {
constexpr float ICON_SCALE = 0.8f;
constexpr float TITLE_SIZE = 28;
const engine::Vec2 ICON_AT{57, 55};
const engine::Vec2 SENDER_AT{122, 90};
const engine::Vec2 TITLE_AT{122, 59};
// The time is anchored at its right edge, so it ends 12 short of the panel's 580 width and grows
// leftwards.
const engine::Vec2 TIME_AT{568, 56};
} // namespace

bool BaseMail::init() {
    if (!engine::Sprite::init()) return false;
    setTexture(std::string(PANEL));
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({MAIL_WIDTH, MAIL_HEIGHT});
    return true;
}

// Call it once per cell: it adds new children without removing earlier ones. An empty path gives
// the default icon, and an icon or label that can't be made is left out.
void BaseMail::setMail(const std::string& sender, const std::string& title, const std::string& time,
                       const std::string& iconPath) {
    icon_ = engine::Sprite::create(iconPath.empty() ? DEFAULT_ICON : iconPath);
    if (icon_) {
        icon_->setPosition(ICON_AT);
        icon_->setScale(ICON_SCALE);
        addChild(icon_.get(), 0, TAG_ICON);
    }
    const auto place = [this](engine::RefPtr<engine::Label>& slot, const std::string& text, float size,
                              const engine::Vec2& anchor, const engine::Vec2& at, int tag) {
        slot = makeCellLabel(text, size, TEXT_COLOR, anchor);
        if (!slot) return;
        slot->setPosition(at);
        addChild(slot.get(), 0, tag);
    };
    place(sender_, sender, TEXT_SIZE_SMALL, {0, 0.5f}, SENDER_AT, TAG_SENDER);
    place(title_, title, TITLE_SIZE, {0, 0.5f}, TITLE_AT, TAG_TITLE);
    place(time_, time, TEXT_SIZE_SMALL, {1, 0.5f}, TIME_AT, TAG_TIME);
}

// Has to follow setMail, since labels made later would get the normal colour. The buttons stay
// enabled, so read mail can still be opened.
void BaseMail::setAlreadyRead() {
    for (engine::Label* label : {sender_.get(), title_.get(), time_.get()})
        if (label) {
            label->setColor(WHITE_COLOR);
            label->disableOutline();
        }
    setTexture(std::string(PANEL_READ));
    // Set again after the texture, so the row keeps its size whatever the picture's own size.
    setContentSize({MAIL_WIDTH, MAIL_HEIGHT});
    unread_ = false;
}

void BaseMail::runButtonPressedAction(engine::Node* node) { runPressed(node); }
void BaseMail::runButtonReleasedAction(engine::Node* node) { runReleased(node); }

bool BaseMail::isTouchedTargetNode(const engine::Node* node, const engine::Vec2& point) {
    // The button as it is drawn: a box shifted from the centred picture would miss its lower half.
    return isInside(node, point);
}

engine::Sprite* BaseMail::addButton(const char* picture, const std::string& label, const engine::Vec2& position) {
    engine::Sprite* button = makeCellButton(picture, label, position);
    if (button) addChild(button, 0, TAG_EXTRA);
    return button;
}

} // namespace reversi::scene::frame::contents::partners::parts
