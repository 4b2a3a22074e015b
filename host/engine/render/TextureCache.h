#pragma once
// Textures by the full path of their file. Loads are synchronous or asynchronous: an asynchronous load
// decodes on a worker thread and reports on the main thread, from the director's scheduler, exactly once
// per request and never inside the requesting call, in the order of the requests, whether the texture
// was cached already, decoded, missing or undecodable (null).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    using Loaded = Callback<void(Texture2D*)>;

    static TextureCache& getInstance();
    // Drops every texture and every pending request without calling it; tests call it between cases.
    static void reset();

    // The cached texture, or the file loaded now; null and one log line when missing or undecodable.
    Texture2D* addImage(const std::string& path);
    // Caches an already decoded picture under `key`.
    Texture2D* addImage(Image* image, const std::string& key);
    void addImageAsync(const std::string& path, Loaded done);

    // By the path it was loaded with, or its full path; null when absent (not logged: a lookup).
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Textures that nothing but the cache holds.
    void removeUnusedTextures();
    // Live sprites keep their own textures; only the cache lets go.
    void removeAllTextures();

    std::size_t textureCount() const { return textures_.size(); }
    // Requests not yet reported.
    std::size_t pendingCount() const;
    // Blocks until the worker has decoded every queued picture; the reports still wait for a frame.
    // For tests and loading screens that must not spin.
    void finishDecoding();

    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    struct Request;
    class Pump;

    TextureCache();
    std::string keyFor(const std::string& path) const;
    void ensurePumping();
    void startWorker();
    void work();
    // Hands out the finished requests at the head of the queue; runs on the main thread.
    void deliver();
    Texture2D* adopt(Request& request);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    // Tells this cache from a later one made after a reset.
    const uint64_t generation_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable decoded_;
    bool decoding_ = false;
    std::deque<std::shared_ptr<Request>> requests_;
    std::deque<std::shared_ptr<Request>> toDecode_;
    bool stopping_ = false;
    std::thread worker_;
    RefPtr<Ref> pump_;
};

} // namespace engine
