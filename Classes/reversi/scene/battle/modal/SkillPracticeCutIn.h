/*
 * Declares a battle modal that takes the players, the unit and the target cell of a skill, shows
 * the cut-in, and returns the same values in its notification. The owner calls prepare, adds the
 * node to the stage and waits for the report, after which the modal has no further part in the
 * skill.
 */
#pragma once
// The cut-in of a player skill: the unit's picture and the skill's name; reports when it ends.
#include "engine/files/Value.h"
#include "reversi/console/board/cell/Point.h"
#include "reversi/scene/battle/modal/BattleModal.h"

namespace engine {
class Scene;
}
namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player

namespace reversi::scene::battle::modal {

class SkillPracticeCutIn : public BattleModal {
public:
    // The tag of the node that the skill's name is centred on; it has to match the tag in the
    // cut-in file.
    static constexpr int TAG_SKILL_NAME = 11;
    static constexpr float SKILL_NAME_SIZE = 58;

    // All pointers are borrowed from the battle.
    class PrepareData : public scene::PrepareData {
    public:
        reversi::battle::player::Object* ownerPlayer = nullptr;
        reversi::battle::player::Object* targetPlayer = nullptr;
        reversi::battle::player::Unit* skillUnit = nullptr;
        const engine::ValueMap* layoutDictionary = nullptr;
        console::board::cell::Point targetCell;
    };

    // Filled from PrepareData when the cut-in ends, so the receiver can go on with the skill
    // without asking the modal. The layout dictionary is not passed on.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        reversi::battle::player::Object* ownerPlayer = nullptr;
        reversi::battle::player::Object* targetPlayer = nullptr;
        reversi::battle::player::Unit* skillUnit = nullptr;
        console::board::cell::Point targetCell;

    protected:
        ~CCNotificationData() override = default;
    };

    static SkillPracticeCutIn* create();
    static engine::Scene* scene();
    bool init() override;
    // Copies the struct but not what its pointers refer to: the unit must still exist when onEnter
    // reads it.
    void prepare(const PrepareData& data) { data_ = data; }
    using BattleModal::prepare;

    void onEnter() override;
    void onUnitCutInAnimationFinish(engine::Node* node);
    bool onTouchBegan(engine::Touch& touch) override;
    const char* typeName() const override { return "battle::modal::SkillPracticeCutIn"; }

    SkillPracticeCutIn() = default;

protected:
    ~SkillPracticeCutIn() override = default;

private:
    // The unit's picture and the skill's name on the cut-in.
    void dressCutIn(engine::Node* cutIn);
    void onCutInMissing(float dt);

    PrepareData data_;
};

} // namespace reversi::scene::battle::modal
