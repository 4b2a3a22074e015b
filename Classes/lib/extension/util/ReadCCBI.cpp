/*
 * Builds a node tree from a layout file and, where asked, hooks a completion callback to the
 * tree's timeline manager. The loaders share readTree, which gives root, reader and manager
 * together, and differ in the helper they attach and in what they hand back. A failed read leaves
 * root and manager null, so nothing is attached and the caller gets null.
 */
#include "lib/extension/util/ReadCCBI.h"

#include <cassert>

namespace lib::extension::util {

using engine::Node;
using engine::TimelineManager;
using engine::TimelineReader;

namespace {

const char* const ARROW_DIRECTORY = "ui/arrow/Published-iOS/";
const char* const ARROW_FILE = "arrow1.ccbi";

// What one read yields. The manager is looked up only for a root that exists, so testing the
// manager covers both. The pointers are raw and own nothing.
struct ReadResult {
    Node* root = nullptr;
    TimelineReader* reader = nullptr;
    TimelineManager* manager = nullptr;
};

ReadResult readTree(const std::string& directory, const std::string& file, engine::TimelineOwner* owner = nullptr) {
    const std::string root = normaliseCCBIDirectory(directory);
    ReadResult result;
    result.reader = createCCBReader(root, file);
    result.root = result.reader->read(file, owner);
    if (result.root) result.manager = TimelineManager::forNode(result.root);
    return result;
}

void attachSimple(const ReadResult& result, CCBICallback callback) {
    // An empty callback attaches nothing, which leaves the manager's completion target as it was.
    if (!result.manager || !callback) return;
    readCCBIHelper::create(result.root, std::move(callback))->attachTo(result.manager);
}

void storeReader(const ReadResult& result, bool keep, TimelineReader** out) {
    // The reader is autoreleased, so a caller that wants it beyond the current frame has to retain
    // it.
    if (keep && out) *out = result.reader;
}

} // namespace

std::string normaliseCCBIDirectory(const std::string& directory) {
    // "ui/arrow" becomes "ui/arrow/", and "ui/arrow/" stays. An empty directory stays empty, since
    // a lone "/" would name the root of the file system.
    if (directory.empty() || directory.back() == '/') return directory;
    return directory + "/";
}

TimelineReader* createCCBReader(const std::string& directory, const std::string& file) {
    (void)file;
    return TimelineReader::create(directory);
}

Node* readCCBI(const std::string& directory, const std::string& file, CCBICallback callback, bool keepReader,
               TimelineReader** outReader) {
    const ReadResult result = readTree(directory, file);
    attachSimple(result, std::move(callback));
    storeReader(result, keepReader, outReader);
    return result.root;
}

Node* readCCBIND(const std::string& directory, const std::string& file, CCBIDataCallback callback, void* data,
                 bool keepReader, TimelineReader** outReader) {
    const ReadResult result = readTree(directory, file);
    if (result.manager && callback)
        readCCBIHelperND::create(result.root, std::move(callback), data, result.manager)->attachTo(result.manager);
    storeReader(result, keepReader, outReader);
    return result.root;
}

Node* readCCBIWithOwner(const std::string& directory, const std::string& file, engine::TimelineOwner* owner,
                        CCBICallback callback, TimelineReader** outReader) {
    const ReadResult result = readTree(directory, file, owner);
    attachSimple(result, std::move(callback));
    // With keep fixed to true, a non-null outReader alone decides whether the reader is stored.
    storeReader(result, true, outReader);
    return result.root;
}

Node* readCCBIOnce(const std::string& directory, const std::string& file, CCBICallback callback) {
    const ReadResult result = readTree(directory, file);
    // The callback is not tested here, unlike in readCCBI: the helper is needed even without one,
    // because it also takes the root off its parent.
    if (result.manager) readCCBIOnceHelper::create(result.root, std::move(callback))->attachTo(result.manager);
    return result.root;
}

Node* readCCBIOnceND(const std::string& directory, const std::string& file, CCBIDataCallback callback, void* data) {
    const ReadResult result = readTree(directory, file);
    if (result.manager)
        readCCBIOnceHelperND::create(result.root, std::move(callback), data, result.manager)->attachTo(result.manager);
    return result.root;
}

// A failed read stores null in *outManager, so test it before running a named timeline. The
// manager belongs to the root and must not be used after the root is gone.
Node* readCCBIWithAnimationManager(const std::string& directory, const std::string& file, CCBICallback callback,
                                   TimelineManager** outManager) {
    assert(outManager && "the manager is the point of this form");
    const ReadResult result = readTree(directory, file);
    attachSimple(result, std::move(callback));
    *outManager = result.manager;
    return result.root;
}

Node* createArrowGuideAnimation() { return readCCBI(ARROW_DIRECTORY, ARROW_FILE); }

} // namespace lib::extension::util
