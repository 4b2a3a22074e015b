#pragma once
// The condition (buff and debuff) icons of one enemy: one icon with its turns left per kind of condition the
// enemy or its deck's units hold, shown one after another in a loop.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "reversi/scene/battle/parts/ConditionData.h"

namespace engine {
class Node;
}
namespace reversi::battle::effect::data {
class EffectSource;
namespace master {
class EffectData;
}
} // namespace reversi::battle::effect::data
namespace reversi::battle::player {
class Object;
}
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {
class Enemy;
}

namespace reversi::scene::battle::parts::enemy {

class ConditionIconCom {
public:
    // The effect types shown, in this order.
    static constexpr uint32_t SHOWN_EFFECT_TYPES[] = {1, 2, 1014, 12};
    static constexpr int ROOT_DEPTH = 551;
    // Tags of a condition's icon and of its turns inside its container.
    static constexpr int ICON_TAG = 1;
    static constexpr int TURNS_TAG = 2;

    explicit ConditionIconCom(Enemy* enemyView);
    ~ConditionIconCom();
    ConditionIconCom(const ConditionIconCom&) = delete;
    ConditionIconCom& operator=(const ConditionIconCom&) = delete;

    void setTargetPlayer(reversi::battle::player::Object* player) { targetPlayer_ = player; }
    // Re-reads the conditions and rebuilds the icons when they changed.
    void refresh();
    void changeIcon();
    void updatePosition(float x, const engine::Vec2& basePoint, const engine::ValueMap& layout, uint32_t size);
    void setVisible(bool visible);
    void detach();
    void addConditionData(const ConditionData& data);
    void addConditionData(uint32_t conditionType, uint32_t turnCount, uint32_t effectType);
    void addConditionData(const reversi::battle::effect::data::EffectSource* source);
    // Kinds 1, 2, 3 and 4 for the effect types 1, 2, 1014 and 12; 0 for any other.
    static uint32_t getConditionTypeByEffectData(uint32_t effectType);
    static std::string getIconSpriteFrameNameByConditionType(uint32_t type);
    AbstractBaseScene* GetParentScene() const;

    const std::vector<ConditionData>& getCurrentConditions() const { return currentConditions; }
    // One container per condition shown, holding its icon and its turns.
    const std::vector<engine::RefPtr<engine::Node>>& getIconContainers() const { return iconContainers; }
    engine::Node* getRootNode() const { return rootNode.get(); }

private:
    Enemy* enemyView_;
    reversi::battle::player::Object* targetPlayer_ = nullptr;
    std::vector<ConditionData> currentConditions;
    std::vector<ConditionData> previousConditions;
    std::vector<engine::RefPtr<engine::Node>> iconContainers;
    engine::RefPtr<engine::Node> rootNode;
    engine::Vec2 iconPosition;
    engine::Vec2 valuePosition;
};

} // namespace reversi::scene::battle::parts::enemy
