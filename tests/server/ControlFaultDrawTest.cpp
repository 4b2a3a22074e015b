// Faults drawn for every answer, as random play uses them: the draw decides only where no fault was asked
// for, a server that is down stays down, and content files can be spoilt the same way.
#include <Poco/Exception.h>
#include <gtest/gtest.h>

#include <atomic>

#include "ServerHarness.h"
#include "lib/extension/MD5.h"
#include "server/Signature.h"

namespace {

using server_test::Identity;
using server_test::Reply;
using server_test::ServerHarness;

constexpr const char* API_KEY = "0123456789ABCDEF";

class ControlFaultDrawTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.start(API_KEY)); }
    server::Control& control() { return harness.server.control(); }
    ServerHarness harness;
};

TEST_F(ControlFaultDrawTest, TheDrawSpoilsAnswersWhereNoFaultWasAskedFor) {
    Identity who = harness.newPlayer();
    std::atomic<int> drawn = 0;
    control().setAnswerFaultDraw([&] {
        ++drawn;
        return server::AnswerFault{.drop = true};
    });
    const std::string body = harness.form(who, {{"token", "t"}});
    const int carriedOut = control().callsCarriedOut();
    EXPECT_THROW(harness.postRaw("service/token", body, who.today), Poco::Exception) << "the drawn drop";
    EXPECT_EQ(control().callsCarriedOut(), carriedOut + 1) << "a lost answer's call has run";

    // A fault asked for goes first and is not drawn.
    control().corruptNextAnswer();
    const Reply corrupted = harness.postRaw("service/token", body, who.today);
    EXPECT_NE(corrupted.signature, server::signBytes(corrupted.body, who.tomorrow));
    EXPECT_EQ(drawn, 1);

    control().setDown(true);
    EXPECT_THROW(harness.postRaw("service/token", body, who.today), Poco::Exception) << "down is down";
    EXPECT_EQ(drawn, 1);
    control().setDown(false);

    control().setAnswerFaultDraw({});
    EXPECT_TRUE(harness.call(who, "service/token", {{"token", "t"}})) << "no draw, no fault";
}

TEST_F(ControlFaultDrawTest, TheContentDrawSpoilsTheFilesItPicks) {
    const Reply whole = harness.get("/contents/download/quest_1.zip");
    ASSERT_EQ(whole.status, 200);
    std::atomic<bool> spoil = true;
    control().setContentFaultDraw([&] { return spoil.exchange(false); });
    EXPECT_NE(lib::extension::md5(harness.get("/contents/download/quest_1.zip").body), lib::extension::md5(whole.body));
    EXPECT_EQ(harness.get("/contents/download/quest_1.zip").body, whole.body);
}

} // namespace
