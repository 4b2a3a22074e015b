// The builder's own output read back: the sample timelines, particles and boards as the game ships them.
#include <gtest/gtest.h>

#include <string>

#include "TimelineStage.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

class PackagedContent : public testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The base set-up has already run at this point, which matters because TearDown is called
        // for a skipped test too. GTEST_SKIP returns from SetUp, so neither the search path below
        // nor the test body is reached.
        if (!FileUtils::getInstance().isDirectoryExist(MQ_ASSETS_DIR))
            GTEST_SKIP() << "the packaged content is not built (the content target)";
        FileUtils::getInstance().setSearchPaths({std::string(MQ_ASSETS_DIR) + "/"});
    }
};

// Takes the one member and the one selector the demo is checked for and turns down other names.
// `hero` is a plain pointer and does not keep the sprite alive.
class DemoOwner : public TimelineOwner {
public:
    bool onAssignMember(const std::string& name, Node* node) override {
        if (name != "hero") return false;
        // A node of another type leaves `hero` null although the name is accepted; the test's null
        // check catches that.
        hero = dynamic_cast<Sprite*>(node);
        return true;
    }
    Callback<void(Node*)> onResolveSelector(const std::string& name) override {
        if (name != "onIntroDone") return nullptr;
        // Captures the owner itself, so the owner has to live for as long as the timeline may fire
        // this.
        return [this](Node*) { ++introDone; };
    }
    Sprite* hero = nullptr;
    int introDone = 0;
};

// Follows the demo from reading to playing: members assigned, child types right, then "intro"
// running into "loop" on the stage.
TEST_F(PackagedContent, TheDemoTimelineReadsWholeAndPlays) {
    DemoOwner owner;
    testing_support::LogCapture log;
    RefPtr<Node> root = TimelineReader::create("engine_demo/Published-iOS")->read("demo", &owner);
    ASSERT_TRUE(root);
    ASSERT_NE(owner.hero, nullptr);
    EXPECT_NE(owner.hero->getTexture(), nullptr);
    EXPECT_NE(dynamic_cast<Label*>(root->getChildByName("caption")), nullptr);
    EXPECT_NE(dynamic_cast<ParticleSystem*>(root->getChildByName("sparkle")), nullptr);
    TimelineManager* timelines = TimelineManager::forNode(root);
    ASSERT_NE(timelines, nullptr);
    EXPECT_EQ(timelines->getRunningSequenceName(), "intro");
    scene->addChild(root);
    stepUntil([&] { return owner.introDone > 0; });
    EXPECT_EQ(owner.introDone, 1);
    // No further step is taken after the callback was seen, so by the end of that same step the
    // chain has already moved on.
    EXPECT_EQ(timelines->getRunningSequenceName(), "loop");
    step(30);
    EXPECT_EQ(owner.hero->getPosition(), Vec2(320, 480)) << "the chained loop leaves the position as intro ended it";
    // Half a second into the loop the scale has grown, which shows that the chained timeline
    // really plays and is not merely named as running.
    EXPECT_GT(owner.hero->getScaleX(), 1.0f);
    EXPECT_EQ(log.problems(), 0u) << (log.lines().empty() ? "" : log.lines()[0]);
}

TEST_F(PackagedContent, EveryPackagedTimelineAndParticleFileReads) {
    testing_support::LogCapture log;
    // Screens load their sheets before their layouts.
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/SYS_UI/common/look.plist"));
    // This reader is created without a folder, so each name carries its own. One name has the
    // extension and the other has not; both forms must be found.
    for (const char* file : {"ui/common/Published-iOS/panel_open", "engine_demo/Published-iOS/demo.ccbi"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(RefPtr<Node>(TimelineReader::create()->read(file)));
    }
    for (const char* file : {"particle/sparkle.plist", "engine_demo/fountain.plist", "engine_demo/burst.plist"}) {
        SCOPED_TRACE(file);
        RefPtr<ParticleSystem> particles = ParticleSystem::create(file);
        ASSERT_TRUE(particles);
        EXPECT_NE(particles->getTexture(), nullptr);
    }
    // Checked at the end, so a file that reads but logs a problem on the way fails too; the first
    // captured line is shown as the reason.
    EXPECT_EQ(log.problems(), 0u) << (log.lines().empty() ? "" : log.lines()[0]);
}

TEST_F(PackagedContent, BoardsHaveTheirLayersPropertiesAndTileSetPicture) {
    testing_support::LogCapture log;
    RefPtr<TMXTiledMap> eight = TMXTiledMap::create("tilemap/quest/data/1/1/1/1.tmx");
    ASSERT_TRUE(eight);
    TMXLayer* common = eight->getLayer("common");
    ASSERT_NE(common, nullptr);
    ASSERT_NE(common->getTileSet(), nullptr);
    EXPECT_NE(common->getTexture(), nullptr) << "the picture shared by the boards, up the folder tree";
    EXPECT_EQ(common->getProperty("type").asString(), "8x8");
    // The kind of a tile is its id minus the first id of its set, so the check does not depend on
    // where the board's ids start: with a first id of 5, id 6 is kind 1.
    EXPECT_EQ(common->getTileGIDAt({3, 3}) - common->getTileSet()->firstGid, 1u) << "a player start";
    EXPECT_EQ(common->getTileGIDAt({4, 3}) - common->getTileSet()->firstGid, 2u) << "an enemy start";
    ASSERT_NE(eight->getLayer("block_var"), nullptr);
    EXPECT_EQ(eight->getLayer("block_var")->getProperty("num").asInt(), 2);
    EXPECT_NE(eight->getLayer("block_fix")->getTileGIDAt({0, 0}), 0u);

    RefPtr<TMXTiledMap> six = TMXTiledMap::create("tilemap/quest/data/1/1/2/1.tmx");
    ASSERT_TRUE(six);
    EXPECT_EQ(six->getLayer("common")->getProperty("type").asString(), "6x6");
    // A place beyond the smaller board must answer 0 and not fail, so code that walks 8 x 8 places
    // can be used on it.
    EXPECT_EQ(six->getLayer("common")->getTileGIDAt({7, 7}), 0u) << "outside a 6 x 6 grid";
    EXPECT_EQ(log.problems(), 0u) << (log.lines().empty() ? "" : log.lines()[0]);
}

} // namespace
} // namespace engine
