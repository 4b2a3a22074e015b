#pragma once
// The enemy skills that throw objects onto the board and leave a gimmick where each lands: bombs, damage floors
// and warps. One shot every 0.2 s per destination cell; the skill ends when the last shot leaves, and the
// gimmick of a cell is put when its shot lands.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Types.h"
#include "reversi/console/board/cell/Point.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

namespace engine {
class Node;
}
namespace reversi::battle::gimmick::data {
class GimmickSource;
}

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationShootBase : public SkillAnimationBase {
public:
    using Point = console::board::cell::Point;
    static constexpr float kShootInterval = 0.2f;

    using SkillAnimationBase::SkillAnimationBase;
    void run() override;

    void setSourcePosition(engine::Vec2 position) { source_ = position; }
    void addDestinationPosition(const Point& cell) { destinations_.push_back(cell); }
    void deploy();
    void shoot();
    // One flying object to `cell`, after `delay`, at that opacity; `withEnd` reports its landing.
    void shootHelper(const Point& cell, bool withEnd, float delay, uint8_t opacity);

protected:
    // The result's effect type this member throws.
    virtual uint32_t getEffectType() const = 0;
    // Whether an entry's gimmick is one this member throws (all of its effect type by default).
    virtual bool accepts(const reversi::battle::gimmick::data::GimmickSource* source);
    virtual engine::Node* createSphereNode() = 0;
    virtual void onSetShoot(const Point& cell) = 0;
    virtual void onRunDone();
    virtual void onShootFinished(engine::Node* node);
    // Three spheres trailing one another; the faintest reports the landing.
    void shootTrail(const Point& cell);

private:
    engine::Vec2 source_{0, 0};
    std::deque<Point> destinations_;
    // The gimmicks to put, by cell, taken from the result when the skill starts.
    std::vector<std::pair<Point, const reversi::battle::gimmick::data::GimmickSource*>> gimmicks_;
};

class SkillAnimationBomb : public SkillAnimationShootBase {
public:
    using SkillAnimationShootBase::SkillAnimationShootBase;

protected:
    uint32_t getEffectType() const override { return 21; }
    engine::Node* createSphereNode() override;
    void onSetShoot(const Point& cell) override;
};

class SkillAnimationDamageFloor : public SkillAnimationShootBase {
public:
    using SkillAnimationShootBase::SkillAnimationShootBase;

protected:
    uint32_t getEffectType() const override { return 20; }
    bool accepts(const reversi::battle::gimmick::data::GimmickSource* source) override;
    engine::Node* createSphereNode() override;
    void onSetShoot(const Point& cell) override;

private:
    uint32_t element_ = 1;
};

class SkillAnimationWarp : public SkillAnimationShootBase {
public:
    using SkillAnimationShootBase::SkillAnimationShootBase;
    void run() override;

protected:
    uint32_t getEffectType() const override { return 19; }
    engine::Node* createSphereNode() override;
    void onSetShoot(const Point& cell) override;
};

} // namespace reversi::scene::battle::parts::skill::enemy
