#pragma once
// The board skills that turn discs over: a laser in up to eight directions (`SkillAnimationWayAttack`) and an
// area around the chosen cell (`SkillAnimationAround`). They share the board clip, the counted turn-overs with
// slow motion during the first, and a finishing step that reports the skill once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/ClippingNode.h"
#include "reversi/console/board/cell/Point.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBase.h"

namespace reversi::scene::battle::parts::skill::player {

class SkillAnimationBoardBase : public SkillAnimationBase {
public:
    using Point = console::board::cell::Point;
    static constexpr uint32_t kTurnOverEffect = 23;
    static constexpr float kFinishDelay = 1.0f;

    using SkillAnimationBase::SkillAnimationBase;

protected:
    ~SkillAnimationBoardBase() override;

    // The cells of the result's turn-over entries, in result order.
    std::vector<Point> turnOverCells() const;
    void buildBoardClip();
    engine::ClippingNode* boardClip() const { return clip_.get(); }
    // Starts a cell's turn-over after `delay`; the first switches to slow motion until it ends.
    void startTurnOver(const Point& cell, float delay);
    // True once every started turn-over has ended (and at least one was started).
    bool allTurnOversEnded() const { return started_ > 0 && ended_ == started_; }
    virtual void onAllTurnOversEnded() = 0;
    // Emphasis and aura off, default z-order, and the finish 1 s later; runs once.
    void finishingStep(const Point& auraCell);

private:
    void onTurnOverEnd(bool first);

    engine::RefPtr<engine::ClippingNode> clip_;
    int started_ = 0;
    int ended_ = 0;
    bool slowMotion_ = false;
    bool finishing_ = false;
};

class SkillAnimationWayAttack : public SkillAnimationBoardBase {
public:
    using SkillAnimationBoardBase::SkillAnimationBoardBase;
    void run() override;

    // The directions 1 to 8 that the skill's line effects name, in their order.
    static std::vector<int32_t> directionsOf(const std::vector<uint32_t>& scopeValues);
    // The laser's rotation for a direction.
    static float rotationOf(int32_t direction);

protected:
    void onAllTurnOversEnded() override;

private:
    void onChargeEnd();
    void onLaserEnd();
    void turnOverStep();

    Point origin_;
    std::vector<int32_t> directions_;
    int lasersRunning_ = 0;
};

class SkillAnimationAround : public SkillAnimationBoardBase {
public:
    using SkillAnimationBoardBase::SkillAnimationBoardBase;
    void run() override;

    // "plus.ccbi", "x.ccbi", "around8.ccbi" for the scope values 1 to 3, else "".
    static std::string fileOf(uint32_t scopeValue);

protected:
    void onAllTurnOversEnded() override;

private:
    void effectStep();
    void turnOverStep();

    Point trigger_;
};

} // namespace reversi::scene::battle::parts::skill::player
