/*
 * Runs the quest board through its life: reading a layout, laying obstacles and treasures, moving
 * units, saving squares and changing sheets. Each board test writes signed layouts first, calls
 * Init, and then usually SetGimmickObstacle, because Init alone leaves obstacles out of the legal
 * moves. Obstacle choice and treasure placing are checked against the shared random source, so its
 * seed and pop count matter as much as the board. Gimmicks also live in a registry outside the
 * board, which has to follow every sheet change. The last test needs no board and covers how a
 * saved selection is read back.
 */
#include "BoardFixture.h"

#include <msgpack.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "support/LogCapture.h"

namespace reversi::battle::board::testing {
namespace {

using Point = Board::Point;
using State = Board::E_State;
// The two sides are each other's negation, which is why the tests write the enemy's state as
// -human.
constexpr State kFirst = console::board::cell::Cell::First;
constexpr State kSecond = console::board::cell::Cell::Second;

// Human starts on d4 and e5, enemy starts on e4 and d5; fixed obstacles on a1 and on c5, where a move
// would otherwise bracket d5.
const Rows kOpening = {"#.......", "........", "........", "...PE...", "..#EP...", "........", "........", "........"};
// The same opening with five variable obstacles.
const Rows kVariable = {"v......v", "........", "........", "...PE...", "...EP..v", "........", "........", "v..v...."};

// Turns points into square names such as "d4", so that a failed comparison prints readable lists.
// The order is kept, so these checks also pin the order in which the board reports its moves.
std::vector<std::string> Names(const std::vector<Point>& points) {
    std::vector<std::string> names;
    for (const Point& point : points) names.push_back(static_cast<std::string>(point));
    return names;
}

class BattleBoard : public BoardFixture {};

TEST_F(BattleBoard, StartsAndObstaclesComeFromTheLayout) {
    for (const bool manFirst : {true, false}) {
        WriteQuestLayout(1, 1, kOpening);
        Board board;
        ASSERT_TRUE(board.Init(stage, Selection(1, 1, manFirst)));
        // The layout marks human and enemy, not first and second. manFirst decides which state the
        // human's tiles receive, while the first side is to move either way.
        const State human = manFirst ? kFirst : kSecond;
        EXPECT_EQ(board.GetState(Point("d4")), human);
        EXPECT_EQ(board.GetState(Point("e5")), human);
        EXPECT_EQ(board.GetState(Point("e4")), -human);
        EXPECT_EQ(board.GetState(Point("d5")), -human);
        EXPECT_EQ(board.GetCurrentState(), kFirst);
        EXPECT_EQ(board.GetTiledMapSize(), 8u);
    }
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    // Before the obstacles are laid c5 brackets d5; afterwards it can neither be played nor counted free.
    EXPECT_EQ(Names(board.GetMovableList()), (std::vector<std::string>{"c5", "d6", "e3", "f4"}));
    // Init has read the obstacle layers but the squares are still free. This call puts the
    // obstacles on them, and c5 drops out of the legal moves.
    board.SetGimmickObstacle();
    EXPECT_EQ(Names(board.GetMovableList()), (std::vector<std::string>{"d6", "e3", "f4"}));
    EXPECT_FALSE(board.HasPut(Point("c5")));
    EXPECT_FALSE(board.HasPut(Point("a1")));
    EXPECT_TRUE(board.GetBattleCell(Point("c5"))->HasGimmickObstacle());
    const auto* obstacle = dynamic_cast<const gimmick::data::Obstacle*>(
        board.GetBattleCell(Point("c5"))->GetGimmickByLayer(gimmick::E_Gimmick_Layer::Lower));
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->GetObstacleType(), gimmick::ObstacleFixed);
    EXPECT_EQ(obstacle->GetAttachPoint(), Point("c5"));
    // 64 squares less the 4 starting discs and the 2 obstacles on a1 and c5 leave 58, the same
    // number the list of empty points must have.
    EXPECT_EQ(board.GetPutPointCount(), 64u - 4u - 2u);
    EXPECT_EQ(board.GetCell(static_cast<int>(board.GetIndexFromPoint(Point("c5")))), board.GetBattleCell(Point("c5")));
    const std::vector<Point> empty = board.GetEmptyPointList();
    EXPECT_EQ(empty.size(), 58u);
    EXPECT_TRUE(std::none_of(empty.begin(), empty.end(), [](const Point& p) { return p == Point("c5"); }));
    // The enemy's answers are worked out without touching the side to move.
    EXPECT_EQ(Names(board.GetNextMovablePositionList({})), (std::vector<std::string>{"c4", "d3", "e6", "f5"}));
    EXPECT_EQ(board.GetCurrentState(), kFirst);
    EXPECT_EQ(Names(board.GetMovableList()), (std::vector<std::string>{"d6", "e3", "f4"}));
}

TEST_F(BattleBoard, CornersAreSquaresNoLineCanBracket) {
    WriteQuestLayout(1, 1, kOpening);
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    board.SetGimmickObstacle();
    // a1 is a true corner. b1 counts because the obstacle on a1 closes its row on one side and the
    // board's edge closes its other lines. g1 does not, since f1 and h1 are both free and could
    // bracket it. A default point is no corner either.
    const struct {
        Point point;
        bool corner;
    } cases[] = {{Point("a1"), true},  {Point("b1"), true},  {Point("h8"), true},
                 {Point("g1"), false}, {Point("d3"), false}, {Point(), false}};
    for (const auto& c : cases) EXPECT_EQ(board.HasCorner(c.point), c.corner) << static_cast<std::string>(c.point);
    std::vector<std::string> around;
    for (const Board::BattleCell* square : board.GetAroundCellListByPoint(Point("a2")))
        around.push_back(std::to_string(square->x) + "," + std::to_string(square->y));
    // Squares count from 1, so a2 is 1,2. The list holds all eight neighbours, including the
    // border squares in column 0, in the order up, down, left, right, up-right, down-left,
    // up-left, down-right. Callers therefore have to expect squares outside the playing area.
    EXPECT_EQ(around, (std::vector<std::string>{"1,1", "1,3", "0,2", "2,2", "2,1", "0,3", "0,1", "2,3"}));
}

// The layout marks five variable obstacles and asks for two. The board shuffles the five points
// and keeps those at the front of the shuffled list.
TEST_F(BattleBoard, NumVariableObstaclesStayChosenByTheSharedSource) {
    WriteQuestLayout(1, 1, kVariable, 2);
    const auto layOut = [this](unsigned seed) {
        // Reseeding before each board puts the source in the same state, without which the two
        // layouts compared at the end could differ.
        SeedRandom(seed);
        auto board = std::make_unique<Board>();
        EXPECT_TRUE(board->Init(stage, Selection(1, 1, true)));
        // Counted after Init, so the difference covers the obstacle laying alone. Shuffling five
        // points takes 4 draws, as the last one left has nothing to swap with.
        const int pops = lib::RandomSingleton::GetInstance()->GetPopCount();
        board->SetGimmickObstacle();
        EXPECT_EQ(lib::RandomSingleton::GetInstance()->GetPopCount() - pops, 4) << "one draw per shuffle step";
        return board;
    };
    const auto board = layOut(5);
    const std::vector<Point>& order = board->GetVariableObstaclePoints();
    ASSERT_EQ(order.size(), 5u);
    std::set<std::string> standing;
    for (const Board::BattleCell* square : board->GetCellList()) {
        if (square->HasGimmickObstacle()) standing.insert(static_cast<std::string>(*square));
    }
    // The shuffled points are tiles counted from 0 and board squares count from 1, so each
    // coordinate moves up by one. Tile 0,0 is square 1,1, which is a1.
    const Point kept[] = {{order[0].x + 1, order[0].y + 1}, {order[1].x + 1, order[1].y + 1}};
    EXPECT_EQ(standing, (std::set<std::string>{kept[0], kept[1]}));
    // The first two points keep their block in the tile map and the other three are cleared, so
    // the map agrees with the squares.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& tile =
            board->GetTilemapInfo()->GetCell(static_cast<unsigned>(order[i].x), static_cast<unsigned>(order[i].y));
        EXPECT_EQ(tile.blockVar, i < 2 ? 1 : 0) << "the layout keeps only the standing obstacles";
    }
    EXPECT_EQ(layOut(5)->GetVariableObstaclePoints(), order) << "the same seed lays the same obstacles";
}

TEST_F(BattleBoard, TreasuresNeverTouchAndTheRestComesBack) {
    WriteQuestLayout(1, 1, kOpening);
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    board.SetGimmickObstacle();
    // An empty list must not draw, or the values that later users of the shared source receive
    // would shift.
    const int pops = lib::RandomSingleton::GetInstance()->GetPopCount();
    EXPECT_TRUE(board.SetGimmickTreasure({}).empty());
    EXPECT_EQ(lib::RandomSingleton::GetInstance()->GetPopCount(), pops);

    // Too many on purpose. Cut into sixteen 2x2 blocks, the board can hold at most one treasure in
    // each without two touching, so at least 24 of the 40 must come back.
    constexpr unsigned kOffered = 40;
    Board::Treasures offered(kOffered);
    // Ids run from 1 in list order, which lets the id of the first treasure returned show how many
    // were placed before it.
    for (unsigned i = 0; i < kOffered; ++i) offered[i].setMStageTreasureId(i + 1);
    const Board::Treasures rest = board.SetGimmickTreasure(offered);
    ASSERT_FALSE(rest.empty());
    std::vector<Point> placed;
    std::set<unsigned> ids;
    for (const Board::BattleCell* square : board.GetCellList()) {
        if (!square->HasPutGimmickByGimmickType(gimmick::GimmickTreasure)) continue;
        EXPECT_EQ(square->state, console::board::cell::Cell::Empty);
        placed.push_back(*square);
        const auto* treasure =
            dynamic_cast<const gimmick::data::Treasure*>(square->GetGimmickByLayer(gimmick::E_Gimmick_Layer::Lower));
        ASSERT_NE(treasure, nullptr);
        ids.insert(treasure->GetVTreasure().getMStageTreasureId());
    }
    EXPECT_EQ(placed.size() + rest.size(), kOffered);
    // A set drops duplicates, so equal sizes mean no treasure was placed twice.
    EXPECT_EQ(ids.size(), placed.size());
    EXPECT_EQ(rest.front().getMStageTreasureId(), placed.size() + 1) << "treasures are placed in list order";
    for (const Point& a : placed) {
        for (const Point& b : placed) {
            // Neighbours on a diagonal count as touching too: both distances must be 1 or less. A
            // square is not compared with itself.
            const bool touching = !(a == b) && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
            EXPECT_FALSE(touching) << static_cast<std::string>(a) << " " << static_cast<std::string>(b);
        }
    }
}

TEST_F(BattleBoard, AMovesSquaresTakeThePlacedUnit) {
    WriteQuestLayout(1, 1, kOpening);
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    // Units are only ever compared here, never used.
    int placedUnit = 0, enemyUnit = 0;
    auto* const mover = reinterpret_cast<player::Unit*>(&placedUnit);
    auto* const flipped = reinterpret_cast<player::Unit*>(&enemyUnit);
    // The arguments after the unit are its slot number and its owner's index. The enemy unit
    // stands on e4, between the human's d4 and the empty f4, so a move to f4 flips it.
    board.GetBattleCell(Point("e4"))->SetUnit(flipped, 2, 1);
    ASSERT_TRUE(board.Movable(Point("f4")));
    // The moving unit must be on f4 before the swap, since the swap takes the unit, slot and owner
    // for the flipped squares from there.
    board.GetBattleCell(Point("f4"))->SetUnit(mover, 3, 0);
    EXPECT_TRUE(board.SwapUnitByFlipPointList(Point("f4")));
    const Board::BattleCell* e4 = board.GetBattleCell(Point("e4"));
    EXPECT_EQ(e4->GetUnit(), mover);
    EXPECT_EQ(e4->GetSlotNumber(), 3u);
    EXPECT_EQ(e4->GetOwnerIndex(), 0);
    // The record holds the units as they stood before the swap, by square name, and includes the
    // move's own square. The flipped unit can thus still be found after e4 has changed hands.
    const std::map<std::string, player::Unit*> displaced{{"f4", mover}, {"e4", flipped}};
    EXPECT_EQ(board.GetDisplacedUnits(), displaced);
    // Clearing the unit also resets its slot and owner, whatever values are passed along: 3 and 0
    // are given here, yet the slot reads 0 and the owner kNoOwner.
    board.GetBattleCell(Point("e4"))->SetUnit(nullptr, 3, 0);
    EXPECT_EQ(e4->GetSlotNumber(), 0u);
    EXPECT_EQ(e4->GetOwnerIndex(), Board::BattleCell::kNoOwner);
}

TEST_F(BattleBoard, ASavedSquareCarriesItsUnitsPlace) {
    WriteQuestLayout(1, 1, kOpening);
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    int unit = 0;
    board.GetBattleCell(Point("e4"))->SetUnit(reinterpret_cast<player::Unit*>(&unit), 2, 1);
    const struct {
        const char* square;
        // The last four elements are slot, column, row and owner, so e4 with slot 2 and owner 1
        // ends in 2,5,4,1. f4 has no unit, so its slot is 0 and its owner is written as
        // 4294967295, which is -1 as an unsigned 32-bit number. Changing the order or the number
        // of elements would break squares already saved.
        std::string expected;
    } cases[] = {{"e4", "[1,false,2,5,4,1]"}, {"f4", "[0,true,0,6,4,4294967295]"}};
    for (const auto& c : cases) {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, *board.GetBattleCell(Point(c.square)));
        std::ostringstream text;
        text << msgpack::unpack(buffer.data(), buffer.size()).get();
        EXPECT_EQ(text.str(), c.expected) << c.square;
    }
}

TEST_F(BattleBoard, ASingleLineFlipIsAtLeastTheSizeLessTwo) {
    // The human (first) flips six discs along row 1 from h1, two along row 3 from d3.
    WriteQuestLayout(1, 1,
                     {"PEEEEEE.", "........", "PEE.....", "........", "........", "........", "........", "........"});
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    // On a board of size 8 the limit is 8 - 2 = 6. From h1 the line back to a1 flips b1 to g1,
    // exactly six. From d3 it flips b3 and c3, which is too few.
    EXPECT_TRUE(board.HasSimulationFlipSingleLinePoint(Point("h1")));
    EXPECT_FALSE(board.HasSimulationFlipSingleLinePoint(Point("d3")));
    EXPECT_FALSE(board.HasSimulationFlipSingleLinePoint(Point("h8"))) << "not a legal move";
}

TEST_F(BattleBoard, ASheetChangeBuildsANewSheetForTheGivenSide) {
    WriteQuestLayout(1, 1, kVariable, 2);
    WriteQuestLayout(2, 1, kOpening);
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    board.SetGimmickObstacle();
    board.SetGimmickTreasure(Board::Treasures(1));

    // The change reads the layout again and lays its obstacles itself, so there are two once more
    // without a call to SetGimmickObstacle. Treasures are not laid again.
    ASSERT_TRUE(board.BoardChange(kFirst));
    EXPECT_EQ(board.GetSheetChangeCount(), 1u);
    EXPECT_EQ(board.GetTurnCount(), 0u) << "the side already to move needs no turn change";
    EXPECT_TRUE(board.GetMoveLog().empty());
    const auto cells = board.GetCellList();
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [](const Board::BattleCell* square) {
        return square->HasPutGimmickByGimmickType(gimmick::GimmickTreasure);
    })) << "an uncollected treasure goes with its sheet";
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](auto* square) { return square->HasGimmickObstacle(); }), 2);

    // A floor change is a sheet change too: the mode moves the floor first.
    board.GetConfig().floor = 2;
    // Without an argument the move passes to the other side. That costs one turn and leaves an
    // empty entry in the move log, as a pass would.
    ASSERT_TRUE(board.BoardChange());
    EXPECT_EQ(board.GetSheetChangeCount(), 2u);
    EXPECT_EQ(board.GetCurrentState(), kSecond);
    EXPECT_EQ(board.GetTurnCount(), 1u);
    ASSERT_EQ(board.GetMoveLog().size(), 1u);
    EXPECT_TRUE(board.GetMoveLog().front().empty());
    // c5 is an obstacle in the second floor's layout but not in the first's, so this shows that
    // the changed floor was read.
    EXPECT_TRUE(board.GetBattleCell(Point("c5"))->HasGimmickObstacle());

    // A respawn to the other side adds a turn like any such change, but sets the count of sheet
    // changes back to 0.
    board.Respawn(kFirst);
    EXPECT_EQ(board.GetCurrentState(), kFirst);
    EXPECT_EQ(board.GetTurnCount(), 2u);
    EXPECT_EQ(board.GetSheetChangeCount(), 0u);
}

TEST_F(BattleBoard, ItsGimmicksAreRegisteredOnceAndGoWithTheirSheet) {
    using Registry = gimmick::data::ControllerSingleton;
    using Masters = gimmick::data::master::ControllerSingleton;
    WriteQuestLayout(1, 1, kOpening);
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    {
        // No master row has been written yet, so the first laying has to report the id it could
        // not find.
        testing_support::LogCapture log;
        board.SetGimmickObstacle();
        EXPECT_TRUE(log.contains("200000")) << "the missing master row is named";
    }
    // Laid again, as a resumed battle does after restoring its squares: each obstacle is live once.
    board.SetGimmickObstacle();
    // Two entries, for a1 and c5, although the obstacles were laid twice: a second laying must
    // replace the first in the registry. The order follows the rows, so index 1 is c5.
    const auto obstacles = Registry::GetInstance()->GetListByGimmickType(gimmick::GimmickObstacle);
    ASSERT_EQ(obstacles.size(), 2u);
    EXPECT_EQ(obstacles[0]->GetMasterId(), 200000u);
    EXPECT_EQ(obstacles[0]->GetMaster(), Masters::GetInstance()->Get(200000));
    EXPECT_EQ(obstacles[0]->GetSide(), kFirst);
    EXPECT_EQ(obstacles[1]->GetAttachOwner(), board.GetBattleCell(Point("c5")));

    lib::orm::MGimmickMain treasureRow;
    treasureRow.setMGimmickMainId(100000);
    treasureRow.setGimmickType(gimmick::GimmickTreasure);
    treasureRow.setSuccessRate(1000);
    unsigned char* data = nullptr;
    unsigned size = 0;
    treasureRow.createMessagePack(&data, &size);
    // The row has to be on disk before the treasures are laid, because that is when they need
    // their master.
    WriteSigned("master_data/m_gimmick_main/100000.dat", std::string(reinterpret_cast<const char*>(data), size));
    delete[] data;
    ASSERT_TRUE(board.SetGimmickTreasure(Board::Treasures(2)).empty());
    EXPECT_EQ(Masters::GetInstance()->Get(100000)->getSuccessRate(), 1000u) << "read from the master records";
    // Two obstacles and two treasures.
    EXPECT_EQ(Registry::GetInstance()->GetList().size(), 4u);

    // The squares go with the sheet, and with them every gimmick they held.
    WriteQuestLayout(1, 1, kVariable);
    // The new layout marks five variable obstacles but keeps 0, so none is laid. Any obstacle
    // still registered afterwards would belong to the old sheet.
    ASSERT_TRUE(board.BoardChange(kFirst));
    EXPECT_TRUE(Registry::GetInstance()->GetListByGimmickType(gimmick::GimmickTreasure).empty());
    EXPECT_EQ(Registry::GetInstance()->GetListByGimmickType(gimmick::GimmickObstacle).size(), 0u);
}

TEST_F(BattleBoard, AnUnreadableLayoutFailsTheBoardWithOneLine) {
    WriteQuestLayout(1, 1, kOpening);
    WriteQuestLayout(1, 2, kOpening);
    // Overwrites the digest of pattern 2 while its map stays intact. The folders 3/2/1 are kArea,
    // kStageNo and floor 1. The unnamed stream closes at the end of the statement, so the board
    // reads the finished file.
    std::ofstream(folder.path() + Board::kQuestTilemapPath + "data/3/2/1/2.tmx.key") << "0";
    const struct {
        const char* what;
        unsigned pattern;
    } cases[] = {{"missing", 7}, {"digest refused", 2}};
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        // A new board for each case, so a null tile map shows that the failed Init left none
        // behind.
        Board board;
        EXPECT_FALSE(board.Init(stage, Selection(1, c.pattern, true))) << c.what;
        EXPECT_EQ(board.GetTilemapInfo(), nullptr) << c.what;
        EXPECT_EQ(log.problems(), 1u) << c.what;
    }
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    // Capturing starts after the good Init, so the one problem counted belongs to the change to
    // floor 4, which has no layout.
    testing_support::LogCapture log;
    board.GetConfig().floor = 4;
    EXPECT_FALSE(board.BoardChange(kSecond));
    EXPECT_EQ(log.problems(), 1u);
}

TEST(BattleBoardConfig, ReadsTheElementsPresent) {
    Board::Config written;
    written.floor = 3;
    written.patternId = 5;
    written.manFirst = true;
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, written);
    Board::Config read;
    msgpack::unpack(buffer.data(), buffer.size()).get().convert(read);
    EXPECT_EQ(std::tie(read.floor, read.patternId, read.manFirst), std::make_tuple(3u, 5u, true));

    const auto readFrom = [](const auto& value) {
        msgpack::sbuffer packed;
        msgpack::pack(packed, value);
        Board::Config config;
        msgpack::unpack(packed.data(), packed.size()).get().convert(config);
        return config;
    };
    // A shorter array is accepted: one element sets the floor to 2, and the pattern and manFirst
    // keep their defaults of 0 and false.
    const Board::Config partial = readFrom(std::vector<unsigned>{2});
    EXPECT_EQ(std::tie(partial.floor, partial.patternId, partial.manFirst), std::make_tuple(2u, 0u, false));
    // Three elements are the right number, but the third is an integer where a boolean is needed,
    // and msgpack does not convert between them. The plain 7 below fails because it is not an
    // array.
    EXPECT_THROW(readFrom(std::make_tuple(1, 1, 1)), msgpack::type_error);
    EXPECT_THROW(readFrom(7), msgpack::type_error);
}

} // namespace
} // namespace reversi::battle::board::testing
