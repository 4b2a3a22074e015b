#pragma once
// Pieces the skill animations of both sides build their effects from.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Types.h"

namespace engine {
class ClippingNode;
class Node;
} // namespace engine

namespace reversi::scene::battle::parts::skill {

// Z-orders of the skill effects on the battle layer.
enum E_SkillZOrder : int {
    SkillZEffect = 632,
    SkillZTitle = 633,
    SkillZFlight = 524,
    SkillZHit = 523,
    SkillZEnemyShot = 618,
};

// The slow motion of a board skill while its first turn-over plays.
inline constexpr float kSlowMotionScale = 0.4f;

// "battle/effect/<kind>/<number>/Published-iOS/".
std::string effectDirectory(const std::string& kind, int number);

// A clipping node that shows its children only over `target`'s current picture (alpha threshold 0.1); null
// when the target has no picture.
engine::ClippingNode* createSilhouetteClip(engine::Node* target);
// The board clip: anchor (0, 0), alpha threshold 0.1, a 640 x 576 white stencil.
engine::ClippingNode* createBoardClip();

// Reads a timeline file that plays once and then leaves; `done` runs at its end. Null when unreadable. A file
// that is missing or has nothing to play calls `done` on the next frame and leaves then, so that no skill
// waits for what cannot end.
engine::Node* playOnce(const std::string& directory, const std::string& file, engine::Callback<void()> done);

// A node holding the two sphere particles of an element's attack ("normal_attack/<element>/sphere/").
engine::Node* createSphereNode(int element, bool grouped);
// "battle/effect/normal_attack/<element>/top/Published-iOS/" and its "1.ccbi".
std::string attackTopDirectory(int element);

// The centre of `target`'s picture in `layer`'s space.
engine::Vec2 centreOn(const engine::Node* target, const engine::Node* layer);

// Adds `clip` to `layer` over the middle of `target`'s picture, at the target's scale and the effect z-order.
void placeOver(const engine::Node* target, engine::Node* clip, engine::Node* layer);

// The scheduler's time scale (slow motion of the board skills).
void setTimeScale(float scale);

} // namespace reversi::scene::battle::parts::skill
