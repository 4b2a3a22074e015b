#pragma once
// Receives the multiplayer server's messages: each text of the connection's queue becomes one typed
// message, queued until the battle scene asks for a method that its current task accepts.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <picojson.h>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "lib/extension/socket/WebSocketDelegate.h"
#include "reversi/battle/multi/MethodId.h"
#include "reversi/console/board/cell/Point.h"

namespace reversi::battle::multi {

class Adapter : public engine::Ref, public lib::extension::socket::WebSocketDelegate {
public:
    // One received message; fields a message lacks keep their defaults.
    struct ReceivePacketData {
        int32_t method = 0;
        int32_t taskId = 0;
        std::string roomId;
        int64_t playerId = 0;
        int32_t numberOfGroup = -1;
        int32_t targetNumberOfGroup = -1;
        int32_t hasSkill = 0;
        console::board::cell::Point selectPoint;
        int32_t setSkillUnitSlotNum = 0;
        int32_t chose = 1;
        int32_t timingBeatPoint = 0;
        bool isTimingBeatOccured = false;
        float timingBeatScale = 1.0f;
        std::map<int64_t, int32_t> chain;
        std::map<int64_t, bool> connection;
        int64_t targetPlayerId = 0;
        uint32_t sendTurn = 0;
        std::vector<picojson::value> players;
        int64_t friendLeaderPlayerId = 0;
        int32_t friendLeaderIndex = 0;
        // The connection's text it came from (empty for messages made here).
        std::string text;
    };

    // An adapter owned by `owner` (may be null), made through `init`.
    static Adapter* create(engine::Ref* owner = nullptr);

    Adapter() = default;
    explicit Adapter(engine::Ref* owner) : target(owner) {}

    void onConnectSuccess() override {}
    void onConnectFaild() override {}
    void onClose() override;
    void onUnexpectedClose() override;
    // Converts at most one received text; the owner calls it once per frame.
    virtual void update(float dt);

    // Empties the queue.
    bool init();
    // Takes the front text of the connection's queue and appends its message (the caller holds the mutex).
    void convertQueData();
    // The message a text holds; false when the text is to be dropped (not JSON, or a success without a
    // numeric method).
    static bool ConvertText(const std::string& text, ReceivePacketData* out);

    // The oldest queued message of a wanted method, removed from the queue. Unwanted messages outside the
    // kept range are dropped on the way and end the scan; unwanted kept ones wait. After false `out` is
    // not meaningful.
    bool getAppropriateAction(const std::vector<int>& wanted, ReceivePacketData* out);
    void removeMethodIdPacket(const E_Websocket_Method_Id& method);
    void pushBackReceivePacketData(const ReceivePacketData& data);
    // Stops converting and empties the queue; the connection's close may still append its 20000.
    void close();
    // Stops converting, empties the queue and gives back, in order, the texts of the queued messages whose
    // method is `from` or above: what the next reader of the connection must still hear.
    std::vector<std::string> closeKeeping(int32_t from);

    bool isClosed() const { return closed; }
    engine::Ref* getTarget() const { return target.get(); }
    std::size_t getReceivedCount();

protected:
    ~Adapter() override = default;

private:
    void appendLocal(E_Websocket_Method_Id method);

    bool closed = false;
    engine::WeakPtr<engine::Ref> target;
    std::mutex mutex;
    std::deque<ReceivePacketData> received;
};

} // namespace reversi::battle::multi
