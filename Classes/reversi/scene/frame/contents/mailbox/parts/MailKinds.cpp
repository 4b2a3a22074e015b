/*
 * Adds to the common row what each kind of mail needs: one button for an announcement, a reward
 * and a button for a present, and two buttons with two levels for an application. Each setMail
 * fills the common part first, then attaches its extras and enables the buttons last, and the page
 * finds out which button was hit through the pointers kept here.
 */
#include "reversi/scene/frame/contents/mailbox/parts/MailKinds.h"

#include "reversi/scene/frame/contents/partner/parts/CellButton.h"

namespace reversi::scene::frame::contents::partners::parts {

namespace {
constexpr const char* REWARD_FONT = "ui/SYS_UI/2015/number_for_mission.fnt";
constexpr const char* SENDER_LEVEL_FONT = "ui/SYS_UI/2015/number_orange_edge.fnt";
constexpr const char* UNIT_LEVEL_FONT = "ui/SYS_UI/2015/number_white_edge.fnt";
constexpr float REWARD_ICON_SCALE = 0.3f;
const engine::Vec2 BUTTON_AT{511, 22};
// Level with the other button and 122 to its left, so an application has room for both.
const engine::Vec2 NG_AT{389, 22};
const engine::Vec2 REWARD_AT{164, 27};
const engine::Vec2 REWARD_ICON_AT{139, 26};
const engine::Vec2 SENDER_LEVEL_AT{542, 91};
const engine::Vec2 UNIT_LEVEL_OFFSET{0, -42};
} // namespace

AnnounceMail* AnnounceMail::create() { return engine::makeAutoreleased<AnnounceMail>(); }

// The icon path is ignored; the empty one passed on makes the common part use its default icon.
void AnnounceMail::setMail(const std::string& sender, const std::string& title, const std::string& time,
                           const std::string&) {
    BaseMail::setMail(sender, title, time, "");
    button_ = addButton(BUTTON_ORANGE, "確認", BUTTON_AT);
    setButtonEnabled(true);
}

PresentMail* PresentMail::create() { return engine::makeAutoreleased<PresentMail>(); }

// The numbers are those of Mailbox::E_ObjectType and must stay in step with it. An unknown type
// gives an empty path.
std::string PresentMail::RewardIconOf(uint32_t objectType) {
    switch (objectType) {
    case 1: return "ui/SYS_UI/2015/icon_present.png";
    case 3: return "ui/SYS_UI/2015/icon_maney.png";
    case 4: return "ui/SYS_UI/2015/icon_jewel.png";
    case 5: return "ui/SYS_UI/2015/icon_friend_point.png";
    default: return "";
    }
}

void PresentMail::setMail(uint32_t objectType, const std::string& sender, const std::string& title,
                          const std::string& time, const std::string&, const std::string& rewardText) {
    BaseMail::setMail(sender, title, time, "");
    attachPresent(objectType, rewardText);
}

// Puts the reward's icon at x 139 and its text from x 164 rightwards, so a longer number doesn't
// run into the icon.
void PresentMail::attachPresent(uint32_t objectType, const std::string& rewardText) {
    if ((reward_ = makeCellNumber(REWARD_FONT, rewardText, {0, 0.5f}))) {
        reward_->setPosition(REWARD_AT);
        addChild(reward_.get(), 0, TAG_EXTRA);
    }
    const std::string icon = RewardIconOf(objectType);
    // An unknown type gets a blank sprite instead of a picture.
    rewardIcon_ = icon.empty() ? engine::Sprite::create() : engine::Sprite::create(icon);
    if (rewardIcon_) {
        rewardIcon_->setPosition(REWARD_ICON_AT);
        rewardIcon_->setScale(REWARD_ICON_SCALE);
        addChild(rewardIcon_.get(), 0, TAG_EXTRA);
    }
    button_ = addButton(BUTTON_ORANGE, "確認", BUTTON_AT);
    setButtonEnabled(true);
}

PartnerApplyMail* PartnerApplyMail::create() { return engine::makeAutoreleased<PartnerApplyMail>(); }

// The common part must come first, because it makes the icon that the unit's level is attached to.
void PartnerApplyMail::setMail(const std::string& sender, const std::string& title, const std::string& time,
                               const std::string& iconPath, const std::string& senderLevel,
                               const std::string& unitLevel) {
    BaseMail::setMail(sender, title, time, iconPath);
    attachSenderLevel(senderLevel);
    attachSenderUnitLevel(unitLevel);
    ok_ = addButton(BUTTON_ORANGE, "承認", BUTTON_AT);
    ng_ = addButton(BUTTON_BLUE, "拒否", NG_AT);
    setButtonEnabled(true);
}

// Anchored at the right edge, so a level with more digits grows to the left and stays within the
// panel.
void PartnerApplyMail::attachSenderLevel(const std::string& text) {
    if ((senderLevel_ = makeCellNumber(SENDER_LEVEL_FONT, text, {1, 0.5f}))) {
        senderLevel_->setPosition(SENDER_LEVEL_AT);
        addChild(senderLevel_.get(), 0, TAG_EXTRA);
    }
}

// The level is a child of the icon, so its position is in the icon's coordinates and it shrinks
// with the icon's 0.8 scale. For an icon 100 by 100 the centre is (50, 50) and the level lands at
// (50, 8), near the lower edge. Without an icon no level is shown.
void PartnerApplyMail::attachSenderUnitLevel(const std::string& text) {
    engine::Sprite* icon = getIcon();
    if (!icon || !(unitLevel_ = makeCellNumber(UNIT_LEVEL_FONT, text, {0.5f, 0.5f}))) return;
    const engine::Size size = icon->getContentSize();
    unitLevel_->setPosition(engine::Vec2{size.width / 2, size.height / 2} + UNIT_LEVEL_OFFSET);
    icon->addChild(unitLevel_.get());
}

} // namespace reversi::scene::frame::contents::partners::parts
