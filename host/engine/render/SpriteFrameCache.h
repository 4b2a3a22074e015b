#pragma once
// Sprite frames by name, loaded from sprite sheets (an XML property list beside its texture). A sheet is
// read once; after its frames were removed it reads again. Sprites hold their own frames and textures,
// so emptying this cache or the texture cache never breaks a live sprite.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    static void reset();

    // Adds every frame of the sheet. False and one log line when the sheet or its texture is missing or
    // malformed; then no frame of it is added.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture given instead of the one the sheet names.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Null, logged as missing, when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Null without a log line: for callers that fall back to something else.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    std::size_t frameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool addSheet(const std::string& plist, Texture2D* texture);
    void forgetFrame(const std::string& name);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    // The names each sheet added; a sheet that lost one is no longer complete and reads again.
    struct Sheet {
        std::vector<std::string> names;
        bool complete = true;
    };
    std::map<std::string, Sheet> sheets_;
};

} // namespace engine
