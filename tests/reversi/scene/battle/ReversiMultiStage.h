#pragma once
// The battle scene in a two-player battle on the sample board: this device's player and one other, with
// the other player's messages handed to the battle's adapter as the server would send them.
#include "reversi/scene/battle/ReversiStage.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/modal/TurnChange.h"

namespace reversi::scene::battle::testing {

class ReversiMultiStage : public ReversiStage {
protected:
    // The signed-in player of this device.
    static void SendPlayer(int64_t id) {
        auto row = std::make_unique<lib::orm::VPlayerMain>();
        row->setNickName("Peer" + std::to_string(id));
        row->setTPlayerMainId(id);
        row->setCurrentDeckId(2);
        row->setTutorialScene(TUTORIAL_DONE);
        lib::orm::GameDataManager::Rows players;
        players.push_back(std::move(row));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    }
    // The battle's start for a room of `host` and `guest`, as this device (`host` or not) receives it.
    std::unique_ptr<Reversi::PrepareData> MultiStart(bool asHost, int64_t host, int64_t guest) const {
        return MultiStart(asHost, std::vector<int64_t>{host, guest});
    }
    // The same for a room of `players`, the host first.
    std::unique_ptr<Reversi::PrepareData> MultiStart(bool asHost, const std::vector<int64_t>& players) const {
        auto input = BattleStart();
        input->questPlayMode = asHost ? 2 : 3;
        input->roomId = "room-7";
        input->players.clear();
        for (std::size_t i = 0; i < players.size(); ++i)
            input->players[static_cast<int>(i)] = {"Peer" + std::to_string(players[i]), players[i]};
        return input;
    }
    void Feed(const std::string& text) const {
        reversi::battle::multi::Adapter::ReceivePacketData packet;
        ASSERT_TRUE(reversi::battle::multi::Adapter::ConvertText(text, &packet)) << text;
        battle()->GetMultiPlayAdapter()->pushBackReceivePacketData(packet);
    }
    reversi::battle::player::Object* practice() const { return mode() ? mode()->GetPracticePlayer() : nullptr; }
    // Whether a human member's turn waits for a choice, played by `controller`.
    bool IsTurnOf(int64_t controller) const {
        return reversi->getTaskId() == Task::TurnActive && practice() && !practice()->IsCom() &&
               practice()->GetControlTPlayerMainId() == controller;
    }
    console::board::cell::Point FirstMove() const {
        const auto moves = mode()->GetBoard()->GetMovableList();
        return moves.empty() ? console::board::cell::Point() : moves.front();
    }
    // Until `controller` may choose, with every step before a human turn finished by everybody.
    bool RunUntilTurnOf(
        int64_t controller, const std::function<bool()>& also = [] { return true; }) {
        const bool reached = RunUntil(
            [&] {
                if (IsWaitingForEverybody()) Feed(R"({"status":1,"method":3001,"task_id":1})");
                return IsTurnOf(controller) && also();
            },
            60);
        if (!reached) ADD_FAILURE() << "stuck in task " << static_cast<int>(reversi->getTaskId()) << ": " << Shown();
        return reached;
    }
    // The turn-change modal has closed before a human turn, and the step waits for the others.
    bool IsWaitingForEverybody() const {
        if (reversi->getTaskId() != Task::TurnChangeModal || !practice() || practice()->IsCom()) return false;
        for (engine::Node* child : reversi->getChildren())
            if (dynamic_cast<modal::TurnChange*>(child)) return false;
        return true;
    }
    // What a failure shows of the battle's course.
    virtual std::string Shown() const { return {}; }
};

} // namespace reversi::scene::battle::testing
