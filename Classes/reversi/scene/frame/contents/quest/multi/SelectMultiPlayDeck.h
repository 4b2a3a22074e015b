#pragma once
// The deck choice before a multiplayer stage: the player's decks as pages to swipe, the sums and leader skill
// of the two leading units that a room plays with, the recording switch and a way into deck editing. The
// host's decision connects the room socket to the server that the stage detail named; a guest goes on to
// the room list at once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/socket/WebSocketDelegate.h"
#include "lib/extension/view/CustomScrollView.h"
#include "lib/orm/TPlayerArea.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::player::data::unit {
class UserUnit;
}

namespace reversi::scene::frame::contents::quest::modal {

class UnitListModal;

class SelectMultiPlayDeck : public BaseContent, public lib::extension::socket::WebSocketDelegate {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_deck_select_multi.json";
    static constexpr const char* PANEL = "ui/SYS_UI/SYS_UI_deck_select_multi_panel.json";
    static constexpr const char* GLOW_DIRECTORY = "ui/deck_select/Published-iOS/";
    static constexpr const char* GLOW_LEFT = "glow_arrow_loop1.ccbi";
    static constexpr const char* GLOW_RIGHT = "glow_arrow_loop2.ccbi";
    static constexpr const char* DETAIL_CATEGORY = "quest/stage/detail";
    static constexpr const char* NO_SKILL = "－";
    static constexpr const char* CONFIRM_TITLE = "確認";
    static constexpr const char* CONNECT_FAILED_TEXT = "サーバーに接続できません";
    static constexpr const char* DECK_FAILED_TITLE = "デッキ選択失敗";
    static constexpr const char* DECK_FAILED_TEXT = "デッキに入れるユニットを\r\n必ず3体選択してください！";
    static constexpr float SCROLL_RATE = 1.2f;
    static constexpr float DETAIL_FADE_SECONDS = 0.3f;
    static constexpr int32_t DECK_SLOTS = 3;
    // A room plays the units of the first two slots.
    static constexpr int32_t ROOM_SLOTS = 2;
    // The arrows know five decks: the right one hides on page 5.
    static constexpr int32_t LAST_PAGE = 5;
    // What the page hears, and its report back.
    static constexpr int32_t ID_DETAIL_CLOSED = 0;
    static constexpr int32_t ID_EDIT_CLOSED = 1;
    static constexpr int32_t ID_BACK = 5;
    // The quest play mode of a host.
    static constexpr unsigned PLAY_MODE_HOST = 2;

    class PrepareData : public scene::PrepareData {
    public:
        lib::orm::TPlayerArea area;
        reversi::quest::data::stage::local::Stage stage;
        unsigned questPlayMode = 0;
        // The area list's display type, handed back unchanged.
        int32_t displayType = 1;
    };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        lib::orm::TPlayerArea area;
        reversi::quest::data::stage::local::Stage stage;
        int32_t displayType = 1;
        unsigned deckId = 1;
        int32_t friendLeaderId = 0;
        int32_t back = 0;
    };

    static SelectMultiPlayDeck* create();
    bool init() override;
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using BaseContent::prepare;
    void getTexturePaths() override {}
    void postHttp() override {}
    void onEnter() override;
    void onEnterTransitionDidFinish() override {}
    void responseCallback(engine::Ref* payload) override;
    void keyBackClicked() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    // Footer taps go to the open deck editing when there is one.
    bool onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                              engine::Ref* sender) override;

    void onConnectSuccess() override;
    void onConnectFaild() override;
    void onClose() override {}
    void onUnexpectedClose() override {}

    void createDeckPage();
    void callbackPaging();
    void updatePagingArrow();
    int32_t getCurrentPage() const;
    // The deck id of the page shown; 0 without decks.
    unsigned currentDeckId() const;
    engine::ui::Widget* getLayout() const { return root_.get(); }
    lib::extension::view::CustomScrollView* getScrollView() const { return scrollView_.get(); }
    const char* typeName() const override { return "SelectMultiPlayDeck"; }

    SelectMultiPlayDeck();

protected:
    ~SelectMultiPlayDeck() override;

private:
    void buildLayout();
    void requestStageDetail();
    void onStageDetailReply(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void questStageDetailErrorDialogCallBack(engine::Node*, void*);
    void showRecordingSwitch();
    void onTouchRecording(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchDecide(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchEdit(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onDetailClosed(engine::Ref*);
    void onEditClosed(engine::Ref*);
    void openUnitDetail();
    void fillSlot(engine::ui::Widget* panel, unsigned deckId, int32_t slot);
    void setGlow(bool left, bool wanted);
    void hideGlows(bool forget);
    void takeTouches(bool enabled);
    void showDialog(const char* title, const char* text);
    void goMultiPlayRoom();
    void report(int32_t id, engine::Ref* payload);
    const player::data::unit::UserUnit* slotUnit(unsigned deckId, int32_t slot) const;

    lib::orm::TPlayerArea area_;
    reversi::quest::data::stage::local::Stage stage_;
    unsigned playMode_ = 0;
    int32_t displayType_ = 1;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<lib::extension::view::CustomScrollView> scrollView_;
    engine::RefPtr<engine::Node> container_;
    engine::RefPtr<engine::CallFunc> pageChanged_;
    engine::RefPtr<engine::Node> glowLeft_;
    engine::RefPtr<engine::Node> glowRight_;
    engine::WeakPtr<UnitListModal> openModal_;
    std::map<std::string, engine::Rect> unitRects_;
    std::string touchedName_;
    bool connecting_ = false;
};

} // namespace reversi::scene::frame::contents::quest::modal
