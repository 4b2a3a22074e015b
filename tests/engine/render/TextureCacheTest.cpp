// Loading and dropping textures, synchronously and on the worker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"

namespace engine::testing {
namespace {

constexpr float FRAME = 1 / 60.0f;

using TextureLoading = EngineFixture;

// Runs one turn of the director's loop. Asynchronous reports are delivered here and autoreleased
// objects are let go, so the tests use it wherever a frame boundary matters.
void stepFrame() { Director::instance().mainLoop(FRAME); }

TEST_F(TextureLoading, SynchronousLoadsAreCachedByFullPath) {
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* texture = cache.addImage("sheet.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    EXPECT_EQ(cache.addImage("sheet.png"), texture);
    EXPECT_EQ(cache.getTextureForKey("sheet.png"), texture);
    // The short name and the resolved path lead to the same entry, so one file cannot be cached
    // twice under the two spellings.
    EXPECT_EQ(cache.getTextureForKey(texture->getPath()), texture);
    EXPECT_EQ(texture->getPath().front(), '/');
    EXPECT_FALSE(cache.getTextureForKey("other.png"));
}

TEST_F(TextureLoading, AsyncReportsEveryRequestOnceInOrderAndNeverInsideTheCall) {
    TextureCache& cache = TextureCache::getInstance();
    // Cached up front so that one of the requests below could be answered at once. It must still
    // wait its turn behind "sheet.png".
    Texture2D* cached = cache.addImage("other.png");
    std::vector<std::string> reports;
    bool insideCall = false;
    auto request = [&](const std::string& path) {
        insideCall = true;
        // The path is captured by value because the report runs after request() has returned. The
        // flag and the list are locals of the test and outlive the reports.
        cache.addImageAsync(path, [&, path](Texture2D* texture) {
            // The flag is true only while addImageAsync is on the stack, so a report made from
            // inside the call fails here.
            EXPECT_FALSE(insideCall) << path;
            reports.push_back(path + (texture ? ":ok" : ":null"));
        });
        insideCall = false;
    };
    testing_support::LogCapture logs;
    request("sheet.png");
    request("other.png");         // cached already
    request("nowhere.png");       // missing
    request("not-a-picture.png"); // undecodable
    request("sheet.png");         // the same file twice
    EXPECT_TRUE(reports.empty());
    // Completes the decoding without delivering anything, so that the single frame below is enough
    // for all five reports.
    cache.finishDecoding();
    EXPECT_TRUE(reports.empty()) << "reports wait for a frame";
    stepFrame();
    // The order is that of the requests, not of when each became ready. Failures keep their place
    // and report null, and the repeated file gets a report of its own.
    EXPECT_EQ(reports, (std::vector<std::string>{"sheet.png:ok", "other.png:ok", "nowhere.png:null",
                                                 "not-a-picture.png:null", "sheet.png:ok"}));
    EXPECT_EQ(logs.problems(), 2u) << "one line for the missing file, one for the undecodable one";
    // Further frames would expose a request that is still queued and reports a second time.
    for (int i = 0; i < 3; ++i) stepFrame();
    EXPECT_EQ(reports.size(), 5u);
    EXPECT_EQ(cache.getTextureForKey("other.png"), cached);
    EXPECT_TRUE(cache.getTextureForKey("sheet.png"));
    EXPECT_EQ(cache.pendingCount(), 0u);
}

TEST_F(TextureLoading, RequestMadeInsideAReportIsReportedAtALaterFrame) {
    TextureCache& cache = TextureCache::getInstance();
    cache.addImage("other.png");
    int first = 0, second = 0;
    // The texture is cached already, so the request is ready without the worker and the test need
    // not wait for decoding.
    cache.addImageAsync("other.png", [&](Texture2D*) {
        ++first;
        cache.addImageAsync("other.png", [&](Texture2D* texture) {
            EXPECT_TRUE(texture);
            ++second;
        });
        EXPECT_EQ(second, 0);
    });
    stepFrame();
    EXPECT_EQ(first, 1);
    // The nested request was ready at once too, yet it is held over to the next frame. Serving it
    // in the same pass could loop forever if a report kept asking again.
    EXPECT_EQ(second, 0);
    stepFrame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TextureLoading, RemovalsDropOnlyWhatTheyName) {
    TextureCache& cache = TextureCache::getInstance();
    Sprite* user = Sprite::create("sheet.png");
    // Keeps the sprite alive when the frame below lets go of autoreleased objects. Without it
    // "sheet.png" would count as unused as well.
    RefPtr<Sprite> keep(user);
    cache.addImage("other.png");
    cache.addImage("white.png");
    cache.removeTextureForKey("white.png");
    EXPECT_FALSE(cache.getTextureForKey("white.png"));
    stepFrame(); // the autoreleased textures now belong to the cache alone, or to the sprite
    cache.removeUnusedTextures();
    EXPECT_TRUE(cache.getTextureForKey("sheet.png"));
    EXPECT_FALSE(cache.getTextureForKey("other.png"));
    // Removal by texture does not ask whether it is in use: the sprite still holds it, but the
    // cache forgets it and is empty.
    cache.removeTexture(user->getTexture());
    EXPECT_EQ(cache.textureCount(), 0u);
}

TEST_F(TextureLoading, PendingRequestsDieQuietlyWithTheCache) {
    int reports = 0;
    TextureCache::getInstance().addImageAsync("sheet.png", [&](Texture2D*) { ++reports; });
    // The cache goes away while the request is still pending. The two frames after it give a late
    // report the chance to show up.
    TextureCache::reset();
    stepFrame();
    stepFrame();
    EXPECT_EQ(reports, 0);
}

TEST_F(TextureLoading, AReportMayResetTheCache) {
    int reports = 0;
    TextureCache::getInstance().addImage("other.png");
    // All three requests are ready for the same frame. The first report resets the cache, so the
    // other two are dropped and the count stops at 1.
    for (int i = 0; i < 3; ++i)
        TextureCache::getInstance().addImageAsync("other.png", [&](Texture2D* texture) {
            EXPECT_TRUE(texture);
            ++reports;
            // Destroys the cache while it is delivering this very report, so delivery must not
            // touch the old cache's members afterwards.
            TextureCache::reset();
        });
    stepFrame();
    stepFrame();
    EXPECT_EQ(reports, 1);
    // The cache created after the reset has to work in full, worker included, which brings the
    // count from 1 to 2.
    TextureCache::getInstance().addImageAsync("white.png", [&](Texture2D*) { ++reports; });
    TextureCache::getInstance().finishDecoding();
    stepFrame();
    EXPECT_EQ(reports, 2);
}

// Emptying both caches must not break a sprite on screen, and the sheet must load again afterwards.
using CacheEmptying = GLFixture;

TEST_F(CacheEmptying, LiveSpriteStaysDrawableAndTheSheetReloads) {
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("red");
    sprite->setAnchorPoint(Vec2(0, 0));
    Node* root = Node::create();
    root->addChild(sprite);
    render(root);
    ASSERT_EQ(at(1, 1), (Pixel{255, 0, 0, 255}));

    // From here the sprite's own references are what keep its frame and texture alive.
    frames.removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    EXPECT_FALSE(frames.findSpriteFrame("red"));
    render(root);
    EXPECT_EQ(at(1, 1), (Pixel{255, 0, 0, 255}));

    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* reloaded = frames.findSpriteFrame("red");
    ASSERT_TRUE(reloaded);
    // The sprite still holds the old texture, so its address cannot have been reused, and a
    // different pointer proves a new object.
    EXPECT_NE(reloaded->getTexture(), sprite->getTexture()) << "a fresh texture from the file";
    Sprite* again = Sprite::createWithSpriteFrame(reloaded);
    again->setAnchorPoint(Vec2(0, 0));
    // The frame is 4 wide, so the two sprites do not overlap and the probe at x = 17 sees the new
    // one alone.
    again->setPosition(16, 0);
    root->addChild(again);
    render(root);
    EXPECT_EQ(at(17, 1), (Pixel{255, 0, 0, 255}));
}

} // namespace
} // namespace engine::testing
