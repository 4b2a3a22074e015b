#pragma once
// Preloads a set of images into the texture cache before a scene shows them, and calls back once, on the
// main thread, when the last one has arrived. On request it keeps the textures alive until `unregist`.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"

namespace engine {
class Texture2D;
}

namespace lib::extension::image {

class ImageAsyncLoader : public engine::Ref {
public:
    enum E_State { COLLECTING = 0, LOADING = 1, LOADED = 2 };
    using Finished = engine::Callback<void(engine::Ref*)>;

    // Each adds a path only while collecting, and only when the file exists.
    bool addImageFromPath(const std::string& dir, const std::string& name);
    bool addImageFromPath(const std::string& path);
    // Every existing image named in the list's "image" array; false for a list that is missing or unreadable.
    bool addImageFromPlist(const std::string& dir, const std::string& plist);
    // Requests every distinct path once; false (no callback ever) with no path or while not collecting.
    bool regist(Finished finished, bool keepTextures);
    void onImageLoadFinish(engine::Texture2D* texture);
    // After the load: lets go of the kept textures and starts collecting again.
    void unregist();

    int getState() const { return state; }
    const std::vector<std::string>& getPaths() const { return paths; }

    ImageAsyncLoader() = default;
    bool init() { return true; }
    static ImageAsyncLoader* create();

protected:
    ~ImageAsyncLoader() override;

private:
    E_State state = COLLECTING;
    std::vector<std::string> paths;
    Finished finished;
    bool keepTextures = false;
    int loadedCount = 0;
    std::vector<engine::RefPtr<engine::Texture2D>> kept;
};

} // namespace lib::extension::image
