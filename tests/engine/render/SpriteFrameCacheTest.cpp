// Sprite sheets, frames by name and bad files, all without GL.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/LogCapture.h"

namespace engine::testing {
namespace {

using SpriteFrames = EngineFixture;

TEST_F(SpriteFrames, SheetFramesCarryRectangleOffsetAndUntrimmedSize) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    EXPECT_EQ(cache.frameCount(), 3u);
    SpriteFrame* trimmed = cache.getSpriteFrameByName("blue-trimmed");
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->getRect(), (Rect{{4, 4}, {4, 4}}));
    // Offsets are y up. Centred in 8 x 8 the 4 x 4 piece starts at (2, 2), and (2, -2) moves it to
    // (4, 0).
    EXPECT_EQ(trimmed->getOffset(), Vec2(2, -2));
    EXPECT_EQ(trimmed->getOriginalSize(), (Size{8, 8}));
    EXPECT_EQ(trimmed->getTexture(), TextureCache::getInstance().getTextureForKey("sheet.png"));
    // Reading the sheet again changes nothing.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    // Compares pointers: the second read has to keep the existing frame object, not swap in an
    // equal one.
    EXPECT_EQ(cache.getSpriteFrameByName("blue-trimmed"), trimmed);
}

TEST_F(SpriteFrames, MissingNameIsNullAndLoggedAsMissing) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    EXPECT_FALSE(SpriteFrameCache::getInstance().getSpriteFrameByName("purple"));
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("purple"));
    // One miss from the direct lookup and one from the sprite factory. SetUp zeroed the counter,
    // so earlier tests add nothing.
    EXPECT_EQ(log::missingCount(), 2);
    // findSpriteFrame is the quiet lookup: it returns null for an unknown name without raising the
    // missing count.
    EXPECT_FALSE(SpriteFrameCache::getInstance().findSpriteFrame("purple"));
    EXPECT_EQ(log::missingCount(), 2);
}

TEST_F(SpriteFrames, RemovalByNameByFileAndOfUnusedFrames) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    // Of the sheet's three frames two are left, which is the incomplete state the second read has
    // to repair.
    cache.removeSpriteFrameByName("green");
    EXPECT_FALSE(cache.findSpriteFrame("green"));
    EXPECT_EQ(cache.frameCount(), 2u);
    // A sheet missing a frame reads again in full.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(cache.findSpriteFrame("green"));

    // The RefPtr carries the sprite, and through it the "red" frame, past the clearing of the pool
    // on the next line.
    RefPtr<Sprite> user(Sprite::createWithSpriteFrameName("red"));
    AutoreleasePool::current().clear(); // the end of a frame: only holders remain
    cache.removeUnusedSpriteFrames();
    EXPECT_TRUE(cache.findSpriteFrame("red"));
    // "green" and "blue-trimmed" had no holder besides the cache, so they go and "red" alone is
    // left.
    EXPECT_EQ(cache.frameCount(), 1u);
    cache.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache.frameCount(), 0u);
    EXPECT_TRUE(user->getSpriteFrame()) << "the sprite keeps its own frame";
}

TEST_F(SpriteFrames, ImageReferenceIsAFrameWhenCachedElseAFile) {
    // Asked for before the sheet is read, so no frame can match and the name is taken as a file.
    // The content size is then the whole 8 x 8 picture.
    Sprite* fromFile = Sprite::createWithImage("sheet.png");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->getContentSize(), (Size{8, 8}));
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    // With the sheet cached the same call finds a frame first, and the texture rectangle is that
    // frame's 4 x 8 part of the picture.
    Sprite* fromFrame = Sprite::createWithImage("red");
    ASSERT_TRUE(fromFrame);
    EXPECT_EQ(fromFrame->getTextureRect(), (Rect{{0, 0}, {4, 8}}));
    EXPECT_TRUE(Scale9Sprite::create("green"));
    // Neither a cached frame nor a file has this name, so the result is null and not an empty
    // sprite.
    EXPECT_FALSE(Sprite::createWithImage("neither"));
}

TEST_F(SpriteFrames, SpriteReinitialisesInPlace) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("red");
    // Set only so that the second initialisation has some old state to wipe. The flip must not
    // survive it.
    sprite->setFlippedX(true);
    ASSERT_TRUE(sprite->initWithSpriteFrameName("blue-trimmed"));
    EXPECT_FALSE(sprite->isFlippedX());
    // The untrimmed size of the new frame, not the 4 x 4 piece that is stored in the sheet.
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 8}));
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance().findSpriteFrame("blue-trimmed")));
    // An unknown name leaves the sprite showing the frame it had.
    sprite->setSpriteFrame("nothing-of-that-name");
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance().findSpriteFrame("blue-trimmed")));
    ASSERT_TRUE(sprite->initWithTexture(Texture2D::white()));
    // The content size follows the new texture, which is 2 x 2, and nothing of the 8 x 8 frame
    // remains.
    EXPECT_EQ(sprite->getContentSize(), (Size{2, 2}));
    EXPECT_EQ(sprite->getTexture(), Texture2D::white());
}

// Each bad file gives null (or false) and exactly one log line, never a crash.
TEST_F(SpriteFrames, BadFilesGiveNothingAndOneLogLine) {
    struct Case {
        const char* what;
        // Reduces loaders with different results, a pointer or a bool, to one question: did it
        // load?
        std::function<bool()> load;
    };
    const Case cases[] = {
        {"truncated PNG", [] { return Image::createWithFile("truncated.png") != nullptr; }},
        {"text as PNG", [] { return TextureCache::getInstance().addImage("not-a-picture.png") != nullptr; }},
        {"missing PNG", [] { return Sprite::create("nowhere.png") != nullptr; }},
        {"truncated plist", [] { return SpriteFrameCache::getInstance().addSpriteFramesWithFile("truncated.plist"); }},
        {"malformed frame", [] { return SpriteFrameCache::getInstance().addSpriteFramesWithFile("bad-frame.plist"); }},
        {"missing texture",
         [] { return SpriteFrameCache::getInstance().addSpriteFramesWithFile("missing-texture.plist"); }},
        {"missing plist", [] { return SpriteFrameCache::getInstance().addSpriteFramesWithFile("nowhere.plist"); }},
        {"png as plist", [] { return SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.png"); }},
    };
    for (const Case& c : cases) {
        // A new capture for each case, made before the load, so the count below belongs to that
        // case alone.
        testing_support::LogCapture logs;
        EXPECT_FALSE(c.load()) << c.what;
        EXPECT_EQ(logs.lines().size(), 1u) << c.what;
    }
    // Nothing half loaded may stay behind. The cases run without a reset between them, so these
    // two counts cover all of them, including a sheet that fails on a frame or on its texture.
    EXPECT_EQ(SpriteFrameCache::getInstance().frameCount(), 0u);
    EXPECT_EQ(TextureCache::getInstance().textureCount(), 0u);
}

} // namespace
} // namespace engine::testing
