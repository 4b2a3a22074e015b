// The unit commits against the local server: what the client previews is what the server does.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GameConstants.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MUnitEvolutionMain.h"
#include "lib/orm/MUnitEvolutionMaterial.h"
#include "lib/orm/TPlayerSession.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/DataFixture.h"
#include "reversi/composition/Composition.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/unit/MasterAbilitySingleton.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "server/LocalServer.h"
#include "lib/orm/MConstMain.h"
#include "server/content/ContentFolder.h"
#include "server/store/DeckStore.h"
#include "server/store/UnitStore.h"
#include "support/LocalServerStage.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::network::HttpClient;
using engine::network::HttpResponse;
using lib::orm::E_ResponseType;
using lib::orm::GameDataManager;
using reversi::composition::Composition;
using reversi::material::Material;
using reversi::player::data::unit::UnitSingleton;
using reversi::player::data::unit::UserUnit;

constexpr double FRAME_SECONDS = 1.0 / 60;
// With the 5 ms sleep in waitForAnswers, an answer gets at least five seconds before the wait
// gives up.
constexpr int MAX_FRAMES = 1000;
constexpr unsigned BASE_MASTER = 12;
constexpr unsigned MATERIAL_MASTER = 30;

// Stands in for the screen that posts requests. It counts answers, which the waiting helpers
// watch, and keeps how validRequest judged the latest one, so a test can tell a usable answer from
// a refused one.
class Screen : public engine::Ref {
public:
    static Screen* create() { return engine::makeAutoreleased<Screen>(); }
    bool init() { return true; }
    void onAnswer(HttpClient*, HttpResponse* response) {
        ++answers;
        last = GameDataManager::GetInstance()->validRequest(response).kind();
    }
    int answers = 0;
    E_ResponseType last = E_ResponseType::Usable;
};

constexpr unsigned LARGEST_BOX_CONSTANT = 46;

// Runs the client and a real local server in one process over one data folder. Tests put units and
// gold straight into the server's database, bring them to the client through an ordinary request,
// post a commit, and compare the client's rebuilt cache with what Composition and UserUnit worked
// out beforehand. A change made in the database stays unknown to the client until an answer
// carries it over.
class UnitCommits : public ::testing::Test {
protected:
    // The order matters: the masters are written before the server starts on the folder, and login
    // comes last because it needs both the running server and the screen that receives its
    // answers.
    void SetUp() override {
        testing_support::prepareDataFolder(root());
        storeMasters();
        ASSERT_TRUE(testing_support::startLocalServer(server_, root()));
        engine::Director::reset();
        screen_ = Screen::create();
        login();
    }
    // The unit and master singletons outlive a test, so they are destroyed here. Otherwise the
    // next test would start with cached records from a folder that is gone.
    void TearDown() override {
        screen_ = nullptr;
        UnitSingleton::Destroy();
        reversi::unit::MasterUnitSingleton::Destroy();
        reversi::unit::MasterAbilitySingleton::Destroy();
        testing_support::endRequestRoad(server_);
    }

    fs::path root() const { return folder_.path(); }

    // The same master records on both sides: the client's downloaded ones and the server's content.
    void storeMasters() const {
        lib::orm::MUnitMain base;
        base.setMUnitMainId(BASE_MASTER);
        base.setElement(1);
        base.setLevelMax(30);
        base.setLevelFactor(150);
        base.setGrowthFactor(1200);
        base.setHp(300);
        base.setHpMax(900);
        base.setAttack(120);
        base.setAttackMax(480);
        base.setDefense(80);
        base.setDefenseMax(200);
        base.setRecovery(40);
        base.setRecoveryMax(100);
        // The caps on plus values differ on purpose: attack at 4 and recovery at 1 are low enough
        // for a fusion to hit, while HP and defense at 10 leave room.
        base.setPlusHpMax(10);
        base.setPlusAttackMax(4);
        base.setPlusDefenseMax(10);
        base.setPlusRecoveryMax(1);
        base.setEnhancementExp(90);
        base.setPrice(200);
        // Copied from the base, so only the id, element, enhancement experience and price differ.
        // Growth, level cap and plus caps are the same for both masters.
        lib::orm::MUnitMain material = base;
        material.setMUnitMainId(MATERIAL_MASTER);
        material.setElement(2);
        material.setEnhancementExp(333);
        material.setPrice(70);
        // The box may grow up to here.
        lib::orm::MConstMain largestBox;
        largestBox.setMConstMainId(LARGEST_BOX_CONSTANT);
        largestBox.setConstIntValue(300);
        // Previews are calculated from the client's copy and commits from the server's. If the two
        // sides differed, a preview could be wrong although both calculations were right.
        for (const char* side : {"client", "content"}) {
            reversi_test::writeMaster((root() / side).string(), base, BASE_MASTER);
            reversi_test::writeMaster((root() / side).string(), material, MATERIAL_MASTER);
            reversi_test::writeMaster((root() / side).string(), largestBox, LARGEST_BOX_CONSTANT);
        }
    }

    // The number is the total count to reach, not how many more to wait for. It also waits until
    // no request is pending, so nothing left over runs into the next step. Returns false when the
    // frames run out.
    bool waitForAnswers(int answers) {
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            engine::Director::instance().mainLoop(static_cast<float>(FRAME_SECONDS));
            if (screen_->answers >= answers && HttpClient::getInstance()->pendingCount() == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    GameDataManager::Handler handler() { return {screen_.get(), &Screen::onAnswer}; }
    // Sends one request and says whether it was answered usable.
    bool answered(const char* category) {
        const int before = screen_->answers;
        return GameDataManager::GetInstance()->AsyncOrmData(category, handler(), {}) && waitForAnswers(before + 1) &&
               screen_->last == E_ResponseType::Usable;
    }
    // Waits for the answer of a commit just posted and rebuilds the unit cache from it.
    void receiveUnits(bool posted) {
        ASSERT_TRUE(posted);
        ASSERT_TRUE(waitForAnswers(screen_->answers + 1));
        ASSERT_EQ(screen_->last, E_ResponseType::Usable) << GameDataManager::GetInstance()->getLastErrorCode() << " "
                                                         << GameDataManager::GetInstance()->getLastErrorMessage();
        ASSERT_TRUE(UnitSingleton::GetInstance()->LoadFromGameDataManager());
    }
    void login() {
        ASSERT_TRUE(testing_support::signIn([this](const char* category) { return answered(category); }));
    }
    // Reads the client's own player record, so gold set by giveGold shows up only after the next
    // answer has brought the record along.
    unsigned gold() const { return GameDataManager::GetInstance()->GetVPlayerMain()->getGold(); }

    // Units the player got elsewhere (a draw, a quest), put straight into the server's store.
    std::int64_t giveUnit(unsigned master, unsigned level, unsigned plus, long long exp = 0) {
        SQLite::Database database((root() / "server" / "server.sqlite3").string(), SQLite::OPEN_READWRITE);
        // The server has the same database open. The timeout lets this connection wait up to five
        // seconds for a lock instead of failing at once.
        database.setBusyTimeout(5000);
        const auto player = server::store::findPlayer(
            database, engine::UserDefault::getInstance().getStringForKey(lib::extension::http::HttpRequest::KEY_UIID));
        const server::content::ContentFolder content(root() / "content");
        server::store::PlayerUnit unit =
            server::store::createUnit(database, player->id, *server::store::readUnitMaster(content, master), 0);
        unit.level = level;
        unit.exp = exp;
        unit.plusHp = unit.plusAttack = unit.plusDefense = unit.plusRecovery = plus;
        server::store::saveUnit(database, unit);
        return unit.id;
    }

    // Puts a unit into the first slot of deck 1, as a deck edit would.
    void putInDeck(std::int64_t unitId) {
        SQLite::Database database((root() / "server" / "server.sqlite3").string(), SQLite::OPEN_READWRITE);
        database.setBusyTimeout(5000);
        const auto player = server::store::findPlayer(
            database, engine::UserDefault::getInstance().getStringForKey(lib::extension::http::HttpRequest::KEY_UIID));
        std::vector<server::store::PlayerDeck> decks = server::store::listDecks(database, player->id, 0);
        decks.front().unitIds[0] = unitId;
        server::store::saveDeck(database, decks.front());
    }

    // Sets the amount rather than adding to it, and does so for every player in the store, which
    // is enough here with a single player.
    void giveGold(unsigned gold) {
        SQLite::Database database((root() / "server" / "server.sqlite3").string(), SQLite::OPEN_READWRITE);
        database.setBusyTimeout(5000);
        SQLite::Statement update(database, "UPDATE player SET gold = ?");
        update.bind(1, gold);
        update.exec();
    }

    // The unit calls send the whole box back: selling a spare unit brings the others to the client.
    void fetchUnits() {
        const auto spare = static_cast<unsigned>(giveUnit(MATERIAL_MASTER, 1, 0));
        receiveUnits(UnitSingleton::GetInstance()->PostSaleUnit(handler(), {spare}));
    }

    testing_support::TempFolder folder_;
    server::LocalServer server_;
    engine::RefPtr<Screen> screen_;
};

// Sells one unit, then fuses two others into the base, and checks price, experience, level, plus
// values and gold against what the client calculated before each commit.
TEST_F(UnitCommits, AFusionDoesWhatItsPreviewSaid) {
    UnitSingleton& units = *UnitSingleton::GetInstance();
    const auto base = static_cast<unsigned>(giveUnit(BASE_MASTER, 12, 1, 2600));
    const auto sameElement = static_cast<unsigned>(giveUnit(BASE_MASTER, 5, 2));
    const auto other = static_cast<unsigned>(giveUnit(MATERIAL_MASTER, 7, 3));
    const auto sold = static_cast<unsigned>(giveUnit(MATERIAL_MASTER, 4, 0));
    giveGold(10000);

    // A sale brings every unit along and pays what the client prices it at.
    fetchUnits();
    const unsigned before = gold();
    const unsigned price = units.GetSumUnitPrice({sold});
    // The sale price is the master's price times the unit's level, here 70 x 4 = 280.
    EXPECT_EQ(price, 70u * 4);
    receiveUnits(units.PostSaleUnit(handler(), {sold}));
    EXPECT_EQ(gold(), before + price);
    EXPECT_FALSE(units.IsExistUserUnit(sold));

    // A copy, not a pointer: receiveUnits rebuilds the cache after the commit, and the previews
    // need the base as it was before.
    const UserUnit preBase = *units.GetUserUnit(base);
    const std::vector<Material> materials = {Material(Material::E_Type::Unit, *units.GetUserUnit(sameElement)),
                                             Material(Material::E_Type::Unit, *units.GetUserUnit(other))};
    const unsigned cost = Composition::GetCompositionPrice(preBase, materials);
    const long long gain = Composition::GetGainExpInComposition(preBase, materials);
    const auto [level, exp] = UserUnit::CalcLevel(preBase.getExp() + gain, *preBase.getMasterUnit());
    const Composition::PlusStatus plus = Composition::CalcPlusStatus(preBase, materials);
    EXPECT_EQ(cost, 2400u);
    // The unit of the base's element gives 90 x 5 = 450, raised by half to 675. The other gives
    // 333 x 7 = 2331 without a bonus. The base therefore goes from 2600 to 5606 experience, from
    // which CalcLevel finds the new level.
    EXPECT_EQ(gain, 675 + 2331);
    EXPECT_GT(level, preBase.getLevel());
    // The plus values of base and materials add up to 1 + 2 + 3 = 6 for each status. The master's
    // caps of 10, 4, 10 and 1 then leave 6, 4, 6 and 1.
    EXPECT_EQ(plus, (Composition::PlusStatus{6, 4, 6, 1})) << "two of the four are capped";

    const unsigned goldBefore = gold();
    receiveUnits(units.PostComposition(handler(), base, {&materials[0], &materials[1]}));
    const UserUnit* after = units.GetUserUnit(base);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(gold(), goldBefore - cost);
    EXPECT_EQ(after->getLevel(), level);
    EXPECT_EQ(after->getExp(), exp);
    EXPECT_EQ((Composition::PlusStatus{after->getPlusHp(), after->getPlusAttack(), after->getPlusDefense(),
                                       after->getPlusRecovery()}),
              plus);
    const lib::orm::MUnitMain& master = *after->getMasterUnit();
    // The attack is worked out again for the new level, which shows that the cached unit has
    // up-to-date statuses and not just a new level.
    EXPECT_EQ(after->getAttack(), UserUnit::CalcStatus(level, master.getLevelMax(), master.getGrowthFactor(),
                                                       master.getAttack(), master.getAttackMax()));
    // Both materials are used up by the fusion and must be gone from the rebuilt cache.
    EXPECT_FALSE(units.IsExistUserUnit(sameElement));
    EXPECT_FALSE(units.IsExistUserUnit(other));
}

// Three level 30 materials give 333 x 30 = 9990 each, 29970 together, far more than a level 29
// unit can still use. Client and server must both drop the surplus.
TEST_F(UnitCommits, ExperienceStopsAtTheTopLevel) {
    UnitSingleton& units = *UnitSingleton::GetInstance();
    const auto base = static_cast<unsigned>(giveUnit(BASE_MASTER, 29, 0, 36585));
    std::vector<unsigned> fodder;
    for (int i = 0; i < 3; ++i) fodder.push_back(static_cast<unsigned>(giveUnit(MATERIAL_MASTER, 30, 0)));
    giveGold(10000);
    fetchUnits();
    const UserUnit preBase = *units.GetUserUnit(base);
    std::vector<Material> materials;
    for (unsigned id : fodder) materials.emplace_back(Material::E_Type::Unit, *units.GetUserUnit(id));
    const auto [level, exp] = UserUnit::CalcLevel(
        preBase.getExp() + Composition::GetGainExpInComposition(preBase, materials), *preBase.getMasterUnit());
    EXPECT_EQ(level, 30u);
    // At the cap the experience is cut back to exactly what level 30 needs with the level factor
    // of 150. Keeping the surplus on one side only would make the two disagree.
    EXPECT_EQ(exp, UserUnit::CalcExpFromLevel(30, 150));

    // The pointers are taken only now that the vector has stopped growing, since adding an element
    // may move the earlier ones.
    receiveUnits(units.PostComposition(handler(), base, {&materials[0], &materials[1], &materials[2]}));
    EXPECT_EQ(units.GetUserUnit(base)->getLevel(), 30u);
    EXPECT_EQ(units.GetUserUnit(base)->getExp(), exp);
    // At the top level the attack reaches the master's maximum of 480.
    EXPECT_EQ(units.GetUserUnit(base)->getAttack(), 480u);
}

// Posts material lists that the server has to turn down and then checks that neither the base nor
// the materials were touched.
TEST_F(UnitCommits, RefusedCommitsChangeNothing) {
    UnitSingleton& units = *UnitSingleton::GetInstance();
    const auto base = static_cast<unsigned>(giveUnit(BASE_MASTER, 3, 0));
    const auto material = static_cast<unsigned>(giveUnit(MATERIAL_MASTER, 3, 0));
    const auto inDeck = static_cast<unsigned>(giveUnit(MATERIAL_MASTER, 3, 0));
    // Written to the store before any commit is posted, so the server finds the unit in a deck
    // when it is offered as material.
    putInDeck(inDeck);
    fetchUnits();
    struct Case {
        const char* what;
        std::vector<unsigned> materials;
    };
    // Each case breaks one rule: a base used as its own material, the same unit listed twice, an
    // id that does not exist, and a unit that sits in a deck.
    for (const Case& c : {Case{"itself", {base}}, Case{"twice", {material, material}}, Case{"unknown", {99999}},
                          Case{"in a deck", {inDeck}}}) {
        std::vector<Material> list;
        for (unsigned id : c.materials) {
            // The units are built from their id alone, because the unknown 99999 has no entry in
            // the cache to copy.
            UserUnit unit;
            unit.setTPlayerUnitId(id);
            list.emplace_back(Material::E_Type::Unit, unit);
        }
        std::vector<const Material*> pointers;
        for (const Material& m : list) pointers.push_back(&m);
        // The post itself must succeed, since the client lets these lists through and the refusal
        // comes with the server's answer. receiveUnits would not do here, as it insists on a
        // usable answer.
        ASSERT_TRUE(units.PostComposition(handler(), base, pointers)) << c.what;
        ASSERT_TRUE(waitForAnswers(screen_->answers + 1)) << c.what;
        EXPECT_EQ(GameDataManager::GetInstance()->getLastErrorCode(), 9007) << c.what;
    }
    // Brings the box over again, so the checks below look at the server's state and not at a cache
    // that the refused commits never updated.
    fetchUnits();
    EXPECT_TRUE(units.IsExistUserUnit(material));
    EXPECT_TRUE(units.IsExistUserUnit(inDeck));
    EXPECT_EQ(units.GetUserUnit(base)->getLevel(), 3u);
}

// Tries an evolution one gold short and another below the top level, then a valid one, and finally
// enlarges the unit box. The two refusals must cost nothing, which the exact gold at the end
// confirms.
TEST_F(UnitCommits, EvolutionTakesGoldAndFreeMaterialsAndTheBoxGrowsForAJewel) {
    UnitSingleton& units = *UnitSingleton::GetInstance();
    lib::orm::MUnitEvolutionMain evolution;
    evolution.setMUnitEvolutionMainId(501);
    evolution.setEvolutionType(1);
    evolution.setMUnitMainId(BASE_MASTER);
    evolution.setEvolvedUnitId(MATERIAL_MASTER);
    evolution.setGold(3000);
    // Group 90 ties the evolution to its material record, which asks for two units of the base's
    // own master.
    evolution.setMaterialGroupId(90);
    lib::orm::MUnitEvolutionMaterial material;
    material.setMUnitEvolutionMaterialId(71);
    material.setMaterialGroupId(90);
    material.setObjectType(1);
    material.setObjectId(BASE_MASTER);
    material.setObjectNum(2);
    // Written to the server's content only, and after the server has started. The client needs no
    // copy, because it posts just the evolution's id.
    reversi_test::writeMaster((root() / "content").string(), evolution, 501);
    reversi_test::writeMaster((root() / "content").string(), material, 71);

    // Level 30 is the master's top level, which the evolution demands. The plus value of 2 is
    // there to show that it survives.
    const auto base = static_cast<unsigned>(giveUnit(BASE_MASTER, 30, 2));
    const auto low = static_cast<unsigned>(giveUnit(BASE_MASTER, 29, 0));
    const auto first = static_cast<unsigned>(giveUnit(BASE_MASTER, 1, 0));
    const auto second = static_cast<unsigned>(giveUnit(BASE_MASTER, 1, 0));
    fetchUnits();
    // Set after fetchUnits, whose sale would otherwise add 70 gold and lift the player above the
    // price of 3000.
    giveGold(2999);
    ASSERT_TRUE(units.PostEvolution(handler(), base, 501));
    ASSERT_TRUE(waitForAnswers(screen_->answers + 1));
    EXPECT_EQ(GameDataManager::GetInstance()->getLastErrorCode(), 9007) << "one gold short";
    // Now there is gold enough, so the next refusal can only come from the level of 29.
    giveGold(3500);
    ASSERT_TRUE(units.PostEvolution(handler(), low, 501));
    ASSERT_TRUE(waitForAnswers(screen_->answers + 1));
    EXPECT_EQ(GameDataManager::GetInstance()->getLastErrorCode(), 9007) << "below the top level";

    receiveUnits(units.PostEvolution(handler(), base, 501));
    // The evolved unit is found under the same id: the evolution changes the unit in place and
    // does not create a new one.
    const UserUnit* evolved = units.GetUserUnit(base);
    ASSERT_NE(evolved, nullptr);
    EXPECT_EQ(evolved->getMUnitMainId(), MATERIAL_MASTER);
    // The level starts again at 1 and the element comes from the new master, while the plus values
    // are carried over.
    EXPECT_EQ(evolved->getLevel(), 1u);
    EXPECT_EQ(evolved->getElement(), 2u);
    EXPECT_EQ(evolved->getPlusHp(), 2u);
    // 3500 - 3000 = 500, so the evolution was charged once and the refused attempts took nothing.
    EXPECT_EQ(gold(), 500u);
    // The free units of the material with the lowest ids went.
    EXPECT_FALSE(units.IsExistUserUnit(low));
    // Being at level 29 did not spare the other unit: the two materials are picked by id, not by
    // level. The base is of the same master with a lower id still, but does not count as its own
    // material.
    EXPECT_FALSE(units.IsExistUserUnit(first));
    EXPECT_TRUE(units.IsExistUserUnit(second));
    EXPECT_EQ(GameDataManager::GetInstance()->GetTempOrmData("t_player_deck").size(), 5u) << "the decks come along";

    // Both values are read before posting, because the answer brings a new player record. One
    // jewel buys five places, within the limit of 300 set in storeMasters.
    const unsigned capacity = GameDataManager::GetInstance()->GetVPlayerMain()->getUnitCapacity();
    const unsigned jewels = GameDataManager::GetInstance()->GetVPlayerMain()->getJewel();
    ASSERT_TRUE(units.PostUnitCapacityExpansion(handler()));
    ASSERT_TRUE(waitForAnswers(screen_->answers + 1));
    EXPECT_EQ(GameDataManager::GetInstance()->GetVPlayerMain()->getUnitCapacity(), capacity + 5);
    EXPECT_EQ(GameDataManager::GetInstance()->GetVPlayerMain()->getJewel(), jewels - 1);
}

} // namespace
