#pragma once
// The deck choice before a multiplayer stage: the player's decks as pages to swipe, the sums and leader skill
// of the two leading units that a room plays with, the recording switch and a way into deck editing. The
// host's decision connects the room socket to the server that the stage detail named; a guest goes on to
// the room list at once.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/socket/WebSocketDelegate.h"
#include "lib/orm/TPlayerArea.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/quest/modal/DeckChoice.h"

namespace reversi::player::data::unit {
class UserUnit;
}

namespace reversi::scene::frame::contents::quest::modal {

class SelectMultiPlayDeck : public DeckChoice, public lib::extension::socket::WebSocketDelegate {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_deck_select_multi.json";
    static constexpr const char* PANEL = "ui/SYS_UI/SYS_UI_deck_select_multi_panel.json";
    static constexpr const char* DETAIL_CATEGORY = "quest/stage/detail";
    static constexpr const char* CONFIRM_TITLE = "確認";
    static constexpr const char* CONNECT_FAILED_TEXT = "サーバーに接続できません";
    static constexpr const char* DECK_FAILED_TITLE = "デッキ選択失敗";
    static constexpr const char* DECK_FAILED_TEXT = "デッキに入れるユニットを\r\n必ず3体選択してください！";
    // A room plays the units of the first two slots.
    static constexpr int32_t ROOM_SLOTS = 2;
    // The report back.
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
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using BaseContent::prepare;
    void getTexturePaths() override {}
    void postHttp() override {}
    void onEnterTransitionDidFinish() override {}
    void responseCallback(engine::Ref* payload) override;

    void onConnectSuccess() override;
    void onConnectFaild() override;
    void onClose() override {}
    void onUnexpectedClose() override {}

    const char* typeName() const override { return "SelectMultiPlayDeck"; }

    SelectMultiPlayDeck();

protected:
    ~SelectMultiPlayDeck() override;

    void onLayoutBuilt() override;
    void fillPage(engine::ui::Widget* page, unsigned deckId) override;
    void writeDeckInformation(unsigned deckId, int32_t page) override;
    const player::data::unit::UserUnit* pictureUnit(const std::string& name) override;
    void onTouchDecide(engine::Ref* sender, engine::ui::E_TouchEventType type) override;
    void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type) override;

private:
    void requestStageDetail();
    void onStageDetailReply(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void questStageDetailErrorDialogCallBack(engine::Node*, void*);
    void fillSlot(engine::ui::Widget* panel, unsigned deckId, int32_t slot);
    void takeTouches(bool enabled);
    void showDialog(const char* title, const char* text);
    void goMultiPlayRoom();
    void report(int32_t id, engine::Ref* payload);

    lib::orm::TPlayerArea area_;
    reversi::quest::data::stage::local::Stage stage_;
    unsigned playMode_ = 0;
    int32_t displayType_ = 1;
    bool connecting_ = false;
};

} // namespace reversi::scene::frame::contents::quest::modal
