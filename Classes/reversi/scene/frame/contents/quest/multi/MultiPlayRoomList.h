#pragma once
// The guest's way into a multiplayer room: the open rooms that the server lists, each with its host, stage
// and host's leading unit. Choosing one connects the room socket to the room's server and asks to enter;
// once the room server accepts, the room's players go to the quest page, which opens the waiting room.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <picojson.h>

#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "lib/extension/socket/WebSocketDelegate.h"
#include "lib/orm/VStageRoom.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::scene::frame::contents::quest {

class MultiPlayRoomList : public BaseContent, public lib::extension::socket::WebSocketDelegate {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_room_list.json";
    static constexpr const char* PANEL = "ui/SYS_UI/SYS_UI_room_list_panel.json";
    static constexpr const char* CATEGORY = "quest/room/list";
    static constexpr const char* CONFIRM_TITLE = "確認";
    static constexpr const char* DISCONNECTED_TEXT = "切断されました";
    static constexpr const char* ROOM_REFUSED_TEXT = "そのルームは入れません";
    static constexpr const char* UNKNOWN_ERROR_TEXT = "不明なエラーです";
    // The room server's method of an entry, and the code this list gives a malformed acceptance.
    static constexpr int METHOD_ENTRY = 1002;
    static constexpr int ERROR_ROOM_REFUSED = 1001;
    // The server code of a lost connection, and the kind of answer its dialog shows.
    static constexpr int ERROR_CONNECTION_LOST = 20009;
    static constexpr int SOCKET_ERROR_TYPE = 6;
    static constexpr float SLIDER_INSET = 390;
    static constexpr float ITEM_MARGIN = 24;
    // The list begins below the title and the refresh button, so its first room only keeps an item's margin.
    static constexpr float TOP_SPACER = ITEM_MARGIN;
    static constexpr float BOTTOM_SPACER = 100;
    static constexpr uint8_t SPACER_OPACITY = 128;
    // The way back to the multiplayer deck choice.
    static constexpr int32_t ID_BACK = 4;

    class PrepareData : public scene::PrepareData {
    public:
        unsigned deckId = 0;
    };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        picojson::array players;
        int64_t friendLeaderId = 0;
        unsigned deckId = 0;
        std::string roomId;
    };

    static MultiPlayRoomList* create();
    bool init() override;
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using BaseContent::prepare;
    void getTexturePaths() override {}
    void postHttp() override {}
    void onEnter() override;
    void update(float dt) override;
    void responseCallback(engine::Ref* payload) override;
    void keyBackClicked() override;

    void onConnectSuccess() override;
    void onConnectFaild() override;
    void onClose() override {}
    void onUnexpectedClose() override;

    void getRoomList();
    // Handles one text of the room socket.
    void executeWebsocketMessage(const std::string& text);
    // The dialog of a refused entry: "そのルームは入れません" for code 1001, else "不明なエラーです".
    static const char* getRoomEntryErrorSentence(int code);

    engine::ui::ListView* getListView() const { return list_.get(); }
    const std::vector<lib::orm::VStageRoom>& getRooms() const { return rooms_; }
    const char* typeName() const override { return "MultiPlayRoomList"; }

    MultiPlayRoomList();

protected:
    ~MultiPlayRoomList() override;

private:
    void showWaitList();
    void onRoomListReply(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void addRoomPanel(size_t index, const lib::orm::VStageRoom& room, engine::ui::Widget* source);
    void onTouchRoomCallBack(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void requestEntry(const std::string& roomId);
    void refuseEntry(int code);
    void showRoomEntryErrorDialog(int code);
    void showSocketError(int code, bool restoreOnOk);
    void restoreRooms(engine::Node* = nullptr, void* = nullptr);
    void requestAgain(engine::Node*, void*) { getRoomList(); }
    void finishSelectRoom(const picojson::array& players, int64_t friendLeaderId, const std::string& roomId);
    void onListScrolled();
    void onTouchUpdate(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void closeSocket();

    unsigned deckId_ = 0;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::ListView> list_;
    engine::RefPtr<engine::ui::Slider> slider_;
    std::vector<lib::orm::VStageRoom> rooms_;
    bool sliderFollowing_ = false;
    std::mutex lock_;
};

} // namespace reversi::scene::frame::contents::quest
