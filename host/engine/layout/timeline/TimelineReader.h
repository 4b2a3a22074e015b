#pragma once
// Reads timeline files (".ccbi": JSON of our own, see docs/content-formats.md) into a node tree with its
// TimelineManager. Files are named relative to the reader's root path, with or without the extension.
// The timeline marked autoplay starts at once and first advances on the next frame, so nothing of it
// (no callback, no completion) runs inside `read`.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/layout/timeline/TimelineOwner.h"

namespace engine {

class Node;

class TimelineReader : public Ref {
public:
    static TimelineReader* create(const std::string& rootPath = "");
    bool init(const std::string& rootPath);

    const std::string& getRootPath() const { return rootPath_; }

    // The root of the tree in `file`, members and selectors bound to `owner` when given. Null and one
    // log line when the file is missing or malformed. A nested file (a node of type File) is looked for
    // below the root path first, then from the asset root.
    Node* read(const std::string& file, TimelineOwner* owner = nullptr);
    // The same from the text of a file; `source` names it in the log.
    Node* readText(const std::string& json, const std::string& source, TimelineOwner* owner = nullptr);
    // The manager of the tree read last, or null.
    TimelineManager* getTimelineManager() const { return manager_.get(); }

    TimelineReader() = default;

protected:
    ~TimelineReader() override;

private:
    friend class TimelineBuild;
    Node* readNested(const std::string& file, TimelineOwner* owner, int nesting);
    // Reads the file at `path` (root path and extension already applied).
    Node* readAt(const std::string& path, TimelineOwner* owner, int nesting);
    Node* readTextAt(const std::string& json, const std::string& source, TimelineOwner* owner, int nesting);
    std::string pathOf(const std::string& file) const;

    std::string rootPath_;
    RefPtr<TimelineManager> manager_;
};

} // namespace engine
