/*
 * Grants effects to players, units and squares and reads back through each owner's manager which
 * sources are live, what their values add or multiply up to, and when they leave. List queries
 * judge conditions afresh, so many tests change one owner field, such as hp or combo, and repeat
 * the same query. Turns and board or floor changes arrive through static ManageProcessor calls
 * that take a side or an end type rather than a manager. Grant and Add return the stored source,
 * or null when the effect was refused, and that pointer is the handle later checks compare.
 */
#include "reversi/battle/effect/EffectFixture.h"

#include "reversi/battle/board/BoardFixture.h"
#include "reversi/battle/effect/ManageProcessor.h"

namespace reversi::battle::effect::testing {
namespace {

class EffectValues : public EffectFixture {};

TEST_F(EffectValues, FixedValuesAddAndRelativeThousandthsMultiply) {
    Player player;
    const Manage* manage = player.GetEffectManage();
    // With no effects at all the relative result is 1, the neutral factor, so a caller can
    // multiply by it without asking first whether anything matched.
    EXPECT_EQ(Manage::CalculationValueReference(manage->GetList(false), Data::ValueRelative).GetRelativelyValue(),
              1.0F);
    // The two reference kinds are interleaved so that each calculation has to skip the other's
    // entries: 100 + 20 = 120 for the fixed ones, 500/1000 x 1500/1000 = 0.75 for the relative
    // ones.
    Grant(player, {.reference = Data::ValueRelative, .value = 500});
    Grant(player, {.reference = Data::ValueFixed, .value = 100});
    Grant(player, {.reference = Data::ValueRelative, .value = 1500});
    Grant(player, {.reference = Data::ValueFixed, .value = 20});
    const Manage::SourceList attackUps = manage->GetListByEffectType(Data::AttackUp, false);
    ASSERT_EQ(attackUps.size(), 4u);
    const Manage::Calculation fixed = Manage::CalculationValueReference(attackUps, Data::ValueFixed);
    EXPECT_EQ(fixed.GetFixedValue(), 120);
    // HasFound reports whether an entry of the requested kind took part, which the number alone
    // cannot tell: a fixed sum of 0 could also come from real entries.
    EXPECT_TRUE(fixed.HasFound());
    EXPECT_EQ(fixed.GetRelativelyValue(), 1.0F) << "nothing was multiplied";
    EXPECT_EQ(Manage::CalculationValueReference(attackUps, Data::ValueRelative).GetRelativelyValue(), 0.75F);
    // The front entry is the first grant, the relative 500, so a search for fixed values in that
    // single source finds nothing. A null source gives the same answer instead of failing.
    EXPECT_EQ(Manage::CalculationValueReference(attackUps.front(), Data::ValueFixed).HasFound(), false);
    EXPECT_EQ(Manage::CalculationValueReference(nullptr, Data::ValueFixed).HasFound(), false);

    // A reflection sends back float(damage + fixed) x relative, truncated.
    EXPECT_EQ(manage->CalculationReflactionDamage(333), 0u);
    // The fixed part has to go in before the multiplication. Scaling first would give 333 x 0.3 +
    // 10 = 109.9 and so 109 instead of 102.
    Grant(player, {.type = Data::Reflection, .reference = Data::ValueRelative, .value = 300});
    Grant(player, {.type = Data::Reflection, .reference = Data::ValueFixed, .value = 10});
    EXPECT_EQ(manage->CalculationReflactionDamage(333), 102u); // 343 x 0.3 = 102.9
}

// Two effects that differ in type, invocation and reference are enough for each filter to have one
// source to return and one to leave out.
TEST_F(EffectValues, FiltersPickByTypeInvocationAndReference) {
    Player player;
    const Manage* manage = player.GetEffectManage();
    Data* cut = Make({.type = Data::DamageCut, .reference = Data::ValueRelative});
    cut->setInvocationType(Data::OnDamageReceived);
    // manage points to a const manager, so adding goes through its owner, which hands out the same
    // manager for writing.
    EffectSource* cutSource = manage->GetOwner()->GetEffectManage()->Add(
        std::make_unique<EffectSource>(cut, kFirst, EffectSource::TakeAbility, nullptr), false);
    EffectSource* attack = Grant(player, {.type = Data::AttackUp});
    EXPECT_EQ(manage->GetListByInvocationType(Data::OnDamageReceived, false), Manage::SourceList{cutSource});
    EXPECT_EQ(manage->GetListByEffectTypeAndInvocationType(Data::DamageCut, Data::OnDamageReceived, false),
              Manage::SourceList{cutSource});
    EXPECT_TRUE(manage->GetListByEffectTypeAndInvocationType(Data::AttackUp, Data::OnDamageReceived, false).empty());
    // The filter names record columns by their text. The attack-up is granted without a reference
    // and is found here, so the fixture's default is a fixed value.
    EXPECT_EQ(manage->GetList({{"value_reference_type", Data::ValueFixed}}, false), Manage::SourceList{attack});
    EXPECT_EQ(manage->GetList({{"effect_type", Data::DamageCut}, {"invocation_type", Data::OnDamageReceived}}, false),
              Manage::SourceList{cutSource});
    // The unfiltered list keeps the order in which effects were added; other tests rely on this
    // when they look at front().
    EXPECT_EQ(manage->GetList(false), (Manage::SourceList{cutSource, attack}));
    EXPECT_TRUE(manage->HasEffectConfirm(Data::DamageCut));
    EXPECT_FALSE(manage->HasSilenceEffect());

    // The element enchant is an attack-up taken from a skill aimed at one element.
    Data* enchant = Make({.type = Data::AttackUp});
    enchant->setTargetScopeType(Data::kScopeElement);
    enchant->setTargetScopeValue(4);
    // The same record is added twice, first as an ability and then as a skill, so the take type is
    // the one difference between a null answer and a match.
    player.GetEffectManage()->Add(std::make_unique<EffectSource>(enchant, kFirst, EffectSource::TakeAbility, nullptr),
                                  false);
    EXPECT_EQ(manage->GetAttackUpEnchantEffectSourceBySkillAndElement(4), nullptr) << "an ability is no skill";
    EffectSource* fromSkill = player.GetEffectManage()->Add(
        std::make_unique<EffectSource>(enchant, kFirst, EffectSource::TakeSkill, nullptr), false);
    EXPECT_EQ(manage->GetAttackUpEnchantEffectSourceBySkillAndElement(4), fromSkill);
    // The element asked for must equal the record's target scope value: 4 matches, 3 does not.
    EXPECT_EQ(manage->GetAttackUpEnchantEffectSourceBySkillAndElement(3), nullptr);
}

class EffectOverride : public EffectFixture {};

// The override type decides what happens when an equal effect is already held. Each rule is tried
// on its own effect type, so that leftovers of one part cannot affect the counts of the next.
TEST_F(EffectOverride, KeepFirstRefusesReplaceSwapsStackAddsAnythingElseIsNeverAdded) {
    Player player;
    Unit granting(&player);
    Manage* manage = player.GetEffectManage();
    ASSERT_NE(Grant(player, {.overrideType = Data::OverrideKeepFirst}), nullptr);
    EXPECT_EQ(Grant(player, {.overrideType = Data::OverrideKeepFirst}), nullptr);
    EXPECT_NE(Grant(player, {.overrideType = Data::OverrideKeepFirst}, EffectSource::TakeAbility), nullptr)
        << "another take type is another effect";
    // The last argument forces the grant past the keep-first refusal that stopped the second grant
    // above.
    EXPECT_NE(Grant(player, {.overrideType = Data::OverrideKeepFirst}, EffectSource::TakeSkill, nullptr, true), nullptr)
        << "forced";
    // Remove without arguments empties the manager before the next rule is tried.
    manage->Remove();

    EffectSource* older = Grant(player, {.type = Data::DefenseUp, .overrideType = Data::OverrideReplace, .value = 1});
    EffectSource* newer = Grant(player, {.type = Data::DefenseUp, .overrideType = Data::OverrideReplace, .value = 2});
    ASSERT_NE(newer, nullptr);
    // The manager has let go of the older source, so the pointer serves here as an address to look
    // up and must not be used to reach the effect.
    EXPECT_FALSE(manage->HasHold(older));
    EXPECT_EQ(manage->GetListByEffectType(Data::DefenseUp, false), Manage::SourceList{newer});

    // Neither grant names an override type, and both are kept, so the fixture's default is to
    // stack.
    Grant(player, {.type = Data::RecoveryUp});
    Grant(player, {.type = Data::RecoveryUp});
    EXPECT_EQ(manage->GetListByEffectType(Data::RecoveryUp, false).size(), 2u);

    // Zero is among the refused values, so a record whose override type was left at 0 would not
    // take effect at all.
    for (const uint32_t unknown : {0U, 4U, 99U}) {
        EXPECT_EQ(Grant(player, {.type = Data::Guts, .overrideType = unknown}), nullptr) << unknown;
    }
    EXPECT_TRUE(manage->GetListByEffectType(Data::Guts, false).empty());
    // The add is forced, yet a source without a record is still turned away: forcing bypasses the
    // override rule, not this check.
    EXPECT_EQ(manage->Add(std::make_unique<EffectSource>(nullptr, kFirst, EffectSource::TakeSkill, &granting), true),
              nullptr)
        << "a missing effect record is skipped";

    // The granting unit's place travels with its effect.
    EffectSource* granted = Grant(player, {.type = Data::Barrier}, EffectSource::TakeSkill, &player);
    EXPECT_EQ(granted->GetGrantIdentity().slotNumber, 4);
    EXPECT_EQ(granted->GetGrantIdentity().hierarchy, 2);
    EXPECT_EQ(granted->GetPracticeUnit(), &player);
}

// A bind hides leader skill effects from the lists without removing them, which is why they come
// back in their old place when it ends.
TEST_F(EffectOverride, ABindSuspendsLeaderSkillEffectsOnly) {
    Player player;
    Unit leader(&player);
    Manage* manage = player.GetEffectManage();
    EffectSource* leaderBuff = Grant(player, {.type = Data::AttackUp}, EffectSource::TakeLeaderSkill, &leader);
    EffectSource* skillBuff = Grant(player, {.type = Data::AttackUp}, EffectSource::TakeSkill, &leader);
    // This source has no granting unit and stays visible under the bind: of three attack-ups, two
    // remain, and the one that drops out is leaderBuff.
    Grant(player, {.type = Data::AttackUp}, EffectSource::TakeOtherLeaderSkill, nullptr); // no granting unit
    EXPECT_EQ(manage->GetListByEffectType(Data::AttackUp, false).size(), 3u);

    EffectSource* bind = Grant(player, {.type = Data::Bind});
    EXPECT_TRUE(manage->HasBindEffect());
    const Manage::SourceList bound = manage->GetListByEffectType(Data::AttackUp, false);
    EXPECT_EQ(bound.size(), 2u);
    EXPECT_EQ(bound.front(), skillBuff);
    EXPECT_EQ(manage->GetListByEffectType(Data::AttackUp, true).size(), 3u) << "the flag lets it count";

    // Once the bind is gone, leaderBuff is at the front again. It was held all along and needs no
    // new grant.
    manage->RemoveBySource(bind);
    EXPECT_EQ(manage->GetListByEffectType(Data::AttackUp, false).front(), leaderBuff);

    // A bind of two turns of the other side: the buff returns at that side's second digestion, not before.
    Grant(player, {.type = Data::Bind, .continuousTurn = 2}, EffectSource::TakeSkill, nullptr, false, kSecond);
    // leaderBuff was granted first, so it stands at the front exactly when it is not suspended.
    // The check depends on that order of grants.
    const auto buffed = [&] { return manage->GetListByEffectType(Data::AttackUp, false).front() == leaderBuff; };
    EXPECT_FALSE(buffed());
    // The bind belongs to the second side. This call uses its first turn, the first side's
    // digestion counts nothing, and the next call for the second side reaches the limit of 2 and
    // ends it.
    ManageProcessor::CheckDigestion(kSecond);
    ManageProcessor::CheckDigestion(kFirst);
    EXPECT_FALSE(buffed());
    ManageProcessor::CheckDigestion(kSecond);
    EXPECT_TRUE(buffed());
}

class EffectConditions : public EffectFixture {};

TEST_F(EffectConditions, ComparisonSymbols) {
    // Read as left against right, 0 is equal, 1 greater and 2 greater or equal, while -1 is less
    // or equal. Both -2 and 9 act as less. The symbols 3 and -3 fail even for equal numbers, so an
    // unknown symbol does not let an effect through.
    const struct {
        uint32_t left, right;
        int32_t symbol;
        bool holds;
    } cases[] = {
        {5, 5, 0, true},  {5, 4, 0, false},  {5, 4, 1, true},  {5, 5, 1, false},  {5, 5, 2, true},
        {4, 5, 2, false}, {4, 5, 9, true},   {5, 5, 9, false}, {4, 5, -2, true},  {5, 5, -2, false},
        {5, 5, -1, true}, {6, 5, -1, false}, {5, 5, 3, false}, {5, 5, -3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Manage::CompareInvocationCondition(c.left, c.right, c.symbol), c.holds)
            << c.left << " " << c.symbol << " " << c.right;
    }
}

// One condition can read different things depending on who holds the effect. Where the owner has
// no such value the condition fails; the value is not taken as 0.
TEST_F(EffectConditions, EachConditionReadsItsOwnersValue) {
    Player player;
    Unit unit(&player);
    Square square;
    const auto live = [](AbstractOwner& owner) { return owner.GetEffectManage()->GetList(false).size(); };
    // The ratio is in thousandths, so 500 means half. Against the fixture's maximum, 50 hit points
    // just meet it and 49 fall short.
    const Record halfHp{
        .condition = Data::ConditionHitPointRatio, .symbol = Data::GreaterOrEqual, .conditionValue = 500};
    Grant(player, halfHp);
    Grant(unit, halfHp);
    Grant(square, halfHp);
    player.hp = 50;
    EXPECT_EQ(live(player), 1u);
    EXPECT_EQ(live(unit), 1u) << "a unit counts through its player";
    EXPECT_EQ(live(square), 0u) << "a square has no hit points";
    player.hp = 49;
    EXPECT_EQ(live(player), 0u);
    // With a maximum of 0 there is nothing to divide by. The ratio is then taken as 0, so a
    // condition of "equal to 0" holds.
    player.maxHp = 0; // still being built
    player.hp = 0;
    player.GetEffectManage()->Remove();
    Grant(player, {.condition = Data::ConditionHitPointRatio, .symbol = Data::Equal, .conditionValue = 0});
    EXPECT_EQ(live(player), 1u) << "no maximum gives the ratio 0";

    const Record counter{.condition = Data::ConditionSkillCounter, .symbol = Data::Equal, .conditionValue = 0};
    Grant(unit, counter);
    Grant(player, counter);
    // Clears the unit's earlier grants, which named no type and therefore count as attack-ups.
    // Without this, two counter effects would be live below instead of one.
    unit.GetEffectManage()->RemoveByEffectType(Data::AttackUp);
    Grant(unit, counter);
    EXPECT_EQ(live(unit), 1u);
    unit.skillCounter = 2;
    EXPECT_EQ(live(unit), 0u);
    player.GetEffectManage()->Remove();
    // The condition asks for a counter equal to 0. A player that simply read as 0 would pass, so
    // the empty result shows that a missing counter is not treated as zero.
    Grant(player, counter);
    EXPECT_EQ(live(player), 0u) << "only units have a skill counter";

    player.GetEffectManage()->Remove();
    Grant(player, {.condition = Data::ConditionTechnicPoint, .symbol = Data::Greater, .conditionValue = 10});
    EXPECT_EQ(live(player), 0u);
    player.technic = 11;
    EXPECT_EQ(live(player), 1u);

    player.GetEffectManage()->Remove();
    Grant(player, {.condition = 7});
    // Any count would satisfy "at least 0". The effect still stays out, so it is the absence of a
    // board that fails it, not the comparison.
    Grant(player, {.condition = Data::ConditionDiscCount, .symbol = Data::GreaterOrEqual, .conditionValue = 0});
    EXPECT_EQ(live(player), 0u) << "an unknown condition never holds, nor a disc count without a board";
}

// While a RawComboCountScope lives, combo conditions compare against the number given to it and
// not the player's combo. Outside any scope they read the player's current value.
TEST_F(EffectConditions, InsideTheComboCountTheConditionReadsTheRawNumber) {
    Player player;
    Manage* manage = player.GetEffectManage();
    Grant(player, {.type = Data::ComboCountUp,
                   .value = 2,
                   .condition = Data::ConditionComboCount,
                   .symbol = Data::GreaterOrEqual,
                   .conditionValue = 3});
    player.combo = 10;
    EXPECT_EQ(manage->GetListByEffectType(Data::ComboCountUp, false).size(), 1u);
    {
        // The player's combo of 10 would pass, but inside the scope the condition sees 2, and 2 >=
        // 3 fails.
        const Manage::RawComboCountScope raw(*manage, 2);
        EXPECT_TRUE(manage->GetListByEffectType(Data::ComboCountUp, false).empty());
        {
            // Scopes nest: the inner one shows 3, and its end brings back the outer 2, not the
            // player's 10.
            const Manage::RawComboCountScope inner(*manage, 3);
            EXPECT_EQ(manage->GetListByEffectType(Data::ComboCountUp, false).size(), 1u);
        }
        EXPECT_TRUE(manage->GetListByEffectType(Data::ComboCountUp, false).empty());
    }
    player.combo = 0;
    EXPECT_TRUE(manage->GetListByEffectType(Data::ComboCountUp, false).empty());
}

class EffectDiscCount : public board::testing::BoardFixture {};

TEST_F(EffectDiscCount, TheBoardToldCountsTheOwnersDiscs) {
    // P marks a human disc and E an enemy one: three P and two E. The counts differ so that the
    // condition can tell the sides apart.
    const board::testing::Rows rows = {"........", "........", "........", "...PE...",
                                       "...EPP..", "........", "........", "........"};
    WriteQuestLayout(1, 1, rows);
    board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    Player player;
    // The record is filled by hand because this fixture comes from the board tests. The override
    // type has to be one the manager knows, or the source would be refused.
    auto data = std::make_unique<Data>();
    data->setOverrideType(Data::OverrideStack);
    data->setInvocationConditionType(Data::ConditionDiscCount);
    data->setInvocationConditionSymbol(Data::Equal);
    data->setInvocationConditionValue(3);
    player.GetEffectManage()->Add(std::make_unique<EffectSource>(data.get(), kFirst, EffectSource::TakeSkill, nullptr),
                                  false);
    EXPECT_TRUE(player.GetEffectManage()->GetList(false).empty());
    // Until the board is announced here the disc count condition cannot hold. Afterwards the first
    // side's three discs match the 3 asked for.
    ManageProcessor::NotifyEnvironment({&board});
    EXPECT_EQ(player.GetEffectManage()->GetList(false).size(), 1u) << "three human discs";
    // Discs are counted for the owner's current side. As the second side the player has two, and 2
    // is not 3.
    player.state = kSecond;
    EXPECT_TRUE(player.GetEffectManage()->GetList(false).empty());
}

class EffectTurns : public EffectFixture {};

TEST_F(EffectTurns, TurnsCountOnTheEffectsOwnSideAndOnlyWithALimit) {
    Player player;
    Manage* manage = player.GetEffectManage();
    // Both effects belong to the second side and differ in their turn limit alone: 3 turns against
    // 0, which means no limit.
    EffectSource* limited = Grant(player, {.continuousTurn = 3}, EffectSource::TakeSkill, nullptr, false, kSecond);
    EffectSource* unlimited = Grant(player, {.continuousTurn = 0}, EffectSource::TakeSkill, nullptr, false, kSecond);
    // Four digestions exceed the limit of 3, but they are the other side's, so no turn passes. The
    // player is recalculated for each of them all the same.
    for (int i = 0; i < 4; ++i) ManageProcessor::CheckDigestion(kFirst);
    EXPECT_EQ(limited->GetElapsedTurns(), 0);
    EXPECT_EQ(player.recalculations, 4);
    ManageProcessor::CheckDigestion(kSecond);
    // The list names effects in their last turn. After one digestion 3 - 1 = 2 turns remain and it
    // is empty; after the second, 1 remains and the limited effect appears.
    EXPECT_TRUE(manage->GetProgressExtinctionList(kSecond).empty());
    ManageProcessor::CheckDigestion(kSecond);
    EXPECT_EQ(limited->GetExtincitionTurn(), 1);
    EXPECT_EQ(manage->GetProgressExtinctionList(kSecond), Manage::SourceList{limited});
    EXPECT_TRUE(manage->GetProgressExtinctionList(kFirst).empty());
    ManageProcessor::CheckDigestion(kSecond);
    EXPECT_EQ(manage->GetAllList(), Manage::SourceList{unlimited}) << "gone at the third digestion of its side";
    EXPECT_EQ(unlimited->GetElapsedTurns(), 0);
    unlimited->TurnExpend();
    EXPECT_EQ(unlimited->GetElapsedTurns(), 0) << "nothing to use up without a limit";

    // Used up, a limited effect goes at the next digestion of any side's turn count.
    EffectSource* barrier = Grant(player, {.type = Data::Barrier, .continuousTurn = 5});
    // One call uses up all five turns, but the effect stays in force until a digestion removes it.
    barrier->TurnExpend();
    EXPECT_TRUE(barrier->HasProgressExtinction());
    EXPECT_EQ(manage->GetListByEffectType(Data::Barrier, false).size(), 1u) << "live until the digestion";
    ManageProcessor::CheckDigestion(kSecond);
    EXPECT_TRUE(manage->GetListByEffectType(Data::Barrier, false).empty());
}

TEST_F(EffectTurns, DelaysAndBoardOrFloorEnds) {
    Player player;
    Manage* manage = player.GetEffectManage();
    // With a delay of 2 and a limit of 4, the effect is held but not live at 0 and 1 elapsed turns
    // and starts to count at 2.
    Data* delayed = Make({.continuousTurn = 4, .condition = Data::ConditionDelayTurn});
    delayed->setDelayTurn(2);
    manage->Add(std::make_unique<EffectSource>(delayed, kFirst, EffectSource::TakeSkill, nullptr), false);
    EXPECT_TRUE(manage->GetList(false).empty());
    ManageProcessor::CheckDigestion(kFirst);
    EXPECT_TRUE(manage->GetList(false).empty());
    ManageProcessor::CheckDigestion(kFirst);
    EXPECT_EQ(manage->GetList(false).size(), 1u);

    // Without a turn limit no turn is counted, so the delay never passes.
    manage->Remove();
    Data* neverDelayed = Make({.continuousTurn = 0, .condition = Data::ConditionDelayTurn});
    neverDelayed->setDelayTurn(1);
    manage->Add(std::make_unique<EffectSource>(neverDelayed, kFirst, EffectSource::TakeSkill, nullptr), false);
    for (int i = 0; i < 3; ++i) ManageProcessor::CheckDigestion(kFirst);
    EXPECT_TRUE(manage->GetList(false).empty());

    manage->Remove();
    // Two end types side by side: a board change takes the recovery effect and leaves the other,
    // which waits for the floor change.
    Grant(player, {.type = Data::DefenseUp, .continuousType = Data::ContinueUntilFloorChange});
    Grant(player, {.type = Data::RecoveryUp, .continuousType = Data::ContinueUntilBoardChange});
    ManageProcessor::CheckContinue(Data::ContinueUntilBoardChange, kFirst);
    EXPECT_TRUE(manage->HasEffectConfirm(Data::DefenseUp));
    EXPECT_FALSE(manage->HasEffectConfirm(Data::RecoveryUp));
    ManageProcessor::CheckContinue(Data::ContinueUntilFloorChange, kFirst);
    EXPECT_FALSE(manage->HasEffectConfirm(Data::DefenseUp));
}

TEST(EffectManagers, AreListedInCreationOrderWhileTheyLive) {
    // The list is shared by the whole process, so positions are measured from its size at the
    // start instead of from 0.
    const std::size_t before = ManageProcessor::GetList().size();
    auto first = std::make_unique<Square>();
    Player second;
    auto third = std::make_unique<Unit>(&second);
    ASSERT_EQ(ManageProcessor::GetList().size(), before + 3);
    EXPECT_EQ(ManageProcessor::GetList()[before], first->GetEffectManage());
    EXPECT_EQ(ManageProcessor::GetList()[before + 2], third->GetEffectManage());
    // Destroying an owner takes its manager out and closes the gap, so the second owner's manager
    // moves up into the first one's position.
    first.reset();
    EXPECT_EQ(ManageProcessor::GetList()[before], second.GetEffectManage());
    third.reset();
    EXPECT_EQ(ManageProcessor::GetList().size(), before + 1);
    EXPECT_EQ(second.GetEffectOwnerType(), AbstractOwner::E_EffectOwnerType::Player);
}

} // namespace
} // namespace reversi::battle::effect::testing
