// Draws a multiplayer battle at both design heights, to be looked at: the other player's turn with its
// banner and this player's forecast badge, and the dialog of a player who left.
#include "reversi/scene/battle/ReversiMultiStage.h"

#include <string>

namespace reversi::scene::battle::testing {
namespace {

constexpr int64_t SELF = 77;
constexpr int64_t OTHER = 88;

class ReversiMultiLook : public ReversiMultiStage, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        ReversiMultiStage::SetUp();
        SendMultiUnits();
        SendSavingPlayer(true);
    }
    void Launch() {
        OpenLook(GetParam());
        if (IsSkipped() || HasFatalFailure()) return;
        StartLook(MultiStart(true, SELF, OTHER));
    }
    void Shoot(const std::string& what) { look::shoot(*application, writable(), "multi-battle", what, GetParam()); }
};

TEST_P(ReversiMultiLook, TheOtherPlayersTurnWithItsBannerAndAForecastThenADeparture) {
    Launch();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(RunUntilTurnOf(SELF));
    man()->SetSelectPoint(FirstMove());
    ASSERT_TRUE(RunUntilTurnOf(OTHER));
    const console::board::cell::Point forecast = FirstMove();
    Feed(R"({"status":1,"method":7002,"target_t_player_main_id":77,"select_x":)" + std::to_string(forecast.x) +
         ",\"select_y\":" + std::to_string(forecast.y) +
         ",\"send_turn\":" + std::to_string(mode()->GetBoard()->GetTurnCount()) + "}");
    Steps(20);
    Shoot("other-turn");
    Feed(R"({"status":1,"method":10001,"t_player_main_id":88})");
    Steps(40);
    Shoot("guest-left");
}

INSTANTIATE_TEST_SUITE_P(Heights, ReversiMultiLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::testing
