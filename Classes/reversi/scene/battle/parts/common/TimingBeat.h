#pragma once
// The timing-beat ring: after the flips of a move it swells on a square, then shrinks; the ring's size at
// the player's tap decides the grade (miss, good, great, excellent) that the technic points turn into a
// damage bonus, and the grade is shown as a short production. The board owns one and drives it.
#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

#include <string>

namespace engine {
class Node;
class Ref;
class Sprite;
} // namespace engine
namespace reversi::battle::player {
class Object;
}

namespace reversi::scene::battle::parts::common {

class TimingBeat {
public:
    using NodeCallback = engine::Callback<void(engine::Node*)>;
    using GradeCallback = engine::Callback<void(engine::Ref*)>;

    static constexpr float DELAY_UNIT_FOR_FLIP = 0.2f;
    // The ring's final size is a third of the base scale; the grade reads the scale relative to it.
    static constexpr float kFinalShare = 0.33333334f;
    static constexpr int kRingOrder = 638;
    static constexpr int kGradeOrder = 639;
    // Grades of the technic points.
    enum E_Grade : unsigned { Miss = 8, Good = 9, Great = 10, Excellent = 11 };

    // Loads the ring's sprite frames.
    TimingBeat();
    ~TimingBeat() {}

    // Creates and starts a ring of base scale `scale` at `position` in `parent`; `callback` hears the ring's
    // end 0.1 s after it has shrunk, then the ring removes itself. The previous ring is not used.
    engine::Sprite* attachTimingBeatAnimation(engine::Node* previous, engine::Node* parent,
                                              const engine::Vec2& position, float scale, int shrinkMilliseconds,
                                              float easeRate, NodeCallback callback);
    // Plays the grade's production once at `position` in `parent`.
    void attachGradeAnimation(unsigned grade, engine::Node* parent, const engine::Vec2& position);
    // Stops the ring and fades it out over 1 s, then calls back with the grade as an integer object.
    void runDecisionTimingBeatAnimation(unsigned grade, GradeCallback callback);
    // Grades a tap by the ring's scale for the player's technic points, and shows both productions.
    unsigned decisionTimingBeatFromPoint(reversi::battle::player::Object* player, engine::Node* parent,
                                         const engine::Vec2& position, GradeCallback callback);

    // The production a grade shows ("miss" for an unknown one).
    static std::string getGradeName(unsigned grade);
    engine::Sprite* getRing() const { return ring_.get(); }
    float getBaseScale() const { return baseScale_; }

private:
    engine::RefPtr<engine::Sprite> ring_;
    float baseScale_ = 0;
};

} // namespace reversi::scene::battle::parts::common
