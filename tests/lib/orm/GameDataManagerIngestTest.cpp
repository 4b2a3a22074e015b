// Reading answers into the table store and classifying them, on answers made here.
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "device/Desktop.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "lib/extension/util/TimeRecorderSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/TPlayerSession.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/Information.h"
#include "reversi/unit/NewUnitSingleton.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"
#include "support/PackedAnswer.h"
#include "support/TempFolder.h"

namespace {

using lib::orm::E_ResponseType;
using lib::orm::GameDataManager;

using Cell = testing_support::AnswerCell;
using Cells = testing_support::AnswerCells;
using Answer = testing_support::AnswerTables;

constexpr const char* APP_VERSION = "2.0.9";

// The table holds one row with no cells, which is not the same as a table with no rows: the row
// reads as error code 0, while an answer whose v_exception_info is missing or has no row is
// classified Unreadable. Answers here that are meant to be usable therefore start with it.
const Answer::value_type& noError() {
    static const Answer::value_type table{"v_exception_info", {Cells{}}};
    return table;
}

class GameDataManagerIngest : public testing_support::InProcessDeviceTest {
protected:
    // The writable folder and the installed device come first, so the manager is fetched with both
    // already in place. APP_VERSION becomes the version that running_version is compared with.
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        device::Desktop::install({APP_VERSION, "jp.co.quillbern.morvenquil", folder_.path()});
        manager_ = GameDataManager::GetInstance();
    }
    // The manager is dropped so that no stored table reaches the next test. The pool is emptied
    // after it, and the base class is torn down last, mirroring SetUp.
    void TearDown() override {
        GameDataManager::resetInstance();
        engine::AutoreleasePool::current().clear();
        engine::FileUtils::reset();
        InProcessDeviceTest::TearDown();
    }

    void packRow(msgpack::packer<msgpack::sbuffer>& packer, const std::string& table, const Cells& cells) const {
        testing_support::packAnswerRow(packer, *manager_, table, cells);
    }
    std::string pack(const Answer& answer) const { return testing_support::packAnswer(*manager_, answer); }

    // A signed 200 answer of these bytes, ingested as the completion handler would.
    engine::network::HttpResponse* receive(const std::string& bytes) {
        auto* request = lib::extension::http::HttpRequest::create("quest/area/list", "k", "k");
        auto* response = engine::network::HttpResponse::create(request);
        response->getResponseData()->assign(bytes.begin(), bytes.end());
        response->setResponseCode(200);
        response->setTransferCode(0);
        response->setSignatureValid(true);
        // Storing and judging are separate steps. This call fills the tables and gives no verdict;
        // a test that needs only the stored state stops here, as when it puts a service setting in
        // place first.
        manager_->SetGameData(nullptr, response);
        return response;
    }
    // The verdict depends on the tables as well as on these bytes, so rows stored by an earlier
    // answer in the same test still count.
    E_ResponseType classify(const std::string& bytes) { return manager_->validRequest(receive(bytes)).kind(); }

    // With APP_VERSION 2.0.9, a running_version of 2.1.0 asks for a new app, while 2.0.9 itself
    // and lower ones such as 1.0.0 pass. The default cdn of 1 is the version that the content
    // check in the precedence test accepts.
    static Answer::value_type service(long long maintenance, const std::string& version, long long cdn = 1) {
        return {"m_service_setting",
                {Cells{{"maintenance_status", maintenance},
                       {"maintenance_description", std::string("closed")},
                       {"running_version", version},
                       {"cdn_version", cdn}}}};
    }
    static Answer::value_type session(const std::string& today) {
        return {"t_player_session", {Cells{{"today", today}, {"tomorrow", std::string("tomorrow-key")}}}};
    }

    testing_support::TempFolder folder_;
    GameDataManager* manager_ = nullptr;
};

TEST_F(GameDataManagerIngest, TablesReplaceTheirFormerRowsAndOthersStay) {
    // Content version 0 is what a fresh install holds, so the content check passes.
    ASSERT_EQ(classify(pack({noError(), session("first"), service(0, "1.0.0", 0)})), E_ResponseType::Usable);
    ASSERT_NE(manager_->GetTPlayerSession(), nullptr);
    EXPECT_EQ(manager_->GetTPlayerSession()->getToday(), "first");

    // No service setting is sent here, so the verdict still rests on the one from the first
    // answer, whose content version 0 passes.
    EXPECT_EQ(classify(pack({noError(), {"t_player_session", {}}, {"v_player_mission", {}}})), E_ResponseType::Usable);
    EXPECT_EQ(manager_->GetTPlayerSession(), nullptr) << "an empty array empties the table";
    EXPECT_NE(manager_->GetMServiceSetting(), nullptr) << "a table not sent stays";
    // The mission table came without rows, and its arrival alone is enough to record the time.
    EXPECT_GT(lib::extension::util::TimeRecorderSingleton::GetInstance()->GetTime("get_mission_time"), 0);

    EXPECT_EQ(classify(pack({noError(), {"t_no_such_table", {Cells{}, Cells{}}}})), E_ResponseType::Usable);
    EXPECT_TRUE(manager_->GetTempOrmData("t_no_such_table").empty()) << "rows of unknown tables are skipped";
    // The table holds one row, so 0 is its single valid index; -1 and 1 lie just outside on either
    // side and give null instead of a row.
    EXPECT_EQ(manager_->GetTargetRecordFromTempOrm("m_service_setting", -1), nullptr);
    EXPECT_EQ(manager_->GetTargetRecordFromTempOrm("m_service_setting", 1), nullptr);

    const Answer token = {noError(), {"v_player_token", {Cells{{"player_token_uuid", std::string("server-uuid")}}}}};
    EXPECT_EQ(classify(pack(token)), E_ResponseType::Usable);
    EXPECT_EQ(platform::Information::getUUID(), "server-uuid") << "the server's token becomes the device's";
}

TEST_F(GameDataManagerIngest, UnitRowsMarkNewUnitsAndClearSeenOnes) {
    reversi::unit::NewUnitSingleton* marks = reversi::unit::NewUnitSingleton::GetInstance();
    // Unit 8 is marked beforehand, so the later check proves that its row removed the mark.
    // Without this line it would pass even if nothing were cleared.
    marks->Add(8);
    // Row 7 says is_new 1 and gains a mark. Row 8 leaves the cell out, which counts as not new and
    // takes the mark away.
    const Answer units = {
        noError(),
        {"v_player_unit", {Cells{{"t_player_unit_id", 7LL}, {"is_new", 1LL}}, Cells{{"t_player_unit_id", 8LL}}}}};
    // No service setting has been stored in this test, and the answer is still usable: a missing
    // setting blocks nothing.
    EXPECT_EQ(classify(pack(units)), E_ResponseType::Usable);
    EXPECT_TRUE(marks->HasNewUnit(7));
    EXPECT_FALSE(marks->HasNewUnit(8));
    // The marks live in a singleton that TearDown does not touch, so they are destroyed here.
    reversi::unit::NewUnitSingleton::Destroy();
}

TEST_F(GameDataManagerIngest, AServerErrorIsRecordedAndTheRestOfItsAnswerIgnored) {
    // Gives the error answer something to overwrite: a session to keep and a setting without
    // maintenance.
    receive(pack({noError(), session("kept"), service(0, "1.0.0")}));
    // The error row leads and the two tables after it must not be stored. Had maintenance 1 been
    // taken over, the verdict would be Maintenance, since that is decided before a server error.
    const Answer failed = {{"v_exception_info", {Cells{{"error_code", 1234LL}, {"message", std::string("no")}}}},
                           session("ignored"),
                           service(1, "1.0.0")};
    EXPECT_EQ(classify(pack(failed)), E_ResponseType::ServerError);
    EXPECT_EQ(manager_->getLastErrorCode(), 1234);
    EXPECT_EQ(manager_->getLastErrorMessage(), "no");
    EXPECT_EQ(manager_->GetTPlayerSession()->getToday(), "kept");
    EXPECT_FALSE(manager_->isMaintenance());
}

// Each of these is signed and 200 but cannot be read: it must not pass for a usable answer, and it leaves
// what was stored before.
TEST_F(GameDataManagerIngest, AnAnswerThatCannotBeReadIsUnreadableAndChangesNothing) {
    const std::string good = pack({noError(), session("kept")});
    msgpack::sbuffer arrayRoot;
    msgpack::pack(arrayRoot, std::vector<int>{1, 2});
    msgpack::sbuffer numberKey;
    msgpack::pack(numberKey, std::map<int, std::vector<int>>{{1, {}}});
    // Well-formed MessagePack with a valid error row first, so that the failure can come only from
    // the session row, where a number column holds text. The good table ahead of it must not make
    // the answer pass.
    msgpack::sbuffer badRow;
    {
        msgpack::packer<msgpack::sbuffer> packer(badRow);
        packer.pack_map(2);
        packer.pack(std::string("v_exception_info"));
        packer.pack_array(1);
        packRow(packer, "v_exception_info", {});
        packer.pack(std::string("t_player_session"));
        packer.pack_array(1);
        packRow(packer, "t_player_session", {{"t_player_main_id", std::string("not a number")}});
    }
    // The byte 0xc1 is the one that MessagePack leaves unused, so no value can begin with it. The
    // truncated case lacks just its last byte, which means nearly all of it reads well before the
    // failure.
    const std::pair<const char*, std::string> cases[] = {
        {"not MessagePack", std::string("\xc1", 1)},
        {"truncated", good.substr(0, good.size() - 1)},
        {"empty", ""},
        {"no map", std::string(arrayRoot.data(), arrayRoot.size())},
        {"a key that is no text", std::string(numberKey.data(), numberKey.size())},
        {"no error row", pack({session("lost")})},
        {"an empty error row", pack({{"v_exception_info", {}}, session("lost")})},
        {"a row that does not convert", std::string(badRow.data(), badRow.size())},
    };
    ASSERT_EQ(classify(good), E_ResponseType::Usable);
    // The pointer is kept, not the key text, so the loop proves that the very same row object
    // stays and was not replaced by an equal one.
    const auto* stored = manager_->GetTPlayerSession();
    for (const auto& [what, bytes] : cases) {
        // Made anew in every round, so the count of one belongs to a single bad answer.
        const testing_support::LogCapture log;
        EXPECT_EQ(classify(bytes), E_ResponseType::Unreadable) << what;
        EXPECT_EQ(log.problems(), 1u) << what << ": one line for one bad answer";
        EXPECT_EQ(manager_->GetTPlayerSession(), stored) << what;
    }

    // The number 5 stands where the rows should be, and the valid error table comes after it. A
    // reader that skipped the odd table and went on would find code 0 and wrongly call the answer
    // usable.
    msgpack::sbuffer notArray;
    {
        msgpack::packer<msgpack::sbuffer> packer(notArray);
        packer.pack_map(2);
        packer.pack(std::string("t_player_session"));
        packer.pack(5);
        packer.pack(std::string("v_exception_info"));
        packer.pack_array(1);
        packRow(packer, "v_exception_info", {});
    }
    EXPECT_EQ(classify(std::string(notArray.data(), notArray.size())), E_ResponseType::Unreadable)
        << "a table that is no array";
    EXPECT_EQ(classify(good), E_ResponseType::Usable) << "only the unreadable answer itself is judged so";
}

TEST_F(GameDataManagerIngest, MaintenanceThenVersionThenServerErrorThenContentDecide) {
    // Captured by reference, so assigning it in the loop changes what the installed check replies
    // without installing it again.
    bool contentPresent = true;
    manager_->setContentVersionCheck([&](unsigned version) { return contentPresent && version == 1; });
    struct Case {
        long long maintenance;
        const char* version;
        long long errorCode;
        bool content;
        E_ResponseType expected;
    };
    // Every case removes the obstacle that decided the one before. The first has maintenance, a
    // newer version, error 5 and missing content together, and maintenance wins; the last has none
    // left. The third also shows that an equal version, 2.0.9, is not a newer one.
    const Case cases[] = {
        {1, "9.0.0", 5, false, E_ResponseType::Maintenance}, {0, "2.1.0", 5, false, E_ResponseType::NewAppVersion},
        {0, "2.0.9", 5, false, E_ResponseType::ServerError}, {0, "1.0.5", 0, false, E_ResponseType::NewContentVersion},
        {0, "2.0.9", 0, true, E_ResponseType::Usable},
    };
    for (const Case& c : cases) {
        // The setting travels in an answer of its own because an answer with an error code has its
        // other tables ignored. Sent together with error 5, it would never be stored.
        receive(pack({noError(), service(c.maintenance, c.version)}));
        contentPresent = c.content;
        const Answer last = {{"v_exception_info", {Cells{{"error_code", c.errorCode}}}}};
        EXPECT_EQ(classify(pack(last)), c.expected) << c.version;
    }
}

TEST_F(GameDataManagerIngest, ContentVersionsWaitUntilTheTutorialIsPassed) {
    // Refuses every version, so a usable verdict can only mean that the content was not judged.
    manager_->setContentVersionCheck([](unsigned) { return false; });
    const auto player = [](long long scene) {
        return Answer::value_type{"v_player_main", {Cells{{"tutorial_scene", scene}}}};
    };
    // Scene 9 is still inside the tutorial and 10 is past it. The second answer leaves the setting
    // out and relies on the stored one. A missing player row does not hold the check back, as the
    // fourth case of the precedence test shows.
    EXPECT_EQ(classify(pack({noError(), service(0, "1.0.0"), player(9)})), E_ResponseType::Usable);
    EXPECT_EQ(classify(pack({noError(), player(10)})), E_ResponseType::NewContentVersion);
}

TEST_F(GameDataManagerIngest, TheSignatureIsJudgedBeforeTheStatus) {
    // Maintenance is stored first to show that none of the verdicts below consults it.
    receive(pack({noError(), service(1, "1.0.0")}));
    auto* request = lib::extension::http::HttpRequest::create("quest/area/list", "k", "k");
    auto* response = engine::network::HttpResponse::create(request);
    // The response has not been marked as signed. For 200 and 500 that decides the verdict,
    // whereas 3 and -1 are reported by their status although the signature is equally absent.
    const std::pair<long, E_ResponseType> cases[] = {
        {200, E_ResponseType::BadSignature}, // even in maintenance
        {500, E_ResponseType::BadSignature},
        {3, E_ResponseType::HttpError},
        {-1, E_ResponseType::NoAnswer},
    };
    for (const auto& [status, expected] : cases) {
        response->setResponseCode(status);
        EXPECT_EQ(manager_->validRequest(response).kind(), expected) << status;
    }
    // The same response, now signed, lets the 500 through to the status check, which still comes
    // ahead of the stored maintenance.
    response->setSignatureValid(true);
    response->setResponseCode(500);
    EXPECT_EQ(manager_->validRequest(response).kind(), E_ResponseType::HttpError);
}

} // namespace
