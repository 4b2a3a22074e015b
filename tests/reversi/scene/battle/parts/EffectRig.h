#pragma once
// The gimmick part and both skill runners drawing on a fake stage over `layer`, showing the world's skill
// result; and the skills they are asked to run, written where the skill cache finds them.
#include <memory>
#include <string>

#include "engine/files/FileUtils.h"
#include "lib/orm/MUnitSkill.h"
#include "reversi/DataFixture.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/scene/battle/parts/FakeEffectStage.h"
#include "reversi/scene/battle/parts/Gimmick.h"
#include "reversi/scene/battle/parts/Skill.h"
#include "reversi/scene/battle/parts/SkillEnemy.h"
#include "reversi/scene/battle/parts/SkillWorld.h"
#include "reversi/unit/SkillSingleton.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::parts::testing {

struct EffectRig {
    using Point = console::board::cell::Point;

    explicit EffectRig(engine::Node* layer) : stage(std::make_shared<FakeEffectStage>(layer)) {
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        unit::SkillSingleton::Destroy();
        gimmicks = Gimmick::create(nullptr, stage);
        stage->gimmicks = gimmicks.get();
        stage->result = &world.result;
        player = Skill::create(nullptr, stage);
        enemy = SkillEnemy::create(nullptr, stage);
    }
    ~EffectRig() {
        gimmicks->clear();
        unit::SkillSingleton::Destroy();
        reversi::battle::effect::data::master::ControllerSingleton::Destroy();
    }

    // Fills the world's result and stands units on `cells`.
    void withTargets(std::initializer_list<Point> cells) {
        world.fill();
        stage->practice = &world.man;
        stage->topSkill = &world.skill;
        stage->units.clear();
        for (const Point& cell : cells) stage->standUnit(cell)->setColor({240, 240, 250});
    }
    void runPlayer(uint32_t type) {
        world.skill.setAnimationType(type);
        world.unit.SetSkill(&world.skill);
        player->runSkillAnimation(&world.unit);
    }
    // An enemy skill of that type under the id `id`; one without a name shows no title banner.
    void runEnemy(uint32_t type, unsigned id, const std::string& name) {
        lib::orm::MUnitSkill record;
        record.setMUnitSkillId(id);
        record.setName(name);
        record.setAnimationType(type);
        reversi_test::writeMaster(folder.path(), record, id);
        enemy->runSkillAnimation(&world.unit, id);
    }

    testing_support::TempFolder folder;
    SkillWorld world;
    std::shared_ptr<FakeEffectStage> stage;
    engine::RefPtr<Gimmick> gimmicks;
    engine::RefPtr<Skill> player;
    engine::RefPtr<SkillEnemy> enemy;
};

} // namespace reversi::scene::battle::parts::testing
