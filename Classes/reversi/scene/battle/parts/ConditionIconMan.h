#pragma once
// The man player's lasting buffs next to its status display: an attack boost by element, a defence boost
// and a damage cut by element, each an icon with its turns left, taking turns in one place; "--" on a
// neutral icon when there is none. A unit's skill that raises one of them makes its icon glow.
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "reversi/scene/battle/parts/ConditionData.h"
#include "reversi/scene/battle/parts/PartsBase.h"

namespace reversi::battle::effect {
class Manage;
namespace data {
class EffectSource;
namespace master {
class EffectData;
}
} // namespace data
} // namespace reversi::battle::effect
namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

class ConditionIconMan : public PartsBase {
public:
    using Object = reversi::battle::player::Object;
    using Unit = reversi::battle::player::Unit;
    using EffectManage = reversi::battle::effect::Manage;
    using EffectSource = reversi::battle::effect::data::EffectSource;
    using EffectData = reversi::battle::effect::data::master::EffectData;
    using ManageList = std::vector<const EffectManage*>;

    static constexpr int Z_ORDER = 551;
    static constexpr int DEFAULT_ICON_TAG = -100000;
    static constexpr int DEFAULT_LABEL_TAG = -99999;
    static constexpr const char* FONT = "number/white_small1.fnt";

    static ConditionIconMan* create(Reversi* reversi);
    explicit ConditionIconMan(Reversi* reversi);
    // The same on a given parent and layout, for a scene that is not the battle itself.
    ConditionIconMan(Reversi* reversi, engine::Node* parent, const engine::ValueMap& layout);

    void setTargetPlayer(Object* player) { target_ = player; }
    Object* getTargetPlayer() const { return target_; }
    // Finds the buffs again and rebuilds the icons when their types or turns changed.
    void refresh();
    void attachSkillEmphasize(Unit* unit, unsigned effectType);
    void skillEmphasizeAnimationFinish();
    void attachDefaultIcon();
    void detachDefaultIcon();
    void swapParentScene(engine::Node* scene, int z);

    ManageList getConditionManageList() const;
    static EffectSource* getAttackCondition(const ManageList& list);
    static EffectSource* getDefenseCondition(const ManageList& list);
    static EffectSource* getDamageCutCondition(const ManageList& list);
    void addConditionData(const ConditionData& data);
    void addConditionData(uint32_t type, uint32_t turns, uint32_t effectType);
    void addConditionData(const EffectSource* source);
    // The icon number of a buff's master record; none for a buff without an icon.
    static std::optional<uint32_t> getConditionTypeByEffectData(const EffectData* data);
    static std::string getIconSpriteFrameNameByConditionType(unsigned type);
    void changeIcon();

    const std::list<ConditionData>& getConditions() const { return conditions_; }
    const std::list<engine::RefPtr<engine::Node>>& getIconGroups() const { return iconGroups_; }
    engine::Node* getContainer() const { return container_.get(); }

protected:
    ~ConditionIconMan() override;

private:
    bool conditionsChanged() const;
    void onGlowEnded(engine::Node* node);

    Object* target_ = nullptr;
    std::list<ConditionData> conditions_;
    std::list<ConditionData> previousConditions_;
    std::list<engine::RefPtr<engine::Sprite>> icons_;
    std::list<engine::RefPtr<engine::Label>> turnLabels_;
    engine::Vec2 iconPosition_;
    engine::Vec2 valuePosition_;
    engine::RefPtr<engine::Node> container_;
    std::list<engine::RefPtr<engine::Node>> iconGroups_;
};

} // namespace reversi::scene::battle::parts
