#pragma once
// A horizontal bar that fills level by level (one level = 100 units = the bar's width). Every increase
// is animated; the bar empties each time a level fills. The owner hears when an increase ends below the
// level end, each time a level fills, and when the maximum is reached. The owner drives it: `add` what
// was gained, then `nextProcess` to start (or, while filling, to jump to the end of) a segment.
#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

namespace lib::extension {

class CustomGauge : public engine::Node {
public:
    using Listener = engine::Callback<void()>;

    enum E_Status { Idle = 0, Filling = 1 };
    // What `nextProcess` did.
    enum E_Process { Other = 0, Started = 1, FastForwarded = 2, Nothing = 3 };

    static constexpr float UNITS_PER_LEVEL = 100;
    static constexpr float DEFAULT_SPEED = 400; // units per second

    static CustomGauge* create(engine::Sprite* front, engine::Sprite* fill, engine::Sprite* back, float start,
                               float maximum);
    using Node::init;
    bool init(engine::Sprite* front, engine::Sprite* fill, engine::Sprite* back, float start, float maximum);

    // Listeners are held weakly: an owner that has gone is simply not called.
    template <class T, class Base>
    void registerCallbackOnFinishNormal(T* target, void (Base::*method)()) {
        finishNormal_ = Listener::weak(target, method);
    }
    template <class T, class Base>
    void registerCallbackOnGaugeMax(T* target, void (Base::*method)()) {
        gaugeMax_ = Listener::weak(target, method);
    }
    template <class T, class Base>
    void registerCallbackOnFinishGaugeMaxFully(T* target, void (Base::*method)()) {
        finishMaxFully_ = Listener::weak(target, method);
    }
    void resetCallbacks();

    // Queues `amount` (0 is ignored); the queue never carries the gauge past its maximum.
    void add(float amount);
    // Starts a segment when idle with something queued, jumps a running one to its end.
    int nextProcess();
    // Stops at once on the final state, calling nobody; the queue is left as it is.
    void forceFinish();
    // Empties the bar: current and start value 0.
    void reset();

    float getTmpRemainPercentIncrease() const { return pending_; }
    // The fill shown, in percent of the width.
    float getCurrentPercent() const;
    engine::Node* getMaskNode() const { return clipper_->getStencil(); }
    int getStatus() const { return status_; }
    float getCurrentValue() const { return current_; }
    float getSpeed() const { return speed_; }
    void setSpeed(float unitsPerSecond);

    const char* typeName() const override { return "CustomGauge"; }
    CustomGauge() = default;

protected:
    ~CustomGauge() override = default;

private:
    void initMaskNode(engine::Sprite* fill);
    void initMaskNodePosition();
    void startIncreaseAction();
    void fastForward();
    void onFinishNormal();
    void onGaugeMax();
    void onFinishGaugeMaxFully();
    float maskWidth() const;
    // The mask's x for a fill of `units` within one level.
    void showFill(float units);

    int status_ = Idle;
    float pending_ = 0;
    float start_ = 0;
    float current_ = 0;
    float maximum_ = 0;
    float speed_ = DEFAULT_SPEED;
    float totalAdded_ = 0;
    Listener finishNormal_;
    Listener gaugeMax_;
    Listener finishMaxFully_;
    engine::RefPtr<engine::Sprite> mask_;
    engine::RefPtr<engine::ClippingNode> clipper_;
    engine::Vec2 maskStart_{0, 0};
};

} // namespace lib::extension
