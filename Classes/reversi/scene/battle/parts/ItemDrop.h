#pragma once
// What a defeated enemy drops: money or a treasure chest falls where the enemy stood, then sparkles fly to
// the money or treasure icon and, when they arrive, the scene is told how much to add. Only money (type 1) and
// the three treasure grades (7, 8, 9) drop; a record of any other effect type drops nothing.
#include <cstdint>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"

namespace engine {
class Node;
}
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

class ItemDrop : public engine::Ref {
public:
    enum E_DropType : int32_t { None = 0, Money = 1, TreasureBronze = 7, TreasureSilver = 8, TreasureGold = 9 };

    class DropItem : public engine::Ref {
    public:
        static DropItem* create();
        bool init() { return true; }
        int32_t dropType = 0;
        engine::Vec2 startPoint;
        uint32_t dropAmount = 0;

    protected:
        ~DropItem() override = default;
    };

    class CCNotificationData : public engine::Ref {
    public:
        enum E_DropKind : int32_t { KindMoney = 0, KindTreasure = 1 };
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t dropKind = 0;
        uint32_t dropAmount = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    static constexpr float DROP_SECONDS = 1.5f;
    static constexpr const char* DIRECTORY = "battle/production/drop_treasure/Published-iOS/";

    static ItemDrop* create();
    ItemDrop() = default;
    bool init() { return true; }

    void setLayout(const engine::ValueMap& layout) { layout_ = layout; }
    void setParentNode(AbstractBaseScene* scene, int depth);
    void setNotificationId(int32_t id) { notificationId_ = id; }
    // True for the types that have a drop.
    static bool isDropType(int32_t type);
    // Starts the drop; false, doing nothing, for a type without one.
    bool attachDropAnimation(DropItem* item);
    // Drops never hold a board or floor change back.
    bool hasFinish() const { return true; }

protected:
    ~ItemDrop() override = default;

private:
    void attachDropParticleAnimation(DropItem* item);
    void onDropParticleAnimationFinished(DropItem* item);
    void notifyDropMoney(uint32_t amount);
    void notifyDropTreasure(uint32_t amount);
    void notifyDrop(int32_t kind, uint32_t amount);

    engine::ValueMap layout_;
    AbstractBaseScene* parentScene = nullptr;
    int parentDepth = 0;
    int32_t notificationId_ = 0;
};

} // namespace reversi::scene::battle::parts
