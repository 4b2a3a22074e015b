/*
 * Reads an animation from JSON and works out part poses between its keys. parseSsAnimation()
 * checks the header fields and has readPart() build each part, where keys are put in frame order
 * and filled in from one another. Bad fields are reported by throwing FieldError, which
 * parseSsAnimation() turns into its error text. poseAt() relies on what readPart() ensures: at
 * least one key, sorted by frame.
 */
#include "engine/anim/SsAnimation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/layout/timeline/JsonFields.h"

namespace engine {

namespace {

using json::FieldError;

// Longer animations are refused: nothing near it is made, and the count drives allocation.
constexpr int MAX_FRAMES = 1 << 20;
constexpr float MAX_FPS = 240;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Each field falls back to the previous key's value: after a key with x 10, a key that gives only
// y still has x 10.
SsPose readPose(const rapidjson::Value& key, const SsPose& previous) {
    SsPose pose;
    pose.x = json::number(key, "x", previous.x);
    pose.y = json::number(key, "y", previous.y);
    pose.scaleX = json::number(key, "sx", previous.scaleX);
    pose.scaleY = json::number(key, "sy", previous.scaleY);
    pose.rotation = json::number(key, "r", previous.rotation);
    pose.opacity = json::number(key, "a", previous.opacity);
    return pose;
}

SsPart readPart(const rapidjson::Value& description, int frames) {
    SsPart part;
    part.name = json::text(description, "name");
    part.image = json::text(description, "image");
    part.z = json::integer(description, "z", 0);
    const rapidjson::Value* keys = json::findArray(description, "keys");
    if (!keys || keys->Empty()) throw FieldError(fmt::format("part '{}' has no keys", part.name));
    // The pointers lead into the parsed document, which parseSsAnimation() keeps until all parts
    // are read.
    std::vector<std::pair<int, const rapidjson::Value*>> ordered;
    for (const rapidjson::Value& key : keys->GetArray()) {
        // A key without "f" reads as -1 and so fails the range check below.
        const int frame = json::integer(key, "f", -1);
        if (frame < 0 || frame >= frames)
            throw FieldError(fmt::format("part '{}' has a key at frame {}", part.name, frame));
        ordered.emplace_back(frame, &key);
    }
    // Sorting comes before the poses are read, since values carry over in frame order, not file
    // order. Being stable, it leaves keys on the same frame in file order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The first key inherits the defaults of SsPose, such as scale 1 and opacity 255.
    SsPose previous;
    for (const auto& [frame, key] : ordered) {
        previous = readPose(*key, previous);
        part.keys.push_back({frame, previous});
    }
    return part;
}

} // namespace

SsPose SsPart::poseAt(float frame) const {
    if (frame <= static_cast<float>(keys.front().frame)) return keys.front().pose;
    if (frame >= static_cast<float>(keys.back().frame)) return keys.back().pose;
    // Finds the first key after the frame. The two returns above ensure that it exists and has a
    // key before it, and that the two frames differ, so the division below is never by zero. With
    // x 0 at frame 0 and x 20 at frame 10, frame 5 gives t = 0.5 and x = 10.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](float f, const SsKey& key) { return f < static_cast<float>(key.frame); });
    const SsKey& from = *(next - 1);
    const SsKey& to = *next;
    const float t = (frame - static_cast<float>(from.frame)) / static_cast<float>(to.frame - from.frame);
    SsPose pose;
    pose.x = lerp(from.pose.x, to.pose.x, t);
    pose.y = lerp(from.pose.y, to.pose.y, t);
    pose.scaleX = lerp(from.pose.scaleX, to.pose.scaleX, t);
    pose.scaleY = lerp(from.pose.scaleY, to.pose.scaleY, t);
    // Interpolates the plain numbers, not the shorter way round: from 350 to 10 the part turns
    // back through 340 degrees.
    pose.rotation = lerp(from.pose.rotation, to.pose.rotation, t);
    pose.opacity = lerp(from.pose.opacity, to.pose.opacity, t);
    return pose;
}

std::optional<SsAnimation> parseSsAnimation(const std::string& text, std::string& error) {
    try {
        rapidjson::Document document;
        json::parse(document, text);
        SsAnimation animation;
        animation.fps = json::number(document, "fps", 0);
        if (!(animation.fps > 0 && animation.fps <= MAX_FPS)) throw FieldError("fps should lie above 0 and up to 240");
        // Read before the parts, whose keys are checked against it. A missing count reads as 0 and
        // is refused.
        animation.frames = json::integer(document, "frames", 0);
        if (animation.frames <= 0 || animation.frames > MAX_FRAMES) throw FieldError("frames should be positive");
        const Vec2 size = json::pair(document, "size", {0, 0});
        animation.size = {size.x, size.y};
        animation.loop = json::flag(document, "loop", true);
        if (const rapidjson::Value* parts = json::findArray(document, "parts"))
            for (const rapidjson::Value& part : parts->GetArray())
                animation.parts.push_back(readPart(part, animation.frames));
        return animation;
    } catch (const FieldError& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

} // namespace engine
