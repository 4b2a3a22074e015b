/*
 * Builds enemies from master records written by the fixture: a deck names up to five units and an
 * AI, each unit names a unit master through its image and may name a leader skill. Loading an
 * Enemy follows this chain through several process-wide caches. The tests check what a good deck
 * yields, that records are read once, and that a broken link anywhere in the chain leaves the
 * enemy unloaded.
 */
#include "reversi/battle/MasterRecords.h"

#include "lib/orm/MEnemyAi.h"
#include "lib/orm/MStageEnemyDeck.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/MUnitLeaderskill.h"
#include "lib/orm/MUnitMain.h"
#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/Enemy.h"
#include "reversi/battle/enemy/stage/DeckSingleton.h"
#include "reversi/battle/enemy/stage/UnitSingleton.h"
#include "reversi/unit/MasterUnitMain.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"
#include "support/LogCapture.h"

namespace reversi::battle::enemy::testing {
namespace {

constexpr unsigned kAi = 7;
constexpr unsigned kDeck = 70;
constexpr unsigned kShownUnit = 1234;
constexpr unsigned kLeaderSkill = 44;

class Enemies : public battle::testing::MasterRecords {
protected:
    void SetUp() override {
        MasterRecords::SetUp();
        lib::orm::MEnemyAi ai;
        ai.setMEnemyAiId(kAi);
        ai.setLookAheadTurn(3);
        WriteRecord(ai, kAi);
        lib::orm::MUnitMain shown;
        shown.setMUnitMainId(kShownUnit);
        shown.setSize(2);
        WriteRecord(shown, kShownUnit);
        lib::orm::MUnitLeaderskill leader;
        leader.setMUnitLeaderskillId(kLeaderSkill);
        WriteRecord(leader, kLeaderSkill);
        // Just unit 20 gets a leader skill, so one deck covers both a unit with one and a unit
        // without.
        for (const unsigned id : {10U, 20U, 30U})
            WriteUnit(id, std::to_string(kShownUnit), id == 20 ? kLeaderSkill : 0);
    }
    // The caches outlive a test. Without clearing them, the next test would be answered with this
    // one's records although it writes its own under the same ids.
    void TearDown() override {
        ComSingleton::GetInstance()->Clear();
        stage::DeckSingleton::GetInstance()->Clear();
        stage::UnitSingleton::GetInstance()->Clear();
        unit::MasterUnitSingleton::Destroy();
        unit::LeaderSkillSingleton::Destroy();
        MasterRecords::TearDown();
    }
    void WriteUnit(unsigned id, const std::string& image, unsigned leaderSkill = 0) const {
        lib::orm::MStageEnemyUnit row;
        row.setMStageEnemyUnitId(id);
        row.setName("enemy " + std::to_string(id));
        // The image is text that must hold the id of a unit master; "1234" leads to the record
        // written in SetUp.
        row.setEnemyImage(image);
        row.setElement(3);
        row.setHp(id * 10);
        row.setMUnitLeaderskillId(leaderSkill);
        // The second ability column is set alone, so it has to appear at index 1 of the id array:
        // {0, 5, 0, 0}.
        row.setMUnitAbilityId2(5);
        row.setRoutineGroupId(9);
        WriteRecord(row, id);
    }
    void WriteDeck(const std::array<unsigned, 5>& slots, unsigned ai = kAi) const { WriteEnemyDeck(kDeck, slots, ai); }
};

TEST_F(Enemies, ADeckYieldsEachUnitOnceInIdOrderAfterTheEmptySlot) {
    // The deck repeats 10 and has an empty slot. The deck record keeps all five slots as written,
    // while the unit map sorts them and holds 10 once.
    WriteDeck({30, 10, 0, 10, 20});
    const Enemy enemy(kDeck);
    ASSERT_TRUE(enemy.IsLoaded());
    ASSERT_NE(enemy.GetEnemyAi(), nullptr);
    EXPECT_EQ(enemy.GetEnemyAi()->getLookAheadTurn(), 3u);
    EXPECT_EQ(enemy.GetEnemyDeck()->GetStageEnemyUnitIds(), (std::array<unsigned, 5>{30, 10, 0, 10, 20}));
    EXPECT_EQ(enemy.GetEnemyDeck()->GetEnemyAiId(), kAi);
    const std::map<unsigned, Unit*> units = enemy.GetEnemyUnit();
    std::vector<unsigned> ids;
    for (const auto& entry : units) ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<unsigned>{0, 10, 20, 30}));
    // The empty slot stays in the map as key 0 with a null unit, so code that walks the map has to
    // check the pointer.
    EXPECT_EQ(units.at(0), nullptr);

    // A unit shows the data of the unit master its image names.
    const Unit& shown = *units.at(20);
    EXPECT_EQ(shown.GetName(), "enemy 20");
    EXPECT_EQ(shown.GetImage(), "1234");
    EXPECT_EQ(shown.GetSize(), 2u);
    EXPECT_EQ(shown.GetHp(), 200u);
    EXPECT_EQ(shown.GetAbilityIds(), (std::array<unsigned, 4>{0, 5, 0, 0}));
    EXPECT_EQ(shown.GetRoutineGroupId(), 9u);
    ASSERT_NE(shown.GetLeaderSkill(), nullptr);
    EXPECT_EQ(shown.GetLeaderSkill()->getMUnitLeaderskillId(), kLeaderSkill);
    EXPECT_EQ(units.at(10)->GetLeaderSkill(), nullptr);
    const stage::MasterStageEnemyUnit* record = stage::UnitSingleton::GetInstance()->GetEnemyUnitById(10);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetMasterUnit()->getMUnitMainId(), kShownUnit);
}

TEST_F(Enemies, EachRecordIsReadOnce) {
    WriteDeck({10, 0, 0, 0, 0});
    // This temporary enemy is there to fill the caches, which keep the records after it is
    // destroyed.
    ASSERT_TRUE(Enemy(kDeck).IsLoaded());
    EraseRecord<lib::orm::MStageEnemyDeck>(kDeck);
    EraseRecord<lib::orm::MEnemyAi>(kAi);
    EraseRecord<lib::orm::MStageEnemyUnit>(10);
    const Enemy again(kDeck);
    EXPECT_TRUE(again.IsLoaded()) << "every record came from the caches";
    EXPECT_TRUE(ComSingleton::GetInstance()->LoadDataById(kAi));
    EXPECT_FALSE(stage::UnitSingleton::GetInstance()->LoadDataById(0));
    EXPECT_EQ(stage::UnitSingleton::GetInstance()->GetEnemyUnitById(0), nullptr);

    // The AI cache is emptied after its file was erased, which leaves nothing to read from.
    ComSingleton::GetInstance()->Clear();
    EXPECT_EQ(ComSingleton::GetInstance()->GetEnemyAi(kAi), nullptr) << "cleared, and the file is gone";
}

TEST_F(Enemies, AnythingTheDeckNamesThatCannotBeReadFailsTheEnemy) {
    // Both units have a record of their own. It is the image that leads nowhere, once by an
    // unknown id and once by text that is no number.
    WriteUnit(40, "9999"); // no such unit master
    WriteUnit(50, "not a number");
    const struct {
        std::array<unsigned, 5> slots;
        unsigned ai;
        const char* what;
    } cases[] = {
        {{10, 0, 0, 0, 60}, kAi, "a missing enemy unit"},
        {{10, 40, 0, 0, 0}, kAi, "a missing unit master"},
        {{50, 0, 0, 0, 0}, kAi, "an image that names no unit master"},
        {{10, 20, 30, 0, 0}, 8, "a missing enemy AI"},
    };
    for (const auto& c : cases) {
        WriteDeck(c.slots, c.ai);
        // Each case reuses the same deck id. Without this clear, the cached deck of the first case
        // would be tested again in the later ones.
        stage::DeckSingleton::GetInstance()->Clear();
        testing_support::LogCapture log;
        const Enemy enemy(kDeck);
        EXPECT_FALSE(enemy.IsLoaded()) << c.what;
        // A failed load must also leave at least one problem in the log, not just an unloaded
        // enemy.
        EXPECT_GE(log.problems(), 1u) << c.what;
    }
    EXPECT_EQ(stage::UnitSingleton::GetInstance()->GetEnemyUnitById(40), nullptr) << "a refused unit is not kept";

    EraseRecord<lib::orm::MStageEnemyDeck>(kDeck);
    stage::DeckSingleton::GetInstance()->Clear();
    // With no deck record there is no deck pointer and the unit map is empty, without even the
    // null entry for an empty slot.
    const Enemy missingDeck(kDeck);
    EXPECT_FALSE(missingDeck.IsLoaded());
    EXPECT_EQ(missingDeck.GetEnemyDeck(), nullptr);
    EXPECT_TRUE(missingDeck.GetEnemyUnit().empty());
    EXPECT_FALSE(Enemy(kDeck, kAi, 10).IsLoaded()) << "the empty enemy";
}

} // namespace
} // namespace reversi::battle::enemy::testing
