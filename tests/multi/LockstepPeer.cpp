// One player's game in a lockstep test: this program started again by the test with MQ_PEER set, playing one
// side of a multiplayer battle on the sample board against a real socket, and writing what its battle looks
// like each time a turn changes. It is a disabled test, and run without MQ_PEER it does nothing.
#include "reversi/scene/battle/ReversiMultiStage.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>
#include <thread>
#include <unistd.h>

#include "engine/files/UserDefault.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/save/Result.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/quest/StageFinish.h"

namespace reversi::scene::battle::testing {
namespace {

using Point = console::board::cell::Point;

long envNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

// A delegate that only holds the connection open until the battle takes it over.
class Holder : public lib::extension::socket::WebSocketDelegate {
public:
    void onConnectSuccess() override {}
    void onConnectFaild() override {}
    void onClose() override {}
    void onUnexpectedClose() override {}
};

class LockstepPeer : public ReversiMultiStage {
protected:
    void SetUp() override {
        if (!std::getenv("MQ_PEER")) GTEST_SKIP() << "started only by the lockstep tests";
        ReversiStage::SetUp();
        SendMultiUnits();
        SendSavingPlayer(true);
        CopyBeatContents();
        self = envNumber("MQ_PEER_ID", 0);
        SendPlayer(self);
        engine::UserDefault::getInstance().setStringForKey(lib::extension::http::HttpRequest::KEY_UIID,
                                                           "peer-" + std::to_string(self));
        out.open(std::getenv("MQ_PEER_OUT"), std::ios::app);
    }
    void TearDown() override {
        if (!std::getenv("MQ_PEER")) return;
        lib::extension::socket::WebSocketManager::GetInstance()->close(false);
        ReversiStage::TearDown();
    }

    void Write(const std::string& line) {
        out << line << '\n';
        out.flush();
    }
    // What the battle looks like: the board, every participant's hit points and technic points, the draws.
    std::string Digest() const {
        const auto* board = mode()->GetBoard();
        std::string text = "turn=" + std::to_string(mode()->GetTurn()) + " board=";
        for (int y = 1; y <= static_cast<int>(board->GetSize()); ++y)
            for (int x = 1; x <= static_cast<int>(board->GetSize()); ++x)
                text += std::to_string(board->GetCell(Point(x, y))->state);
        auto* players = battle()->GetPlayerManage();
        for (auto* group : {players->GetManGroup(), players->GetComGroup()}) {
            text += " hp=";
            for (auto* member : group->GetQueueList())
                text += std::to_string(member->GetHp(false)) + "/" +
                        std::to_string(member->GetTechnicManage()->GetTechnicPoint()) + ",";
        }
        return text + " draws=" + std::to_string(lib::RandomSingleton::GetInstance()->GetPopCount());
    }
    common::dialog::DialogOK* OpenDialog() const {
        for (engine::Node* child : reversi->getChildren())
            if (auto* dialog = dynamic_cast<common::dialog::DialogOK*>(child); dialog && !dialog->isClosing())
                return dialog;
        return nullptr;
    }

    int64_t self = 0;
    std::ofstream out;
};

TEST_F(LockstepPeer, DISABLED_PlaysItsSideOfTheBattle) {
    const bool host = envNumber("MQ_PEER_HOST", 0) == 1;
    const float frame = 1.0f / static_cast<float>(envNumber("MQ_PEER_FPS", 60));
    const long turns = envNumber("MQ_PEER_TURNS", 6);
    const long idleTurn = envNumber("MQ_PEER_IDLE_TURN", -1);
    const long extraDrawAt = envNumber("MQ_PEER_EXTRA_DRAW", -1);
    const long leaveAt = envNumber("MQ_PEER_LEAVE_AT", -1);
    const bool forecasts = envNumber("MQ_PEER_FORECAST", 1) == 1;
    // At this turn change every member's gauge fills, so the next player of a turn may open the beat mode.
    const long fillGaugesAt = envNumber("MQ_PEER_FILL_GAUGES", -1);
    const bool stopAfterBeat = envNumber("MQ_PEER_STOP_AFTER_BEAT", 0) == 1;
    bool beatJoined = false;
    // Seconds of its own clock the player of a turn thinks, so that the other's forecast arrives first.
    const float think = 1.0f;

    auto* socket = lib::extension::socket::WebSocketManager::GetInstance();
    Holder keeper;
    socket->init(&keeper, "127.0.0.1:" + std::to_string(envNumber("MQ_PEER_PORT", 0)));
    socket->connect();
    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - started; };
    while (socket->getReadyState() != lib::extension::socket::WebSocketManager::OPEN &&
           elapsed() < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(socket->getReadyState(), lib::extension::socket::WebSocketManager::OPEN);

    // The room's players, the host first: "77,88" unless told otherwise.
    std::vector<int64_t> room;
    for (std::stringstream list(std::getenv("MQ_PEER_ROOM") ? std::getenv("MQ_PEER_ROOM") : "77,88"); list.good();) {
        std::string id;
        std::getline(list, id, ',');
        if (!id.empty()) room.push_back(std::stoll(id));
    }
    Start(MultiStart(host, room));
    // Every turn change, where everybody has finished the same turn.
    long digests = 0;
    bool leave = false;
    reversi->setTaskObserver([&](Task task) {
        tasks.push_back(task);
        if (task != Task::TurnChanging) return;
        ++digests;
        Write("d" + std::to_string(digests) + " " + Digest());
        if (digests == extraDrawAt) lib::RandomSingleton::GetInstance()->Pop();
        if (digests == fillGaugesAt)
            for (auto* member : battle()->GetPlayerManage()->GetManGroup()->GetQueueList())
                member->GetTechnicManage()->SetTechnicPoint(
                    reversi::battle::player::technic::Manage::GetMaxTechnicPoint());
        if (digests == leaveAt) leave = true;
    });

    int ownTurns = 0;
    int lastTurnSeen = -1;
    int dialogFrames = 0;
    bool chosen = false;
    float thought = 0;
    while (digests < turns && elapsed() < std::chrono::seconds(150)) {
        if (leave) {
            Write("left");
            ::_exit(0); // as if killed: the socket just goes
        }
        engine::TextureCache::getInstance().finishDecoding();
        engine::Director::instance().mainLoop(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The joined result of a beat mode: the chains this device now attacks with, and its draws.
        if (auto* beat = reversi->getBeatScene();
            beat && !beatJoined && beat->getTask() > mode::CrazyBeat::E_CrazyBeat_TaskId::MultiWait) {
            beatJoined = true;
            const auto* entrance = battle()->GetRunningCrazyBeatMode()->GetEntrancePlayer();
            Write("joined chains=" + std::to_string(entrance->GetComboManage()->GetCount()) +
                  " draws=" + std::to_string(lib::RandomSingleton::GetInstance()->GetPopCount()));
            if (stopAfterBeat) break;
        }
        if (reversi->getTaskId() == Task::FixedWin ||
            SetComplete(reversi::battle::save::ControllerSingleton::E_Type::Result))
            break;
        if (auto* dialog = OpenDialog()) {
            if (++dialogFrames > 10) {
                Write("dialog");
                dialog->keyBackClicked();
                dialogFrames = 0;
            }
            continue;
        }
        if (reversi->getTaskId() != Task::TurnActive || !mode()) continue;
        auto* practice = mode()->GetPracticePlayer();
        if (!practice || practice->IsCom()) continue;
        // A new turn, or the same turn handed to this device when its player left.
        const int turnSeen = static_cast<int>(mode()->GetTurn()) * 2 + (battle()->IsMultiSelfTurn() ? 1 : 0);
        if (turnSeen != lastTurnSeen) {
            lastTurnSeen = turnSeen;
            chosen = false;
            thought = 0;
            if (battle()->IsMultiSelfTurn()) ++ownTurns;
        }
        if (chosen || mode()->GetBoard()->GetMovableList().empty()) continue;
        const auto moves = mode()->GetBoard()->GetMovableList();
        if (battle()->IsMultiSelfTurn()) {
            if (battle()->IsInMultiPlayTurnProgress() || ownTurns == idleTurn) continue;
            if ((thought += frame) < think) continue;
            if (auto* entrance = reversi->getBeatEntrance(); entrance && entrance->isVisible()) {
                // Held on the button and swiped up: the beat mode opens for everybody.
                const engine::Rect& rect = entrance->getTouchRect();
                engine::Touch touch;
                touch.location = {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
                if (entrance->onTouchBegan(touch)) {
                    touch.location.y += 60;
                    entrance->onTouchMoved(touch);
                    entrance->onTouchEnded(touch);
                    Write("beat");
                    chosen = true;
                    continue;
                }
            }
            // The last legal move, so that a forecast of the first one misses.
            man()->SetSelectPoint(moves.back());
            chosen = true;
        } else if (forecasts && !practice->HasAutoPilot()) {
            man()->SetSelectPoint(moves.front());
            chosen = true;
        }
    }
    quest::StageFinish::PrepareData result;
    if (SetComplete(reversi::battle::save::ControllerSingleton::E_Type::Result)) {
        reversi::battle::save::ControllerSingleton::GetInstance()->GetCurrent()->restoreFlag = true;
        if (reversi::battle::save::ControllerSingleton::GetInstance()->GetResult()->Load(
                reversi::battle::save::Result::StageFinishData, result))
            Write("result=" + std::to_string(result.result.status));
    }
    Write(digests >= turns ? "done" : "stopped task=" + std::to_string(static_cast<int>(reversi->getTaskId())));
}

} // namespace
} // namespace reversi::scene::battle::testing
