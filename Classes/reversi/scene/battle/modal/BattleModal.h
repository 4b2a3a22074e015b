#pragma once
// What the battle's modals share: reporting to the battle scene under the parent id, with an optional
// payload, and the timeline folders of the battle's productions.
#include <cstdint>
#include <string>

#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::battle::modal {

class BattleModal : public AbstractBaseScene {
public:
    // Posts the parent id to the parent (or the post target) with `payload`, which may be null.
    void notifyParent(engine::Ref* payload = nullptr);
    // Posts `id` with `payload` to `target`.
    void notifyTo(engine::Node* target, int32_t id, engine::Ref* payload);
    // The folder of a battle production's timelines: "battle/production/<name>/Published-iOS/".
    static std::string productionDirectory(const std::string& name);
    // The centre of the design screen, where the productions play.
    static engine::Vec2 screenCentre();
    // Adds a production's tree centred on the screen; a null tree does nothing.
    void addCentred(engine::Node* production, int zOrder = 0);

    const char* typeName() const override { return "BattleModal"; }

protected:
    ~BattleModal() override = default;
};

// A modal that takes every touch that begins while it is shown and does nothing with them.
class TouchSwallowingModal : public BattleModal {
public:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    const char* typeName() const override { return "TouchSwallowingModal"; }

protected:
    ~TouchSwallowingModal() override = default;
    // Stops hearing touches, as a modal does just before it reports and leaves.
    void leaveTouchDispatcher();
};

} // namespace reversi::scene::battle::modal
