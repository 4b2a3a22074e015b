#pragma once
// A running scene with a host for the battle's side views, and the man player's side built by hand: units
// of plain master values in chosen slots, skill counters, and buffs granted from hand-made effect records.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/files/Value.h"
#include "engine/render/SpriteFrameCache.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/unit/MasterUnitMain.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::parts::testing {

using reversi::battle::effect::data::EffectSource;
using reversi::battle::player::Group;
using reversi::battle::player::Object;
using reversi::battle::player::Unit;
using EffectData = reversi::battle::effect::data::master::EffectData;

// The scene the views are built in, recording what they post to it.
class Host : public AbstractBaseScene {
public:
    static Host* create() { return engine::makeAutoreleased<Host>(); }
    // Listens to `id` and keeps each payload.
    void listen(int32_t id) {
        addCCNotification(this, id, [this](engine::Ref* payload) {
            posted.push_back(
                engine::RefPtr<util::CCNotificationManager>(dynamic_cast<util::CCNotificationManager*>(payload)));
        });
    }
    std::vector<engine::RefPtr<util::CCNotificationManager>> posted;
};

// A buff as the records give it.
struct Buff {
    uint32_t type = EffectData::AttackUp;
    uint32_t turns = 3;
    uint32_t scopeType = EffectData::kScopeElement;
    uint32_t scopeValue = 1;
    uint32_t triggerType = 0;
    uint32_t triggerValue = 0;
    EffectSource::E_Take_Type take = EffectSource::TakeSkill;
};

class SideViewStage : public reversi::scene::testing::SceneStage {
protected:
    static constexpr const char* ATLAS = "battle/atlas/battle_1.plist";

    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(ATLAS)) GTEST_SKIP() << "no assets built";
        // The scene loads the battle's sheet before it builds its views.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(ATLAS);
        host = Host::create();
        scene->addChild(host.get());
    }
    void TearDown() override {
        host = nullptr;
        group.reset();
        man.reset();
        SceneStage::TearDown();
        engine::SpriteFrameCache::reset();
    }

    // The man player fighting with deck 1, one unit per slot given; unit ids are 1 + slot - 1 so that the
    // sample pictures exist. With `grouped` the player is the only member of a group.
    Object* makeMan(const std::vector<int32_t>& slots, bool grouped = true) {
        auto player = std::make_unique<Object>(Object::E_Player_Id::Man);
        player->SetDeckNumber(1);
        for (const int32_t slot : slots) player->GetDeck()->SetUnit(1, slot, makeUnit(player.get(), slot));
        player->SetMaxHp(1000, true);
        player->SetHp(1000, true);
        Object* raw = player.get();
        if (grouped) {
            group = std::make_unique<Group>(0);
            group->Add(std::move(player));
        } else {
            man = std::move(player);
        }
        return raw;
    }
    static std::unique_ptr<Unit> makeUnit(Object* owner, int32_t slot) {
        unit::MasterUnitMain master;
        master.setMUnitMainId(static_cast<uint32_t>(slot));
        master.setName("unit");
        master.setElement(static_cast<uint32_t>(slot));
        master.setHp(100);
        master.setMUnitSkillId(static_cast<uint32_t>(900 + slot));
        return std::make_unique<Unit>(master, owner, slot);
    }
    static Unit* unitAt(Object* player, int32_t slot) { return player->GetDeck()->GetDeckSlot(1, slot); }

    EffectSource* grant(reversi::battle::effect::AbstractOwner& owner, const Buff& buff,
                        reversi::battle::effect::AbstractOwner* grantingUnit = nullptr) {
        auto data = std::make_unique<EffectData>();
        data->setMUnitBattleEffectId(static_cast<uint32_t>(records.size() + 1));
        data->setEffectType(buff.type);
        data->setOverrideType(EffectData::OverrideStack);
        data->setValueReferenceType(EffectData::ValueFixed);
        data->setContinuousTurn(buff.turns);
        data->setTargetScopeType(buff.scopeType);
        data->setTargetScopeValue(buff.scopeValue);
        data->setTargetTriggerType(buff.triggerType);
        data->setTargetTriggerValue(buff.triggerValue);
        records.push_back(std::move(data));
        return owner.GetEffectManage()->Add(std::make_unique<EffectSource>(records.back().get(),
                                                                           console::board::cell::Cell::First, buff.take,
                                                                           grantingUnit),
                                            true);
    }

    // A layout entry with a centre and a box.
    static engine::Value entry(float x, float y, float width = 40, float height = 20) {
        return engine::Value(engine::ValueMap{{"cx", engine::Value(static_cast<double>(x + width / 2))},
                                              {"cy", engine::Value(static_cast<double>(y + height / 2))},
                                              {"x", engine::Value(static_cast<double>(x))},
                                              {"y", engine::Value(static_cast<double>(y))},
                                              {"width", engine::Value(static_cast<double>(width))},
                                              {"height", engine::Value(static_cast<double>(height))}});
    }

    engine::RefPtr<Host> host;
    std::unique_ptr<Group> group;
    std::unique_ptr<Object> man;
    std::vector<std::unique_ptr<EffectData>> records;
};

} // namespace reversi::scene::battle::parts::testing
