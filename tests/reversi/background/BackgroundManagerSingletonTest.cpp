// The menu background is built once per directory and parent, and released with its pictures.
#include "reversi/background/BackgroundManagerSingleton.h"

#include <string>

#include "engine/files/FileUtils.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::testing {
namespace {

// The background manager is one object for the whole process, so each test starts and ends by
// releasing what it holds; a node built under one test's scene would otherwise count as current in
// the next.
class BackgroundManagerSingletonTest : public SceneStage {
protected:
    static constexpr const char* FIELD = "field/";
    static constexpr const char* EMPTY = "empty/";

    void SetUp() override {
        SceneStage::SetUp();
        // FIELD and EMPTY are relative, so this folder has to be on the search path before a test
        // asks for either of them.
        engine::FileUtils::getInstance().addSearchPath(std::string(MQ_TEST_DATA_DIR) + "/reversi/background/");
        background::BackgroundManagerSingleton::GetInstance()->ReleaseBackground();
    }
    void TearDown() override {
        // Released before the base tear-down, while the stage that the background hangs in is
        // still up.
        background::BackgroundManagerSingleton::GetInstance()->ReleaseBackground();
        SceneStage::TearDown();
    }
    static background::BackgroundManagerSingleton& manager() {
        return *background::BackgroundManagerSingleton::GetInstance();
    }
};

TEST_F(BackgroundManagerSingletonTest, TheSameDirectoryAndParentBuildOnceAndEmptyKeepsTheCurrent) {
    engine::Node* page = engine::Node::create();
    scene->addChild(page);
    manager().AddBackground(page, FIELD, -1);
    engine::Node* built = manager().getBackground();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getChildrenCount(), 2u) << "one node per animation the property list counts";
    EXPECT_EQ(built->getLocalZOrder(), -1);
    // Neither call may build: the first repeats directory and parent, the second names no
    // directory. The same pointer and a single child on the page prove it.
    manager().AddBackground(page, FIELD, -1);
    manager().AddBackground(page, "", -1);
    EXPECT_EQ(manager().getBackground(), built);
    EXPECT_EQ(page->getChildrenCount(), 1u);
    EXPECT_EQ(manager().getDirectory(), FIELD);

    // The page still has one child afterwards, so the old background was taken out and not merely
    // covered.
    manager().AddBackground(page, EMPTY, -1);
    ASSERT_NE(manager().getBackground(), built) << "another directory rebuilds";
    EXPECT_EQ(manager().getBackground()->getChildrenCount(), 0u) << "a count of 0 is allowed";
    EXPECT_EQ(page->getChildrenCount(), 1u);
}

TEST_F(BackgroundManagerSingletonTest, AnotherParentMovesTheBackgroundAndReleaseTakesItAway) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    scene->addChild(first);
    scene->addChild(second);
    manager().AddBackground(first, FIELD, 0);
    // Only the parent differs here, and that alone has to ask for a change.
    EXPECT_TRUE(manager().IsRequiredChangingBackground(second, FIELD));
    manager().AddBackground(second, FIELD, 0);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_EQ(second->getChildrenCount(), 1u);
    manager().ReleaseBackground();
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(manager().getBackground(), nullptr);
    // With nothing held, even the pair used last counts as a change.
    EXPECT_TRUE(manager().IsRequiredChangingBackground(second, FIELD));
}

} // namespace
} // namespace reversi::scene::testing
