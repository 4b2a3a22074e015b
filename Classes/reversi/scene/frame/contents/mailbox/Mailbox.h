#pragma once
// The player's mail: announcements to read, presents to receive and partner applications to accept or
// reject, with the read mail deleted at once. A present is received once: reopening it only shows it.
#include <cstdint>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/VPlayerMailbox.h"
#include "reversi/scene/common/BaseListPage.h"
#include "reversi/scene/frame/contents/partner/TableRows.h"
#include "reversi/scene/frame/contents/partner/PartnerPage.h"

namespace reversi::scene::frame::contents::partners {

class Mailbox : public PartnerPage, public common::BaseListPage {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_partner_mailbox.json";
    static constexpr const char* PRESENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_present_content.json";
    // The server's codes for a full partner list: the player's own, and the applicant's.
    static constexpr int ERROR_OWN_LIST_FULL = 10087;
    static constexpr int ERROR_OTHER_LIST_FULL = 10091;
    enum class E_Request : int32_t { List = 0, BulkDelete = 1, Answer = 2, Present = 3 };
    enum E_MailType : uint32_t { MAIL_ANNOUNCE = 1, MAIL_PRESENT = 2, MAIL_APPLICATION = 3 };
    enum E_MailStatus : uint32_t { STATUS_UNREAD = 1, STATUS_READ = 2 };
    enum E_ObjectType : uint32_t { OBJECT_UNIT = 1, OBJECT_GOLD = 3, OBJECT_JEWEL = 4, OBJECT_PARTNER_POINT = 5 };

    static Mailbox* create();
    void getTexturePaths() override {}
    void postHttp() override;
    void onEnter() override;
    void responseCallback(engine::Ref* payload) override;
    void onCCNotificationEvent(engine::Ref*) override {}

    engine::Size cellSizeForTable(engine::ext::TableView*) override;
    int32_t getPercent() override { return entryPercent(getCustomTableView()); }
    engine::Node* cellNodeAtIndex(int32_t column, int32_t row) override;
    void onTouchBeganCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                          engine::Node* node, const engine::Vec2& point) override;
    void onTouchMovedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                          engine::Node* node, const engine::Vec2& point) override;
    void onTouchEndedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                          engine::Node* node, const engine::Vec2& point) override;

    // Copies the reply's mail.
    void loadMailBox();
    // The text a present shows for what it gives (glyphs of the reward font).
    static std::string RewardTextOf(const lib::orm::VPlayerMailbox& mail);

    const std::vector<lib::orm::VPlayerMailbox>& getMail() const { return mail_; }
    E_Request getRequestKind() const { return request_; }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    const char* typeName() const override { return "partners::Mailbox"; }

    Mailbox() = default;

protected:
    ~Mailbox() override = default;

private:
    void buildPage();
    void buildTable();
    void createNoteText();
    void reloadTable();
    // The row's cell by the kind of its mail, in its holder.
    engine::Node* loadMail(int32_t row);
    const lib::orm::VPlayerMailbox* mailAt(int32_t row) const;
    void pressButtons(engine::Node* node, const engine::Vec2& point, bool pressed);

    // Dialogs.
    void showAnnouncement(const lib::orm::VPlayerMailbox& mail);
    void showPresent(const lib::orm::VPlayerMailbox& mail);
    void showApplication(const lib::orm::VPlayerMailbox& mail, bool accept);
    void onBulkDelete();
    void showListFull(const char* text);

    // Requests; every reply reaches `partnerHttpCallback`.
    void post(E_Request kind, const char* category, std::vector<RequestData> params);
    void openMail();
    void receivePresent();
    void acceptApplication();
    void rejectApplication();
    void deleteRead();
    void partnerHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response);
    void afterPresent();
    void onBack() override;

    engine::RefPtr<engine::ui::Widget> root_;
    std::vector<lib::orm::VPlayerMailbox> mail_;
    int64_t openMailId_ = 0;
    engine::Vec2 rewardIconAt_{0, 0};
    uint32_t presentType_ = 0;
    E_Request request_ = E_Request::List;
    engine::RefPtr<engine::Node> tableBase_;
};

} // namespace reversi::scene::frame::contents::partners
