/*
 * Builds the nodes and timelines one layout file describes, stopping at the first format error
 * with an exception. Building the tree records nodes by id and the member names they carry; tracks
 * then look up their nodes by those ids, and the owner finally receives the named members. The
 * calls therefore have to come in that order on one object, which holds references to the nodes in
 * the meantime.
 */
#include "engine/layout/timeline/TimelineBuild.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/layout/timeline/JsonFields.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineNodeTypes.h"
#include "engine/layout/timeline/TimelineOwner.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace engine {

using namespace timeline;
using json::FieldError;

namespace {

// Deeper trees are refused: a hostile file must not exhaust the stack.
constexpr int MAX_TREE_DEPTH = 64;
// Upper bound applied before opacity is narrowed to eight bits.
constexpr int OPACITY_MAX = 255;

// Pairs a property's spelling in the file with its enumerator. A new property needs a row in the
// table below and a case in readKeyValue, or its tracks are refused.
struct PropertyName {
    const char* name;
    E_Property property;
};
constexpr PropertyName PROPERTIES[] = {
    {"position", E_Property::Position}, {"scale", E_Property::Scale}, {"rotation", E_Property::Rotation},
    {"opacity", E_Property::Opacity},   {"color", E_Property::Color}, {"visible", E_Property::Visible},
    {"image", E_Property::Image},
};

E_Property propertyNamed(const std::string& name) {
    for (const PropertyName& entry : PROPERTIES)
        if (name == entry.name) return entry.property;
    throw FieldError(fmt::format("unknown track property '{}'", name));
}

// The track's property decides which JSON type a key's "v" must have, so all keys of a track hold
// the same kind of value. Scale takes a pair like position; a single number is refused.
KeyValue readKeyValue(E_Property property, const rapidjson::Value& value) {
    switch (property) {
    case E_Property::Position:
    case E_Property::Scale: return json::asPair(value, "v");
    case E_Property::Rotation:
    case E_Property::Opacity: return json::asNumber(value, "v");
    case E_Property::Color: return json::asColor(value, "v");
    case E_Property::Visible:
        if (!value.IsBool()) throw FieldError("'v' of a visible key should be true or false");
        return value.GetBool();
    case E_Property::Image:
        if (!value.IsString()) throw FieldError("'v' of an image key should be a frame name");
        return std::string(value.GetString(), value.GetStringLength());
    }
    // Reached only by a property without a case above.
    throw FieldError("unknown track property");
}

E_PositionType positionTypeNamed(const std::string& name) {
    if (name == "free") return E_PositionType::Free;
    if (name == "relative") return E_PositionType::Relative;
    if (name == "grouped") return E_PositionType::Grouped;
    throw FieldError(fmt::format("unknown positionType '{}'", name));
}

// Stable, so keys at the same time keep their file order: times 1, 0, 1 become 0, then the first
// 1, then the second. The key type only needs a `time` member, which lets tracks, callbacks and
// sounds share this.
template <class Key>
void sortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float keyTime(const rapidjson::Value& description) {
    const float time = json::asNumber(json::require(description, "t"), "t");
    // Zero is allowed, so a key may sit exactly at the start.
    if (time < 0) throw FieldError(fmt::format("key time {} lies before the start", time));
    return time;
}

} // namespace

Node* TimelineBuild::buildTree(const rapidjson::Value& document) {
    const rapidjson::Value& root = json::require(document, "root");
    return buildNode(root, 0);
}

Node* TimelineBuild::buildNode(const rapidjson::Value& description, int depth) {
    // The root has depth 0, so a node at depth 64 is still built and one at 65 throws.
    if (depth > MAX_TREE_DEPTH) throw FieldError("node tree too deep");
    // The fallback of -1 lets a missing id fail the same test as a negative one. It also keeps -1
    // out of the map, which buildTrack relies on.
    const int id = json::integer(description, "id", -1);
    if (id < 0) throw FieldError("a node needs an id of 0 or more");
    if (nodes_.count(id)) throw FieldError(fmt::format("node id {} is used twice", id));
    Node* node = createOfType(json::text(description, "type", "Node"), description);
    // Entered before the children are built, so a descendant reusing this id is caught, and the
    // reference keeps the node alive if something further down throws.
    nodes_[id] = node;
    applyCommonKeys(*node, description);
    if (const std::string member = json::text(description, "memberName"); !member.empty())
        members_.emplace_back(member, node);
    if (const rapidjson::Value* children = json::findArray(description, "children"))
        for (const rapidjson::Value& child : children->GetArray()) {
            Node* built = buildNode(child, depth + 1);
            // The child's own "z" was applied while it was built; passing it on here keeps that
            // order when the child is added.
            node->addChild(built, built->getLocalZOrder());
        }
    return node;
}

// Gives a node for each known type and throws for the rest. A particle or nested file that cannot
// be loaded becomes a plain node, so the entry's id, common keys and children still work and
// tracks can still name it.
Node* TimelineBuild::createOfType(const std::string& type, const rapidjson::Value& description) {
    if (type == "Node") return Node::create();
    if (type == "Particle") {
        // A missing particle file is logged by the particle system; the tree keeps an empty place.
        ParticleSystem* particles = ParticleSystem::create(json::text(description, "file"));
        if (!particles) return Node::create();
        // Read only once the particle system exists; an unknown name throws and fails the whole
        // build.
        particles->setPositionType(positionTypeNamed(json::text(description, "positionType", "free")));
        return particles;
    }
    if (type == "File") {
        // The nested file gets the same owner, and the nesting count grows by one per level so the
        // reader can tell how deep it is.
        Node* nested = reader_.readNested(json::text(description, "file"), owner_, nesting_ + 1);
        return nested ? nested : Node::create();
    }
    // Tried after the types handled here; null means the type is not a drawing one either, which
    // makes it an error.
    if (Node* drawing = createDrawingNode(type, description)) return drawing;
    throw FieldError(fmt::format("unknown node type '{}'", type));
}

// The fallbacks are the node's current values, so an absent key changes nothing. This matters for
// a nested file, whose root arrives with its own settings: an entry giving just "position" moves
// it and leaves its scale, colour and the rest as they were. Anchor and size are not set at all
// unless given.
void TimelineBuild::applyCommonKeys(Node& node, const rapidjson::Value& description) {
    node.setTag(json::integer(description, "tag", node.getTag()));
    node.setName(json::text(description, "name", node.getName()));
    if (json::find(description, "anchor"))
        node.setAnchorPoint(json::pair(description, "anchor", node.getAnchorPoint()));
    if (const rapidjson::Value* size = json::find(description, "size")) {
        const Vec2 pair = json::asPair(*size, "size");
        node.setContentSize({pair.x, pair.y});
    }
    node.setPosition(json::pair(description, "position", node.getPosition()));
    const Vec2 scale = json::pair(description, "scale", {node.getScaleX(), node.getScaleY()});
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
    node.setRotation(json::number(description, "rotation", node.getRotation()));
    node.setLocalZOrder(json::integer(description, "z", node.getLocalZOrder()));
    node.setVisible(json::flag(description, "visible", node.isVisible()));
    // Clamped as an int before the cast, which would otherwise wrap: 300 becomes 255, where a bare
    // cast would give 44.
    node.setOpacity(
        static_cast<uint8_t>(std::clamp(json::integer(description, "opacity", node.getOpacity()), 0, OPACITY_MAX)));
    node.setColor(json::color(description, "color", node.getColor()));
}

// Works in two passes. All timelines are built and checked against each other first, and only then
// are selectors resolved and timelines handed over, so a format error found here leaves the
// manager without any timeline from this file.
void TimelineBuild::buildSequences(const rapidjson::Value& document, TimelineManager& manager) {
    const rapidjson::Value* sequences = json::findArray(document, "sequences");
    if (!sequences) return;
    std::vector<Sequence> built;
    for (const rapidjson::Value& description : sequences->GetArray()) built.push_back(buildSequence(description));
    int autoplays = 0;
    for (const Sequence& sequence : built) {
        autoplays += sequence.autoplay ? 1 : 0;
        // Looks through the complete list, so a timeline may chain to one defined later in the
        // file, or to itself.
        const bool known = sequence.chainedTo.empty() ||
                           std::any_of(built.begin(), built.end(),
                                       [&](const Sequence& other) { return other.name == sequence.chainedTo; });
        if (!known) throw FieldError(fmt::format("'{}' is chained to unknown '{}'", sequence.name, sequence.chainedTo));
        // The count includes the timeline itself, so a unique name gives 1 and a repeated one
        // gives 2 or more.
        if (std::count_if(built.begin(), built.end(), [&](const Sequence& s) { return s.name == sequence.name; }) > 1)
            throw FieldError(fmt::format("timeline '{}' is defined twice", sequence.name));
    }
    if (autoplays > 1) throw FieldError("more than one timeline is marked autoplay");
    for (Sequence& sequence : built) {
        // Has to come before the move below, which hands the callbacks over to the manager.
        bindSelectors(sequence);
        manager.addSequence(std::move(sequence));
    }
}

Sequence TimelineBuild::buildSequence(const rapidjson::Value& description) {
    Sequence sequence;
    sequence.name = json::text(description, "name");
    if (sequence.name.empty()) throw FieldError("a timeline needs a name");
    sequence.chainedTo = json::text(description, "chainedTo");
    sequence.autoplay = json::flag(description, "autoplay", false);
    // Grows to the latest time among track keys, callbacks and sounds; stays 0 for a timeline with
    // none of them.
    float lastKey = 0;
    if (const rapidjson::Value* tracks = json::findArray(description, "tracks"))
        for (const rapidjson::Value& track : tracks->GetArray()) {
            sequence.tracks.push_back(buildTrack(track));
            // Both back() calls are valid: the track was just added, and buildTrack refuses empty
            // tracks and sorts the keys, so the last one is the latest.
            lastKey = std::max(lastKey, sequence.tracks.back().keys.back().time);
        }
    if (const rapidjson::Value* callbacks = json::findArray(description, "callbacks"))
        for (const rapidjson::Value& callback : callbacks->GetArray()) {
            sequence.callbacks.push_back(buildCallback(callback));
            // The assignment inside the call stores the callback's time, which buildCallback
            // leaves unset, and compares the same value. Callbacks are not sorted yet, so every
            // one has to be compared.
            lastKey = std::max(lastKey, sequence.callbacks.back().time = keyTime(callback));
        }
    if (const rapidjson::Value* sounds = json::findArray(description, "sounds"))
        for (const rapidjson::Value& sound : sounds->GetArray()) {
            sequence.sounds.push_back({keyTime(sound), json::text(sound, "file")});
            lastKey = std::max(lastKey, sequence.sounds.back().time);
        }
    // Without a duration a timeline lasts until its last key.
    sequence.duration = json::number(description, "duration", lastKey);
    // With a last key at 2, a duration of 1.5 throws, while 3 leaves one unit of time after it. As
    // lastKey is never below 0, a negative duration is refused too.
    if (sequence.duration < lastKey)
        throw FieldError(fmt::format("timeline '{}' ends at {}, before its last key at {}", sequence.name,
                                     sequence.duration, lastKey));
    // Tracks were sorted in buildTrack; these two lists can be sorted only once they are complete.
    sortByTime(sequence.callbacks);
    sortByTime(sequence.sounds);
    return sequence;
}

Track TimelineBuild::buildTrack(const rapidjson::Value& description) {
    Track track;
    const int id = json::integer(description, "node", -1);
    const auto node = nodes_.find(id);
    // Needs the nodes from buildTree. A missing "node" reads as -1, which is never in the map, so
    // it ends here as well.
    if (node == nodes_.end()) throw FieldError(fmt::format("a track names unknown node {}", id));
    track.node = node->second.get();
    track.property = propertyNamed(json::text(description, "property"));
    const rapidjson::Value* keys = json::findArray(description, "keys");
    // An empty list is refused like a missing one, because buildSequence reads the last key
    // without checking.
    if (!keys || keys->Empty()) throw FieldError("a track needs keys");
    for (const rapidjson::Value& key : keys->GetArray()) {
        Keyframe frame;
        frame.time = keyTime(key);
        // Read after the property is known, since that selects the expected type.
        frame.value = readKeyValue(track.property, json::require(key, "v"));
        const std::string ease = json::text(key, "ease", "linear");
        const std::optional<E_Ease> curve = easeNamed(ease);
        // A missing ease means linear, but a misspelt one throws and does not quietly become
        // linear.
        if (!curve) throw FieldError(fmt::format("unknown ease '{}'", ease));
        frame.ease = *curve;
        track.keys.push_back(std::move(frame));
    }
    sortByTime(track.keys);
    return track;
}

// Reads the target and selector; the caller adds the time, and bindSelectors fills in the bound
// function later. A callback goes to the owner unless the file says "root".
CallbackKey TimelineBuild::buildCallback(const rapidjson::Value& description) {
    CallbackKey key;
    const std::string target = json::text(description, "target", "owner");
    if (target == "owner")
        key.target = E_CallbackTarget::Owner;
    else if (target == "root")
        key.target = E_CallbackTarget::Root;
    else
        throw FieldError(fmt::format("unknown callback target '{}'", target));
    key.selector = json::text(description, "selector");
    if (key.selector.empty()) throw FieldError("a callback needs a selector");
    return key;
}

void TimelineBuild::bindSelectors(Sequence& sequence) {
    // Without an owner the callbacks stay in the timeline, just unbound.
    if (!owner_) return;
    for (CallbackKey& key : sequence.callbacks) {
        // Root callbacks are passed over here and keep only their selector name.
        if (key.target != E_CallbackTarget::Owner) continue;
        key.bound = owner_->onResolveSelector(key.selector);
        // An unresolved selector is logged and not thrown: the timeline is still added, with this
        // callback left unbound.
        if (!key.bound) log::missing("timeline selector", key.selector);
    }
}

void TimelineBuild::bindMembers() {
    if (!owner_) return;
    // Goes in the order the nodes were read, a parent before its children. A name used by several
    // nodes is offered once for each. The plain pointers stay valid because nodes_ still holds
    // references to the same nodes.
    for (const auto& [member, node] : members_) owner_->onAssignMember(member, node);
}

} // namespace engine
