/*
 * Checks how a skill turns an effect record into the cells, participants or units it hits, and how
 * it then grants or removes effects on them. Each test starts a board with a man of two units and
 * an enemy, writes records with chosen target columns, and asks the skill for the targets. Random
 * choices are remembered inside the skill, so the number of draws taken shows whether a list was
 * chosen afresh or reused. Trigger point, board contents and the state of the members all
 * influence the answer.
 */
#include "reversi/battle/compute/skill/AbstractSkillAria.h"

#include "reversi/battle/compute/skill/SkillFixture.h"
#include "reversi/battle/compute/skill/Unit.h"

#include <algorithm>

namespace reversi::battle::compute::skill::testing {
namespace {

using Skill = skill::Unit;
const Rows kOpening{"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"};

class Aiming : public SkillFixture {
protected:
    void Start(const Rows& rows) {
        Build(rows);
        man = AddMan({{.race = 3}, {.race = 4}});
        enemy = AddEnemy({{}});
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(skill.Init(board.get(), man, enemy));
    }
    // Counts the free cells picked when the record asks for a per mille share (countReference 2)
    // instead of a fixed number. The rate doubles as the record id, so calls with different rates
    // neither overwrite each other's record nor meet each other's remembered choice.
    size_t FreeCellChoice(int32_t perMille) {
        Data* record = WriteEffect(static_cast<uint32_t>(perMille),
                                   {.unitType = 3, .scope = 55, .countReference = 2, .scopeCount = perMille});
        return skill.GetBattleEffectScopeCellList(record).size();
    }

    Object* man = nullptr;
    EnemyObject* enemy = nullptr;
    Skill skill;
};

TEST_F(Aiming, ShareCountsRoundUpInSinglePrecision) {
    // 14 discs leave 50 free cells: 30 per cent in single precision is 15.000001, so 16 cells.
    Start({"oooooooo", "xxxxxx..", "........", "........", "........", "........", "........", "........"});
    EXPECT_EQ(FreeCellChoice(300), 16u);
    EXPECT_EQ(FreeCellChoice(1000), 50u);
    EXPECT_EQ(FreeCellChoice(2000), 50u) << "never more than the candidates";
}

TEST_F(Aiming, HalfOfSevenFreeCellsIsFour) {
    // 57 discs leave seven free cells; half of them is 3.5, which rounds up to 4.
    Start({"oooooooo", "oooooooo", "oooooooo", "xxxxxxxx", "xxxxxxxx", "xxxxxxxx", "xxxxxxxx", "x......."});
    EXPECT_EQ(FreeCellChoice(500), 4u);
}

TEST_F(Aiming, ARandomChoiceIsRememberedUntilReleasedOrTheSquaresGo) {
    Start(kOpening);
    skill.SetTriggerPoint(Point("d3"));
    Data* record = WriteEffect(1, {.unitType = 3, .scope = 55, .scopeCount = 3});
    const auto first = skill.GetBattleEffectScopeCellList(record);
    ASSERT_EQ(first.size(), 3u);
    // The opening has 4 discs, so 60 cells are candidates and the shuffle takes 59 draws, even
    // though three cells are wanted.
    EXPECT_EQ(PopCount(), 59) << "one shuffle draw per candidate after the first";
    EXPECT_EQ(skill.GetBattleEffectScopeCellList(record), first);
    EXPECT_EQ(PopCount(), 59) << "remembered: no draw";

    skill.ReleaseSimulation();
    skill.GetBattleEffectScopeCellList(record);
    EXPECT_EQ(PopCount(), 118) << "released: chosen afresh";

    // A new sheet frees the squares the choice points at: it is chosen again, among the new squares.
    board->Destroy();
    ASSERT_TRUE(board->Init());
    const auto fresh = skill.GetBattleEffectScopeCellList(record);
    // Another 59 draws on top of 118: the new board again offers 60 free cells.
    EXPECT_EQ(PopCount(), 177);
    // Comparing addresses with the new board's cells proves that no pointer from the destroyed
    // board is left in the list.
    for (effect::AbstractOwner* owner : fresh) {
        const auto* cell = dynamic_cast<board::Cell*>(owner);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(board->GetBattleCell(Point(cell->x, cell->y)), cell);
    }
}

TEST_F(Aiming, CellScopesAroundTheTriggerPoint) {
    Start(kOpening);
    Data* line = WriteEffect(1, {.unitType = 3, .scope = 50, .scopeValue = 7});
    Data* emptyLine = WriteEffect(2, {.unitType = 3, .scope = 52, .scopeValue = 7});
    Data* around = WriteEffect(3, {.unitType = 3, .scope = 51, .scopeValue = 1});
    Data* ownUnits = WriteEffect(4, {.unitType = 3, .scope = 54, .scopeValue = 1, .scopeCount = 10});
    EXPECT_TRUE(skill.GetBattleEffectScopeCellList(line).empty()) << "no trigger point";
    skill.SetTriggerPoint(Point("c4"));
    // The line runs from c4 to h4 and includes the trigger square itself, giving six cells. Scope
    // 52 drops d4 and e4 from the same line because they hold discs.
    EXPECT_EQ(skill.GetBattleEffectScopeCellList(line).size(), 6u);
    EXPECT_EQ(skill.GetBattleEffectScopeCellList(emptyLine).size(), 4u) << "c4, f4, g4, h4";
    EXPECT_EQ(skill.GetBattleEffectScopeCellList(around).size(), 4u);
    // Of c4's four orthogonal neighbours only d4 carries a unit of the man's, so one cell comes
    // back although the record allows ten.
    Stand("d4", man->GetDeck()->GetDeckSlot(1, 1));
    const auto own = skill.GetBattleEffectScopeCellList(ownUnits);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], board->GetBattleCell(Point("d4")));
}

TEST_F(Aiming, ParticipantScopesTakeAliveMembers) {
    Start(kOpening);
    Object* second = AddMan({{}});
    Data* randomMembers = WriteEffect(1, {.player = 1, .scope = 5, .scopeValue = 5});
    Data* aimed = WriteEffect(2, {.player = 1, .scope = 1});
    Data* all = WriteEffect(3, {.player = 1, .scope = 6});
    Data* unknown = WriteEffect(4, {.player = 1, .scope = 9});

    // The record asks for five members but two exist, so both are returned. In the real run,
    // shuffling two takes a single draw.
    const auto previewed = skill.GetBattleEffectTargetOwnerList(nullptr, randomMembers, false);
    EXPECT_EQ(previewed, (Skill::OwnerList{man, second})) << "a preview takes them in order";
    EXPECT_EQ(PopCount(), 0);
    auto real = skill.GetBattleEffectTargetOwnerList(nullptr, randomMembers, true);
    EXPECT_EQ(PopCount(), 1);
    // The shuffled order is not predictable here, so both lists are sorted by address and compared
    // as sets.
    std::sort(real.begin(), real.end());
    auto both = previewed;
    std::sort(both.begin(), both.end());
    EXPECT_EQ(real, both) << "every alive member once";

    // The target number counts from 0, so 1 aims scope 1 at the second member.
    man->SetTargetNumberOfGroup(1);
    EXPECT_EQ(skill.GetBattleEffectTargetOwnerList(nullptr, aimed, true), (Skill::OwnerList{second}));
    EXPECT_EQ(skill.GetBattleEffectTargetOwnerList(nullptr, all, true).size(), 2u);
    EXPECT_TRUE(skill.GetBattleEffectTargetOwnerList(nullptr, unknown, true).empty());
    Data* opponent = WriteEffect(5, {.player = 2, .scope = 7});
    EXPECT_EQ(skill.GetBattleEffectTargetOwnerList(nullptr, opponent, true), (Skill::OwnerList{enemy}));
    // Taking away all remaining hit points kills the enemy, and scope 7 then finds nobody.
    enemy->SubHp(enemy->GetHp(false), false);
    EXPECT_TRUE(skill.GetBattleEffectTargetOwnerList(nullptr, opponent, true).empty()) << "dead";
}

TEST_F(Aiming, UnitScopesFilterTheSideDecks) {
    Start(kOpening);
    PlayerUnit* first = man->GetDeck()->GetDeckSlot(1, 1);
    PlayerUnit* second = man->GetDeck()->GetDeckSlot(1, 2);
    Data* race = WriteEffect(1, {.player = 1, .unitType = 2, .scope = 2, .scopeValue = 4});
    Data* leader = WriteEffect(2, {.player = 1, .unitType = 2, .scope = 4});
    Data* own = WriteEffect(3, {.player = 2, .unitType = 2, .scope = 7});
    Data* random = WriteEffect(4, {.player = 1, .unitType = 2, .scope = 5, .scopeValue = 1});
    EXPECT_EQ(skill.GetBattleEffectTargetOwnerList(first, race, true), (Skill::OwnerList{second}));
    EXPECT_EQ(skill.GetBattleEffectTargetOwnerList(second, leader, true), (Skill::OwnerList{first}));
    // The record names the opponent's side, yet unit scope 7 still returns the acting unit itself.
    EXPECT_EQ(skill.GetBattleEffectTargetOwnerList(second, own, true), (Skill::OwnerList{second}));
    const auto chosen = skill.GetBattleEffectTargetOwnerList(first, random, false);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(PopCount(), 1) << "a random scope draws in a preview too";
    // The real run reuses the unit drawn in the preview, so what was previewed is what gets hit
    // and no further draw is taken.
    EXPECT_EQ(skill.GetBattleEffectTargetOwnerList(first, random, true), chosen);
    EXPECT_EQ(PopCount(), 1);
}

TEST_F(Aiming, GrantingSkipsMissingEffectsAndRemovingReachesTheWholeGroup) {
    Start(kOpening);
    Object* second = AddMan({{}});
    WriteEffect(1, {.type = Data::DefenseUp, .player = 1, .scope = 7, .value = 5});
    PlayerUnit* unit = man->GetDeck()->GetDeckSlot(1, 1);
    // Ids 0 and 99 have no record and are passed over without stopping the grant of effect 1.
    const auto owners = skill.GrantEffect(unit, {0, 1, 99}, EffectSource::TakeSkill, true);
    EXPECT_EQ(owners, (Skill::OwnerList{man}));
    EXPECT_EQ(skill.GetJustImpingeEffectList(man).size(), 1u);
    EXPECT_TRUE(skill.GetJustImpingeEffectList(second).empty());
    GrantOn(*second, {.type = Data::DefenseUp}, kMan);
    GrantOn(*second, {.type = Data::AttackUp}, kMan);

    // Removal goes by the effect type of record 1, not by its scope: the record targets just the
    // man, yet the second member loses its DefenseUp as well and keeps its AttackUp.
    skill.RemoveSimilarEffect(unit, {1}, EffectSource::TakeSkill);
    EXPECT_TRUE(man->GetEffectManage()->GetAllList().empty());
    ASSERT_EQ(second->GetEffectManage()->GetAllList().size(), 1u) << "the other member's of that type went too";
    EXPECT_EQ(second->GetEffectManage()->GetAllList()[0]->GetMasterData()->getEffectType(), Data::AttackUp);
}

} // namespace
} // namespace reversi::battle::compute::skill::testing
