// One player's game in a lockstep test: this program started again by the test with MQ_PEER set, playing one
// side of a multiplayer battle on the sample board against a real socket, and writing what its battle looks
// like each time a turn changes. It is a disabled test, and run without MQ_PEER it does nothing.
#include "reversi/scene/battle/ReversiMultiStage.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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
#include "reversi/scene/battle/parts/crazybeat/Board.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/quest/StageFinish.h"
#include "multi/OwnTurnScript.h"

namespace reversi::scene::battle::testing {
namespace {

using Point = console::board::cell::Point;

long envNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

// "2:cancel,3:press": what this device does on its own turns, by their count from 1; a plain put elsewhere.
std::map<long, OwnTurnScript::E_Act> ownTurnPlan() {
    std::map<long, OwnTurnScript::E_Act> plan;
    std::stringstream list(std::getenv("MQ_PEER_PLAN") ? std::getenv("MQ_PEER_PLAN") : "");
    for (std::string entry; std::getline(list, entry, ',');)
        if (const auto colon = entry.find(':'); colon != std::string::npos)
            plan[std::stol(entry.substr(0, colon))] = OwnTurnScript::actOf(entry.substr(colon + 1));
    return plan;
}

// Units of the room with skills: the masters of a placement skill that lays damage floors on free squares
// drawn at random (unit 21) and of a direct skill that takes a fifth of the target's hit points (unit 22).
constexpr unsigned PLACING_UNIT = 21;
constexpr unsigned DIRECT_UNIT = 22;
constexpr unsigned PLACING_SKILL = 901;
constexpr unsigned DIRECT_SKILL = 902;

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
        if (envNumber("MQ_PEER_SKILLS", 0) == 1) SendSkilledUnits();
        if (const long hp = envNumber("MQ_PEER_ENEMY_HP", 0); hp > 0) SetEnemyHitPoints(static_cast<unsigned>(hp));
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

    // Every member of the room fights with a skilled unit: the host's members place, the others strike.
    void SendSkilledUnits() const {
        namespace fs = std::filesystem;
        fs::copy(std::string(MQ_ASSETS_DIR) + "/master_data/m_unit_battle_effect",
                 writable() + "master_data/m_unit_battle_effect",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        lib::orm::MUnitSkill placing;
        placing.setMUnitSkillId(PLACING_SKILL);
        placing.setName("Scorch Field");
        placing.setLevelMax(5);
        placing.setDefaultSp(4);
        placing.setSetupAction(SETUP_ON_PUT);
        placing.setTargetScopeType(55);
        placing.setMUnitBattleEffectId1(110);
        placing.setEffectSuccessRate1(1000);
        placing.setAnimationType(11);
        storeMaster(placing, PLACING_SKILL);
        lib::orm::MUnitSkill direct = placing;
        direct.setMUnitSkillId(DIRECT_SKILL);
        direct.setName("Bleed");
        direct.setSetupAction(SETUP_DIRECT);
        direct.setTargetScopeType(1);
        direct.setMUnitBattleEffectId1(117);
        direct.setAnimationType(6);
        storeMaster(direct, DIRECT_SKILL);
        for (const auto& [unit, skill] :
             {std::pair{PLACING_UNIT, PLACING_SKILL}, std::pair{DIRECT_UNIT, DIRECT_SKILL}}) {
            lib::orm::MUnitMain row = unitRow(unit);
            row.setMUnitSkillId(skill);
            storeMaster(row, unit);
        }
        lib::orm::GameDataManager::Rows table;
        for (unsigned position = 0; position < 4; ++position) {
            auto row = std::make_unique<lib::orm::VPlayerMultiplayUnit>();
            row->setTPlayerUnitId(100 + position);
            // Positions 0 and 2 are the host's in every room.
            const bool hosts = position % 2 == 0;
            row->setMUnitMainId(hosts ? PLACING_UNIT : DIRECT_UNIT);
            row->setMUnitSkillId(hosts ? PLACING_SKILL : DIRECT_SKILL);
            row->setSkillLevel(1);
            row->setAttack(10 + position);
            row->setHp(100);
            table.push_back(std::move(row));
        }
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_multiplay_unit", std::move(table));
    }
    static constexpr unsigned SETUP_DIRECT = 0;
    static constexpr unsigned SETUP_ON_PUT = 1;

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
        auto* random = lib::RandomSingleton::GetInstance();
        return text + " draws=" + std::to_string(random->GetPopCount()) + " next=" + std::to_string(random->Peek());
    }
    // An open dialog of the battle or of one of its modals (the win's advice).
    common::dialog::DialogOK* OpenDialog(engine::Node* under = nullptr) const {
        for (engine::Node* child : (under ? under : reversi.get())->getChildren()) {
            if (auto* dialog = dynamic_cast<common::dialog::DialogOK*>(child); dialog && !dialog->isClosing())
                return dialog;
            if (!under)
                if (auto* inner = OpenDialog(child)) return inner;
        }
        return nullptr;
    }

    // Takes one square of the beat board shown now, as a finger's release on it.
    static bool TapBeatSquare(mode::CrazyBeat* beat) {
        const auto movable = beat->getMode()->GetBoard()->GetMovableList();
        if (movable.empty()) return false;
        auto* view = beat->getBoardView();
        auto* widget = view->getTouchWidget(view->indexOf(movable.front().x, movable.front().y));
        if (!widget) return false;
        view->cellTouchEventListener(widget, engine::ui::E_TouchEventType::Ended);
        return true;
    }

    int64_t self = 0;
    std::ofstream out;
};

TEST_F(LockstepPeer, DISABLED_PlaysItsSideOfTheBattle) {
    const bool host = envNumber("MQ_PEER_HOST", 0) == 1;
    const float frame = 1.0f / static_cast<float>(envNumber("MQ_PEER_FPS", 60));
    const long turns = envNumber("MQ_PEER_TURNS", 6);
    const long idleTurn = envNumber("MQ_PEER_IDLE_TURN", -1);
    // The idle turn is spent with the battle's menu open.
    const bool menuWhenIdle = envNumber("MQ_PEER_IDLE_MENU", 0) == 1;
    const long extraDrawAt = envNumber("MQ_PEER_EXTRA_DRAW", -1);
    const long leaveAt = envNumber("MQ_PEER_LEAVE_AT", -1);
    const bool forecasts = envNumber("MQ_PEER_FORECAST", 1) == 1;
    // At this turn change every member's gauge fills, so the next player of a turn may open the beat mode.
    const long fillGaugesAt = envNumber("MQ_PEER_FILL_GAUGES", -1);
    // At this turn change every member's skill becomes ready, on every device alike.
    const long chargeSkillsAt = envNumber("MQ_PEER_CHARGE_SKILLS", -1);
    const bool stopAfterBeat = envNumber("MQ_PEER_STOP_AFTER_BEAT", 0) == 1;
    // Squares this device takes in a beat mode, one at a time.
    const long beatTaps = envNumber("MQ_PEER_BEAT_TAPS", 0);
    // A host that has won stops there, connected, until the test releases it (a file beside its output).
    const bool holdWin = envNumber("MQ_PEER_HOLD_WIN", 0) == 1;
    const std::map<long, OwnTurnScript::E_Act> plan = ownTurnPlan();
    bool beatJoined = false;
    bool ownChainTold = false;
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
    long steps = 0;
    bool leave = false;
    bool chosen = false;
    float thought = 0;
    std::unique_ptr<OwnTurnScript> script;
    std::set<std::string> skillsSeen;
    reversi->setTaskObserver([&](Task task) {
        tasks.push_back(task);
        // After a beat mode its opener still has its turn to play.
        if (task == Task::BeatFinishing) {
            chosen = false;
            thought = 0;
        }
        // Every task, when asked for: what a failure was waiting in.
        if (std::getenv("MQ_PEER_DEBUG")) Write("task " + std::to_string(static_cast<int>(task)));
        // A skill enters its cut-in more than once; a member uses one skill a turn at most.
        if (task == Task::SkillCutIn && mode() && mode()->GetPracticePlayer()) {
            const std::string skill =
                "skill member=" + std::to_string(mode()->GetPracticePlayer()->GetNumberOfGroup()) +
                " turn=" + std::to_string(mode()->GetTurn());
            if (skillsSeen.insert(skill).second) Write(skill);
        }
        // The steps after a skill and after a beat mode end together too: what the battle looks like there.
        if (task == Task::SkillFinishing || task == Task::BeatFinishing)
            Write("s" + std::to_string(++steps) + " task=" + std::to_string(static_cast<int>(task)) + " " + Digest());
        if (task != Task::TurnChanging) return;
        // A script not finished by now (a time-out played the turn) ends with it.
        script = nullptr;
        ++digests;
        Write("d" + std::to_string(digests) + " " + Digest());
        if (digests == extraDrawAt) lib::RandomSingleton::GetInstance()->Pop();
        if (digests == fillGaugesAt)
            for (auto* member : battle()->GetPlayerManage()->GetManGroup()->GetQueueList())
                member->GetTechnicManage()->SetTechnicPoint(
                    reversi::battle::player::technic::Manage::GetMaxTechnicPoint());
        if (digests == chargeSkillsAt)
            for (auto* member : battle()->GetPlayerManage()->GetManGroup()->GetQueueList())
                if (member->GetDeck() && member->GetDeck()->TopStackUnitList())
                    member->GetDeck()->TopStackUnitList()->BoostSkillPoint();
        if (digests == leaveAt) leave = true;
    });

    int ownTurns = 0;
    int lastTurnSeen = -1;
    int dialogFrames = 0;
    bool menuOpened = false;
    bool waitedForHost = false;
    float beatClock = 0;
    long beatTapped = 0;
    while (digests < turns && elapsed() < std::chrono::seconds(150)) {
        if (leave) {
            Write("left");
            ::_exit(0); // as if killed: the socket just goes
        }
        engine::TextureCache::getInstance().finishDecoding();
        engine::Director::instance().mainLoop(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (holdWin && reversi->getTaskId() == Task::ResultModal) {
            Write("held");
            const std::string release = std::string(std::getenv("MQ_PEER_OUT")) + ".release";
            while (!std::filesystem::exists(release) && elapsed() < std::chrono::seconds(150))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ::_exit(0);
        }
        if (reversi->getTaskId() == Task::WaitHostWin && !waitedForHost) {
            waitedForHost = true;
            Write("waiting for the host's win");
        }
        // The joined result of a beat mode: the chains this device now attacks with, and its draws.
        if (auto* beat = reversi->getBeatScene()) {
            // One square at a time while the board takes touches; the other player takes as many of its own.
            beatClock += frame;
            if (beat->getTask() == mode::CrazyBeat::E_CrazyBeat_TaskId::TurnActive && beatTapped < beatTaps &&
                beatClock > 0.4f && TapBeatSquare(beat)) {
                ++beatTapped;
                beatClock = 0;
            }
            if (!ownChainTold && beat->getTask() == mode::CrazyBeat::E_CrazyBeat_TaskId::MultiWait) {
                ownChainTold = true;
                const auto* entrance = battle()->GetRunningCrazyBeatMode()->GetEntrancePlayer();
                Write("own chains=" + std::to_string(entrance->GetComboManage()->GetCount()));
            }
            if (!beatJoined && beat->getTask() > mode::CrazyBeat::E_CrazyBeat_TaskId::MultiWait) {
                beatJoined = true;
                const auto* entrance = battle()->GetRunningCrazyBeatMode()->GetEntrancePlayer();
                Write("joined chains=" + std::to_string(entrance->GetComboManage()->GetCount()) +
                      " draws=" + std::to_string(lib::RandomSingleton::GetInstance()->GetPopCount()));
                if (stopAfterBeat) break;
            }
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
        if (script && !script->done()) {
            if (const std::string event = script->step(frame); !event.empty()) Write(event);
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
            script = nullptr;
            if (battle()->IsMultiSelfTurn()) ++ownTurns;
        }
        if (chosen || mode()->GetBoard()->GetMovableList().empty()) continue;
        const auto moves = mode()->GetBoard()->GetMovableList();
        if (battle()->IsMultiSelfTurn()) {
            if (battle()->IsInMultiPlayTurnProgress()) continue;
            if (ownTurns == idleTurn) {
                if (menuWhenIdle && !menuOpened) {
                    menuOpened = true;
                    reversi->attachMenuModal();
                    Write("menu");
                }
                continue;
            }
            const auto planned = plan.find(ownTurns);
            const auto act = planned == plan.end() ? OwnTurnScript::E_Act::Put : planned->second;
            // A skill's steps take their own time: only a plain put waits for the others' forecasts.
            if (act == OwnTurnScript::E_Act::Put && (thought += frame) < think) continue;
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
            Write("put member=" + std::to_string(practice->GetNumberOfGroup()));
            script = std::make_unique<OwnTurnScript>(reversi.get(), act);
            if (const std::string event = script->step(frame); !event.empty()) Write(event);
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
