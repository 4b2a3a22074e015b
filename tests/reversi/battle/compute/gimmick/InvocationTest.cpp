/*
 * Sets off one gimmick at a time under a unit and checks the result of the action it leads to.
 * Gimmick builds the source from a record made by Master, Run passes it with the unit to an
 * Invocation through Init and Exec, and the test casts the result to the type of the action it
 * expects. A null after the cast means that no action or a different one ran. The acting player is
 * shared within a test, so hit points carry over from one run to the next unless they are set
 * again.
 */
#include "reversi/battle/compute/gimmick/Invocation.h"

#include "reversi/battle/board/BoardFixture.h"
#include "reversi/battle/compute/gimmick/action/Damage.h"
#include "reversi/battle/compute/gimmick/action/DamageFloor.h"
#include "reversi/battle/compute/gimmick/action/RecoveryHitPoint.h"
#include "reversi/battle/compute/gimmick/action/RecoverySkillPoint.h"
#include "reversi/battle/compute/gimmick/action/RecoveryTechnicPoint.h"
#include "reversi/battle/compute/gimmick/action/Warp.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/unit/MasterUnitMain.h"

namespace reversi::battle::compute::gimmick {
namespace {

using battle::board::testing::Rows;
using console::board::cell::Cell;
using console::board::cell::Point;
using EffectData = effect::data::master::EffectData;
using GimmickMaster = battle::gimmick::data::master::Gimmick;
using GimmickSource = battle::gimmick::data::GimmickSource;
using Id = player::Object::E_Player_Id;
using Action = action::AbstractAction;

// The four opening discs stand on d4, e4, d5 and e5, so c3 and f6, which the tests use, are free.
const Rows kOpening = {"........", "........", "........", "...PE...", "...EP...", "........", "........", "........"};

// Keeps the records that gimmicks and effects point to alive for the whole test, next to the two
// players and a board for the runs that need none of their own.
class GimmickInvocation : public battle::board::testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The maximum goes first, so that the 1000 hit points set next have room.
        practice.SetMaxHp(1000, true);
        practice.SetHp(1000, true);
        // The side matches the one that the gimmicks and effects are made with, and the warp test
        // reads it back as the colour of the moved disc.
        practice.SetState(Cell::First);
    }
    GimmickMaster* Master(uint32_t type, uint32_t value = 0, uint32_t reference = Action::ValueFixed) {
        auto record = std::make_unique<GimmickMaster>();
        // The size before the push plus one: ids run 1, 2, 3 and do not repeat within a test.
        record->setMGimmickMainId(static_cast<uint32_t>(masters.size() + 1));
        record->setGimmickType(type);
        record->setGimmickValue(value);
        record->setValueReferenceType(reference);
        // The vector holds pointers, so a record keeps its address when the vector grows and the
        // gimmicks made earlier still point to it.
        masters.push_back(std::move(record));
        return masters.back().get();
    }
    std::unique_ptr<GimmickSource> Gimmick(uint32_t type, uint32_t value = 0, uint32_t reference = Action::ValueFixed) {
        auto source = GimmickSource::Create(Master(type, value, reference), nullptr, Cell::First);
        // Gives the source a square to report in its result; it is not put on a board here. The
        // warp test moves its second source to another square.
        source->SetAttachPoint(Point("c3"));
        return source;
    }
    // The unit belongs to practice but is not in its deck. Its hit points matter only where damage
    // is relative to the unit; the player's own are set apart from them.
    std::unique_ptr<player::Unit> MakeUnit(uint32_t hp) {
        unit::MasterUnitMain master;
        master.setMUnitMainId(101);
        master.setHp(hp);
        return std::make_unique<player::Unit>(master, &practice, 1);
    }
    // A live immunity of that type on the unit; `element` set makes it one of a floor's element.
    void Immune(player::Unit& held, uint32_t type, uint32_t element = 0) {
        auto record = std::make_unique<EffectData>();
        record->setMUnitBattleEffectId(static_cast<uint32_t>(effects.size() + 1));
        record->setEffectType(type);
        // Stacking lets a second immunity of the same type stand beside the first, which the
        // damage floor test needs for its two elements.
        record->setOverrideType(EffectData::OverrideStack);
        record->setInvocationConditionType(EffectData::ConditionAlways);
        // With element 0 no trigger is set, and the immunity is not tied to an element.
        if (element != 0) {
            record->setTargetTriggerType(EffectData::TriggerElement);
            record->setTargetTriggerValue(element);
        }
        effects.push_back(std::move(record));
        held.GetEffectManage()->Add(std::make_unique<effect::data::EffectSource>(effects.back().get(), Cell::First,
                                                                                 effect::data::EffectSource::TakeSkill,
                                                                                 nullptr),
                                    true);
    }
    // Runs the gimmick as the mode does and gives its result.
    Action::ResultAction* Run(Invocation& invocation, GimmickSource* gimmick, player::Unit* held,
                              battle::board::Board* board = nullptr) {
        // Init takes the option over, so each run needs a new one, even when the Invocation is
        // used again.
        auto option = std::make_unique<Invocation::Option>();
        option->gimmick = gimmick;
        option->unit = held;
        // Without a board of the caller's the placeholder is passed, which has had no Init; tests
        // whose gimmicks touch squares pass their own. A refused Init ends here with null, the
        // same value as a run without an action.
        if (!invocation.Init(board ? board : &placeholder, &practice, &target, std::move(option))) return nullptr;
        invocation.Exec();
        // A plain pointer from the invocation; the callers keep that object in scope while they
        // read it.
        return invocation.GetResult();
    }

    player::Object practice{Id::Man};
    player::Object target{Id::Com};
    // Stands in as an address only, with no layout loaded.
    battle::board::Board placeholder;
    std::vector<std::unique_ptr<GimmickMaster>> masters;
    std::vector<std::unique_ptr<EffectData>> effects;
};

// Four cases: 500 fixed against 300 hit points is cut to 299 and leaves 1; against 1000 it counts
// in full; 100 thousandths of the unit's 2000 are 200, whatever the player has; and a reference
// type of 9, which is neither fixed nor relative, gives 0.
TEST_F(GimmickInvocation, DamageIsCappedBelowTheHitPointsAndMayBeRelativeToTheUnit) {
    struct Case {
        uint32_t hp;
        uint32_t value;
        uint32_t reference;
        uint32_t unitHp;
        uint32_t damage;
    };
    for (const Case& c : {Case{300, 500, Action::ValueFixed, 0, 299}, Case{1000, 500, Action::ValueFixed, 0, 500},
                          Case{1000, 100, Action::ValueRelative, 2000, 200}, Case{1000, 100, 9, 2000, 0}}) {
        // Set anew for each case, since the damage of the case before has lowered them.
        practice.SetHp(static_cast<int32_t>(c.hp), true);
        const std::unique_ptr<player::Unit> held = MakeUnit(c.unitHp);
        const std::unique_ptr<GimmickSource> square = Gimmick(battle::gimmick::GimmickDamage, c.value, c.reference);
        Invocation invocation;
        const auto* done = dynamic_cast<action::Damage::ResultAction*>(Run(invocation, square.get(), held.get()));
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->damage, c.damage);
        EXPECT_EQ(practice.GetHp(false), static_cast<int32_t>(c.hp - c.damage));
        // The player is listed in every case, also in the one with no damage.
        EXPECT_EQ(done->players, std::vector<player::Object*>{&practice});
        EXPECT_EQ(done->point, Point("c3"));
    }
}

// Runs all 36 pairs of six gimmicks and six immunities. Only the six where both belong together
// may block, so an immunity that reached too far would show as well as one that failed.
TEST_F(GimmickInvocation, EachImmunityBlocksOnlyItsOwnGimmick) {
    const std::vector<std::pair<uint32_t, uint32_t>> pairs = {
        {battle::gimmick::GimmickBomb, Action::ImmunityBomb},
        {battle::gimmick::GimmickPoison, Action::ImmunityPoison},
        {battle::gimmick::GimmickOil, Action::ImmunityOil},
        {battle::gimmick::GimmickObstacle, Action::ImmunityObstacle},
        {battle::gimmick::GimmickBind, Action::ImmunityBind},
        {battle::gimmick::GimmickWarp, Action::ImmunityWarp},
    };
    WriteQuestLayout(1, 1, kOpening);
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    for (const auto& [type, blocking] : pairs) {
        for (const auto& [otherType, immunity] : pairs) {
            // A fresh unit for each pair, otherwise the immunities would pile up and from the
            // second one on more than one gimmick would be blocked.
            const std::unique_ptr<player::Unit> held = MakeUnit(100);
            Immune(*held, immunity);
            const std::unique_ptr<GimmickSource> square = Gimmick(type, 400);
            Invocation invocation;
            Action::ResultAction* done = Run(invocation, square.get(), held.get(), &board);
            ASSERT_NE(done, nullptr);
            const bool blocked = immunity == blocking;
            EXPECT_EQ(done->HasAntiInvokation(Point("c3")), blocked) << type << " under " << immunity;
            if (blocked) {
                // The blocked squares are kept by name, with the types of the immunities that
                // blocked there.
                EXPECT_EQ(done->antiInvocations.at("c3"), std::vector<uint32_t>{immunity});
            }
            // Holds for whichever types give a damage result; the others skip this check.
            if (const auto* bomb = dynamic_cast<action::Damage::ResultAction*>(done)) {
                EXPECT_EQ(bomb->damage, blocked ? 0u : 400u);
            }
            // Without the refill two hits of 400 would leave 200 of the 1000, and the third would
            // be capped at 199 instead of 400.
            practice.RecoveryFullHp();
        }
    }
}

TEST_F(GimmickInvocation, AFloorImmunityHoldsOnlyForItsElement) {
    const std::unique_ptr<player::Unit> held = MakeUnit(2000);
    // Element 3 against a floor of element 2: the immunity is there but does not apply.
    Immune(*held, Action::ImmunityDamageFloor, 3);
    std::unique_ptr<GimmickSource> square = Gimmick(battle::gimmick::GimmickDamageFloor, 100, Action::ValueFixed);
    // The cast to a reference throws if the factory made some other class, so a wrong type ends
    // the test here.
    dynamic_cast<battle::gimmick::data::DamageFloor&>(*square).SetElement(2);
    Invocation invocation;
    auto* done = dynamic_cast<action::DamageFloor::ResultAction*>(Run(invocation, square.get(), held.get()));
    ASSERT_NE(done, nullptr);
    // 100 thousandths of the unit's 2000 are 200, although the record asks for a fixed value,
    // which would have given 100.
    EXPECT_EQ(done->damage, 200u) << "relative to the unit whatever the master says";
    EXPECT_EQ(done->element, 2u);
    EXPECT_FALSE(done->HasAntiInvokation(Point("c3")));

    // Added to the same unit, so it now holds immunities for 3 and for 2, and the second one
    // blocks.
    Immune(*held, Action::ImmunityDamageFloor, 2);
    done = dynamic_cast<action::DamageFloor::ResultAction*>(Run(invocation, square.get(), held.get()));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->damage, 0u);
    EXPECT_TRUE(done->HasAntiInvokation(Point("c3")));
}

// First one warp alone, then a pair. The same entry, unit and invocation serve both runs, so the
// second warp is the only thing that changes between them.
TEST_F(GimmickInvocation, AWarpCarriesTheDiscAndItsUnitToTheOtherWarpAndTheCountsFollow) {
    WriteQuestLayout(1, 1, kOpening);
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    auto* registry = battle::gimmick::data::ControllerSingleton::GetInstance();
    const Point from("c3"), to("f6");
    // The registry takes the gimmick over and returns a plain pointer. It is also where the other
    // warp is looked for, so a source that was never added would not be found.
    auto* entry = registry->Add(Gimmick(battle::gimmick::GimmickWarp));
    Invocation invocation;
    const std::unique_ptr<player::Unit> held = MakeUnit(100);
    // A lone warp moves nothing.
    board.SetState(from, Cell::First);
    // The disc and its unit are set separately, and the warp has to move both.
    board.GetBattleCell(from)->SetUnit(held.get(), 1, 0);
    auto* done = dynamic_cast<action::Warp::ResultAction*>(Run(invocation, entry, held.get(), &board));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->destination, nullptr);
    EXPECT_EQ(board.GetState(from), Cell::First);

    auto other = Gimmick(battle::gimmick::GimmickWarp);
    // The helper attached it to c3 like the first one; it needs its own square before it is
    // registered.
    other->SetAttachPoint(to);
    auto* destination = dynamic_cast<battle::gimmick::data::Warp*>(registry->Add(std::move(other)));
    // Taken with the flag set, while the check after the warp reads the count without it. The move
    // takes one disc from c3 and puts one on f6, so both numbers must be equal.
    const unsigned firstDiscs = board.GetCountCell(Cell::First, true);
    done = dynamic_cast<action::Warp::ResultAction*>(Run(invocation, entry, held.get(), &board));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->destination, destination);
    EXPECT_EQ(done->to, to);
    EXPECT_EQ(done->unit, held.get());
    EXPECT_EQ(board.GetState(from), Cell::Empty);
    // The old square must lose its unit too, or the same unit would stand on two squares.
    EXPECT_EQ(board.GetBattleCell(from)->GetUnit(), nullptr);
    EXPECT_EQ(board.GetState(to), Cell::First) << "the colour of the unit's owner";
    EXPECT_EQ(board.GetBattleCell(to)->GetUnit(), held.get());
    EXPECT_EQ(board.GetCountCell(Cell::First), firstDiscs) << "kept counts follow the move";
    EXPECT_EQ(destination->GetWarpUnit(), held.get());
}

// Three kinds of recovery in turn, each run without a unit, since they act on the player and the
// deck. First 400 + 250 = 650, which stays below the maximum of 1000.
TEST_F(GimmickInvocation, RecoverySquaresGiveBackHitPointsSkillTurnsAndTechnicPoints) {
    practice.SetHp(400, true);
    const std::unique_ptr<GimmickSource> heal = Gimmick(battle::gimmick::GimmickHitPointRecovery, 250);
    Invocation hp;
    const auto* healed = dynamic_cast<action::RecoveryHitPoint::ResultAction*>(Run(hp, heal.get(), nullptr));
    ASSERT_NE(healed, nullptr);
    EXPECT_EQ(healed->recovery, 250u);
    EXPECT_EQ(practice.GetHp(false), 650);
    EXPECT_EQ(healed->players, std::vector<player::Object*>{&practice});

    // Skill turns: every skilled unit of the deck, by a fixed count or in thousandths of the turns it needs.
    const auto deckId = static_cast<int32_t>(practice.GetDeckNumber());
    for (int32_t slot = 1; slot <= 2; ++slot) {
        unit::MasterUnitMain master;
        master.setMUnitMainId(static_cast<uint32_t>(100 + slot));
        // Skill id 0 makes the second unit one without a skill.
        master.setMUnitSkillId(slot == 1 ? 7 : 0);
        practice.GetDeck()->SetUnit(deckId, slot, std::make_unique<player::Unit>(master, &practice, slot));
    }
    player::Unit* skilled = practice.GetDeck()->GetDeckSlot(deckId, 1);
    player::Unit* plain = practice.GetDeck()->GetDeckSlot(deckId, 2);
    ASSERT_TRUE(skilled && plain && skilled->HasSkill() && !plain->HasSkill());
    // The number of turns the skill needs, which the relative case is measured by.
    skilled->SetSkillPoint(6);
    struct TurnCase {
        uint32_t value;
        uint32_t reference;
        uint32_t taken;
    };
    // Fixed: 5 - 2 = 3 turns left. Relative: 500 thousandths of the 6 turns needed are 3, so 2 are
    // left; taken from the counter of 5 it would have been 2.5.
    for (const TurnCase& c : {TurnCase{2, Action::ValueFixed, 2}, TurnCase{500, Action::ValueRelative, 3}}) {
        // Both counters go back to 5, so that the second case does not start from what the first
        // one left.
        skilled->SetSkillCounter(5);
        plain->SetSkillCounter(5);
        const std::unique_ptr<GimmickSource> square =
            Gimmick(battle::gimmick::GimmickSkillPointRecovery, c.value, c.reference);
        Invocation turns;
        const auto* done = dynamic_cast<action::RecoverySkillPoint::ResultAction*>(Run(turns, square.get(), nullptr));
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->total, c.taken);
        EXPECT_EQ(skilled->GetSkillCounter(), 5 - c.taken);
        EXPECT_EQ(plain->GetSkillCounter(), 5u) << "a unit without a skill waits for nothing";
        // Only the skilled unit is listed; the other is left out rather than entered with zero.
        ASSERT_EQ(done->units.size(), 1u);
        EXPECT_EQ(done->units[0].second, skilled);
        EXPECT_EQ(done->players, std::vector<player::Object*>{&practice});
    }

    // Technic points: a fixed amount, or thousandths of the maximum.
    const auto maximum = static_cast<uint32_t>(player::technic::Manage::GetMaxTechnicPoint());
    struct PointCase {
        uint32_t value;
        uint32_t reference;
        uint32_t gained;
    };
    // Both cases are worked out from the maximum, so they hold whatever its value: half of it as a
    // fixed amount, and 250 thousandths as a quarter.
    for (const PointCase& c : {PointCase{maximum / 2, Action::ValueFixed, maximum / 2},
                               PointCase{250, Action::ValueRelative, maximum / 4}}) {
        player::technic::Manage* technic = practice.GetTechnicManage();
        // Adds the negative of the present points to get back to zero; the total checked below
        // then equals the gain of this case alone.
        technic->AddTechnicPoint(-static_cast<double>(technic->GetTechnicPoint()));
        const std::unique_ptr<GimmickSource> square =
            Gimmick(battle::gimmick::GimmickTechnicPointRecovery, c.value, c.reference);
        Invocation points;
        const auto* done =
            dynamic_cast<action::RecoveryTechnicPoint::ResultAction*>(Run(points, square.get(), nullptr));
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->total, c.gained);
        EXPECT_EQ(technic->GetTechnicPoint(), c.gained);
        ASSERT_EQ(done->playerAmounts.size(), 1u);
        EXPECT_EQ(done->playerAmounts[0].first, &practice);
    }
}

// Type 11 leads to no action, so the result is null. Run also gives null when Init refuses, so
// GetResult is asked separately.
TEST_F(GimmickInvocation, AGimmickTypeWithoutActionRunsNothing) {
    const std::unique_ptr<GimmickSource> square = Gimmick(11);
    Invocation invocation;
    EXPECT_EQ(Run(invocation, square.get(), nullptr), nullptr);
    EXPECT_EQ(invocation.GetResult(), nullptr);
    // A missing option is refused by Init with false, before any Exec.
    EXPECT_FALSE(invocation.Init(&placeholder, &practice, &target, nullptr)) << "no invocation option";
}

} // namespace
} // namespace reversi::battle::compute::gimmick
