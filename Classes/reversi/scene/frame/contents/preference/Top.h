/*
 * Declares the preference menu page, whose work is split between the list, web view and name
 * change in Top.cpp and the remaining entries in TopActions.cpp. entries_ is filled first and
 * drives the list, and a touched item's key selects the action. The device change is the one flow
 * that spans server replies: pending_ and pendingCategory_ carry its state from the request to the
 * answer.
 */
#pragma once
// The preference menu: device change, the product's site, help, sound, purchase information, the recording
// setting, name change, back to the title, the legal documents in the web view and the achievements. Each
// entry acts on release, with the decision sound.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/web/WebViewDelegate.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace engine::ui {
class ListView;
class Slider;
} // namespace engine::ui

namespace reversi::scene::common::dialog {
class DialogList;
}

namespace reversi::scene::system::initialization::modal {
class DecideName;
}

namespace reversi::scene::frame::contents::preference {

class Top : public AbstractBaseScene, public lib::extension::web::WebViewDelegate {
public:
    // The numbers serve as map keys, as the panels' tags and as the sort order of the menu, so
    // renumbering an entry also moves it on screen.
    enum E_Entry : int32_t {
        ENTRY_CHANGE_TERMINAL = 2,
        ENTRY_SITE = 4,
        ENTRY_HELP = 5,
        ENTRY_SOUND = 6,
        ENTRY_PURCHASE = 7,
        ENTRY_RECORDING = 8,
        ENTRY_RENAME = 9,
        ENTRY_TITLE = 10,
        ENTRY_TERMS = 11,
        ENTRY_PRIVACY = 12,
        ENTRY_CREDIT = 13,
        ENTRY_COPYRIGHT = 14,
        ENTRY_SETTLEMENT = 15,
        ENTRY_COMMERCE = 16,
        ENTRY_ACHIEVEMENTS = 17,
    };
    // Tells the two steps of the device change apart when a reply arrives, since both replies end
    // in the same responseCallback.
    enum E_Request : int32_t { REQUEST_NONE = 0, REQUEST_CHECK = 1, REQUEST_CREATE = 2 };
    // Its own notification ids: the name change's reports and the reports of its other modals.
    enum E_Notification : int32_t { NOTIFY_RENAME = 0, NOTIFY_MODAL = 1 };

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_preference_top.json";
    static constexpr const char* ITEM_LAYOUT = "ui/SYS_UI/SYS_UI_preference_list_item.json";
    static constexpr const char* PURCHASE_LAYOUT = "ui/SYS_UI/SYS_UI_preference_purchase_history_content.json";
    static constexpr const char* RECORDING_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_rec_mode_select.json";
    static constexpr const char* CHANGE_TERMINAL_PANEL = "ui/SYS_UI/2015/menu_content_panel2.png";
    static constexpr const char* CHECK_CATEGORY = "terminal/checkcreate";
    static constexpr const char* CREATE_CATEGORY = "terminal/codecreate";
    static constexpr const char* CHANGE_TITLE = "機種変更ID発行";
    // updateDialogPlayMovie touches the recording dialog only if it carries this tag.
    static constexpr int TAG_RECORDING_DIALOG = 100;
    static constexpr float ITEM_MARGIN = 24;
    static constexpr unsigned OFFSET_TOP = 210;
    static constexpr unsigned OFFSET_BOTTOM = 100;

    static Top* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    // Relies on postChangeRequest having set pending_, and resets it to REQUEST_NONE before the
    // answer is shown.
    void responseCallback(engine::Ref* payload) override;
    void onCCNotificationEvent(engine::Ref* payload) override;

    bool onWebViewBeforeRequest(const char* scheme, const char* rest) override;
    void onWebViewDidFinishLoad() override {}
    void onWebViewDidFailLoadWithError(int code) override;
    void onWebViewClose() override;

    void checkCodeHttpCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void createCodeHttpCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    // Shows the recording option's state in the dialog tagged TAG_RECORDING_DIALOG.
    void updateDialogPlayMovie();

    // The menu's entries by key, as shown.
    const std::map<int32_t, std::string>& getEntries() const { return entries_; }
    // A fixed literal, so the caller has nothing to free.
    const char* typeName() const override { return "preference::Top"; }

    Top() = default;

protected:
    ~Top() override;

private:
    void buildEntries();
    void buildMenu();
    // Takes an E_Entry value; keys without a case are ignored.
    void onEntry(int32_t key);
    void openDocument(const char* path);
    void openSite();
    void openHelp();
    void openSound();
    void showPurchaseInformation();
    void showRecordingSetting();
    void setRecordable(bool on);
    void openRename();
    void backToTitle();
    void showAchievements();
    void postChangeRequest(const char* category, E_Request kind);
    void onChangeInfo(E_Request kind);
    void onErrorSelected(engine::Node* dialog, void* data);

    std::map<int32_t, std::string> entries_;
    // Holds the root of the loaded layout, and stays null if the layout could not be loaded.
    engine::RefPtr<engine::ui::Widget> root_;
    E_Request pending_ = REQUEST_NONE;
    // Not cleared with pending_; onErrorSelected passes it on to resend the request that failed.
    std::string pendingCategory_;
    // Weak because the dialog can be closed while the menu lives on; updateDialogPlayMovie then
    // finds null and does nothing.
    engine::WeakPtr<common::dialog::DialogList> recording_;
    engine::WeakPtr<system::initialization::modal::DecideName> rename_;
};

} // namespace reversi::scene::frame::contents::preference
