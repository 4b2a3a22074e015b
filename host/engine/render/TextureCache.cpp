#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

std::vector<uint8_t> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<TextureCache>& slot() {
    static std::unique_ptr<TextureCache> cache;
    return cache;
}

uint64_t gGenerations = 0;
} // namespace

struct TextureCache::Request {
    std::string path;
    std::string key; // empty when the file was not found
    Loaded done;
    bool cachedAlready = false;
    // Written by the worker, read on the main thread once `ready` is seen under the mutex.
    bool ready = false;
    bool decoded = false;
    DecodedImage image;
    std::string error;
};

// The scheduler target through which finished loads reach the main thread.
class TextureCache::Pump : public Ref {
public:
    Pump() = default;
};

TextureCache& TextureCache::getInstance() {
    auto& cache = slot();
    if (!cache) cache.reset(new TextureCache());
    return *cache;
}

void TextureCache::reset() { slot().reset(); }

TextureCache::TextureCache() : generation_(++gGenerations) {
    // Registering the decoder here, on the main thread, keeps the workers from racing to do it.
    IMG_Init(IMG_INIT_PNG);
    pump_ = new Pump();
    pump_->release();
}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        toDecode_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    // The pump stays scheduled until its next tick, which finds no cache and stops it.
}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::getInstance().fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    const std::string key = keyFor(path);
    if (key.empty()) {
        log::missing("texture", path);
        return nullptr;
    }
    Image* image = Image::createWithFile(key);
    return image ? addImage(image, key) : nullptr;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Texture2D* texture = Texture2D::createWithPixels(image->getData().data(), image->getWidth(), image->getHeight(),
                                                     image->hasPremultipliedAlpha());
    if (!texture) return nullptr;
    texture->setPath(key);
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    if (found == textures_.end() && !key.empty() && !FileUtils::isAbsolutePath(key))
        found = textures_.find(keyFor(key));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::addImageAsync(const std::string& path, Loaded done) {
    auto request = std::make_shared<Request>();
    request->path = path;
    request->done = std::move(done);
    request->key = keyFor(path);
    if (request->key.empty()) log::missing("texture", path);
    request->cachedAlready = !request->key.empty() && textures_.count(request->key) > 0;
    const bool needsDecoding = !request->key.empty() && !request->cachedAlready;
    {
        std::lock_guard lock(mutex_);
        request->ready = !needsDecoding;
        requests_.push_back(request);
        if (needsDecoding) toDecode_.push_back(request);
    }
    if (needsDecoding) {
        startWorker();
        wake_.notify_one();
    }
    ensurePumping();
}

std::size_t TextureCache::pendingCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void TextureCache::ensurePumping() {
    Scheduler& scheduler = Director::instance().getScheduler();
    if (scheduler.isUpdateScheduled(pump_)) return;
    Ref* pump = pump_.get();
    scheduler.scheduleUpdate(pump, Scheduler::PRIORITY_SYSTEM, [pump](float) {
        if (auto& cache = slot(); cache && cache->pump_.get() == pump)
            cache->deliver();
        else
            Director::instance().getScheduler().unscheduleUpdate(pump);
    });
}

void TextureCache::startWorker() {
    if (worker_.joinable()) return;
    worker_ = std::thread([this] { work(); });
}

void TextureCache::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !toDecode_.empty(); });
        if (stopping_) break;
        std::shared_ptr<Request> request = toDecode_.front();
        toDecode_.pop_front();
        decoding_ = true;
        lock.unlock();
        // The key is the full path, resolved on the main thread: the file utilities (their search paths, the
        // instance itself) belong to that thread and may change or be reset meanwhile.
        const std::vector<uint8_t> bytes = readWholeFile(request->key);
        DecodedImage image;
        std::string error;
        const bool decoded = decodeImage(bytes.data(), bytes.size(), image, error);
        lock.lock();
        request->decoded = decoded;
        request->image = std::move(image);
        request->error = std::move(error);
        request->ready = true;
        decoding_ = false;
        decoded_.notify_all();
    }
    lock.unlock();
    // The image library keeps error texts per thread; a thread it did not start must free them itself.
    SDL_TLSCleanup();
}

void TextureCache::finishDecoding() {
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [this] { return stopping_ || (toDecode_.empty() && !decoding_); });
}

void TextureCache::deliver() {
    // Requests made by the callbacks below wait for the next frame.
    std::vector<std::shared_ptr<Request>> finished;
    {
        std::lock_guard lock(mutex_);
        while (!requests_.empty() && requests_.front()->ready) {
            finished.push_back(std::move(requests_.front()));
            requests_.pop_front();
        }
    }
    const uint64_t generation = generation_;
    for (auto& request : finished) {
        Texture2D* texture = adopt(*request);
        // Held across the call, which may empty the cache.
        RefPtr<Texture2D> keep(texture);
        Loaded done = std::move(request->done);
        done(texture);
        // A report may reset the cache; the rest of this frame's reports go with it.
        if (!slot() || slot()->generation_ != generation) return;
    }
    if (pendingCount() == 0) Director::instance().getScheduler().unscheduleUpdate(pump_);
}

Texture2D* TextureCache::adopt(Request& request) {
    if (request.key.empty()) return nullptr;
    if (Texture2D* cached = getTextureForKey(request.key)) return cached;
    if (request.cachedAlready) {
        // Removed from the cache since the request: load it again, now.
        return addImage(request.key);
    }
    if (!request.decoded) {
        log::error("cannot decode image {}: {}", request.path, request.error);
        return nullptr;
    }
    Texture2D* texture =
        Texture2D::createWithPixels(request.image.rgba.data(), request.image.width, request.image.height, true);
    if (!texture) return nullptr;
    texture->setPath(request.key);
    textures_[request.key] = texture;
    return texture;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.get() == texture)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.erase(key) == 0 && !FileUtils::isAbsolutePath(key)) textures_.erase(keyFor(key));
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

} // namespace engine
