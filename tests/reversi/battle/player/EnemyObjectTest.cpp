/*
 * Checks how a computer participant is built from the stage's master data. The fixture stores the
 * thinking settings and three enemy units, and each test adds the deck row it needs. Set-up then
 * takes two steps: EnemyObject::Load reads the enemy with its settings, and Deck::Load makes the
 * units from that enemy. The singletons in between keep what they have read, so they are cleared
 * between tests.
 */
#include "reversi/battle/player/EnemyObject.h"

#include "lib/orm/MEnemyAi.h"
#include "lib/orm/MStageEnemyDeck.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/MUnitMain.h"
#include "reversi/battle/MasterRecords.h"
#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/Enemy.h"
#include "reversi/battle/enemy/MasterEnemyAi.h"
#include "reversi/battle/enemy/stage/DeckSingleton.h"
#include "reversi/battle/enemy/stage/UnitSingleton.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyUnit.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi::battle::player {
namespace {

constexpr unsigned kAi = 7;
constexpr unsigned kDeck = 70;
constexpr unsigned kShownUnit = 1234;

class EnemyParticipant : public battle::testing::MasterRecords {
protected:
    void SetUp() override {
        MasterRecords::SetUp();
        lib::orm::MEnemyAi ai;
        ai.setMEnemyAiId(kAi);
        WriteRecord(ai, kAi);
        lib::orm::MUnitMain shown;
        shown.setMUnitMainId(kShownUnit);
        WriteRecord(shown, kShownUnit);
        for (const unsigned id : {10U, 20U, 30U}) {
            lib::orm::MStageEnemyUnit row;
            row.setMStageEnemyUnitId(id);
            row.setName("enemy " + std::to_string(id));
            // The image is the id of a master unit written as text, and the path of the cell image
            // is built from it.
            row.setEnemyImage(std::to_string(kShownUnit));
            // Ten times the id tells the units apart by their hit points: 100, 200 and 300.
            row.setHp(id * 10);
            row.setMUnitAbilityId2(5); // never loaded for an enemy
            row.setRoutineGroupId(9);
            WriteRecord(row, id);
        }
    }
    void TearDown() override {
        enemy::ComSingleton::GetInstance()->Clear();
        enemy::stage::DeckSingleton::GetInstance()->Clear();
        enemy::stage::UnitSingleton::GetInstance()->Clear();
        unit::MasterUnitSingleton::Destroy();
        unit::LeaderSkillSingleton::Destroy();
        MasterRecords::TearDown();
    }
    void WriteDeck(const std::array<unsigned, 5>& slots, unsigned ai = kAi) const { WriteEnemyDeck(kDeck, slots, ai); }
    static std::unique_ptr<EnemyObject> MakeCom() {
        return std::make_unique<EnemyObject>(std::make_unique<enemy::Enemy>(kDeck), lib::orm::VStagePlayerEnemy(),
                                             Object::E_Player_Id::Com);
    }
};

TEST_F(EnemyParticipant, TheDeckFollowsTheSlotsWithRepeatsAndTheThinkingSettingsLoad) {
    // The 0 is skipped, and the repeated 10 gives two units, so the hit points read 300, 100, 100,
    // 200.
    WriteDeck({30, 10, 0, 10, 20});
    std::unique_ptr<EnemyObject> com = MakeCom();
    ASSERT_TRUE(com->Load());
    ASSERT_NE(com->GetEnemyAi(), nullptr);
    EXPECT_EQ(com->GetEnemyAi()->getMEnemyAiId(), kAi);

    Deck& deck = *com->GetDeck();
    ASSERT_TRUE(deck.Load(com->GetEnemy()));
    std::vector<unsigned> hps;
    for (const Unit* unit : deck.GetDeckSlotList(Deck::COM_DECK)) hps.push_back(unit->GetBasicHp());
    EXPECT_EQ(hps, (std::vector<unsigned>{300, 100, 100, 200}));
    const auto* first = dynamic_cast<const EnemyUnit*>(deck.GetDeckSlot(Deck::COM_DECK, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "enemy 30");
    EXPECT_EQ(first->GetCellImagePath(false), "unit/1234/piece_enemy.png");
    EXPECT_EQ(first->GetRoutineGroupId(), 9u);
    // An enemy keeps the ability id of its row, but no master ability is looked up for it.
    EXPECT_EQ(first->GetAbilityId(2), 5u);
    EXPECT_EQ(first->GetMasterAbility(2), nullptr);
    EXPECT_EQ(first->GetSkillPoint(), 0u);
    EXPECT_EQ(first->GetSkill(), nullptr);
}

TEST_F(EnemyParticipant, NoThinkingSettingsOrNoUnitFailsTheSetUp) {
    // No settings are stored under 99, so the participant's own Load fails before any unit is
    // asked for.
    WriteDeck({10, 0, 0, 0, 0}, 99);
    EXPECT_FALSE(MakeCom()->Load());
    // The next row is written under the same deck id; without this the deck read for the first
    // half could be answered again.
    enemy::stage::DeckSingleton::GetInstance()->Clear();

    WriteDeck({0, 0, 0, 0, 0});
    std::unique_ptr<EnemyObject> empty = MakeCom();
    // An empty deck does not trouble the participant itself. The failure comes in the second step,
    // when the deck finds no unit to make, and a null enemy is refused there in the same way.
    EXPECT_TRUE(empty->Load());
    EXPECT_FALSE(empty->GetDeck()->Load(empty->GetEnemy()));
    EXPECT_FALSE(empty->GetDeck()->Load(nullptr));
}

} // namespace
} // namespace reversi::battle::player
