#pragma once
// The reader's work on one file: the node tree, then its timelines, then the owner's bindings. Internal
// to the timeline reader; every format error throws json::FieldError.
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineSequence.h"

namespace engine {

class Node;
class TimelineManager;
class TimelineOwner;
class TimelineReader;

class TimelineBuild {
public:
    TimelineBuild(TimelineReader& reader, TimelineOwner* owner, int nesting)
        : reader_(reader), owner_(owner), nesting_(nesting) {}

    // The tree under the file's "root" object.
    Node* buildTree(const rapidjson::Value& document);
    // The file's timelines, added to `manager`.
    void buildSequences(const rapidjson::Value& document, TimelineManager& manager);
    // Offers the owner every node that names a member. Only once the file has been read whole.
    void bindMembers();

private:
    Node* buildNode(const rapidjson::Value& description, int depth);
    Node* createOfType(const std::string& type, const rapidjson::Value& description);
    void applyCommonKeys(Node& node, const rapidjson::Value& description);
    timeline::Sequence buildSequence(const rapidjson::Value& description);
    timeline::Track buildTrack(const rapidjson::Value& description);
    timeline::CallbackKey buildCallback(const rapidjson::Value& description);
    // Resolves the owner's selectors, once the whole file is known to be sound.
    void bindSelectors(timeline::Sequence& sequence);

    TimelineReader& reader_;
    TimelineOwner* owner_;
    int nesting_;
    // Every node by its id; owning, so that a failure part-way frees the lot.
    std::map<int, RefPtr<Node>> nodes_;
    std::vector<std::pair<std::string, Node*>> members_;
};

} // namespace engine
