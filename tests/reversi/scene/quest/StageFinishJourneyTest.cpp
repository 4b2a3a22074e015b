// The end of a quest battle against the real local server: the result as the battle stores it, its commit,
// the reward sequence driven by touches, the friend request, and a result that stays stored until the
// server has taken it.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>

#include "GameConstants.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MPlayerLevel.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/VAssistorMain.h"
#include "lib/orm/VPlayerMain.h"
#include "play/ShellJourney.h"
#include "reversi/DataFixture.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/quest/FriendRequest.h"
#include "reversi/scene/quest/StageFinish.h"
#include "reversi/scene/title/Title.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "server/LocalServer.h"
#include "server/store/Database.h"
#include "server/store/QuestStore.h"
#include "server/store/ResultStore.h"
#include "server/store/UnitMasters.h"
#include "server/store/UnitStore.h"

namespace {

using reversi::scene::frame::contents::lottery::modal::NewArrivalUnit;
using reversi::scene::quest::FriendRequest;
using reversi::scene::quest::StageFinish;
using shell_journey::layerAs;
using testing_support::GameDriver;
using Task = StageFinish::E_Task_Id;
using server::store::E_QuestTable;

// These ids link the master files, the server's quest rows and the treasures in the stored result.
// The three must agree, or the server has no row for a treasure the battle reports.
constexpr std::uint32_t STAGE = 2001;
constexpr std::int64_t TREASURE_FIRE = 17;
constexpr std::int64_t TREASURE_WATER = 18;
constexpr std::uint32_t UNIT_FIRE = 101;
constexpr std::uint32_t UNIT_WATER = 107;
// Player levels 1 to 4 at 0, 100, 250 and 450 experience; the stage's enemies give 300.
constexpr std::int64_t LEVEL_EXP[] = {0, 100, 250, 450};
// From level 1 at 0, a gain of 300 passes 100 and 250 and stops below 450. That makes two
// level-ups and ends 50 into the 200 points of level 3.
constexpr std::int64_t STAGE_EXP = 300;
constexpr std::int64_t STAGE_GOLD = 480;

// The parameter is the screen height at a width of 640. A test calls reachTitle() first, then
// stores or builds an input and opens the scene with it.
class StageFinishJourney : public shell_journey::JourneyTest, public ::testing::WithParamInterface<float> {
protected:
    // A registered player on the title, a second player to befriend, the stage and its masters.
    void reachTitle() {
        // The order matters. The player must exist before seedServer() writes a started stage
        // under playerId, and the masters must be on disk before the server restarts on their
        // folder.
        playerId = registerToTheTitle(GetParam());
        ASSERT_NE(playerId, 0);
        writeMasters();
        downloadSounds();
        restartServerOn(masters.path());
        seedServer();
    }

    // Each row goes to two roots: the driver's data folder for the game and the masters folder for
    // the server. Both sides then work from the same numbers; a row in one root alone would let
    // screen and server disagree.
    void writeMasters() {
        for (int level = 1; level <= 4; ++level) {
            lib::orm::MPlayerLevel row;
            row.setMPlayerLevelId(static_cast<unsigned>(level));
            row.setLevel(static_cast<unsigned>(level));
            row.setExp(LEVEL_EXP[level - 1]);
            // Life is 21, 22, 23 and 24 for levels 1 to 4, and cost capacity is 30, 30, 32 and 32.
            // Reaching level 2 thus raises life alone, while reaching level 3 raises both.
            row.setBaseLifePoint(static_cast<unsigned>(20 + level));
            row.setBaseCostCapacity(static_cast<unsigned>(level < 3 ? 30 : 32));
            for (const std::string& root : {driver().dataFolder(), masters.path()})
                reversi_test::writeMaster(root, row, static_cast<unsigned>(level));
        }
        for (const auto& [id, element, rarity] : {std::tuple{UNIT_FIRE, 1u, 3u}, std::tuple{UNIT_WATER, 2u, 5u}}) {
            lib::orm::MUnitMain unit;
            unit.setMUnitMainId(id);
            unit.setElement(element);
            unit.setRarity(rarity);
            unit.setLevelMax(30);
            unit.setLevelFactor(10);
            // The rarity 3 unit gets size 1 and the rarity 5 unit size 2, so the two kinds differ
            // in size as well as in element.
            unit.setSize(rarity < 5 ? 1 : 2);
            unit.setName("Sample");
            for (const std::string& root : {driver().dataFolder(), masters.path()})
                reversi_test::writeMaster(root, unit, id);
        }
        // Drops the instance so that unit masters loaded before these files were written are not
        // kept.
        reversi::unit::MasterUnitSingleton::Destroy();
        // Reads the rows back through the server's own readers. A misplaced or malformed file then
        // fails here, with a clear message, and not later as a missing reward.
        const server::content::ContentFolder folder(std::filesystem::path(masters.path()).parent_path());
        ASSERT_TRUE(server::store::readUnitMaster(folder, UNIT_FIRE)) << "the server reads the unit masters";
        ASSERT_TRUE(server::store::readPlayerLevelMaster(folder, 2)) << "and the level masters";
    }

    // The server on a content folder that holds the masters; its players and sessions stay.
    void restartServerOn(const std::string& content) {
        // The data folder stays the same across the restart and just the content folder changes,
        // which is why the player registered earlier is still known.
        server::LocalServer& local = driver().localServer();
        local.stop();
        server::Settings settings;
        settings.dataDir = std::filesystem::path(driver().dataFolder()) / "local-server";
        // The folder itself, without the closing "/".
        settings.contentDir = std::filesystem::path(content).parent_path();
        ASSERT_TRUE(local.start(settings));
        // Address and key are taken from the server after its start and handed to the game again,
        // since the game's configuration dates from the earlier run.
        ConfigureProductionHosts(local.address() + "/", local.address() + "/contents/");
        lib::orm::ConfigurePreSessionKey(local.apiKey());
    }

    // Opens a new connection to the folder that restartServerOn() uses as dataDir, so each caller
    // reads what the server has stored by that moment.
    std::unique_ptr<SQLite::Database> database() {
        return server::store::openDatabase(std::filesystem::path(driver().dataFolder()) / "local-server");
    }

    // Must run after registration, as the started stage at the end names playerId. It also names
    // the second player, the one other player seeded, who is why the friend request after a win
    // has one card to show.
    void seedServer() {
        auto db = database();
        server::store::putQuestStage(*db, {STAGE, 1, 1, ""});
        server::store::addQuestRow(*db, STAGE, E_QuestTable::Enemy,
                                   {801, 1, 1, STAGE_EXP, STAGE_GOLD, 1, 1, 0, 0, 0, 0, 0});
        // Eleven units: six of one kind in gold coins, five of another in silver.
        server::store::addQuestRow(*db, STAGE, E_QuestTable::Treasure, {1, TREASURE_FIRE, 1, UNIT_FIRE, 1, 9, 6});
        // The trailing 8 and 5 here, like 9 and 6 in the row above, are the effect type and the
        // count. storeResult() repeats them on the game's side, so a change here needs the same
        // change there.
        server::store::addQuestRow(*db, STAGE, E_QuestTable::Treasure, {1, TREASURE_WATER, 1, UNIT_WATER, 1, 8, 5});
        server::store::Player other = server::store::createPlayer(*db, "assistor-device", "", 0);
        server::store::renamePlayer(*db, other, "Mirelle", 0);
        otherUniqueId = server::store::uniqueIdOf(other);
        server::store::putStartedStage(*db, {playerId, STAGE, 1, other.id, 1, 0});
    }

    // The input the battle leaves in the result save set, with `status` and the treasures it collected.
    std::unique_ptr<StageFinish::PrepareData> storeResult(int status) {
        // The tests pass 2 for a won stage and 1 for a lost one. The eleven treasures are put in
        // for both, so a lost stage that grants nothing does so despite the treasures it reports.
        auto input = std::make_unique<StageFinish::PrepareData>();
        input->stage.mStageMain.setMStageMainId(STAGE);
        input->stage.mStageMain.setStageNoOfArea(3);
        input->stage.mStageMain.setName("Ember Gate");
        std::vector<lib::orm::VTreasure> treasures;
        // Indexes 0 to 5 give six fire treasures of effect type 9, and 6 to 10 give five water
        // treasures of type 8.
        for (int i = 0; i < 11; ++i) {
            lib::orm::VTreasure treasure;
            treasure.setMStageTreasureId(static_cast<unsigned>(i < 6 ? TREASURE_FIRE : TREASURE_WATER));
            treasure.setEffectType(i < 6 ? 9 : 8);
            treasures.push_back(treasure);
        }
        input->result.Init(treasures, status);
        input->playMode = StageFinish::Solo;
        input->clearTurn = 14;
        // The result is on disk before the scene that sends it exists. The returned input still
        // has clearTurn 14, but the packed form leaves that field out, so a resumed result comes
        // back with 0.
        EXPECT_TRUE(reversi::battle::save::ControllerSingleton::GetInstance()->StoreResultThenDropBattle(
            StageFinish::SAVE_SET, input->Pack(), true));
        return input;
    }

    static bool resultStored() {
        auto* saves = reversi::battle::save::ControllerSingleton::GetInstance();
        // Load selects the save set that GetCurrent() then returns, so asking this question also
        // changes the singleton's current set.
        saves->Load(StageFinish::SAVE_SET, reversi::battle::save::ControllerSingleton::E_Type::Result);
        return saves->GetCurrent() && saves->GetCurrent()->HasInterruptionFileExist();
    }

    // The resumed result as the title hands it over: read back from the save set, restore flag set.
    static std::unique_ptr<StageFinish::PrepareData> resumeStoredResult() {
        auto* saves = reversi::battle::save::ControllerSingleton::GetInstance();
        saves->Load(StageFinish::SAVE_SET, reversi::battle::save::ControllerSingleton::E_Type::Result);
        auto input = std::make_unique<StageFinish::PrepareData>();
        saves->GetCurrent()->restoreFlag = true;
        EXPECT_TRUE(saves->GetCurrent()->Load(1, *input));
        // Set after Load, which fills the input from the stored bytes. The battle packed the flag
        // as false, so setting it earlier would be undone.
        input->restoreFlag = true;
        return input;
    }

    // The result scene as the battle or the title opens it, once it is the running one.
    void enter(std::unique_ptr<StageFinish::PrepareData> input) {
        // The reference keeps the scene alive while its address is compared. Comparing the object
        // and not its type matters when one StageFinish replaces another, as when a stored result
        // is entered again.
        engine::RefPtr<engine::Scene> next(StageFinish::scene(std::move(input)));
        reversi::scene::AbstractBaseScene::replaceScene(next.get());
        ASSERT_TRUE(driver().waitUntil("the new result scene", [&] { return driver().scene() == next.get(); }));
    }
    // The writable folder as the contents download leaves it: the screens play their sounds from there.
    void downloadSounds() {
        // skip_existing lets the copy go on past sounds that are already in the folder; without it
        // an existing file would be an error.
        std::filesystem::copy(std::string(MQ_ASSETS_DIR) + "/sound", driver().dataFolder() + "sound",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }

    // Null while a layer of another type is running. It is looked up afresh on each call, so a
    // pointer from before a scene change is not reused by accident.
    StageFinish* finish() { return layerAs<StageFinish>(driver()); }
    // The new-unit card over the result, while it is open.
    NewArrivalUnit* card() {
        StageFinish* scene = finish();
        if (!scene) return nullptr;
        // The card is a direct child of the result layer, so one level is searched. Null means
        // that no card is open or that the result scene is not running, and the coin loop below
        // relies on it as "closed".
        for (const auto& child : scene->getChildren())
            if (auto* found = dynamic_cast<NewArrivalUnit*>(child.get())) return found;
        return nullptr;
    }

    ::testing::AssertionResult waitForTask(Task task, int budget = GameDriver::DEFAULT_BUDGET) {
        // The condition fetches the scene at each poll and accepts null, so a wait may begin
        // before the result scene is up.
        return driver().waitUntil(
            "task " + std::to_string(static_cast<int>(task)), [&] { return finish() && finish()->getTask() == task; },
            budget);
    }

    // The player's gold and number of units on the server.
    std::pair<std::int64_t, std::int64_t> holdings() {
        // One statement reads both figures, so they belong to the same moment. The player id is
        // bound twice, for the unit count and for the row itself. A missing player gives {-1, -1},
        // which cannot be a real count.
        auto db = database();
        SQLite::Statement query(*db, "SELECT gold, (SELECT COUNT(*) FROM player_unit WHERE player_id = ?) FROM player "
                                     "WHERE id = ?");
        query.bind(1, playerId);
        query.bind(2, playerId);
        if (!query.executeStep()) return {-1, -1};
        return {query.getColumn(0).getInt64(), query.getColumn(1).getInt64()};
    }

    // The height is part of the name, as in result-money-640x960, so the runs at different heights
    // do not overwrite each other's pictures.
    void shoot(const std::string& what) {
        shell_journey::screenshot(driver(), "result-" + what + "-640x" + std::to_string(static_cast<int>(GetParam())));
    }

    // The restarted server gets this folder as its content folder, so it belongs to the fixture
    // and not to a helper's scope.
    testing_support::TempFolder masters;
    std::int64_t playerId = 0;
    // The number friend cards carry, taken from uniqueIdOf(). It is not the id that the started
    // stage stores for the same player.
    std::int64_t otherUniqueId = 0;
};

// Walks the whole sequence after a win: money, experience with two level-ups, coins, friend
// request and menu. Each touch is sent after its task has been waited for, because the same touch
// at {320, 480} means something different in each task.
TEST_P(StageFinishJourney, AWonStageCountsUpTwoLevelsOpensElevenCoinsAndLeadsToTheFriendRequest) {
    reachTitle();
    const auto before = holdings();
    enter(storeResult(2));
    // The scene sends the commit by itself and reaches Money once the answer is accepted. That is
    // why the save set can be checked right after this wait.
    ASSERT_TRUE(waitForTask(Task::Money));
    EXPECT_FALSE(resultStored()) << "the accepted result leaves the save set";
    // Level 1 at 0 to level 3 at 300: two full segments and the rest inside level 3.
    ASSERT_EQ(finish()->getExpSegments().size(), 3u);
    EXPECT_FLOAT_EQ(finish()->getExpSegments().front().startRatio, 0.0f);
    driver().advance(1.0);
    shoot("money");
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(waitForTask(Task::Exp));
    int panels = 0;
    // The numbers are the levels being left. A touch cuts the running segment short and opens the
    // panel for level + 1, and the next touch goes back to Exp for the following segment.
    for (int level : {1, 2}) {
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(waitForTask(Task::LevelUp)) << "level " << level;
        ++panels;
        EXPECT_TRUE(driver().waitForText(std::to_string(level + 1)));
        // The banner has risen out of black.
        driver().advance(1.5);
        if (level == 2) shoot("level-up");
        ASSERT_TRUE(driver().tapAt({320, 480}));
        ASSERT_TRUE(waitForTask(Task::Exp));
    }
    EXPECT_EQ(panels, 2);
    // The third segment fills 50 of 200 and reaches no level, so this touch ends the count-up
    // without a panel.
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(waitForTask(Task::ExpFinished));
    // The touches cut every count short, so these labels show that skipping still lands on the
    // full totals.
    auto* money = reversi::scene::findWidget<engine::ui::Text>(finish()->getLayout(), "label_money");
    auto* exp = reversi::scene::findWidget<engine::ui::Text>(finish()->getLayout(), "label_exp");
    ASSERT_TRUE(money && exp);
    EXPECT_EQ(money->getStringValue(), std::to_string(STAGE_GOLD));
    EXPECT_EQ(exp->getStringValue(), std::to_string(STAGE_EXP));

    // No area cleared, no multiplayer reward: the treasure grid, then a coin at a time.
    ASSERT_TRUE(driver().tapAt({320, 480}));
    int births = 0;
    int cards = 0;
    bool scrolled = false;
    float firstPage = 0;
    // The condition does more than look: it also plays the touches, because new units turn up
    // between coins at moments the test cannot know in advance. It must therefore cope with being
    // called at any stage of the sequence.
    ASSERT_TRUE(driver().waitUntil(
        "the OK button",
        [&] {
            StageFinish* scene = finish();
            if (!scene) return false;
            // A born unit waits for a touch, which shows it on the new-unit card; a touch on the card
            // closes it and the coins go on.
            if (scene->getTask() == Task::NewUnit && !card()) {
                // The condition above requires that no card is open; otherwise the same unit would
                // be counted again while its card is showing.
                ++births;
                if (births == 1) shoot("birth");
                driver().tapAt({320, 480});
                if (card()) {
                    ++cards;
                    driver().advance(0.5);
                    if (cards == 1) shoot("new-unit");
                    // Any touch closes the card: it offers no way back, no fusion and no evolution.
                    for (const char* button : {"button_back", "button_composition", "button_evolution"}) {
                        engine::ui::Widget* shown = reversi::scene::findWidget(card()->getLayout(), button);
                        EXPECT_TRUE(shown && !shown->isVisible()) << button;
                    }
                    EXPECT_EQ(scene->getTask(), Task::NewUnit) << "the coins wait while the card is open";
                    driver().tapAt({320, 300});
                    EXPECT_EQ(card(), nullptr) << "a touch closes the card";
                }
            }
            // Ten coins fill the grid's page; the eleventh opens on the next, scrolled into view.
            if (engine::ext::ScrollView* grid = scene->getTreasureScroll()) {
                // firstPage follows the offset while one coin is open. With eleven open, scrolled
                // is worked out again at each poll, so a scroll that is still moving counts as
                // soon as it has passed the first page's offset.
                if (scene->getOpenedCoinCount() == 1) firstPage = grid->getContentOffset().y;
                if (scene->getOpenedCoinCount() == 11) scrolled = grid->getContentOffset().y > firstPage;
            }
            return scene->getTask() == Task::Next;
        },
        60 * 60));
    // Births go by kind and coins by copy: six fire and five water units make eleven coins but two
    // births.
    EXPECT_EQ(births, 2) << "the first copy of each unit is new";
    EXPECT_EQ(cards, 2) << "each new unit is shown on the card";
    EXPECT_TRUE(scrolled) << "the grid scrolls on to the eleventh coin";
    EXPECT_EQ(finish()->getOpenedCoinCount(), 11);
    driver().advance(0.5);
    shoot("coins");
    const auto after = holdings();
    // Read from the server's database, not the screen: all eleven copies are stored as units,
    // including the nine that were not new.
    EXPECT_EQ(after.first, before.first + STAGE_GOLD);
    EXPECT_EQ(after.second, before.second + 11);

    ASSERT_TRUE(driver().tap("btn_ok"));
    ASSERT_TRUE(driver().waitForScene("FriendRequest"));
    driver().advance(0.5);
    shoot("friend-request");
    auto* layer = layerAs<FriendRequest>(driver());
    ASSERT_TRUE(layer);
    // The first number in the widget name is how many cards the layout holds and the second is the
    // card's place in it. One friend means 1_1 shows and 2_1 stays hidden. From here on the local
    // name card hides the fixture's card().
    engine::ui::Widget* card = reversi::scene::findWidget(layer->getLayout(), "image_friend_1_1");
    ASSERT_TRUE(card && card->isVisible());
    EXPECT_FALSE(reversi::scene::findWidget(layer->getLayout(), "image_friend_2_1")->isVisible());
    EXPECT_FALSE(reversi::scene::findWidget(layer->getLayout(), "image_bonus_dialog")->isVisible());
    auto* ask = reversi::scene::findWidget<engine::ui::Button>(card, "button_friend_request");
    ASSERT_TRUE(driver().tap(ask));
    EXPECT_TRUE(driver().waitForText("申請済み"));
    EXPECT_FALSE(ask->isTouchEnabled()) << "a card asked once cannot be asked again";
    // The card changes its text on the touch, so that text does not prove the request arrived. The
    // server's table does, and it is polled because the row may be written later.
    ASSERT_TRUE(driver().waitUntil("the request stored", [&] {
        auto db = database();
        SQLite::Statement query(*db, "SELECT COUNT(*) FROM partner_request WHERE from_player_id = ?");
        query.bind(1, playerId);
        return query.executeStep() && query.getColumn(0).getInt() == 1;
    }));
    ASSERT_TRUE(driver().waitUntil("the answer", [&] { return !driver().find("label_connecting"); }));
    ASSERT_TRUE(driver().tap("button_quest_top"));
    EXPECT_TRUE(
        driver().waitUntil("the main menu", [&] { return layerAs<reversi::scene::frame::BaseFrame>(driver()); }));
}

// Flows that look alike at every height run at the design height only.
class StageFinishFlow : public StageFinishJourney {};

// The same result is sent three times: its answer is lost, then corrupted, then delivered. The
// holdings are compared over all three, so a rise of 480 gold and 11 units shows that repeating
// the commit grants nothing more.
TEST_P(StageFinishFlow, AResultWhoseAnswerIsLostOrForgedStaysStoredAndIsRewardedOnce) {
    reachTitle();
    const auto before = holdings();
    // The server grants the result, but the answer never arrives: the game is killed, in effect.
    driver().localServer().control().dropNextAnswer();
    // The lost answer has to be arranged before this line, since the scene sends its commit
    // without a touch.
    enter(storeResult(2));
    ASSERT_TRUE(driver().waitForText("通信エラー"));
    EXPECT_TRUE(resultStored());
    // Without an accepted answer the reward sequence does not begin, and the task stays where it
    // started.
    EXPECT_EQ(finish()->getTask(), Task::Initial);

    // The next start: the title resumes the stored result, whose answer is forged this time.
    driver().localServer().control().corruptNextAnswer();
    enter(resumeStoredResult());
    // Waits for the connection label to go and for a dialog button to appear, so the save set is
    // checked after the answer has been judged and not while it is still on its way.
    ASSERT_TRUE(driver().waitUntil(
        "the refusal's dialog", [&] { return !driver().find("label_connecting") && driver().find("ok") != nullptr; }));
    EXPECT_TRUE(resultStored()) << "an unsigned answer takes nothing away";

    // And again: now the answer comes, the same as the first, and nothing is granted twice.
    enter(resumeStoredResult());
    ASSERT_TRUE(waitForTask(Task::Money));
    EXPECT_FALSE(resultStored());
    // The repeated answer carries the full reward again, so the player sees the whole sequence
    // even though the server granted it earlier.
    EXPECT_EQ(finish()->getReply().vPlayerResult.getGold(), STAGE_GOLD);
    const auto after = holdings();
    EXPECT_EQ(after.first, before.first + STAGE_GOLD);
    EXPECT_EQ(after.second, before.second + 11);
}

TEST_P(StageFinishFlow, ALostStageIsOnlyCommittedAndLeadsBackToTheMenu) {
    reachTitle();
    const auto before = holdings();
    // Taken before the scene opens, so that the comparison below proves the lost result was really
    // sent and not just dropped from the save set. It asks for at least one more call, leaving
    // room for calls the menu makes.
    const int calls = driver().localServer().control().callsCarriedOut();
    enter(storeResult(1));
    EXPECT_TRUE(
        driver().waitUntil("the main menu", [&] { return layerAs<reversi::scene::frame::BaseFrame>(driver()); }));
    EXPECT_FALSE(resultStored());
    EXPECT_GE(driver().localServer().control().callsCarriedOut(), calls + 1);
    EXPECT_EQ(holdings(), before) << "a lost stage grants nothing";
}

TEST_P(StageFinishFlow, YesOnTheTitlesOfferOpensTheStoredResultAndSendsItAsRestored) {
    reachTitle();
    // The returned input is discarded: the title has to find the stored copy by itself.
    storeResult(2);
    ASSERT_TRUE(driver().waitUntil("the title's loop", [&] {
        const auto* title = layerAs<reversi::scene::title::Title>(driver());
        return title && title->getPhase() == reversi::scene::title::Title::E_Phase::Loop;
    }));
    // Marks the calls made so far, so that those from registration do not count. The same mark
    // later picks out the finish call.
    const int mark = calls();
    ASSERT_TRUE(driver().tapAt({320, 480}));
    ASSERT_TRUE(driver().waitForText("中断データから始める"));
    EXPECT_EQ(calls(), mark) << "the offer asks nothing of the server";
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(waitForTask(Task::Money));
    EXPECT_FALSE(resultStored());
    // Comparing the whole list checks two things at once: that exactly one finish call was sent,
    // and that it carried the restore flag.
    std::vector<std::string> restoreFlags;
    for (const server::CarriedOutCall& call : callsSince(mark))
        if (call.category == "quest/stage/finish") restoreFlags.push_back(call.field("restore_flag"));
    EXPECT_EQ(restoreFlags, std::vector<std::string>{"1"});
}

// Type 0 gives a card whose button can be pressed, Partner one whose button is disabled. The level
// and unit are the same on all cards, as the tests here do not check them.
lib::orm::VAssistorMain assistor(std::int64_t uniqueId, unsigned playerType, const std::string& name) {
    lib::orm::VAssistorMain row;
    row.setUniqueId(uniqueId);
    row.setPlayerType(playerType);
    row.setNickName(name);
    row.setPlayerLevel(12);
    row.setMUnitMainId(UNIT_WATER);
    row.setLevel(30);
    return row;
}

// Opens the friend request directly with its own input, without a battle result, so that the
// number and kind of cards can be chosen.
TEST_P(StageFinishJourney, TheFriendRequestShowsTheCardsThatFitAndARefusedRequestCanBeAskedAgain) {
    reachTitle();
    auto input = std::make_unique<FriendRequest::PrepareData>();
    // Nobody has this number, so the server refuses the request.
    input->assistors = {assistor(999999999, 0, "Nobody"), assistor(otherUniqueId, FriendRequest::Partner, "Mirelle")};
    // A count here is not enough to bring up the bonus dialog. No jewels are set on the input, and
    // the dialog is expected to stay hidden below.
    input->firstMulti = 3;
    engine::RefPtr<engine::Scene> next(FriendRequest::scene(std::move(input)));
    reversi::scene::AbstractBaseScene::replaceScene(next.get());
    ASSERT_TRUE(driver().waitUntil("the friend request", [&] { return driver().scene() == next.get(); }));
    driver().advance(0.5);
    shoot("friend-two");
    engine::ui::Widget* root = layerAs<FriendRequest>(driver())->getLayout();
    for (const char* shown : {"image_friend_2_1", "image_friend_2_2"})
        EXPECT_TRUE(reversi::scene::findWidget(root, shown)->isVisible()) << shown;
    for (const char* hidden : {"image_friend_1_1", "image_friend_3_1", "image_friend_3_2", "image_friend_3_3"})
        EXPECT_FALSE(reversi::scene::findWidget(root, hidden)->isVisible()) << hidden;
    EXPECT_FALSE(reversi::scene::findWidget(root, "image_bonus_dialog")->isVisible()) << "no jewels, no bonus";
    // Both cards hold a button of the same name, so the search starts from the card and not from
    // the root, where it could find the other one.
    auto* partner = reversi::scene::findWidget<engine::ui::Button>(reversi::scene::findWidget(root, "image_friend_2_2"),
                                                                   "button_friend_request");
    EXPECT_FALSE(partner->isTouchEnabled()) << "a partner cannot be asked";
    EXPECT_EQ(reversi::scene::findWidget<engine::ui::Text>(partner, "label_friend")->getStringValue(), "フレンド状態");

    auto* ask = reversi::scene::findWidget<engine::ui::Button>(reversi::scene::findWidget(root, "image_friend_2_1"),
                                                               "button_friend_request");
    auto* label = reversi::scene::findWidget<engine::ui::Text>(ask, "label_friend");
    // The text changes on the touch, before the server has answered. The refusal then puts back
    // both the text and the touch, unlike an accepted request, whose card stays disabled.
    ASSERT_TRUE(driver().tap(ask));
    EXPECT_EQ(label->getStringValue(), "申請済み");
    ASSERT_TRUE(driver().waitForText("コード:9007", GameDriver::DEFAULT_BUDGET));
    EXPECT_EQ(label->getStringValue(), "フレンド申請") << "the refused card reads as before";
    EXPECT_TRUE(ask->isTouchEnabled());
}

// The suites are instantiated separately because each has its own list of heights: the two journey
// tests run twice, the flow tests once.
INSTANTIATE_TEST_SUITE_P(Heights, StageFinishJourney, ::testing::Values(960.0f, 1138.0f));
INSTANTIATE_TEST_SUITE_P(DesignHeight, StageFinishFlow, ::testing::Values(GameDriver::DESIGN_HEIGHT));

} // namespace
