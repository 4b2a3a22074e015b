#pragma once
// A normal mode over a board drawn as text and the hand-made groups of the compute fixture, with a stage
// whose floors have the given numbers of layouts.
#include "reversi/battle/compute/ComputeFixture.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Manage.h"

#include <map>

namespace reversi::battle::mode::testing {

using compute::testing::kCom;
using compute::testing::kMan;
using compute::testing::PictureBoard;
using compute::testing::Rows;
using Stage = quest::data::stage::local::Stage;

class PictureNormal : public Normal {
public:
    PictureNormal(const Stage& playedStage, player::Manage* playerManage, const Rows& picture)
        : Normal(playedStage, playerManage), rows(picture) {}
    std::unique_ptr<Board> CreateBoard() const override { return std::make_unique<PictureBoard>(rows); }

private:
    Rows rows;
};

inline const Rows kOpening = {"........", "........", "........", "...ox...",
                              "...xo...", "........", "........", "........"};

class ModeFixture : public compute::testing::ComputeFixture {
protected:
    // Both sides' main players and their side map.
    void Seat() {
        man = AddMan({{}});
        com = AddEnemy({{}});
        participants.SetActiveGroup(player::Object::E_Player_Id::Man, &men);
        participants.SetActiveGroup(player::Object::E_Player_Id::Com, &enemies);
        participants.SetActivePlayer(player::Object::E_Player_Id::Man, man);
        participants.SetActivePlayer(player::Object::E_Player_Id::Com, com);
        participants.SetPlayerStateMap();
    }
    static Stage StageWithFloors(const std::map<unsigned, uint32_t>& layouts) {
        Stage stage;
        for (const auto& [floor, count] : layouts) stage.stageStart.vFloorMap[floor].setBoardMax(count);
        return stage;
    }
    // A normal mode on the drawn board, its computes registered and its first sheet laid.
    std::unique_ptr<PictureNormal> StartMode(const Rows& rows = kOpening) {
        auto mode = std::make_unique<PictureNormal>(StageWithFloors({{1, 1}}), &participants, rows);
        EXPECT_TRUE(mode->Init(true));
        EXPECT_TRUE(mode->GetBoard()->Init());
        return mode;
    }

    player::Manage participants;
    player::Object* man = nullptr;
    player::EnemyObject* com = nullptr;
};

} // namespace reversi::battle::mode::testing
