/*
 * Drives the image loader through its whole cycle: paths are gathered, regist starts the load,
 * frames of the director let it finish, and unregist returns it to gathering. Loading runs on
 * another thread, so the tests alternate frames with short sleeps until the callback arrives. The
 * loader, texture cache, director and file settings are torn down after every test, since all but
 * the loader are shared by the process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "lib/extension/image/ImageAsyncLoader.h"

namespace {

using lib::extension::image::ImageAsyncLoader;

// Render's picture fixtures: two real PNGs.
const std::string PICTURES = std::string(MQ_TEST_DATA_DIR) + "/engine/render/";

class ImageAsyncLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lets a bare name such as nine.png resolve to its full path under PICTURES, which is what
        // makes the first two adds of the next test duplicates.
        engine::FileUtils::getInstance().setSearchPaths({PICTURES});
        loader_ = ImageAsyncLoader::create();
    }
    void TearDown() override {
        loader_.reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::Director::reset();
        engine::AutoreleasePool::current().clear();
        engine::FileUtils::reset();
    }
    // Frames until `done`, giving the loading thread real time too.
    static bool framesUntil(const std::function<bool()>& done) {
        // At most 300 rounds of 2 ms or more, so a load that never ends fails the test after
        // roughly 0.6 s of sleeping instead of hanging it. The condition is asked once more after
        // the last frame.
        for (int i = 0; i < 300 && !done(); ++i) {
            engine::Director::instance().mainLoop(1 / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    engine::RefPtr<ImageAsyncLoader> loader_;
};

TEST_F(ImageAsyncLoaderTest, EachImageIsRequestedOnceAndTheCallbackComesOnceAfterTheLast) {
    EXPECT_TRUE(loader_->addImageFromPath("", "nine.png"));
    EXPECT_TRUE(loader_->addImageFromPath(PICTURES + "nine.png"));
    EXPECT_TRUE(loader_->addImageFromPath("", "half.png"));
    EXPECT_FALSE(loader_->addImageFromPath("", "absent.png")) << "a missing file is skipped";
    int calls = 0;
    ASSERT_TRUE(loader_->regist([&](engine::Ref*) { ++calls; }, true));
    EXPECT_EQ(loader_->getPaths().size(), 2u) << "repeated paths are requested once";
    EXPECT_FALSE(loader_->addImageFromPath("", "other.png")) << "nothing joins a running load";
    EXPECT_EQ(calls, 0) << "never inside regist";
    ASSERT_TRUE(framesUntil([&] { return calls > 0; }));
    // Ten frames beyond the first callback give a second one the chance to show up.
    for (int i = 0; i < 10; ++i) engine::Director::instance().mainLoop(1 / 60.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loader_->getState(), ImageAsyncLoader::LOADED);
    // Kept textures outlive the cache's own clean-up until unregist.
    engine::Texture2D* kept = engine::TextureCache::getInstance().getTextureForKey(PICTURES + "half.png");
    ASSERT_NE(kept, nullptr);
    // Compared as a difference because the cache holds a reference of its own, which also keeps
    // the pointer usable after unregist.
    const int held = kept->getReferenceCount();
    loader_->unregist();
    EXPECT_EQ(kept->getReferenceCount(), held - 1);
    EXPECT_EQ(loader_->getState(), ImageAsyncLoader::COLLECTING);
}

TEST_F(ImageAsyncLoaderTest, NothingToLoadNeverCallsBack) {
    int calls = 0;
    // With no paths, regist returns false and the state is LOADED at once, so a caller waiting for
    // the callback would wait forever and must look at the result.
    EXPECT_FALSE(loader_->regist([&](engine::Ref*) { ++calls; }, false));
    EXPECT_EQ(loader_->getState(), ImageAsyncLoader::LOADED);
    for (int i = 0; i < 5; ++i) engine::Director::instance().mainLoop(1 / 60.0f);
    EXPECT_EQ(calls, 0);
    loader_->unregist();
    EXPECT_EQ(loader_->getState(), ImageAsyncLoader::COLLECTING);
}

TEST_F(ImageAsyncLoaderTest, PropertyListsAddTheirImagesAndAListWithoutImagesAddsNothing) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mq-images-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "list.plist") << "<plist><dict><key>image</key><array><string>nine.png</string>"
                                            "<string>absent.png</string></array></dict></plist>";
    std::ofstream(folder / "empty.plist") << "<plist><dict><key>other</key><string>x</string></dict></plist>";
    // The copy lets the listed name be found beside the list; absent.png has no file there and is
    // dropped without making the add fail.
    std::filesystem::copy_file(PICTURES + "nine.png", folder / "nine.png");
    const std::string dir = folder.string() + "/";
    EXPECT_TRUE(loader_->addImageFromPlist(dir, "empty.plist"));
    EXPECT_TRUE(loader_->getPaths().empty());
    EXPECT_TRUE(loader_->addImageFromPlist(dir, "list.plist"));
    EXPECT_EQ(loader_->getPaths(), std::vector<std::string>{dir + "nine.png"});
    // Only a list that cannot be found gives false; one without images is still a success.
    EXPECT_FALSE(loader_->addImageFromPlist(dir, "absent.plist"));
    int calls = 0;
    ASSERT_TRUE(loader_->regist([&](engine::Ref*) { ++calls; }, false));
    ASSERT_TRUE(framesUntil([&] { return calls == 1; }));
    EXPECT_TRUE(loader_->getPaths().empty()) << "without keeping, the list is let go";
    std::filesystem::remove_all(folder);
}

} // namespace
