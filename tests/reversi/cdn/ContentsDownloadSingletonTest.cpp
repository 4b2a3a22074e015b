// Download passes against the real local server on loopback: its content list, its content files, and
// zip packages made here.
#include "ContentsDownloadStage.h"

namespace {

using namespace contents_download;

// Asks for 8 channels and expects the client to cut them down to MULTIPLE_DOWNLOAD_COUNT_MAX. With
// ten packages there are more files than channels, so the peak noted in mostAtOnce_ can really
// reach that limit. The later passes rest on the version stored by this first one.
TEST_F(ContentsDownload, TenPackagesArriveOverSixChannelsAndASecondPassFetchesNothing) {
    makePackages(PACKAGES);
    startServer();
    // The session is already open at this point, so the 7 reaches the client only with an answer
    // given during the pass itself.
    server_.control().setCdnVersion(7);
    Listener listener;
    runPass(listener, ContentsDownloadSingleton::All, 8);
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "finished"}));
    EXPECT_EQ(listener.successes, PACKAGES);
    EXPECT_EQ(client->getChannelCount(), ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_MAX);
    EXPECT_EQ(mostAtOnce_, ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_MAX);
    EXPECT_EQ(client->getSucceededCount(), PACKAGES);
    for (int n = 0; n < PACKAGES; ++n) EXPECT_TRUE(unpacked(n)) << n;
    EXPECT_EQ(storedVersion(ContentsDownloadSingleton::All), 7);
    // A version is stored under "cdn_version_" plus the situation's number, and a missing key
    // reads as 0. The 7 of the All pass must therefore leave the Tutorial key unset.
    EXPECT_EQ(storedVersion(ContentsDownloadSingleton::Tutorial), 0) << "each situation keeps its own version";
    EXPECT_TRUE(client->isAlreadyDownloaded(7));

    Listener late;
    // No frame is stepped between joining and the check: addCdnDelegate itself has to report the
    // finished pass, or a screen that joins late would wait for an event that has already gone by.
    ASSERT_TRUE(client->addCdnDelegate(ContentsDownloadSingleton::All, &late));
    EXPECT_EQ(late.heard, std::vector<std::string>{"finished"}) << "a listener joining a finished pass";

    Listener again;
    runPass(again, ContentsDownloadSingleton::All, 6);
    // No "start" is heard here, because it belongs to passes that download something. A listener
    // must be ready for "finished" as its first event.
    EXPECT_EQ(again.heard, std::vector<std::string>{"finished"});
    EXPECT_EQ(client->getRequestedCount(), 0) << "the stored version matches: nothing is fetched";

    // A new start knows only what reached the disk.
    ContentsDownloadSingleton::Destroy();
    // Both the client and the settings held in memory are dropped before the next pass. Had the 7
    // never been written out, the stored version would read 0 and the ten packages would be
    // requested again.
    engine::UserDefault::reset();
    Listener restarted;
    runPass(restarted, ContentsDownloadSingleton::All, 6);
    EXPECT_EQ(restarted.heard, std::vector<std::string>{"finished"});
    EXPECT_EQ(ContentsDownloadSingleton::getInstance()->getRequestedCount(), 0) << "a new start fetches nothing";
}

// Seven packages are on offer: two directly under download/ and five under download/tutorial/. The
// Tutorial pass must count 5 and AfterTutorial the remaining 2, so the two lists share no package.
TEST_F(ContentsDownload, TheTutorialListHoldsOnlyItsPackagesOverThreeChannels) {
    makePackages(2);
    makePackages(5, "tutorial_", "tutorial/");
    startServer();
    Listener listener;
    runPass(listener, ContentsDownloadSingleton::Tutorial, ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_TUTORIAL);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "finished"}));
    EXPECT_EQ(ContentsDownloadSingleton::getInstance()->getTotalCount(), 5);
    EXPECT_EQ(mostAtOnce_, ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_TUTORIAL);
    EXPECT_TRUE(unpacked(4, "tutorial_"));
    EXPECT_FALSE(unpacked(0)) << "the rest comes after the tutorial";
    EXPECT_EQ(storedVersion(ContentsDownloadSingleton::Tutorial), 1);

    Listener rest;
    runPass(rest, ContentsDownloadSingleton::AfterTutorial, 6);
    EXPECT_EQ(ContentsDownloadSingleton::getInstance()->getTotalCount(), 2);
    // runPass sets mostAtOnce_ back to 0 first, so this is the peak of the second pass alone and
    // not the 3 left from the tutorial.
    EXPECT_EQ(mostAtOnce_, 2) << "six channels, two files";
    EXPECT_TRUE(unpacked(0));
    EXPECT_TRUE(unpacked(1));
}

// Runs one pass for each kind of failure over the same ten good packages plus one broken one.
// Whatever goes wrong, the listener hears a single error, the state becomes Error and the stored
// version stays 0, so that a later pass tries again.
TEST_F(ContentsDownload, EachFailureGivesOneErrorAfterTheRunningDownloadsAndStoresNoVersion) {
    makePackages(PACKAGES);
    fs::create_directories(content() / "download/z");
    std::ofstream(content() / "download/z/broken.zip") << "this is no zip package";
    startServer();
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string error;
    };
    // The broken package is in the content for the whole loop, so the corrupt case has nothing to
    // spoil. The other cases have to fail before it is unpacked. The NUL case passes the length 4
    // explicitly: built from the bare literal, the string would end at the NUL and be the ordinary
    // name "x".
    const Case cases[] = {
        {"a missing file", [&] { ConfigureProductionHosts(server_.address() + "/", server_.address() + "/gone/"); },
         "error 2 22"},
        {"a corrupt package", [] {}, "error 4 89"},
        {"a folder outside", [&] { server_.control().setContentsSaveDir("../x/"); }, "error 1 -1"},
        {"a NUL in the folder", [&] { server_.control().setContentsSaveDir(std::string("x\0y/", 4)); }, "error 1 -1"},
    };
    for (const Case& c : cases) {
        // Empties the game's writable folder, so files unpacked in one case are not there for the
        // next.
        fs::remove_all(client());
        fs::create_directories(client());
        c.spoil();
        Listener listener;
        runPass(listener, ContentsDownloadSingleton::All, 6);
        EXPECT_EQ(listener.heard.back(), c.error) << c.what;
        // With six channels several downloads can fail in the same pass, the missing files above
        // all. The count shows that only one of those failures is passed on to the listener.
        EXPECT_EQ(std::count_if(listener.heard.begin(), listener.heard.end(),
                                [](const std::string& event) { return event.starts_with("error"); }),
                  1)
            << c.what;
        EXPECT_EQ(ContentsDownloadSingleton::getInstance()->getState(), ContentsDownloadSingleton::Error);
        // runningAtError starts at -1 and is set inside OnErrorDownload, so a 0 proves two things:
        // the error was delivered, and no download was still running at that moment.
        EXPECT_EQ(listener.runningAtError, 0) << c.what << ": told only once the running downloads ended";
        EXPECT_EQ(storedVersion(ContentsDownloadSingleton::All), 0) << c.what;
        // The folder "../x/" taken from client/ leads to x beside it, directly under the data
        // folder. Its absence shows that the path was refused before anything was created.
        EXPECT_FALSE(fs::exists(folder_.path() + "x")) << c.what;
        // Undoes both kinds of spoiling whichever case ran, so the next one starts with working
        // addresses and an empty save folder.
        ConfigureProductionHosts(server_.address() + "/", server_.address() + "/contents/");
        server_.control().setContentsSaveDir("");
    }
}

TEST_F(ContentsDownload, ARetryAfterAFailureSkipsThePackagesAlreadyThere) {
    makePackages(PACKAGES);
    startServer();
    Listener failed;
    // The package is overwritten after the server has started and stays under its own name, so it
    // is still listed and downloaded, and fails only when it is opened.
    const fs::path broken = content() / "download/pack_9.zip";
    std::ofstream(broken, std::ios::trunc) << "spoilt";
    runPass(failed, ContentsDownloadSingleton::All, 2);
    ASSERT_EQ(failed.heard.back(), "error 4 89");
    // The filler noise is seeded with the package count, so making ten again gives entries with
    // the same contents and repairs pack_9.
    makePackages(PACKAGES);
    // last_write_time throws if the file is missing, so this line also demands that pack_0 was
    // unpacked during the failed pass. Without that, the comparison after the retry would prove
    // nothing.
    const auto before = fs::last_write_time(client() + "data/pack_0.txt");

    Listener retried;
    runPass(retried, ContentsDownloadSingleton::All, 2);
    EXPECT_EQ(retried.heard.back(), "finished");
    EXPECT_TRUE(unpacked(9));
    EXPECT_EQ(fs::last_write_time(client() + "data/pack_0.txt"), before) << "a finished package is not unpacked again";
    EXPECT_EQ(storedVersion(ContentsDownloadSingleton::All), 1);
}

// Steps the pass by hand instead of through runPass, because it has to stop in the middle. The
// first reset comes while files are downloading, the second while the list is still being fetched.
TEST_F(ContentsDownload, AResetDuringAPassNeitherCrashesNorMarksItComplete) {
    makePackages(PACKAGES);
    startServer();
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    Listener listener;
    client->reset();
    ASSERT_TRUE(client->addCdnDelegate(ContentsDownloadSingleton::All, &listener));
    client->requestServiceContents(ContentsDownloadSingleton::All, 6, nullptr);
    // The Downloading state means the list has arrived and "start" has been told, so the reset
    // that follows meets downloads under way.
    ASSERT_TRUE(stepUntil([&] { return client->getState() == ContentsDownloadSingleton::Downloading; }));
    client->reset();
    // Removal succeeds after the reset, so a reset leaves listeners registered. An owner still has
    // to remove its own listener.
    ASSERT_TRUE(client->removeCdnDelegate(ContentsDownloadSingleton::All, &listener));
    // Downloads cut off by a reset are counted as retired and end in their own time. Waiting for 0
    // gives their late reports the chance to do harm before the state is checked.
    ASSERT_TRUE(stepUntil([] { return ContentsDownloadSingleton::getRetiredDownloadCount() == 0; }));
    EXPECT_EQ(listener.heard, std::vector<std::string>{"start"}) << "late reports are not heard";
    EXPECT_EQ(client->getState(), ContentsDownloadSingleton::Idle);
    EXPECT_EQ(storedVersion(ContentsDownloadSingleton::All), 0);

    // A reset while the list is on its way: the answer is dropped.
    client->requestServiceContents(ContentsDownloadSingleton::All, 6, nullptr);
    // No frame has run since the request, so its answer cannot have been handled yet. The wait
    // below lets it come in, and a requested count of 0 shows that no package was fetched on the
    // strength of it.
    client->reset();
    ASSERT_TRUE(stepUntil([] { return HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(client->getState(), ContentsDownloadSingleton::Idle);
    EXPECT_EQ(client->getRequestedCount(), 0);
}

// The server moves from version 4 to 5 while packages of the version 4 list are still arriving.
// Storing 5 at the end would make the next pass believe it already had content that it never
// listed.
TEST_F(ContentsDownload, TheVersionStoredIsTheOneTheListWasFetchedUnder) {
    makePackages(PACKAGES);
    startServer();
    server_.control().setCdnVersion(4);
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    Listener listener;
    client->reset();
    client->addCdnDelegate(ContentsDownloadSingleton::All, &listener);
    // A single channel fetches the ten packages one after another, which leaves frames in the
    // middle of the pass for the other answer to arrive.
    client->requestServiceContents(ContentsDownloadSingleton::All, 1, nullptr);
    ASSERT_TRUE(stepUntil([&] { return client->getState() == ContentsDownloadSingleton::Downloading; }));
    // Another answer during the pass announces a newer version.
    server_.control().setCdnVersion(5);
    ASSERT_TRUE(GameDataManager::GetInstance()->AsyncOrmData(GameDataManager::START_CATEGORY,
                                                             {session_.get(), &Session::onAnswer}, {}));
    // Signing in has already counted two answers on the session, and the list's answer does not go
    // there, so the third is the one just asked for.
    ASSERT_TRUE(stepUntil([&] { return session_->answers == 3; }));
    // Guards the test itself: had the pass ended before the newer version came, a stored 4 would
    // say nothing about the rule.
    ASSERT_EQ(client->getState(), ContentsDownloadSingleton::Downloading) << "the newer version came during the pass";
    ASSERT_TRUE(stepUntil([&] { return listener.ended(); }));
    ASSERT_EQ(listener.heard.back(), "finished");
    EXPECT_EQ(storedVersion(ContentsDownloadSingleton::All), 4);
}

TEST_F(ContentsDownload, AFailedListAsksForARetryOnALiveSceneAndFailsWithoutOne) {
    makePackages(2);
    startServer();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene.get());
    // A scene is running only after the director has stepped a frame, and the retry dialog is
    // shown only on a running scene.
    engine::Director::instance().mainLoop(FRAME_SECONDS);
    ASSERT_TRUE(scene->isRunning());

    server_.control().dropNextAnswer();
    Listener retried;
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    // runPass cannot be used here: it waits for the listener to hear an end, and none comes until
    // somebody answers the dialog.
    client->reset();
    engine::wallclock::advance(1);
    ASSERT_TRUE(client->addCdnDelegate(ContentsDownloadSingleton::All, &retried));
    client->requestServiceContents(ContentsDownloadSingleton::All, 6, scene.get());
    const auto dialog = [&]() -> DialogOkCancel* {
        for (const auto& child : scene->getChildren())
            if (auto* found = dynamic_cast<DialogOkCancel*>(child.get())) return found;
        return nullptr;
    };
    ASSERT_TRUE(stepUntil([&] { return dialog() != nullptr; })) << "the lost answer is offered for a retry";
    // While the dialog is open the pass is undecided, so neither "start" nor an error may have
    // been told.
    EXPECT_TRUE(retried.heard.empty());
    // The tap sends the request again. Only one answer was to be dropped, so this time the list
    // arrives and the pass runs to its end.
    dialog()->okButtonTouchEventListener(nullptr, engine::ui::E_TouchEventType::Ended);
    ASSERT_TRUE(stepUntil([&] { return retried.ended(); }));
    EXPECT_EQ(retried.heard.back(), "finished");

    // The scene has left: nobody may show a dialog on it.
    engine::UserDefault::getInstance().setIntegerForKey("cdn_version_-1", 0);
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().mainLoop(FRAME_SECONDS);
    ASSERT_FALSE(scene->isRunning());
    server_.control().dropNextAnswer();
    Listener failed;
    // The old scene is still held by the pointer, so the client gets a valid node that is no
    // longer running. It has to tell these apart and report the error at once instead of waiting
    // for a tap.
    runPass(failed, ContentsDownloadSingleton::All, 6, scene.get());
    EXPECT_EQ(failed.heard.back().substr(0, 7), "error 5");
    EXPECT_EQ(storedVersion(ContentsDownloadSingleton::All), 0) << "a failed list stores nothing";
}

// No server is started and nobody signs in. The refusal must still reach the listener as an error,
// or a screen would wait for an end that never comes.
TEST_F(ContentsDownload, AListThatCannotBeAskedForFailsAtOnce) {
    Listener early;
    runPass(early, ContentsDownloadSingleton::All, 6);
    EXPECT_EQ(early.heard, std::vector<std::string>{"error 5 0"}) << "no session yet: the request is never sent";
    EXPECT_EQ(ContentsDownloadSingleton::getInstance()->getState(), ContentsDownloadSingleton::Error);
}

TEST_F(ContentsDownload, TooLittleRoomOrAnEmptyListEndBeforeAnyFile) {
    makePackages(2);
    startServer();
    int freeKiB = 0;
    vm().registerInstance("jp/co/quillbern/JniBridge", "getDeviceFreeStrage", "()I",
                          [&](JNIEnv*, jobject, const jvalue*) { return device::jni::integer(freeKiB); });
    Listener full;
    runPass(full, ContentsDownloadSingleton::All, 6);
    EXPECT_EQ(full.heard, std::vector<std::string>{"error 6 0"});
    EXPECT_EQ(ContentsDownloadSingleton::getInstance()->getRequestedCount(), 0);
    const long long needed = ContentsDownloadSingleton::getInstance()->getDownloadSize();
    const auto bytes =
        fs::file_size(content() / "download/pack_0.zip") + fs::file_size(content() / "download/pack_1.zip");
    // The sizes are added first and divided once. Two packages of 3600 bytes give 7200 / 1024 = 7
    // KiB, where rounding each one down first would give 6. The filler alone is 6000 bytes, so the
    // need is never 0 and the first pass really lacks room.
    ASSERT_EQ(needed, static_cast<long long>(bytes / 1024)) << "the packages' sizes in KiB";

    freeKiB = static_cast<int>(needed);
    Listener exact;
    runPass(exact, ContentsDownloadSingleton::All, 6);
    EXPECT_EQ(exact.heard.back(), "finished") << "exactly the room needed is enough";

    // An empty list counts as a complete pass: it ends without "start" and still stores its
    // version.
    Listener empty;
    runPass(empty, ContentsDownloadSingleton::Tutorial, 3);
    EXPECT_EQ(empty.heard, std::vector<std::string>{"finished"}) << "the tutorial has no packages here";
    EXPECT_EQ(storedVersion(ContentsDownloadSingleton::Tutorial), 1);
}

// Runs the tutorial pass on the built content instead of packages made here, then reads the
// unpacked records and files through the game's own classes. It is skipped where that content has
// not been built.
TEST_F(ContentsDownload, TheSampleTutorialPackagesGiveTheRecordsAndBoardsOfTheFirstBattle) {
    const fs::path assets = MQ_ASSETS_DIR;
    if (!fs::exists(assets / "download/tutorial/masters.zip")) GTEST_SKIP() << "the content has not been built";
    startServer(assets);
    Listener listener;
    runPass(listener, ContentsDownloadSingleton::Tutorial, ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_TUTORIAL);
    ASSERT_EQ(listener.heard.back(), "finished");
    EXPECT_EQ(mostAtOnce_, ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_TUTORIAL);

    lib::orm::MStageMain stage;
    ASSERT_TRUE(stage.changeDataFromLocalData(100000));
    EXPECT_EQ(stage.getFloorMax(), 7u);
    // Every floor's board is one the battle can open and the player can move on.
    lib::RandomSingleton::GetInstance()->SetSeed(1);
    lib::RandomSingleton::GetInstance()->Init(1024);
    reversi::battle::board::Board::Stage played;
    played.mStageMain = stage;
    // Floors count from 1 and the last one is included, so the boards opened are 1 to 7.
    for (unsigned floor = 1; floor <= stage.getFloorMax(); ++floor) {
        reversi::battle::board::Board board;
        reversi::battle::board::Board::Config selection;
        selection.floor = floor;
        selection.patternId = 1;
        selection.manFirst = true;
        ASSERT_TRUE(board.Init(played, selection)) << "floor " << floor;
        // Obstacles are set before asking for a move, so the answer holds for the board with them
        // in place.
        board.SetGimmickObstacle();
        EXPECT_TRUE(board.HasMovable()) << "floor " << floor;
        EXPECT_EQ(board.GetTiledMapSize(), 8u);
    }
    lib::RandomSingleton::Destroy();
    lib::orm::MUnitMain helper;
    ASSERT_TRUE(helper.changeDataFromLocalData(13));
    EXPECT_GT(helper.getHpMax(), helper.getHp());
    lib::orm::MGimmickMain treasure;
    EXPECT_TRUE(treasure.changeDataFromLocalData(100000));
    lib::orm::MBeatProbability together;
    EXPECT_TRUE(together.changeDataFromLocalData(4));
    EXPECT_TRUE(fs::exists(client() + "reversi.book"));
    EXPECT_TRUE(fs::exists(client() + "tilemap/crazybeat/data/2/30.tmx"));
    for (const char* file :
         {"unit/13/piece_element.png", "tilemap/quest/data/100/1/7/tmx_component.plist", "unit/994/piece_element.png",
          "sound/bgm/1.ogg", "sound/bgm/2.ogg", "sound/se/combo_16.ogg"})
        EXPECT_TRUE(fs::exists(client() + file)) << file;
}

// Uses no fixture, so it resets the director itself before and after.
TEST(CdnErrorTest, TextsNameTheCodeAndItsValueAndTheDialogAnswersOnce) {
    EXPECT_EQ(CdnError::getErrorText(CdnError::Network, 28),
              "ダウンロード通信に失敗しました。\n コード : 28\nタイトルへ戻ります。");
    EXPECT_EQ(CdnError::getErrorText(CdnError::Connection, -1),
              "ダウンロード回線の接続に失敗しました。\nコード : -1\nタイトルへ戻ります。");
    // A code without a text of its own falls back to the general message, which leaves the value
    // out.
    EXPECT_EQ(CdnError::getErrorText(99, 1), "ダウンロードに失敗しました。\nタイトルへ戻ります。");

    engine::Director::reset();
    int answers = 0;
    int datum = 5;
    void* given = nullptr;
    engine::RefPtr<reversi::scene::common::dialog::DialogOK> dialog = CdnError::createErrorDialog(
        CdnError::NoStorage, 0,
        [&](engine::Node*, void* data) {
            ++answers;
            given = data;
        },
        &datum);
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<engine::Node> ok = engine::Node::create();
    // The close handler is handed a bare node here, so the tag is what marks it as the OK button.
    ok->setTag(reversi::scene::common::dialog::DialogOK::TAG_OK);
    dialog->closeButtonTouchEventListener(ok.get(), engine::ui::E_TouchEventType::Ended);
    // A second tap on the same dialog must not call back again: answers stays at 1.
    dialog->closeButtonTouchEventListener(ok.get(), engine::ui::E_TouchEventType::Ended);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(given, &datum);
    // The callback refers to local variables of this test, so the dialog is let go while they
    // still exist.
    dialog = nullptr;
    engine::Director::reset();
}

} // namespace
