#pragma once
// A named timeline as read from a file: keyed tracks of node properties, keyed callbacks and sounds.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/layout/timeline/TimelineEase.h"

namespace engine {
class Node;
}

namespace engine::timeline {

enum class E_Property { Position, Scale, Rotation, Opacity, Color, Visible, Image };

// One key's value: a pair (position, scale), a number (rotation, opacity), a colour, a flag or a frame name.
using KeyValue = std::variant<Vec2, float, Color3B, bool, std::string>;

struct Keyframe {
    float time = 0;
    KeyValue value;
    // The curve from the previous key to this one.
    E_Ease ease = E_Ease::Linear;
};

struct Track {
    WeakPtr<Node> node;
    E_Property property = E_Property::Position;
    // Sorted by time.
    std::vector<Keyframe> keys;
};

enum class E_CallbackTarget { Owner, Root };

struct CallbackKey {
    float time = 0;
    E_CallbackTarget target = E_CallbackTarget::Owner;
    std::string selector;
    // Bound when the file was read with an owner that knows the selector.
    Callback<void(Node*)> bound;
};

struct SoundKey {
    float time = 0;
    std::string file;
};

struct Sequence {
    std::string name;
    float duration = 0;
    std::string chainedTo;
    bool autoplay = false;
    std::vector<Track> tracks;
    // Both sorted by time.
    std::vector<CallbackKey> callbacks;
    std::vector<SoundKey> sounds;
};

// The value of `track` at `time` (clamped to its first and last key).
KeyValue evaluate(const Track& track, float time);
// Sets `property` of `node` to `value`.
void applyValue(Node& node, E_Property property, const KeyValue& value);

} // namespace engine::timeline
