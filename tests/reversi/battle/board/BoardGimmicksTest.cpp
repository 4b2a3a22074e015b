/*
 * Checks gimmicks placed by hand on a board read from a text layout. The test first asks for a
 * gimmick whose master row is absent, then writes that row and asks again. The gimmicks returned
 * are used to check type, owner and square, and then removal when a disc is put.
 */
#include "BoardFixture.h"

#include "lib/orm/MGimmickMain.h"
#include "reversi/battle/gimmick/data/HitPointRecovery.h"

namespace reversi::battle::board::testing {
namespace {

using Point = Board::Point;
const Rows kOpening = {"........", "........", "........", "...PE...", "...EP...", "........", "........", "........"};

class BoardGimmicks : public BoardFixture {
protected:
    // createMessagePack hands back an array through its out parameters, so the bytes are copied
    // into a string before delete[] frees them.
    void WriteMaster(uint32_t id, uint32_t type) const {
        lib::orm::MGimmickMain row;
        row.setMGimmickMainId(id);
        row.setGimmickType(type);
        row.setSuccessRate(1000);
        unsigned char* data = nullptr;
        unsigned size = 0;
        row.createMessagePack(&data, &size);
        WriteSigned("master_data/m_gimmick_main/" + std::to_string(id) + ".dat",
                    std::string(reinterpret_cast<const char*>(data), size));
        delete[] data;
    }
};

TEST_F(BoardGimmicks, ManualGimmicksGoOnEveryLegalSquareAndAPutTakesThemOff) {
    WriteQuestLayout(1, 1, kOpening);
    Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    EXPECT_TRUE(board.SetGimmickManually(4).empty()) << "no master, no gimmick";

    WriteMaster(4, gimmick::GimmickSkillPointRecovery);
    const auto made = board.SetGimmickManually(4);
    // Gimmicks and legal squares are compared index by index, so both lists must keep the same
    // order.
    ASSERT_EQ(made.size(), board.GetMovableList().size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_NE(dynamic_cast<gimmick::data::HitPointRecovery*>(made[i]), nullptr);
        EXPECT_EQ(made[i]->GetGimmickType(), static_cast<uint32_t>(gimmick::GimmickSkillPointRecovery))
            << "its master's type picks what it does";
        EXPECT_EQ(made[i]->GetOwner(), nullptr);
        EXPECT_EQ(made[i]->GetAttachPoint(), board.GetMovableList()[i]);
    }

    gimmick::data::GimmickSource* first = made.front();
    // The square is copied before the release, so the later lookup does not depend on the released
    // gimmick.
    const Point square = first->GetAttachPoint();
    EXPECT_TRUE(board.ReleaseGimmickByPutDestroyCheck(first));
    EXPECT_TRUE(board.GetBattleCell(square)->HasEmptyGimmick());
    EXPECT_FALSE(board.ReleaseGimmickByPutDestroyCheck(nullptr));
    // With the attribute cleared the call returns false and the gimmick stays on its square.
    made[1]->SetAttributePutDestory(false);
    EXPECT_FALSE(board.ReleaseGimmickByPutDestroyCheck(made[1])) << "a gimmick that stays under a disc";
    EXPECT_FALSE(board.GetBattleCell(made[1]->GetAttachPoint())->HasEmptyGimmick());
}

} // namespace
} // namespace reversi::battle::board::testing
