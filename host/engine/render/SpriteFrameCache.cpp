/*
 * Parses sprite sheets into named frames and keeps them in one cache that is created on first use.
 * Loading a sheet runs in stages: parse the entries, find the texture, build the frames, and only
 * then change the two maps, so a failure at an earlier stage leaves the cache untouched. sheets_
 * remembers which names a sheet put into frames_; removal by sheet depends on that list, and a
 * sheet that lost a frame is marked so that it loads again.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr int SHEET_FORMAT_MAX = 3;

std::unique_ptr<SpriteFrameCache>& slot() {
    static std::unique_ptr<SpriteFrameCache> cache;
    return cache;
}

// Reads exactly `count` numbers out of a text such as "{{1,2},{3,4}}".
bool readNumbers(const std::string& text, float* out, int count) {
    const char* cursor = text.c_str();
    int found = 0;
    while (*cursor) {
        // Braces, commas and spaces are plain separators and their placement is not checked, so
        // "1,2 3,4" reads the same as "{{1,2},{3,4}}".
        if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        const float number = std::strtof(cursor, &end);
        // An unmoved end means the text is not a number; a full count means there is one number
        // too many. Testing before the write keeps `out` within its `count` elements.
        if (end == cursor || found == count) return false;
        out[found++] = number;
        cursor = end;
    }
    return found == count;
}

// One sheet entry as plain data, so that the whole sheet can be checked before a texture is loaded
// for it.
struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset{0, 0};
    Size originalSize;
};

bool parseFrame(const std::string& name, const Value& entry, ParsedFrame& out) {
    float rect[4], offset[2] = {0, 0}, original[2];
    if (!readNumbers(entry["frame"].asString(), rect, 4)) return false;
    const Value& offsetText = entry["offset"];
    if (!offsetText.isNull() && !readNumbers(offsetText.asString(), offset, 2)) return false;
    const Value& sourceSize = entry["sourceSize"];
    // Without a source size the frame counts as untrimmed: "{{8,8},{32,16}}" gets an original size
    // of 32 by 16.
    if (sourceSize.isNull()) {
        original[0] = rect[2];
        original[1] = rect[3];
    } else if (!readNumbers(sourceSize.asString(), original, 2)) {
        return false;
    }
    out.name = name;
    out.rect = Rect{{rect[0], rect[1]}, {rect[2], rect[3]}};
    out.rotated = entry["rotated"].asBool();
    out.offset = Vec2(offset[0], offset[1]);
    out.originalSize = Size{original[0], original[1]};
    return true;
}

// The texture beside the sheet: the one its metadata names, else the sheet's name with ".png".
std::string texturePathFor(const std::string& plist, const Value& metadata) {
    const std::string named = metadata["textureFileName"].asString();
    const std::size_t slash = plist.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : plist.substr(0, slash + 1);
    if (!named.empty()) return folder + named;
    const std::size_t dot = plist.find_last_of('.');
    // A dot before the last slash belongs to a folder name and is not an extension: "a/ui.plist"
    // gives "a/ui.png", and "v1.2/ui" gives "v1.2/ui.png".
    return (dot == std::string::npos || (slash != std::string::npos && dot < slash) ? plist : plist.substr(0, dot)) +
           ".png";
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    auto& cache = slot();
    if (!cache) cache.reset(new SpriteFrameCache());
    return *cache;
}

// Destroys the cache; the next getInstance() makes an empty one. References taken from
// getInstance() earlier must not be used after this.
void SpriteFrameCache::reset() { slot().reset(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    return addSheet(plist, texture);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    auto sheet = sheets_.find(plist);
    return sheet != sheets_.end() && sheet->second.complete;
}

bool SpriteFrameCache::addSheet(const std::string& plist, Texture2D* texture) {
    // A complete sheet is not read again, and a texture passed along with it is then ignored.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    const Value root = plist::readFile(plist); // logs a missing or malformed file itself
    if (root.isNull()) return false;
    const Value& frames = root["frames"];
    const Value& metadata = root["metadata"];
    if (frames.getType() != Value::E_Type::Map) {
        log::error("sprite sheet {} has no frames", plist);
        return false;
    }
    if (!metadata.isNull() && metadata["format"].asInt() > SHEET_FORMAT_MAX) {
        log::error("sprite sheet {} has unknown format {}", plist, metadata["format"].asInt());
        return false;
    }
    std::vector<ParsedFrame> parsed;
    for (const auto& [name, entry] : frames.asValueMap()) {
        ParsedFrame frame;
        if (!parseFrame(name, entry, frame)) {
            log::error("sprite sheet {} has a malformed frame {}", plist, name);
            return false;
        }
        parsed.push_back(std::move(frame));
    }
    if (!texture) {
        texture = TextureCache::getInstance().addImage(texturePathFor(plist, metadata)); // logs its failure
        if (!texture) return false;
    }
    // Collects the frames outside the cache, holding a reference to each, so that one bad frame
    // can still abandon the sheet without a trace in frames_.
    std::vector<RefPtr<SpriteFrame>> made;
    for (const ParsedFrame& frame : parsed) {
        SpriteFrame* frameObject =
            SpriteFrame::createWithTexture(texture, frame.rect, frame.rotated, frame.offset, frame.originalSize);
        if (!frameObject) {
            log::error("sprite sheet {}: frame {} lies outside its texture", plist, frame.name);
            return false;
        }
        made.emplace_back(frameObject);
    }
    Sheet& sheet = sheets_[plist];
    // A sheet being read again may still have its old entry; replacing it drops the old names,
    // which would otherwise be listed twice, and sets `complete` back to true.
    sheet = Sheet{};
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        // A frame already cached under this name is replaced; sprites that show the old one keep
        // it through their own references.
        frames_[parsed[i].name] = made[i];
        sheet.names.push_back(parsed[i].name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) log::missing("sprite frame", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::forgetFrame(const std::string& name) {
    frames_.erase(name);
    // A sheet that lost a frame reads again in full when asked to.
    for (auto& [plist, sheet] : sheets_)
        if (std::find(sheet.names.begin(), sheet.names.end(), name) != sheet.names.end()) sheet.complete = false;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (frames_.count(name)) forgetFrame(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) return;
    // The names live in the sheet's entry, so the frames go first and the entry last.
    for (const std::string& name : sheet->second.names) frames_.erase(name);
    sheets_.erase(sheet);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Names are collected first because forgetFrame() erases from frames_, which would invalidate
    // the iterator of a loop still running over it. A reference count of 1 is the cache's own.
    std::vector<std::string> unused;
    for (const auto& [name, frame] : frames_)
        if (frame->getReferenceCount() == 1) unused.push_back(name);
    for (const std::string& name : unused) forgetFrame(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    // Both maps are emptied together: a sheet entry left behind would still count as loaded, and
    // adding that sheet again would return true without bringing its frames back.
    frames_.clear();
    sheets_.clear();
}

} // namespace engine
