#include "lib/extension/view/PageViewObserver.h"

#include "engine/render/TextureCache.h"

namespace lib::extension::view {

PageViewObserver* PageViewObserver::create() { return engine::makeAutoreleased<PageViewObserver>(); }

void PageViewObserver::setImagePaths(unsigned page, const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    pages_[page] = paths;
}

const std::vector<std::string>* PageViewObserver::getImagePaths(unsigned page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : &found->second;
}

bool PageViewObserver::asyncLoadPageImages(const std::vector<std::string>& paths) {
    if (paths.empty()) return false;
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const std::string& path : paths)
        cache.addImageAsync(path, engine::TextureCache::Loaded::weak(this, &PageViewObserver::onFinishedAddImageAsync));
    return true;
}

// The screen shows the pictures through sprites of its own; nothing is left to do once a picture is cached.
void PageViewObserver::onFinishedAddImageAsync(engine::Texture2D*) {}

void PageViewObserver::addPageTextures(unsigned page) {
    if (const auto* paths = getImagePaths(page)) asyncLoadPageImages(*paths);
}

void PageViewObserver::removePageTextures(unsigned page) {
    const auto* paths = getImagePaths(page);
    if (!paths) return;
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const std::string& path : *paths) cache.removeTextureForKey(path);
}

void PageViewObserver::rotatePageImage(unsigned) {}

void PageViewObserver::printAllPageTexture() const {}

} // namespace lib::extension::view
