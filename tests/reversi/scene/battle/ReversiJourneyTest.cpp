// A whole solo battle driven only by touches: two floors, the first on a sheet that makes the computer pass
// and then runs out, so that a new sheet is laid until the floor's enemy falls; the second floor a boss's
// on the sample board. The win is written for the result screen and the interrupted battle is dropped.
#include "reversi/scene/battle/ReversiStage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lib/extension/MD5.h"
#include "lib/orm/MStageEnemyDeck.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/VStagePlayerEnemy.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/save/Result.h"
#include "reversi/scene/battle/modal/BossAppear.h"
#include "reversi/scene/battle/modal/ResultWin.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/quest/StageFinish.h"

namespace reversi::scene::battle::testing {
namespace {

using Point = console::board::cell::Point;
using Kind = reversi::battle::save::ControllerSingleton::E_Type;

constexpr unsigned BOSS_DECK = 71;
constexpr unsigned BOSS_UNIT = 11;
constexpr uint32_t BOSS_FLOOR = 10000;

// A board of eight by eight whose open squares are the first four of row 1 and the first three of row 3,
// each row starting with a human disc and an enemy disc; every other square is a fixed block. The human's
// move at (3, 1) leaves the enemy without a move, its move at (3, 3) takes the enemy's last disc.
std::string PassingBoard() {
    int id = 0;
    const auto layer = [&id](const std::string& name, const std::string& properties, auto tile) {
        std::ostringstream text;
        text << " <layer id=\"" << ++id << "\" name=\"" << name << "\" width=\"8\" height=\"8\">\n"
             << properties << "  <data encoding=\"csv\">\n";
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) text << tile(x, y) << (x < 7 ? "," : y < 7 ? ",\n" : "\n");
        text << "</data>\n </layer>\n";
        return text.str();
    };
    const auto open = [](int x, int y) { return (y == 0 && x < 4) || (y == 2 && x < 3); };
    std::ostringstream map;
    map << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"8\" height=\"8\" "
           "tilewidth=\"106\" tileheight=\"96\" infinite=\"0\" nextlayerid=\"5\" nextobjectid=\"1\">\n"
        << " <tileset firstgid=\"1\" name=\"board\" tilewidth=\"106\" tileheight=\"96\" tilecount=\"6\" "
           "columns=\"6\">\n"
        << "  <image source=\"../../../board_tiles.png\" width=\"636\" height=\"96\"/>\n </tileset>\n"
        << layer("common", "  <properties>\n   <property name=\"type\" value=\"8x8\"/>\n  </properties>\n",
                 [](int x, int y) { return (y == 0 || y == 2) && x < 2 ? 2 + x : 0; })
        << layer("ground", "", [&](int x, int y) { return open(x, y) ? 1 : 0; })
        << layer("block_fix", "", [&](int x, int y) { return open(x, y) ? 0 : 6; })
        << layer("block_var", "  <properties>\n   <property name=\"num\" type=\"int\" value=\"0\"/>\n  </properties>\n",
                 [](int, int) { return 0; })
        << "</map>\n";
    return map.str();
}

class ReversiJourney : public ReversiStage {
protected:
    void SetUp() override {
        ReversiStage::SetUp();
        if (IsSkipped()) return;
        LayFloors();
        SetEnemyHitPoints(FLOOR_ONE_HIT_POINTS);
        lib::orm::MStageEnemyUnit boss;
        boss.setMStageEnemyUnitId(BOSS_UNIT);
        boss.setEnemyImage("1234");
        boss.setHp(1);
        storeMaster(boss, BOSS_UNIT);
        lib::orm::MStageEnemyDeck deck;
        deck.setMStageEnemyDeckId(BOSS_DECK);
        deck.setMEnemyAiId(7);
        deck.setMStageEnemyUnitId1(BOSS_UNIT);
        storeMaster(deck, BOSS_DECK);
        lib::orm::VStagePlayerEnemy record;
        record.setMStageEnemyDeckId(BOSS_DECK);
        record.setFloorId(2);
        record.setSequence(1);
        record.setAnimationType(BOSS_FLOOR);
        stage.stageStart.vStagePlayerEnemyList.push_back(record);
        stage.mStageMain.setFloorMax(2);
        stage.stageStart.vFloorMap[1].setBoardMax(1);
        stage.stageStart.vFloorMap[2].setBoardMax(1);
    }
    // Floor 1: the passing board; floor 2: the sample board.
    void LayFloors() const {
        namespace fs = std::filesystem;
        const std::string sample = std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/1/1/1/1.tmx";
        const std::string floors = writable() + "tilemap/quest/data/1/1/";
        fs::create_directories(floors + "2");
        const auto write = [](const std::string& path, const std::string& text) {
            std::ofstream(path, std::ios::binary) << text;
            std::ofstream(path + ".key", std::ios::binary) << lib::extension::MD5(text).hexdigest();
        };
        std::ifstream in(sample, std::ios::binary);
        const std::string sampleText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        write(floors + "1/1.tmx", PassingBoard());
        write(floors + "2/1.tmx", sampleText);
        fs::copy_file(floors + "1/tmx_component.plist", floors + "2/tmx_component.plist",
                      fs::copy_options::overwrite_existing);
    }
    // A finger down and up on a square of the board, through the engine's touch dispatch.
    void TapSquare(const Point& square) const {
        const auto moves = mode()->GetBoard()->GetMovableList();
        const auto found = std::find(moves.begin(), moves.end(), square);
        ASSERT_NE(found, moves.end()) << "not a legal square: " << square.x << "," << square.y;
        const std::vector<engine::Vec2> places = reversi->getPartsBoard()->getMovablePointsWorldPosition(battle());
        ASSERT_EQ(places.size(), moves.size());
        const engine::Vec2 at = places[static_cast<size_t>(found - moves.begin())];
        engine::Director::instance().getTouchDispatcher().touchBegan(0, at);
        engine::Director::instance().getTouchDispatcher().touchEnded(0, at);
    }
    // Taps the square until the board takes it (it takes no touch while a banner covers it); true when put.
    bool Play(const Point& square) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            const size_t from = tasks.size();
            TapSquare(square);
            if (HasFatalFailure()) return false;
            frames(6);
            const std::vector<Task> seen = TasksSince(from);
            if (std::find(seen.begin(), seen.end(), Task::UnitPut) != seen.end()) return true;
        }
        return false;
    }
    void TapOk(common::dialog::DialogOK* dialog) const {
        engine::ui::Widget* ok = dialog->getWidgetByName("ok");
        ASSERT_NE(ok, nullptr);
        const engine::Vec2 at =
            ok->convertToWorldSpace({ok->getContentSize().width / 2, ok->getContentSize().height / 2});
        engine::Director::instance().getTouchDispatcher().touchBegan(0, at);
        engine::Director::instance().getTouchDispatcher().touchEnded(0, at);
    }
    std::string Shown(size_t from) const {
        std::string text;
        for (Task task : TasksSince(from)) text += std::to_string(static_cast<int>(task)) + " ";
        return text;
    }

    // Two one-flip attacks leave it standing: it takes several sheets.
    static constexpr unsigned FLOOR_ONE_HIT_POINTS = 600;
    bool sawBoss = false;
};

TEST_F(ReversiJourney, TwoFloorsWithAPassASheetChangeAndABossAreWonAndTheResultIsKept) {
    SendSavingPlayer(true);
    SaveBattleStart();
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    ASSERT_EQ(mode()->GetBoard()->GetMovableList().size(), 2u) << "the passing board: " << Discs();

    // The human's first move leaves the enemy without a move: it passes and the human moves again.
    ASSERT_TRUE(Play(Point(3, 1)));
    ASSERT_TRUE(RunUntilHumanTurn()) << Shown(0);
    EXPECT_NE(std::find(tasks.begin(), tasks.end(), Task::PassModal), tasks.end()) << Shown(0);
    ASSERT_GT(com()->GetHp(false), 0);

    // Its second move ends the sheet: no side can move, so the second sheet is laid.
    const size_t beforeSheet = tasks.size();
    ASSERT_TRUE(Play(Point(3, 3)));
    ASSERT_TRUE(RunUntilHumanTurn()) << Shown(beforeSheet);
    const std::vector<Task> sheet = TasksSince(beforeSheet);
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), Task::BoardChange), sheet.end()) << Shown(beforeSheet);
    EXPECT_EQ(mode()->GetFloor(), 1u);
    EXPECT_EQ(mode()->GetBoard()->GetMovableList().size(), 2u) << "the passing board again";

    // Sheets until the floor's enemy falls, then the boss's floor; the boss falls at the first hit.
    const size_t beforeFloor = tasks.size();
    for (int turn = 0; turn < 60 && reversi->getTaskId() != Task::ResultModal; ++turn) {
        if (reversi->getTaskId() == Task::TurnActive && mode() && mode()->GetPracticePlayer() == man()) {
            ASSERT_TRUE(Play(mode()->GetBoard()->GetMovableList().front())) << Shown(beforeFloor);
        }
        RunUntil(
            [&] {
                sawBoss = sawBoss || findBelow<modal::BossAppear>(reversi.get()) != nullptr;
                return reversi->getTaskId() == Task::ResultModal ||
                       (reversi->getTaskId() == Task::TurnActive && mode()->GetPracticePlayer() == man() &&
                        !mode()->GetBoard()->GetMovableList().empty());
            },
            60);
    }
    ASSERT_EQ(reversi->getTaskId(), Task::ResultModal) << Shown(beforeFloor);
    const std::vector<Task> floors = TasksSince(beforeFloor);
    EXPECT_NE(std::find(floors.begin(), floors.end(), Task::FloorChange), floors.end()) << Shown(beforeFloor);
    EXPECT_EQ(mode()->GetFloor(), 2u);
    EXPECT_TRUE(sawBoss) << "the boss warning played on the last floor";

    // The advice after the win is read with a tap; the win is kept for the result screen.
    auto* win = findBelow<modal::ResultWin>(reversi.get());
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(RunUntil([&] { return findBelow<common::dialog::DialogOK>(win) != nullptr; }, 5));
    // The dialog pops in first; taps before it stands are not taken.
    for (int attempt = 0; attempt < 30 && findBelow<modal::ResultWin>(reversi.get()); ++attempt) {
        TapOk(findBelow<common::dialog::DialogOK>(win));
        frames(6);
    }
    ASSERT_EQ(findBelow<modal::ResultWin>(reversi.get()), nullptr) << "the advice was read";
    frames(20);
    quest::StageFinish::PrepareData result;
    ASSERT_TRUE(SetComplete(Kind::Result));
    reversi::battle::save::ControllerSingleton::GetInstance()->GetCurrent()->restoreFlag = true;
    ASSERT_TRUE(reversi::battle::save::ControllerSingleton::GetInstance()->GetResult()->Load(
        reversi::battle::save::Result::StageFinishData, result));
    EXPECT_EQ(result.result.status, Reversi::RESULT_WIN);
    EXPECT_FALSE(result.restoreFlag);
    EXPECT_FALSE(SetComplete(Kind::Battle)) << "nothing is left to resume";
}

} // namespace
} // namespace reversi::scene::battle::testing
