#pragma once
// Participants and units built by hand: units from hand-made master rows, effects from hand-made records.
#include "reversi/battle/effect/EffectFixture.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/unit/MasterUnitMain.h"

#include <memory>
#include <vector>

namespace reversi::battle::player::testing {

using effect::testing::Data;
using effect::testing::EffectSource;
using effect::testing::Record;

struct UnitValues {
    uint32_t hp = 100;
    uint32_t attack = 10;
    uint32_t defense = 5;
    uint32_t recovery = 3;
};

class PlayerFixture : public effect::testing::EffectFixture {
protected:
    // A unit of plain values, with no skills and no abilities, so that no master data is read.
    static std::unique_ptr<Unit> MakeUnit(Object* owner, int32_t slot, const UnitValues& values = {}) {
        unit::MasterUnitMain master;
        master.setMUnitMainId(static_cast<uint32_t>(100 + slot));
        master.setName("unit");
        master.setHp(values.hp);
        master.setAttack(values.attack);
        master.setDefense(values.defense);
        master.setRecovery(values.recovery);
        return std::make_unique<Unit>(master, owner, slot);
    }
    // Fills the slots of one deck of the participant with plain units.
    static void Fill(Object& player, int32_t deckId, const std::vector<int32_t>& slots, const UnitValues& values = {}) {
        for (const int32_t slot : slots) player.GetDeck()->SetUnit(deckId, slot, MakeUnit(&player, slot, values));
    }
    // A human participant fighting with deck 1.
    static std::unique_ptr<Object> MakeMan(const std::vector<int32_t>& slots = {1}, const UnitValues& values = {}) {
        auto player = std::make_unique<Object>(Object::E_Player_Id::Man);
        player->SetDeckNumber(1);
        Fill(*player, 1, slots, values);
        return player;
    }
    // A leader-skill effect on the owner.
    EffectSource* GrantLeader(effect::AbstractOwner& owner, const Record& record) {
        return Grant(owner, record, EffectSource::TakeLeaderSkill);
    }
};

} // namespace reversi::battle::player::testing
