#pragma once
// One row of the mailbox: the sender, title and age of a mail beside its icon; a read mail is shown
// dimmed. The kinds of mail add their buttons and extras (MailKinds.h).
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace reversi::scene::frame::contents::partners::parts {

class BaseMail : public engine::Sprite {
public:
    static constexpr float MAIL_WIDTH = 580.0f;
    static constexpr float MAIL_HEIGHT = 110.0f;
    static inline const engine::Color3B WHITE_COLOR{255, 255, 255};
    static inline const engine::Color3B GRAY_COLOR{100, 100, 100};
    static constexpr const char* PANEL = "ui/SYS_UI/2015/mail_box_panel.png";
    static constexpr const char* PANEL_READ = "ui/SYS_UI/2015/mail_box_panel_off.png";
    static constexpr const char* DEFAULT_ICON = "ui/SYS_UI/2015/piece_element.png";
    enum E_Tag : int { TAG_SENDER = 0, TAG_TITLE = 1, TAG_TIME = 2, TAG_ICON = 3, TAG_EXTRA = 4 };

    bool init() override;

    virtual void setMail(const std::string& sender, const std::string& title, const std::string& time,
                         const std::string& iconPath);
    virtual void setAlreadyRead();
    virtual void runButtonPressedAction(engine::Node* node);
    virtual void runButtonReleasedAction(engine::Node* node);

    // Whether `point`, in the panel's coordinates, touches the button: its box moved 25 to the left.
    static bool isTouchedTargetNode(const engine::Node* node, const engine::Vec2& point);
    bool isButtonEnabled() const { return buttonEnabled_; }
    bool isUnread() const { return unread_; }
    engine::Sprite* getIcon() const { return icon_.get(); }

protected:
    ~BaseMail() override = default;
    void setButtonEnabled(bool enabled) { buttonEnabled_ = enabled; }
    // Adds a button of the cell at `position`.
    engine::Sprite* addButton(const char* picture, const std::string& label, const engine::Vec2& position);

private:
    bool buttonEnabled_ = false;
    engine::RefPtr<engine::Sprite> icon_;
    engine::RefPtr<engine::Label> sender_;
    engine::RefPtr<engine::Label> title_;
    engine::RefPtr<engine::Label> time_;
    bool unread_ = true;
};

} // namespace reversi::scene::frame::contents::partners::parts
