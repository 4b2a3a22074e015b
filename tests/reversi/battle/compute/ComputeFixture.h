#pragma once
// Battles built by hand for the computes: a board drawn as eight rows of text, a human group and an enemy
// group of participants with plain units, moves played the way the mode plays them, and a shared random
// source whose draws a test can read ahead.
#include "lib/RandomSingleton.h"
#include "lib/orm/VStagePlayerEnemy.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/enemy/Enemy.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/PlayerFixture.h"
#include "reversi/battle/player/acquisition/Manage.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/combo/data/Flip.h"
#include "reversi/unit/MasterUnitMain.h"

#include <array>
#include <string>
#include <vector>

namespace reversi::battle::compute::testing {

using player::EnemyObject;
using player::Group;
using player::Object;
using player::Unit;
using player::testing::Record;
using Point = console::board::cell::Point;
using E_State = console::board::cell::Cell::E_State;
using Data = effect::data::master::EffectData;
using EffectSource = effect::data::EffectSource;
inline constexpr E_State kMan = console::board::cell::Cell::First;
inline constexpr E_State kCom = console::board::cell::Cell::Second;

// Rows y = 1..8 of columns x = 1..8: '.' empty, 'o' a disc of the human side, 'x' one of the enemy side.
using Rows = std::array<std::string, 8>;

class PictureBoard : public board::Board {
public:
    explicit PictureBoard(const Rows& picture) : rows(picture) {}
    bool OnCreate() override {
        for (int32_t y = 1; y <= 8; ++y) {
            for (int32_t x = 1; x <= 8; ++x) {
                const char mark = rows[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
                SetState(Point(x, y), mark == 'o' ? kMan : mark == 'x' ? kCom : console::board::cell::Cell::Empty);
            }
        }
        return true;
    }

private:
    Rows rows;
};

struct UnitStats {
    uint32_t attack = 100;
    uint32_t defense = 0;
    uint32_t hp = 1000;
    uint32_t recovery = 0;
    uint32_t element = 0;
    uint32_t race = 0;
};

class ComputeFixture : public player::testing::PlayerFixture {
protected:
    void SetUp() override { Reseed(); }
    void TearDown() override { lib::RandomSingleton::Destroy(); }

    static void Reseed() {
        lib::RandomSingleton::Destroy();
        lib::RandomSingleton::GetInstance()->SetSeed(kSeed);
        lib::RandomSingleton::GetInstance()->Init(kQueuedValues);
    }
    // The next `count` draws of the shared source; the source is then reseeded, so they come again.
    static std::vector<int> ReadAhead(int count) {
        std::vector<int> draws;
        for (int i = 0; i < count; ++i) draws.push_back(lib::RandomSingleton::GetInstance()->Pop());
        Reseed();
        return draws;
    }
    static int PopCount() { return lib::RandomSingleton::GetInstance()->GetPopCount(); }

    static Unit* AddUnit(Object& owner, int32_t slot, const UnitStats& stats) {
        unit::MasterUnitMain master;
        master.setMUnitMainId(static_cast<uint32_t>(200 + slot));
        master.setName("unit");
        master.setHp(stats.hp);
        master.setAttack(stats.attack);
        master.setDefense(stats.defense);
        master.setRecovery(stats.recovery);
        master.setElement(stats.element);
        master.setRace(stats.race);
        owner.GetDeck()->SetUnit(1, slot, std::make_unique<Unit>(master, &owner, slot));
        return owner.GetDeck()->GetDeckSlot(1, slot);
    }
    // A human member of the human group, its units in deck 1; the group's pool is filled again.
    Object* AddMan(const std::vector<UnitStats>& units) {
        auto member = std::make_unique<Object>(Object::E_Player_Id::Man);
        Object* added = member.get();
        Prepare(*added, kMan, units);
        men.Add(std::move(member));
        added->SetParameter(1);
        men.InitGroupPlayer(true);
        return added;
    }
    // An enemy of the enemy group, whose defeat books `exp` experience.
    EnemyObject* AddEnemy(const std::vector<UnitStats>& units, uint32_t exp = 10) {
        lib::orm::VStagePlayerEnemy record;
        record.setExp(exp);
        auto enemy = std::make_unique<EnemyObject>(nullptr, record, Object::E_Player_Id::Com);
        EnemyObject* added = enemy.get();
        Prepare(*added, kCom, units);
        enemies.Add(std::move(enemy));
        added->SetParameter(1);
        return added;
    }
    void Build(const Rows& rows) {
        board = std::make_unique<PictureBoard>(rows);
        ASSERT_TRUE(board->Init());
    }
    void Stand(const std::string& square, Unit* unit) {
        board->GetBattleCell(Point(square))->SetUnit(unit, static_cast<uint32_t>(unit->GetSlotNumber()), 0);
    }
    // The move as the mode plays it: the disc and its flips, the placed unit on every square of the move and one
    // flip combo per flipped disc for the mover.
    void Play(Object& mover, const std::string& square, Unit* placed) {
        const Point point(square);
        ASSERT_TRUE(board->Movable(point)) << square;
        Stand(square, placed);
        board->SwapUnitByFlipPointList(point);
        mover.SetSelectPoint(point);
        const auto moved = board->GetFlipPointList();
        for (auto flipped = std::next(moved.begin()); flipped != moved.end(); ++flipped)
            mover.GetComboManage()->Add(std::make_unique<player::combo::data::Flip>(Point(flipped->x, flipped->y)));
    }
    // One run of the compute as a mode runs it; its result, or null when Init refused.
    template <class Compute>
    auto RunCompute(Compute& compute, Object* practice, Object* target) -> decltype(compute.GetResult()) {
        compute.Destroy();
        if (!compute.Init(board.get(), practice, target)) return nullptr;
        compute.Exec();
        return compute.GetResult();
    }
    EffectSource* GrantOn(effect::AbstractOwner& owner, const Record& record, E_State side) {
        return Grant(owner, record, effect::data::EffectSource::TakeSkill, nullptr, false, side);
    }

    static constexpr unsigned kSeed = 7;
    static constexpr unsigned kQueuedValues = 1024;

    Group men{1};
    Group enemies{2};
    std::unique_ptr<PictureBoard> board;

private:
    static void Prepare(Object& participant, E_State side, const std::vector<UnitStats>& units) {
        participant.SetDeckNumber(1);
        participant.SetState(side);
        for (size_t i = 0; i < units.size(); ++i) AddUnit(participant, static_cast<int32_t>(i + 1), units[i]);
    }
};

} // namespace reversi::battle::compute::testing
