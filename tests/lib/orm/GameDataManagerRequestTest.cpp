// The request road against the real local server on loopback: keys, refusals, retries and the push token.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GameConstants.h"
#include "device/Desktop.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/TPlayerSession.h"
#include "lib/orm/VNotificationToken.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "server/LocalServer.h"
#include "support/InProcessDevice.h"
#include "support/LocalServerStage.h"
#include "support/TempFolder.h"

namespace {

using engine::network::HttpClient;
using engine::network::HttpResponse;
using lib::orm::E_ResponseType;
using lib::orm::GameDataManager;

constexpr const char* CONTENTS = "service/contents";
constexpr double FRAME_SECONDS = 1.0 / 60;
// Together with the 5 ms sleep per frame this gives an answer at least five seconds before the
// wait fails.
constexpr int MAX_FRAMES = 1000;

// A screen that asks and notes how its answers were classified.
class Screen : public engine::Ref {
public:
    // The object is autoreleased, so whoever wants it beyond the next clearing of the pool must
    // hold it in a RefPtr, as the fixture does.
    static Screen* create() { return engine::makeAutoreleased<Screen>(); }
    bool init() { return true; }
    // The verdict and the dispatched key are read inside the callback, while the manager is still
    // handing over this answer. A lost answer arrives here too and counts like any other.
    void onAnswer(HttpClient*, HttpResponse* response) {
        ++answers;
        last = GameDataManager::GetInstance()->validRequest(response).kind();
        dispatched = GameDataManager::GetInstance()->getDispatchedRequestKey();
    }
    int answers = 0;
    // Starts as Usable, so it proves something only once an answer has been waited for.
    E_ResponseType last = E_ResponseType::Usable;
    std::string dispatched;
};

class GameDataManagerRequest : public testing_support::InProcessDeviceTest {
protected:
    // The data folder must be ready before the server starts on it. The device gets a subfolder of
    // its own, apart from the server's files. If the server does not start, the test body is
    // skipped but TearDown still runs, with no screen made.
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        const std::filesystem::path root = folder_.path();
        testing_support::prepareDataFolder(root);
        device::Desktop::install({"1.0.0", "jp.co.quillbern.morvenquil", (root / "device").string()});
        ASSERT_TRUE(testing_support::startLocalServer(server_, root));
        engine::Director::reset();
        manager_ = GameDataManager::GetInstance();
        screen_ = Screen::create();
    }
    // The screen's reference is given up first, then the request road and the server are ended,
    // and the base class goes last.
    void TearDown() override {
        screen_ = nullptr;
        testing_support::endRequestRoad(server_);
        InProcessDeviceTest::TearDown();
    }

    // Returns at once with whether the manager took the request; the answer comes in a later
    // frame.
    bool ask(const char* category, const std::vector<GameDataManager::RequestData>& params = {}) {
        return manager_->AsyncOrmData(category, {screen_.get(), &Screen::onAnswer}, params);
    }
    // Steps frames, as the game does, until the screen has had `answers` answers and nothing is pending.
    bool waitForAnswers(int answers) {
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            engine::Director::instance().mainLoop(static_cast<float>(FRAME_SECONDS));
            // `answers` is the total since the screen was made, not the number still to come.
            // Waiting for the pending count as well lets follow-up requests, such as the one for
            // the push token, finish before a test counts the server's calls.
            if (screen_->answers >= answers && HttpClient::getInstance()->pendingCount() == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // The count is taken before asking, so earlier answers cannot satisfy the wait. If the request
    // is refused or times out, the checks fail and the value returned is the verdict of the
    // previous answer.
    E_ResponseType askAndWait(const char* category, const std::vector<GameDataManager::RequestData>& params = {}) {
        const int before = screen_->answers;
        EXPECT_TRUE(ask(category, params)) << category;
        EXPECT_TRUE(waitForAnswers(before + 1)) << category;
        return screen_->last;
    }
    // Registers and starts a session, as the title screen does.
    void login() {
        ASSERT_TRUE(testing_support::signIn(
            [this](const char* category) { return askAndWait(category) == E_ResponseType::Usable; }));
        ASSERT_NE(manager_->GetTPlayerSession(), nullptr);
    }
    // The request and retry containers are looked up by full address, while asking and retrying
    // take the bare category.
    std::string url(const std::string& category) const { return server_.address() + "/" + category; }
    std::vector<GameDataManager::RequestData> contentsParams() const {
        return {{"cdn", "0"}, {"situation_type", "-1"}};
    }

    testing_support::TempFolder folder_;
    server::LocalServer server_;
    GameDataManager* manager_ = nullptr;
    engine::RefPtr<Screen> screen_;
};

TEST_F(GameDataManagerRequest, InitializeStartThenASessionCallIsSignedWithTheSessionKeys) {
    // The refused call still becomes the last request key, as the next line checks.
    EXPECT_FALSE(ask(CONTENTS, contentsParams())) << "no session call before a session exists";
    EXPECT_EQ(manager_->getLastRequestKey(), CONTENTS);

    ASSERT_TRUE(ask("service/initialize"));
    // Looked at between sending and answering, while the request is still in flight.
    const auto* first = manager_->getHttpRequestContainer(url("service/initialize"));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->parameters.size(), 2u) << "the standard parameters only";
    EXPECT_EQ(first->parameters[0].key, "token_uuid");
    EXPECT_EQ(first->parameters[1].key, "thankyou");
    ASSERT_TRUE(waitForAnswers(1));
    ASSERT_EQ(screen_->last, E_ResponseType::Usable);
    // The identifier arrives with the initialize answer and is stored before the start call goes
    // out.
    engine::UserDefault::getInstance().setStringForKey(lib::extension::http::HttpRequest::KEY_UIID,
                                                       manager_->GetVPlayerMain()->getIdentifier());
    ASSERT_EQ(askAndWait(GameDataManager::START_CATEGORY), E_ResponseType::Usable);
    const lib::orm::TPlayerSession* session = manager_->GetTPlayerSession();
    ASSERT_NE(session, nullptr);
    // Shows that the start answer replaced the key used before a session, so the next call is
    // signed with a different one.
    EXPECT_NE(session->getToday(), lib::orm::PreSessionKey());

    // The server refuses a wrong signature with an error code: a usable answer proves the session keys.
    EXPECT_EQ(askAndWait(CONTENTS, contentsParams()), E_ResponseType::Usable);
    EXPECT_EQ(manager_->getLastErrorCode(), 0);
    EXPECT_GT(manager_->getLastServerConnectTime(), 0);
    // The contents call has just been made, so 300 seconds cannot have passed. A category that was
    // not asked for at all counts as over.
    EXPECT_FALSE(manager_->isRequestIntervalOver(CONTENTS, 300));
    EXPECT_TRUE(manager_->isRequestIntervalOver("lottery/list", 300));
}

TEST_F(GameDataManagerRequest, PagesSeenSinceTheServerLastHeardTravelWithSessionCallsOnly) {
    using reversi::player::data::tutorial::TutorialExperience;
    login();
    // Keeps two outcomes apart: "not sent" means there is no request for the address, while an
    // empty text means the request went out without the pages.
    auto sentPages = [&](const std::string& category) -> std::string {
        const auto* sent = manager_->getHttpRequestContainer(url(category));
        if (!sent) return "not sent";
        for (const auto& parameter : sent->parameters)
            if (parameter.key == "tutorial_disped") return parameter.value;
        return "";
    };
    // What the server has already told the client. Equal pages are not sent back, so the first
    // call below carries none.
    const unsigned known = static_cast<unsigned>(manager_->GetVPlayerMain()->getTutorialDisped());
    ASSERT_TRUE(ask(CONTENTS, contentsParams()));
    EXPECT_EQ(sentPages(CONTENTS), "") << "nothing new to tell";
    ASSERT_TRUE(waitForAnswers(3));

    // Adds one page bit to the known ones. If the server knew 3, the value becomes 67 and travels
    // as the decimal text "67".
    TutorialExperience::SetTutorialDisped(known | 64);
    // Gives this call another time than the earlier one to the same address, so the two differ.
    engine::wallclock::advance(1);
    ASSERT_TRUE(ask(CONTENTS, contentsParams()));
    EXPECT_EQ(sentPages(CONTENTS), std::to_string(known | 64));
    const auto* sent = manager_->getHttpRequestContainer(url(CONTENTS));
    ASSERT_NE(sent, nullptr);
    ASSERT_GE(sent->parameters.size(), 3u);
    EXPECT_EQ(sent->parameters[0].key, "tutorial_disped") << "the pages lead the standard parameters";
    EXPECT_EQ(sent->parameters[1].key, "token_uuid");
    EXPECT_EQ(sent->parameters[2].key, "thankyou");
    ASSERT_TRUE(waitForAnswers(4));
    ASSERT_TRUE(ask(GameDataManager::START_CATEGORY));
    EXPECT_EQ(sentPages(GameDataManager::START_CATEGORY), "");
    ASSERT_TRUE(waitForAnswers(5));
    // The pages are kept outside the fixture and would otherwise leak into later tests.
    TutorialExperience::Reset();
}

TEST_F(GameDataManagerRequest, ATamperedAnswerIsABadSignatureAndChangesNoTable) {
    login();
    const lib::orm::TPlayerSession* session = manager_->GetTPlayerSession();
    // Armed before asking, and it spoils one answer only.
    server_.control().corruptNextAnswer();
    engine::wallclock::advance(1); // a new call, not a resend of the login's
    EXPECT_EQ(askAndWait(GameDataManager::START_CATEGORY), E_ResponseType::BadSignature);
    // Comparing pointers shows that the stored row was not even replaced by an equal one.
    EXPECT_EQ(manager_->GetTPlayerSession(), session);
    EXPECT_EQ(manager_->getRetryContainer(url(GameDataManager::START_CATEGORY)), nullptr)
        << "a 200 answer is never kept for a retry";
}

TEST_F(GameDataManagerRequest, ALostAnswerIsRetriedWithTheSameBytes) {
    login();
    // The screen still gets its callback for a dropped answer, with the verdict NoAnswer, so the
    // wait below ends normally.
    server_.control().dropNextAnswer();
    EXPECT_EQ(askAndWait(CONTENTS, contentsParams()), E_ResponseType::NoAnswer);
    EXPECT_EQ(screen_->dispatched, CONTENTS);
    EXPECT_EQ(manager_->getLastErrorCode(), GameDataManager::NOT_OK_ERROR_CODE);
    const auto* kept = manager_->getRetryContainer(url(CONTENTS));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->requestCount, 1);
    // A copy, because the kept entry does not survive the retry and is needed for the comparison
    // afterwards.
    const auto sent = kept->parameters;

    // Another call in between, and time passing, change nothing of what the retry sends.
    EXPECT_EQ(askAndWait("service/start"), E_ResponseType::Usable);
    engine::wallclock::advance(5);
    // Taken after the call in between and right before the retry, so the later plus one stands for
    // the retry alone.
    const int carriedOut = server_.control().callsCarriedOut();
    ASSERT_EQ(manager_->retryAsyncOrmData(CONTENTS), GameDataManager::E_Retry::Resent);
    const auto* resent = manager_->getHttpRequestContainer(url(CONTENTS));
    ASSERT_NE(resent, nullptr);
    // The count goes on from the kept entry's 1 and does not start again.
    EXPECT_EQ(resent->requestCount, 2);
    EXPECT_EQ(resent->parameters, sent) << "the same parameters, the same time included";
    ASSERT_TRUE(waitForAnswers(screen_->answers + 1));
    EXPECT_EQ(screen_->last, E_ResponseType::Usable);
    EXPECT_EQ(server_.control().callsCarriedOut(), carriedOut + 1);
    EXPECT_EQ(manager_->getRetryContainer(url(CONTENTS)), nullptr) << "a 200 answer clears the retry";
    EXPECT_EQ(manager_->retryAsyncOrmData(CONTENTS), GameDataManager::E_Retry::Nothing);
}

TEST_F(GameDataManagerRequest, ElevenSendingsThenTheRetryGivesUpAndReleasesTheScreen) {
    login();
    server_.control().dropNextAnswer();
    askAndWait(CONTENTS, contentsParams());
    // A weak handle does not keep the screen alive, so it can show when the last owner lets go.
    engine::WeakPtr<Screen> handle(screen_.get());
    screen_ = nullptr; // the screen is left; only the kept request holds it
    ASSERT_NE(handle.get(), nullptr);
    engine::Ref* screen = handle.get();
    // The first sending counts as 1, so going from 2 up to the limit makes exactly MAX_REQUEST_CNT
    // sendings in all, and none of them is refused.
    for (int resend = 2; resend <= GameDataManager::MAX_REQUEST_CNT; ++resend) {
        // Dropping applies to a single answer and has to be armed again in every round.
        server_.control().dropNextAnswer();
        ASSERT_EQ(manager_->retryAsyncOrmData(CONTENTS), GameDataManager::E_Retry::Resent) << resend;
        EXPECT_EQ(manager_->getHttpRequestContainer(url(CONTENTS))->requestCount, resend);
        // waitForAnswers reads the screen through screen_, so it is borrowed for the wait and
        // given back, leaving the kept request as the owner between rounds.
        screen_ = static_cast<Screen*>(screen);
        ASSERT_TRUE(waitForAnswers(resend));
        screen_ = nullptr;
        EXPECT_EQ(handle->last, E_ResponseType::NoAnswer);
    }
    // Giving up also removes the entry, which is why asking once more finds nothing to retry.
    EXPECT_EQ(manager_->retryAsyncOrmData(CONTENTS), GameDataManager::E_Retry::GivenUp);
    EXPECT_EQ(manager_->retryAsyncOrmData(CONTENTS), GameDataManager::E_Retry::Nothing);
    // References still waiting in the pool are released first; otherwise the handle could stay
    // filled for that reason alone.
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(handle.get(), nullptr) << "dropping the entry lets the screen go";
}

TEST_F(GameDataManagerRequest, ASecondRequestForABusyAddressIsRefused) {
    login();
    // Holds the first answer back long enough for the second call to meet an address that is still
    // in use.
    server_.control().delayNextAnswer(std::chrono::milliseconds(200));
    const int before = screen_->answers;
    ASSERT_TRUE(ask(CONTENTS, contentsParams()));
    EXPECT_FALSE(ask(CONTENTS, contentsParams()));
    ASSERT_TRUE(waitForAnswers(before + 1));
    // Ten more frames give a stray second answer the chance to show up before the count is
    // checked.
    for (int frame = 0; frame < 10; ++frame) engine::Director::instance().mainLoop(static_cast<float>(FRAME_SECONDS));
    EXPECT_EQ(screen_->answers, before + 1) << "the refused call never answers";
    EXPECT_EQ(screen_->last, E_ResponseType::Usable);
}

TEST_F(GameDataManagerRequest, ThePushTokenRidesOnceAfterTheNextSessionCall) {
    login();
    // Puts the row into the table store directly, as if the device had just received a token,
    // without any answer from the server.
    const auto storeToken = [this] {
        lib::orm::GameDataManager::Rows rows;
        auto token = std::make_unique<lib::orm::VNotificationToken>();
        token->setToken("device-push-token");
        rows.push_back(std::move(token));
        manager_->SetTempOrmData("v_notification_token", std::move(rows));
    };
    storeToken();
    int carriedOut = server_.control().callsCarriedOut();
    engine::wallclock::advance(1); // a new call, not a resend of the login's
    // The start call belongs to the time before a session, so it goes out alone and the token row
    // must still be there afterwards.
    askAndWait(GameDataManager::START_CATEGORY);
    EXPECT_EQ(server_.control().callsCarriedOut(), carriedOut + 1) << "not after a call before the session";
    ASSERT_NE(manager_->GetTargetRecordFromTempOrm("v_notification_token", 0), nullptr);

    // A fresh baseline for both calls below: the first adds two, the second adds one more, which
    // makes three.
    carriedOut = server_.control().callsCarriedOut();
    EXPECT_EQ(askAndWait(CONTENTS, contentsParams()), E_ResponseType::Usable);
    EXPECT_EQ(server_.control().callsCarriedOut(), carriedOut + 2) << "the call and its token";
    EXPECT_EQ(manager_->GetTargetRecordFromTempOrm("v_notification_token", 0), nullptr) << "sent once, forgotten";
    // The changed cdn value makes this a different call from the one before without moving the
    // clock.
    askAndWait(CONTENTS, {{"cdn", "1"}, {"situation_type", "-1"}});
    EXPECT_EQ(server_.control().callsCarriedOut(), carriedOut + 3);
}

} // namespace
