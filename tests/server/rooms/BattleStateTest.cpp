// The battle half of a room on its own: who hears what, the steps everybody finishes together, the turn's
// time limit and departures.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "server/rooms/BattleState.h"

namespace server::rooms {
namespace {

// The host is the first id in the list given to BattleState. The tests take the ids in this order
// as the order in which a message goes out.
constexpr std::int64_t HOST = 11;
constexpr std::int64_t GUEST = 22;
constexpr std::int64_t THIRD = 33;

// One delivery to one player: a message to all three members makes three entries, each with its
// own parsed copy.
struct Heard {
    std::int64_t to;
    picojson::object message;
    // JSON numbers are read as doubles, so the method is cast back to compare it with the enum. A
    // message without the field makes at() throw, which fails the test.
    int method() const { return static_cast<int>(message.at("method").get<double>()); }
    double number(const char* key) const { return message.at(key).get<double>(); }
};

class BattleStateTest : public ::testing::Test {
protected:
    // The battle sends through the first callback and reads the time from the second. Tests
    // therefore see each message as it goes out, and move the clock by changing `now`.
    BattleState battle{{HOST, GUEST, THIRD},
                       [this](std::int64_t to, const std::string& text) {
                           picojson::value parsed;
                           // parse() returns its error text, so empty means success. A failed
                           // assertion leaves only this callback, and the bad message is not
                           // recorded.
                           ASSERT_TRUE(picojson::parse(parsed, text).empty()) << text;
                           ASSERT_LE(text.size(), BattleState::MAX_TEXT_BYTES);
                           heard.push_back({to, parsed.get<picojson::object>()});
                       },
                       [this] { return now; }};
    std::vector<Heard> heard;
    double now = 100;

    // An accepted message gives an empty optional, so EXPECT_FALSE(send(...)) means it was taken.
    // A refusal gives its error code.
    std::optional<E_ErrorCode> send(std::int64_t from, E_BattleMethod method, const std::string& json = "{}") {
        picojson::value fields;
        EXPECT_TRUE(picojson::parse(fields, json).empty()) << json;
        return battle.receive(from, static_cast<int>(method), fields.get<picojson::object>());
    }
    // Who heard `method`, in order.
    std::vector<std::int64_t> hearers(E_BattleMethod method) const {
        // Someone who heard the message twice appears twice, so comparing the whole list also
        // proves that nobody was told again.
        std::vector<std::int64_t> to;
        for (const Heard& one : heard)
            if (one.method() == static_cast<int>(method)) to.push_back(one.to);
        return to;
    }
    // Reports the step for the players in the given order and expects each report to be accepted.
    // Whether this releases anybody depends on who else is present and has finished.
    void finishStep(int task, std::vector<std::int64_t> players) {
        for (std::int64_t player : players)
            EXPECT_FALSE(
                send(player, E_BattleMethod::TurnActionFinished, "{\"task_id\":" + std::to_string(task) + "}"));
    }
};

TEST_F(BattleStateTest, EachMessageReachesItsHearersWithTheConnectionsIdAndNoLogin) {
    using M = E_BattleMethod;
    struct Case {
        M method;
        std::int64_t from;
        std::vector<std::int64_t> to;
    };
    // There are two kinds of message here: those that go to the others only, and those that come
    // back to the sender as well. For a put by GUEST the hearers are 11 and 33; for
    // DirectSkillRise by GUEST they are 11, 22 and 33.
    const std::vector<Case> cases = {
        {M::PutOnCell, GUEST, {HOST, THIRD}},
        {M::SetUnitSkillRun, GUEST, {HOST, THIRD}},
        {M::DirectSkillRise, GUEST, {HOST, GUEST, THIRD}},
        {M::SynchroPoint, THIRD, {HOST, GUEST}},
        {M::SynchroForecastDetermined, HOST, {HOST, GUEST, THIRD}},
        {M::MultiBeatRise, HOST, {GUEST, THIRD}},
        {M::GoodJob, THIRD, {HOST, GUEST, THIRD}},
        {M::BattleLoseDialogResult, HOST, {GUEST, THIRD}},
        {M::HostWin, HOST, {GUEST, THIRD}},
    };
    for (const Case& c : cases) {
        heard.clear();
        // The sender claims to be player 99 and includes a login. For a message from GUEST the
        // hearers must see 22 instead of 99 and no uiid, while select_x passes as it came.
        ASSERT_FALSE(send(c.from, c.method, R"({"select_x":3,"select_y":5,"uiid":"secret","t_player_main_id":99})"))
            << static_cast<int>(c.method);
        EXPECT_EQ(hearers(c.method), c.to) << static_cast<int>(c.method);
        for (const Heard& one : heard) {
            EXPECT_FALSE(one.message.contains("uiid"));
            EXPECT_EQ(one.number("t_player_main_id"), static_cast<double>(c.from));
            EXPECT_EQ(one.number("status"), 1);
            EXPECT_EQ(one.number("select_x"), 3) << "fields pass unchanged";
        }
    }
}

TEST_F(BattleStateTest, OnlyTheHostDecidesTheLoseDialogTheWinAndTheEnd) {
    for (auto method : {E_BattleMethod::BattleLoseDialogResult, E_BattleMethod::HostWin, E_BattleMethod::BattleFinish,
                        E_BattleMethod::HostGiveUp})
        EXPECT_EQ(send(GUEST, method, R"({"chose":1})"), E_ErrorCode::BadParameter) << static_cast<int>(method);
    EXPECT_EQ(send(HOST, E_BattleMethod::GuestGiveUp), E_ErrorCode::BadParameter);
    EXPECT_EQ(send(GUEST, E_BattleMethod::TurnChange, R"({"task_id":1})"), E_ErrorCode::UnknownCall)
        << "the server's own messages come from nobody else";
    EXPECT_EQ(send(44, E_BattleMethod::GoodJob), E_ErrorCode::UnknownPlayer) << "not a member";
    // None of the refusals above may have reached anybody, not even in part.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(send(HOST, E_BattleMethod::BattleFinish));
    EXPECT_TRUE(battle.ended());
    EXPECT_EQ(send(HOST, E_BattleMethod::GoodJob), E_ErrorCode::UnknownPlayer) << "the battle is over";
}

TEST_F(BattleStateTest, AStepEndsForEverybodyOnceAllPresentPlayersFinishedIt) {
    // Neither 2 nor the text "1" is taken as a step: the id must be one the battle knows, and a
    // JSON number. These refusals do not count as the host finishing step 1, which it reports
    // again below.
    EXPECT_EQ(send(HOST, E_BattleMethod::TurnActionFinished, R"({"task_id":2})"), E_ErrorCode::BadParameter);
    EXPECT_EQ(send(HOST, E_BattleMethod::TurnActionFinished, R"({"task_id":"1"})"), E_ErrorCode::BadParameter);
    finishStep(1, {HOST, GUEST});
    // Steps are counted apart. GUEST is already done with 26 while step 1 still waits for THIRD,
    // and the release of step 1 leaves that early report standing.
    finishStep(26, {GUEST});
    EXPECT_TRUE(heard.empty()) << "never relayed, and nobody released before the last";
    finishStep(1, {THIRD});
    ASSERT_EQ(hearers(E_BattleMethod::TurnChange), (std::vector<std::int64_t>{HOST, GUEST, THIRD}));
    EXPECT_EQ(heard[0].number("task_id"), 1);
    heard.clear();
    // A player who leaves while the others wait releases them; the leaver's step is not needed.
    finishStep(26, {HOST});
    // HOST and GUEST have both finished 26, so THIRD was the last one missing. The departure is
    // told first and the release follows, which is why front() is the departure.
    battle.depart(THIRD);
    EXPECT_EQ(hearers(E_BattleMethod::GuestDisconnectedInBattle), (std::vector<std::int64_t>{HOST, GUEST}));
    EXPECT_EQ(hearers(E_BattleMethod::TurnChange), (std::vector<std::int64_t>{HOST, GUEST}));
    EXPECT_EQ(heard.front().number("t_player_main_id"), THIRD);
}

TEST_F(BattleStateTest, AnIdleTurnIsDeniedAfterItsTimeAndTheTimeOutGoesToAllOnce) {
    // The clock reads 100 when step 1 ends for all. The first tick comes half a second before the
    // limit and denies nobody; one second more puts it half a second past.
    finishStep(1, {HOST, GUEST, THIRD});
    now += BattleState::TURN_TIME_LIMIT - 0.5;
    battle.tick();
    EXPECT_TRUE(hearers(E_BattleMethod::DenyUserOperation).empty());
    EXPECT_FALSE(send(GUEST, E_BattleMethod::ClientTurnTimeout)) << "nothing outstanding: ignored";
    EXPECT_TRUE(hearers(E_BattleMethod::ServerTurnTimeout).empty());
    now += 1;
    battle.tick();
    // The second tick at the same time must add nothing: the list below would hold six hearers
    // instead of three.
    battle.tick();
    EXPECT_EQ(hearers(E_BattleMethod::DenyUserOperation), (std::vector<std::int64_t>{HOST, GUEST, THIRD}));
    // Every client may report the same time-out. The first report answers the outstanding denial,
    // and the second is accepted without telling anybody again.
    EXPECT_FALSE(send(GUEST, E_BattleMethod::ClientTurnTimeout));
    EXPECT_FALSE(send(GUEST, E_BattleMethod::ClientTurnTimeout));
    EXPECT_EQ(hearers(E_BattleMethod::ServerTurnTimeout), (std::vector<std::int64_t>{HOST, GUEST, THIRD}));
    // A put in time stops the clock, and so does an outstanding denial.
    heard.clear();
    finishStep(1, {HOST, GUEST, THIRD});
    EXPECT_FALSE(send(HOST, E_BattleMethod::PutOnCell, R"({"select_x":1,"select_y":1})"));
    now += 60;
    battle.tick();
    EXPECT_TRUE(hearers(E_BattleMethod::DenyUserOperation).empty());
    // Alone, nobody is waited for.
    battle.depart(GUEST);
    battle.depart(THIRD);
    // With only HOST present its own report completes the step, but the turn that follows runs
    // without a time limit.
    finishStep(1, {HOST});
    EXPECT_FALSE(battle.timerRunning());
}

TEST_F(BattleStateTest, TheBeatModeEndsWithEverybodysChainsAndTheOpenersTarget) {
    // GUEST opens the mode, so its target must be the one in the result, whatever the others send.
    EXPECT_FALSE(send(GUEST, E_BattleMethod::MultiBeatRise));
    // A negative chain is refused and does not use up the host's turn to report: its valid chain
    // is still taken next.
    EXPECT_EQ(send(HOST, E_BattleMethod::MultiBeatTimeOut, R"({"chain":-3,"target_number_of_group":0})"),
              E_ErrorCode::BadParameter);
    EXPECT_FALSE(send(HOST, E_BattleMethod::MultiBeatTimeOut, R"({"chain":7,"target_number_of_group":0})"));
    EXPECT_FALSE(send(GUEST, E_BattleMethod::MultiBeatTimeOut, R"({"chain":123456,"target_number_of_group":2})"));
    EXPECT_TRUE(hearers(E_BattleMethod::MultiBeatResult).empty());
    // THIRD has sent no chain. Its departure leaves two present players who have both reported,
    // and that brings the result.
    battle.depart(THIRD);
    ASSERT_EQ(hearers(E_BattleMethod::MultiBeatResult), (std::vector<std::int64_t>{HOST, GUEST}));
    // The chains are pairs of player id and chain in member order, here [[11,7],[22,9999]]. The
    // leaver has no pair, and 123456 is cut to 9999.
    const Heard& result = heard.back();
    EXPECT_EQ(result.number("target_number_of_group"), 2) << "the opener's";
    const picojson::array& chains = result.message.at("chain").get<picojson::array>();
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0].get<picojson::array>()[0].get<double>(), HOST);
    EXPECT_EQ(chains[0].get<picojson::array>()[1].get<double>(), 7);
    EXPECT_EQ(chains[1].get<picojson::array>()[1].get<double>(), 9999) << "a claim beyond any play is capped";
}

TEST_F(BattleStateTest, DeparturesAreTheRoomsBeforeTheFirstStepAndAGiveUpIsHeardOnce) {
    // Nobody has finished a step yet, so this loss is told with the room's message and not the
    // battle's.
    battle.depart(GUEST);
    EXPECT_EQ(hearers(E_BattleMethod::GuestDisconnectedInRoom), (std::vector<std::int64_t>{HOST, THIRD}));
    battle.depart(GUEST);
    EXPECT_EQ(heard.size(), 2u) << "a departure is told once";
    // Two reports are enough, since GUEST has left. From here on a departure counts as one in
    // battle.
    finishStep(1, {HOST, THIRD});
    heard.clear();
    // Only HOST is left to hear it. That one entry must stay the only one when the connection of
    // THIRD ends afterwards.
    EXPECT_FALSE(send(THIRD, E_BattleMethod::GuestGiveUp));
    EXPECT_EQ(hearers(E_BattleMethod::GuestGiveUp), (std::vector<std::int64_t>{HOST}));
    battle.depart(THIRD);
    EXPECT_EQ(heard.size(), 1u) << "the socket of one who gave up closes in silence";
    EXPECT_EQ(battle.presentCount(), 1u);
}

TEST_F(BattleStateTest, TheHostLeavingInBattleIsToldToTheGuests) {
    // Step 1 has to end first, or the departure would still be told as the room's. Clearing the
    // list drops the releases, so front() is the departure.
    finishStep(1, {HOST, GUEST, THIRD});
    heard.clear();
    battle.depart(HOST);
    EXPECT_EQ(hearers(E_BattleMethod::HostDisconnectedInBattle), (std::vector<std::int64_t>{GUEST, THIRD}));
    EXPECT_EQ(heard.front().number("t_player_main_id"), HOST);
}

} // namespace
} // namespace server::rooms
