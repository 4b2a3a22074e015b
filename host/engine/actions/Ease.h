/*
 * Builds a family of timing curves as action classes on top of ActionWrapper. Each class supplies
 * its own curve(), and ActionEase::update feeds the result to the inner action, while starting and
 * stopping come from the wrapper. The formulas are free functions in namespace ease, and two
 * macros turn a formula into a class, with or without a stored rate. The elastic ease is written
 * out in full, as its create takes a default period that the macros do not offer.
 */
#pragma once
// Eases reshape the progress of the action they wrap: the inner action sees `curve(t)` instead of t.
// Back and elastic curves overshoot below 0 or above 1, which the inner action must accept.
#include "engine/actions/ActionWrapper.h"

namespace engine {

class ActionEase : public ActionWrapper {
public:
    // The ease takes its duration from the inner action, so only the pacing changes. A null action
    // goes on with duration 0, for initWithInner to reject.
    bool init(ActionInterval* action);
    void update(float t) override;
    // The cast relies on inner_ having been set through init, which takes an ActionInterval; the
    // wrapper stores the wider FiniteTimeAction.
    ActionInterval* getInnerAction() const { return static_cast<ActionInterval*>(inner_.get()); }
    // The reshaped progress.
    virtual float curve(float t) const = 0;

protected:
    ~ActionEase() override = default;
};

// An ease of one parameter: the power of the polynomial eases, the period of the elastic one.
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    // Takes effect at the next update, since the curve reads the rate each time. powerOut and
    // elasticOut divide by it, so it must not be 0 there.
    void setRate(float rate) { rate_ = rate; }

protected:
    ~EaseRateAction() override = default;

    float rate_ = 1;
};

// Defines an ease class `Name` whose curve is `formula`, in terms of `t` (and `rate` for rate eases).
#define MQ_EASE(Name, formula)                                                                                         \
    class Name : public ActionEase {                                                                                   \
    public:                                                                                                            \
        static Name* create(ActionInterval* action) { return makeAutoreleased<Name>(action); }                         \
        Name* clone() const override { return create(getInnerAction()->clone()); }                                     \
        float curve(float t) const override { return formula; }                                                        \
                                                                                                                       \
    protected:                                                                                                         \
        ~Name() override = default;                                                                                    \
    }
// The local `rate` exists for the formula, which refers to it by that name. A clone takes the
// current rate, including one changed by setRate.
#define MQ_RATE_EASE(Name, formula)                                                                                    \
    class Name : public EaseRateAction {                                                                               \
    public:                                                                                                            \
        static Name* create(ActionInterval* action, float rate) { return makeAutoreleased<Name>(action, rate); }       \
        Name* clone() const override { return create(getInnerAction()->clone(), rate_); }                              \
        float curve(float t) const override {                                                                          \
            const float rate = rate_;                                                                                  \
            return formula;                                                                                            \
        }                                                                                                              \
                                                                                                                       \
    protected:                                                                                                         \
        ~Name() override = default;                                                                                    \
    }

namespace ease {
// A rate above 1 starts slowly: rate 2 turns t = 0.5 into 0.25.
float powerIn(float t, float rate);
// The inverse of powerIn: rate 2 turns t = 0.25 into 0.5.
float powerOut(float t, float rate);
// Two half-size curves that meet at 0.5: rate 2 gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
float powerInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t);
// Equals 1 - backIn(1 - t), so t = 0.5 gives about 1.088 before it settles on 1.
float backOut(float t);
float backInOut(float t);
// Touches 1 at t = 1/2.75, 2/2.75 and 2.5/2.75, falls back to 0.75, 0.9375 and 0.984375 in
// between, and ends on 1.
float bounceOut(float t);
// The bare formula would stop 2^-10 short at t = 1, so 1 is returned outright from there on.
float exponentialOut(float t);
// Returns t unchanged at or outside 0 and 1, so the run ends exactly on 1; in between, a shrinking
// sine swings around 1.
float elasticOut(float t, float period);
} // namespace ease

MQ_RATE_EASE(EaseIn, ease::powerIn(t, rate));
MQ_RATE_EASE(EaseOut, ease::powerOut(t, rate));
MQ_RATE_EASE(EaseInOut, ease::powerInOut(t, rate));
MQ_EASE(EaseSineIn, ease::sineIn(t));
MQ_EASE(EaseSineOut, ease::sineOut(t));
MQ_EASE(EaseSineInOut, ease::sineInOut(t));
MQ_EASE(EaseBackIn, ease::backIn(t));
MQ_EASE(EaseBackOut, ease::backOut(t));
MQ_EASE(EaseBackInOut, ease::backInOut(t));
MQ_EASE(EaseBounceOut, ease::bounceOut(t));
MQ_EASE(EaseExponentialOut, ease::exponentialOut(t));

// The rate is the period of the oscillation, as a share of the duration.
class EaseElasticOut : public EaseRateAction {
public:
    // At 0.3 a little over three swings fit into the run.
    static constexpr float DEFAULT_PERIOD = 0.3f;

    static EaseElasticOut* create(ActionInterval* action, float period = DEFAULT_PERIOD) {
        return makeAutoreleased<EaseElasticOut>(action, period);
    }
    EaseElasticOut* clone() const override { return create(getInnerAction()->clone(), rate_); }
    float curve(float t) const override { return ease::elasticOut(t, rate_); }

protected:
    ~EaseElasticOut() override = default;
};

#undef MQ_EASE
#undef MQ_RATE_EASE

} // namespace engine
