/*
 * Runs the client's pages against a server that the fixture starts in a temporary folder, and lets
 * tests change that server's database behind the client's back. SetUp writes the master records,
 * starts the server, points the client at it and logs a player in. A test then seeds units, deck
 * and gold, calls fetchUnitsAndDecks() so that the client catches up, and only then opens a page.
 * Requests finish only while frames are being stepped, so settle() has to follow whatever sends
 * one. Derived fixtures call this SetUp before their own work and this TearDown after it.
 */
#pragma once
// A scene with the fusion or evolution page against the real local server: the same master records on both
// sides, a player logged in, units and gold put straight into the server's store, and frames stepped until
// every request has been answered.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GameConstants.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/files/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MUnitEvolutionMain.h"
#include "lib/orm/MUnitEvolutionMaterial.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/TPlayerSession.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/DataFixture.h"
#include "reversi/evolution/data/EvolutionMainIndexSingleton.h"
#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/evolution/data/MaterialIndexSingleton.h"
#include "reversi/evolution/data/MaterialSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/unit/Pages.h"
#include "reversi/unit/MasterAbilitySingleton.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/NewUnitSingleton.h"
#include "server/LocalServer.h"
#include "server/content/ContentFolder.h"
#include "server/store/DeckStore.h"
#include "server/store/UnitStore.h"
#include "support/TempFolder.h"
#include "UnitPageFixtures.h"

namespace reversi::scene::frame::contents::unit::fixtures {

// Sample units, so that their pictures are packaged; their records here are the test's own.
constexpr unsigned BASE_MASTER = 101;
constexpr unsigned MATERIAL_MASTER = 107;
constexpr unsigned EVOLVED_MASTER = 102;
constexpr unsigned EVOLUTION_ID = 501;
constexpr unsigned EVOLUTION_GOLD = 3000;
// Joins the evolution record to its material rows; a test that stores other materials under this
// group changes what the evolution uses up.
constexpr unsigned MATERIAL_GROUP = 90;

// Gives requests an object and a method to report to. Whether they are finished is judged by
// settle() from the client's pending count, not from here.
class Answers : public engine::Ref {
public:
    static Answers* create() { return engine::makeAutoreleased<Answers>(); }
    bool init() { return true; }
    void onAnswer(engine::network::HttpClient*, engine::network::HttpResponse*) { ++count; }
    int count = 0;
};

class ForgeStage : public reversi::scene::testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        namespace fs = std::filesystem;
        // Three separate roots: the client's writable files, the server's database, and the master
        // records the server reads.
        for (const char* dir : {"client", "server", "content"}) fs::create_directories(root() / dir);
        engine::FileUtils::getInstance().setWritablePath((root() / "client").string() + "/");
        engine::UserDefault::reset();
        // Needs the folders made above, and runs before the server and the client have any reason
        // to look for a master record.
        storeMasters();
        server::Settings settings;
        settings.dataDir = root() / "server";
        settings.contentDir = root() / "content";
        settings.apiKey = lib::orm::PreSessionKey();
        ASSERT_TRUE(server_.start(settings));
        // The address is taken from the running server, so this follows start(), and it must
        // precede the first ask() or the request would go to another host.
        ConfigureProductionHosts(server_.address() + "/", server_.address() + "/contents/");
        answers_ = Answers::create();
        ask("service/initialize");
        // The first answer brings the player's record. Its identifier is saved before the next
        // request is sent, and playerId() later finds the player in the server's database by the
        // same key.
        engine::UserDefault::getInstance().setStringForKey(
            lib::extension::http::HttpRequest::KEY_UIID,
            lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getIdentifier());
        ask(lib::orm::GameDataManager::START_CATEGORY);
        RegisterPages();
        recorder = PostRecorder::create();
        // The same number the tests give a page as its parent notification id; with another one
        // the recorder would miss the page's posts.
        recorder->listen({5});
        scene->addChild(recorder);
    }
    void TearDown() override {
        recorder = nullptr;
        answers_ = nullptr;
        // The HTTP client goes before the data manager is reset and the server is stopped, so no
        // late answer can reach objects that are already gone.
        engine::network::HttpClient::destroyInstance();
        PageMaker::Destroy();
        reversi::unit::NewUnitSingleton::Destroy();
        player::data::unit::UnitSingleton::Destroy();
        player::data::deck::DeckSingleton::Destroy();
        reversi::unit::MasterUnitSingleton::Destroy();
        reversi::unit::MasterAbilitySingleton::Destroy();
        evolution::data::EvolutionMainIndexSingleton::Destroy();
        evolution::data::EvolutionMainSingleton::Destroy();
        evolution::data::MaterialIndexSingleton::Destroy();
        evolution::data::MaterialSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        server_.stop();
        SceneStage::TearDown();
        // Autoreleased objects may outlive the scene until the pool is cleared; doing it here
        // keeps them out of the next test.
        engine::AutoreleasePool::current().clear();
        engine::UserDefault::reset();
    }

    std::filesystem::path root() const { return folder_.path(); }

    template <class Record>
    void storeBoth(const Record& record, unsigned id) const {
        // The server's copy goes to "content", the folder named as contentDir in SetUp. Writing to
        // one side only would let the page and the server disagree about costs or materials. A
        // test may store an id again to change a record, as is done with materials 71 and 72.
        for (const char* side : {"client", "content"}) reversi_test::writeMaster((root() / side).string(), record, id);
    }
    static lib::orm::MUnitMain unitMaster(unsigned id, unsigned element, unsigned rarity) {
        lib::orm::MUnitMain row;
        row.setMUnitMainId(id);
        row.setName("unit " + std::to_string(id));
        row.setElement(element);
        row.setRarity(rarity);
        row.setRace(1);
        row.setSize(3);
        row.setCost(4);
        // EvolutionJourneyTest raises its base to this level through its own TOP_LEVEL, so the two
        // numbers must stay equal.
        row.setLevelMax(30);
        row.setLevelFactor(100);
        row.setGrowthFactor(1000);
        row.setHp(300);
        row.setHpMax(900);
        row.setAttack(120);
        row.setAttackMax(480);
        row.setDefense(80);
        row.setDefenseMax(200);
        row.setRecovery(40);
        row.setRecoveryMax(100);
        row.setPlusHpMax(10);
        row.setPlusAttackMax(10);
        row.setPlusDefenseMax(10);
        row.setPlusRecoveryMax(10);
        row.setEnhancementExp(100);
        row.setPrice(100);
        return row;
    }
    // The base evolves with two rows of the material unit, one copy each (equal ids side by side).
    void storeMasters() const {
        storeBoth(unitMaster(BASE_MASTER, 1, 2), BASE_MASTER);
        storeBoth(unitMaster(MATERIAL_MASTER, 2, 1), MATERIAL_MASTER);
        storeBoth(unitMaster(EVOLVED_MASTER, 1, 3), EVOLVED_MASTER);
        lib::orm::MUnitEvolutionMain evolution;
        evolution.setMUnitEvolutionMainId(EVOLUTION_ID);
        evolution.setEvolutionType(1);
        evolution.setMUnitMainId(BASE_MASTER);
        evolution.setEvolvedUnitId(EVOLVED_MASTER);
        evolution.setGold(EVOLUTION_GOLD);
        evolution.setMaterialGroupId(MATERIAL_GROUP);
        storeBoth(evolution, EVOLUTION_ID);
        for (unsigned id : {71u, 72u}) {
            lib::orm::MUnitEvolutionMaterial material;
            material.setMUnitEvolutionMaterialId(id);
            material.setMaterialGroupId(MATERIAL_GROUP);
            material.setObjectType(1);
            material.setObjectId(MATERIAL_MASTER);
            material.setObjectNum(1);
            storeBoth(material, id);
        }
    }

    // Steps frames until every request has been answered.
    void settle() {
        // With 5 ms of sleep per round, the 2000 rounds wait at least 10 seconds before giving up.
        for (int frame = 0; frame < 2000; ++frame) {
            frames(1);
            if (engine::network::HttpClient::getInstance()->pendingCount() == 0) {
                // Handling an answer may send a follow-up request, so an empty queue counts only
                // if it is still empty two frames later.
                frames(2);
                if (engine::network::HttpClient::getInstance()->pendingCount() == 0) return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Ends settle() alone: the test is marked as failed, but its caller carries on.
        FAIL() << "requests never settled";
    }
    // Sends one request and returns when nothing is pending any more, so the client's data can be
    // read right after it. It relies on answers_ being set.
    void ask(const char* category, const std::vector<lib::extension::http::HttpRequest::RequestData>& params = {}) {
        ASSERT_TRUE(lib::orm::GameDataManager::GetInstance()->AsyncOrmData(
            category, {answers_.get(), &Answers::onAnswer}, params));
        settle();
    }
    // Opens a new connection on every call. The running server uses the same file, so a locked
    // database is waited for up to 5 seconds instead of failing at once.
    SQLite::Database database() const {
        SQLite::Database opened((root() / "server" / "server.sqlite3").string(), SQLite::OPEN_READWRITE);
        opened.setBusyTimeout(5000);
        return opened;
    }
    // Works only once SetUp has saved the player's identifier.
    std::int64_t playerId() const {
        SQLite::Database db = database();
        return server::store::findPlayer(
                   db, engine::UserDefault::getInstance().getStringForKey(lib::extension::http::HttpRequest::KEY_UIID))
            ->id;
    }
    // A unit the player got elsewhere, put straight into the server's store.
    unsigned giveUnit(unsigned master, unsigned level, long long exp = 0) {
        SQLite::Database db = database();
        const server::content::ContentFolder content(root() / "content");
        // The unit is first created from its master record, which must already be in the content
        // folder. Level and experience are then overwritten and saved; nothing here recalculates
        // other values from the new level.
        server::store::PlayerUnit unit =
            server::store::createUnit(db, playerId(), *server::store::readUnitMaster(content, master), 0);
        unit.level = level;
        unit.exp = exp;
        server::store::saveUnit(db, unit);
        return static_cast<unsigned>(unit.id);
    }
    void putInDeck(unsigned unitId) {
        SQLite::Database db = database();
        std::vector<server::store::PlayerDeck> decks = server::store::listDecks(db, playerId(), 0);
        // Takes the first place of the player's first deck, replacing whatever stood there; the
        // player needs to have a deck already.
        decks.front().unitIds[0] = unitId;
        server::store::saveDeck(db, decks.front());
    }
    void setGold(unsigned gold) {
        SQLite::Database db = database();
        // Has no condition because the fixture logs in a single player. The client keeps showing
        // its old amount until a request brings the new one, which is how a test gets a commit
        // refused: the page still counts on 3000 while the server holds 10.
        SQLite::Statement update(db, "UPDATE player SET gold = ?");
        update.bind(1, gold);
        update.exec();
    }
    // Reads the stored amount, independent of what the client believes: 3700 gold less an
    // evolution at 3000 must leave 700 here too.
    unsigned serverGold() const {
        SQLite::Database db = database();
        SQLite::Statement query(db, "SELECT gold FROM player");
        query.executeStep();
        return static_cast<unsigned>(query.getColumn(0).getInt64());
    }
    // The player's units and decks as the server has them now, through the deck call that changes nothing.
    void fetchUnitsAndDecks() {
        // The singletons are reloaded only after the answer is in, because they take their content
        // from the data manager. Call this after seeding and before opening a page.
        ask("unit/deck/commit", {{"want_t_player_unit", "1"}});
        ASSERT_TRUE(player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());
        ASSERT_TRUE(player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
    }
    void tapWidget(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        // A widget's position is given in its parent's coordinates, so the parent has to convert
        // it.
        tap(widget->getParent()->convertToWorldSpace(widget->getPosition()));
    }

    // The server's switches: maintenance, the versions it announces, faults of its next answer.
    server::Control& serverControl() { return server_.control(); }

    engine::RefPtr<PostRecorder> recorder;

private:
    // Declared before server_ and therefore destroyed after it, so the folder outlasts the server
    // that keeps its database there.
    testing_support::TempFolder folder_;
    server::LocalServer server_;
    // Holds the autoreleased object for the whole test; without this reference it could be freed
    // while requests still point to it.
    engine::RefPtr<Answers> answers_;
};

} // namespace reversi::scene::frame::contents::unit::fixtures
