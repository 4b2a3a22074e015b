#pragma once
#include <cstdint>

#include "reversi/scene/frame/SlideMenu.h"

namespace reversi::scene::frame {

// The partner menu that the footer's friend button slides in: partner list, mailbox, search, invitation.
class PartnerMenu : public SlideMenu {
public:
    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_partner_top.json";
    static constexpr int32_t NOTIFICATION_ID = 6;
    enum E_Code : int32_t { CODE_LIST = 24, CODE_MAILBOX = 25, CODE_SEARCH = 26, CODE_INVITE = 27, CODE_CLOSE = 28 };
    // The mailbox's part in the maintenance flags.
    static constexpr int32_t MAILBOX_MAINTENANCE = 2;
    static constexpr uint8_t DIMMED = 120;

    static PartnerMenu* create();
    static engine::Scene* scene();
    void prepare() override;

    const char* typeName() const override { return "PartnerMenu"; }

    PartnerMenu() = default;

protected:
    ~PartnerMenu() override = default;
    const char* panelName() const override { return "menu_base_partner"; }

private:
    void onList() { choose(CODE_LIST); }
    void onMailbox() { choose(CODE_MAILBOX); }
    void onSearch() { choose(CODE_SEARCH); }
    void onInvite() { choose(CODE_INVITE); }
    void onClose() { choose(CODE_CLOSE); }
    void choose(int32_t code);
};

} // namespace reversi::scene::frame
