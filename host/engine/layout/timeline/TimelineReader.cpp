/*
 * Turns timeline files or text into node trees. Both public read methods end in readTextAt, which
 * parses the text, builds the nodes, attaches a manager, fills in its sequences, binds members and
 * starts the autoplay sequence, in that order. Nested files pass through readNested, which carries
 * the depth and preserves the outer read's manager.
 */
#include "engine/layout/timeline/TimelineReader.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/timeline/JsonFields.h"
#include "engine/layout/timeline/TimelineBuild.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr std::string_view EXTENSION = ".ccbi";
// A file that includes itself, directly or not, stops here.
constexpr int MAX_NESTING = 8;

// Both "menu" and "menu.ccbi" give "menu.ccbi".
std::string withExtension(const std::string& file) {
    return file.ends_with(EXTENSION) ? file : file + std::string(EXTENSION);
}
} // namespace

TimelineReader* TimelineReader::create(const std::string& rootPath) {
    return makeAutoreleased<TimelineReader>(rootPath);
}

bool TimelineReader::init(const std::string& rootPath) {
    rootPath_ = rootPath;
    // "ui" becomes "ui/", while an empty root path stays empty, since a lone slash would make
    // every path absolute.
    if (!rootPath_.empty() && rootPath_.back() != '/') rootPath_ += '/';
    return true;
}

TimelineReader::~TimelineReader() = default;

std::string TimelineReader::pathOf(const std::string& file) const { return rootPath_ + withExtension(file); }

Node* TimelineReader::read(const std::string& file, TimelineOwner* owner) { return readAt(pathOf(file), owner, 0); }

Node* TimelineReader::readText(const std::string& json, const std::string& source, TimelineOwner* owner) {
    return readTextAt(json, source, owner, 0);
}

Node* TimelineReader::readNested(const std::string& file, TimelineOwner* owner, int nesting) {
    // The outer file is read at depth 0; depth 8 is still read and 9 is refused.
    if (nesting > MAX_NESTING) {
        log::error("timeline {}: nested files go deeper than {}", pathOf(file), MAX_NESTING);
        return nullptr;
    }
    // Below the root path like the outer file, else from the asset root.
    std::string path = pathOf(file);
    // The path changes only if the second candidate exists, so when both are missing the log names
    // the one below the root path.
    if (!FileUtils::getInstance().isFileExist(path) && FileUtils::getInstance().isFileExist(withExtension(file)))
        path = withExtension(file);
    // The outer file's manager stays the reader's: the nested tree has its own on its root.
    RefPtr<TimelineManager> outer = manager_;
    Node* nested = readAt(path, owner, nesting);
    // The nested read clears manager_ and may set its own, so the outer value is put back whether
    // or not it succeeded.
    manager_ = outer;
    return nested;
}

Node* TimelineReader::readAt(const std::string& path, TimelineOwner* owner, int nesting) {
    if (!FileUtils::getInstance().isFileExist(path)) {
        log::missing("timeline file", path);
        return nullptr;
    }
    return readTextAt(FileUtils::getInstance().getStringFromFile(path), path, owner, nesting);
}

Node* TimelineReader::readTextAt(const std::string& json, const std::string& source, TimelineOwner* owner,
                                 int nesting) {
    // Text that fails to parse or build then leaves no manager from an earlier read behind.
    manager_ = nullptr;
    RefPtr<Node> root;
    RefPtr<TimelineManager> manager;
    TimelineBuild build(*this, owner, nesting);
    try {
        rapidjson::Document document;
        json::parse(document, json);
        root = build.buildTree(document);
        manager = TimelineManager::create(root);
        build.buildSequences(document, *manager);
    } catch (const json::FieldError& error) {
        // buildSequences can throw after the manager has attached itself to the root, so that link
        // is undone before the tree is given up.
        if (root) root->setUserObject(nullptr);
        log::error("timeline {}: {}", source, error.what());
        return nullptr;
    }
    // Comes after everything that throws FieldError here, so the owner is not offered nodes of a
    // file rejected for one.
    build.bindMembers();
    manager_ = manager;
    if (const std::string autoplay = manager->getAutoPlaySequenceName(); !autoplay.empty())
        manager->runAnimationsForSequenceNamed(autoplay);
    return root.get();
}

} // namespace engine
