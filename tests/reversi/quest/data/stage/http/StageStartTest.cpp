// A stage start from the request to the values the battle is handed, against the real local server.
#include <gtest/gtest.h>

#include "lib/RandomSingleton.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/quest/data/LiveServerFixture.h"
#include "reversi/quest/data/stage/http/Request.h"
#include "reversi/quest/data/stage/http/StageStart.h"
#include "reversi/quest/data/stage/local/Stage.h"
#include "server/store/QuestStore.h"

namespace {

using namespace reversi::quest::data::stage;
using server::store::E_QuestTable;
using server::store::QuestCells;

constexpr unsigned STAGE = 1001;

// Writes stage rows into the server's own database, then asks for the stage through the game's
// request code, so a test covers both ends of the road.
class StageStartRoad : public quest_test::LiveServerFixture {
protected:
    // Two floors; floor 2 has two gimmicks and floor 1 one, floor 1 a treasure of three copies.
    void putStage() {
        using server::store::addQuestRow;
        SQLite::Database& db = *database_;
        server::store::putQuestStage(db, {STAGE, 1, 2, "Corners first."});
        // The second value is the board maximum, read back below as 4 for floor 1.
        addQuestRow(db, STAGE, E_QuestTable::Floor, {1, 4});
        addQuestRow(db, STAGE, E_QuestTable::Floor, {2, 1});
        // Gives the floors one enemy apiece, with the ids 701 and 702.
        for (std::int64_t floor : {1, 2})
            addQuestRow(db, STAGE, E_QuestTable::Enemy, {700 + floor, floor, 1, 10, 20, 1, 3, 0, 0, 0, 0, 0});
        // Floor 1, treasure id 11; the closing 3 is the number of copies the treasure list expands
        // to.
        addQuestRow(db, STAGE, E_QuestTable::Treasure, {1, 11, 2, 5, 100, 0, 3});
        addQuestRow(db, STAGE, E_QuestTable::Treasure, {2, 12, 2, 6, 50, 0, 1});
        addQuestRow(db, STAGE, E_QuestTable::FloorGimmick, {2, 1, 100000, 1, 1000, 1});
        addQuestRow(db, STAGE, E_QuestTable::FloorGimmick, {2, 2, 400000, 1, 1000, 1});
        addQuestRow(db, STAGE, E_QuestTable::FloorGimmick, {1, 3, 200000, 1, 1000, 1});
        addQuestRow(db, STAGE, E_QuestTable::EnemyRoutine, {9, 1, 5, -1, 0, 0, 0, -1, 1, 1});
    }
    // Sends a solo start without an assistor and steps frames until the answer is in. The result
    // tells how the answer was classified; a server error has to be read from getLastErrorCode.
    lib::orm::E_ResponseType start(unsigned stage, unsigned deck) {
        EXPECT_TRUE(http::Request::requestStageStart(stage, deck, 0, screen_->handler(), "", 1, 0));
        return answerOfSent();
    }
};

TEST_F(StageStartRoad, TheAnswerFillsTheStageAndStoresTheDeck) {
    putStage();
    ASSERT_EQ(start(STAGE, 3), lib::orm::E_ResponseType::Usable);
    ASSERT_EQ(manager_->getLastErrorCode(), 0);
    EXPECT_EQ(manager_->GetVPlayerMain()->getCurrentDeckId(), 3u);

    // Reads the tables that the answer left in the manager, so it must come after start() has
    // returned.
    http::StageStart stageStart;
    ASSERT_TRUE(stageStart.InitWithGameDataManager());
    EXPECT_EQ(stageStart.vPlayerStage.getMStageMainId(), STAGE);
    EXPECT_EQ(stageStart.vPlayerStage.getTPlayerMainId(), playerId());
    ASSERT_EQ(stageStart.vFloorMap.size(), 2u);
    EXPECT_EQ(stageStart.vFloorMap.at(1).getBoardMax(), 4u);
    EXPECT_EQ(stageStart.vStagePlayerEnemyList.size(), 2u);
    EXPECT_EQ(stageStart.GetVFloorGimmickList(2).size(), 2u);
    EXPECT_EQ(stageStart.GetVFloorGimmickList(1).size(), 1u);
    // A floor without gimmicks gives an empty list instead of failing.
    EXPECT_TRUE(stageStart.GetVFloorGimmickList(3).empty());
    ASSERT_EQ(stageStart.vEnemyRoutineMap.at(9).size(), 1u);
    EXPECT_EQ(stageStart.vEnemyRoutineMap.at(9).front().getLoopNum(), -1);
    EXPECT_EQ(stageStart.vAdviceMain.getComment(), "Corners first.");

    local::Stage stage;
    stage.stageStart = stageStart;
    EXPECT_EQ(stage.GetAdviceComment(), "Corners first.");
    // A new generator starts its draw count at zero, so the count below belongs to this list
    // alone.
    lib::RandomSingleton::Destroy();
    lib::RandomSingleton::GetInstance()->SetSeed(7);
    lib::RandomSingleton::GetInstance()->Init(16);
    const auto floor1 = stage.CreateRandomTreasureList(1);
    // Three copies need two draws to shuffle. The copies look alike, so the draw count is what
    // shows that a shuffle took place.
    EXPECT_EQ(lib::RandomSingleton::GetInstance()->GetPopCount(), 2) << "one draw per swap after the first";
    ASSERT_EQ(floor1.size(), 3u);
    for (const auto& treasure : floor1) EXPECT_EQ(treasure.getMStageTreasureId(), 11u);
    EXPECT_EQ(stage.CreateRandomTreasureList(2).size(), 1u);
    // Keeps the seeded generator from reaching later tests.
    lib::RandomSingleton::Destroy();
}

TEST_F(StageStartRoad, AStageWithoutFloorsCannotStart) {
    server::store::putQuestStage(*database_, {STAGE, 1, 1, "advice"});
    // The enemy gives the list something to be filled from, so an Init that copied rows before it
    // checked the floors would fail the last expectation.
    server::store::addQuestRow(*database_, STAGE, E_QuestTable::Enemy, {701, 1, 1, 10, 20, 1, 3, 0, 0, 0, 0, 0});
    ASSERT_EQ(start(STAGE, 1), lib::orm::E_ResponseType::Usable);
    http::StageStart stageStart;
    EXPECT_FALSE(stageStart.InitWithGameDataManager());
    EXPECT_TRUE(stageStart.vStagePlayerEnemyList.empty()) << "a refused answer changes nothing";
}

TEST_F(StageStartRoad, TheRequestCarriesItsParametersInOrder) {
    using Params = std::vector<std::pair<std::string, std::string>>;
    // The assistor's id is above 4294967295, so it would be damaged by any step that held it in 32
    // bits.
    const Params solo = {
        {"m_stage_main_id", "5"}, {"current_deck_id", "2"}, {"assistor_t_player_main_id", "9000000000"},
        {"quest_play_mode", "1"}, {"multi_play_type", "0"}, {"multi_flag", "0"}};
    // Overwrites by position: 3 is the play mode, 4 the multi type and 5 the multi flag. A room
    // sets the flag to 1 and adds its id at the end.
    Params room = solo;
    room[3].second = "3";
    room[4].second = "4";
    room[5].second = "1";
    room.push_back({"room_id", "room-7"});
    struct Case {
        std::string roomId;
        int playMode;
        int multiType;
        Params expected;
    };
    for (const Case& c : {Case{"", 1, 0, solo}, Case{"room-7", 3, 4, room}}) {
        ASSERT_TRUE(http::Request::requestStageStart(5, 2, 9000000000LL, screen_->handler(), c.roomId, c.playMode,
                                                     c.multiType));
        // The container is looked up by the full address of the request, before its answer is
        // awaited.
        const auto* sent = manager_->getHttpRequestContainer(server_.address() + "/quest/stage/start");
        ASSERT_NE(sent, nullptr);
        ASSERT_GE(sent->parameters.size(), c.expected.size());
        // The request's own parameters come last, after however many others are sent with it. The
        // size check above keeps this unsigned subtraction from wrapping.
        const std::size_t own = sent->parameters.size() - c.expected.size();
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(sent->parameters[own + i].key, c.expected[i].first);
            EXPECT_EQ(sent->parameters[own + i].value, c.expected[i].second) << c.expected[i].first;
        }
        // Takes in the answer before the next case sends, so that the fixture's count of answers
        // stays in step with the requests.
        answerOfSent();
        EXPECT_NE(manager_->getLastErrorCode(), 0) << "stage 5 is no stage of this server";
    }
}

} // namespace
