/*
 * Collects image paths, requests them all from the texture cache and reports once when the last
 * request has answered. The state runs from COLLECTING through LOADING to LOADED, and only
 * unregist leads back, so a loader is filled, registered, awaited and unregistered before it can
 * be filled again.
 */
#include "lib/extension/image/ImageAsyncLoader.h"

#include <algorithm>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace lib::extension::image {

namespace {
engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
} // namespace

ImageAsyncLoader* ImageAsyncLoader::create() { return engine::makeAutoreleased<ImageAsyncLoader>(); }

ImageAsyncLoader::~ImageAsyncLoader() { unregist(); }

bool ImageAsyncLoader::addImageFromPath(const std::string& dir, const std::string& name) {
    if (state != COLLECTING) return false;
    const std::string path = files().fullPathForFilename(dir + name);
    if (path.empty()) return false;
    // The resolved path is stored here, while the one-argument overload stores the path as given.
    paths.push_back(path);
    return true;
}

bool ImageAsyncLoader::addImageFromPath(const std::string& path) {
    if (state != COLLECTING || !files().isFileExist(path)) return false;
    paths.push_back(path);
    return true;
}

bool ImageAsyncLoader::addImageFromPlist(const std::string& dir, const std::string& plist) {
    if (state != COLLECTING || files().fullPathForFilename(dir + plist).empty()) return false;
    const engine::Value list = engine::plist::readFile(dir + plist);
    if (list.getType() != engine::Value::E_Type::Map) return false;
    // Names whose file is missing are skipped, so the result is true even when nothing was added.
    for (const engine::Value& name : list["image"].asValueVector()) addImageFromPath(dir, name.asString());
    return true;
}

bool ImageAsyncLoader::regist(Finished callback, bool keep) {
    if (state != COLLECTING) return false;
    if (paths.empty()) {
        // An empty set counts as loaded, so unregist is needed before more paths are accepted.
        state = LOADED;
        return false;
    }
    keepTextures = keep;
    state = LOADING;
    loadedCount = 0;
    finished = std::move(callback);
    // std::unique drops only equal neighbours, hence the sort: b, a, b becomes a, b.
    std::stable_sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    // The requests hold this loader until each has reported.
    for (const std::string& path : paths)
        engine::TextureCache::getInstance().addImageAsync(
            path, engine::Callback<void(engine::Texture2D*)>(this, &ImageAsyncLoader::onImageLoadFinish));
    return true;
}

void ImageAsyncLoader::onImageLoadFinish(engine::Texture2D* texture) {
    if (keepTextures && texture) kept.emplace_back(texture);
    // A null texture is counted as well, so a failed image cannot hold back the callback.
    if (++loadedCount < static_cast<int>(paths.size())) return;
    if (!keepTextures) paths.clear();
    state = LOADED;
    // The callback is moved out first, so that it may call unregist and regist on this loader
    // without its new callback being wiped afterwards.
    Finished callback = std::move(finished);
    finished = nullptr;
    callback(this);
}

void ImageAsyncLoader::unregist() {
    // Does nothing while a load is running, because the count in onImageLoadFinish depends on
    // `paths`.
    if (state != LOADED) return;
    kept.clear();
    finished = nullptr;
    paths.clear();
    state = COLLECTING;
}

} // namespace lib::extension::image
