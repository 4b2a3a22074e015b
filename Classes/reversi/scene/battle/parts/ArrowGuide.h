#pragma once
// The tutorial's pointing arrows: over the legal squares of the move, over a button of a modal or over a
// dock item; it also tells the scene whether a touch hit the guided target.
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

#include <cstdint>
#include <vector>

namespace engine {
class Node;
}
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::parts {

class ArrowGuide {
public:
    // What the arrows point at.
    enum E_Guide_Kind : uint32_t {
        None = 0,
        MovablePoints = 1,
        MovablePointsAgain = 3,
        BeatEntranceOK = 4,
        DockPickedItem = 5,
    };
    static constexpr int kArrowOrder = 1000;

    explicit ArrowGuide(AbstractBaseScene* scene);

    Reversi* getReversi() const;
    // Stores the kind and points at its targets; a kind without targets leaves the arrows as they are.
    void attachArrowGuide(uint32_t kind);
    // One arrow at the top centre of the node.
    void attachArrowGuide(engine::Node* node);
    // One arrow at each point of the scene.
    void attachArrowGuide(const std::vector<engine::Vec2>& points);
    void detachArrowGuide();
    // Moves the arrows after a target that moves on its own (the dock's picked item slides as the deck turns).
    void followTarget();
    // Takes the arrows off the scene; the kind stays.
    void clear();
    void setVisible(bool visible);
    bool isTouchedGuideTarget(const engine::Vec2& point) const;

    uint32_t getKind() const { return kind_; }
    const std::vector<engine::RefPtr<engine::Node>>& getArrows() const { return arrows_; }

private:
    std::vector<engine::Vec2> targetsOf(uint32_t kind) const;
    void rebuild(const std::vector<engine::Vec2>& points);

    AbstractBaseScene* scene_;
    std::vector<engine::RefPtr<engine::Node>> arrows_;
    uint32_t kind_ = None;
};

} // namespace reversi::scene::battle::parts
