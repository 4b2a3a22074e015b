// The naming at the end of the tutorial when its answer cannot be trusted: the player is told, the input
// comes back, and the next try names the player. A first naming can never get stuck.
#include <gtest/gtest.h>

#include "ShellJourney.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/system/initialization/modal/DecideName.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"
#include "support/NodeTree.h"

namespace {

using reversi::scene::system::initialization::modal::DecideName;
using reversi::scene::title::Title;
using shell_journey::layerAs;
using testing_support::GameDriver;

class ShellNamingTest : public shell_journey::JourneyTest {};

int tutorialScene() {
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    return main ? main->getTutorialScene() : -1;
}

TEST_F(ShellNamingTest, AForgedAnswerIsToldAndTheInputComesBackForTheNextTry) {
    ASSERT_NE(registerToTheTitle(GameDriver::DESIGN_HEIGHT), 0);
    layerAs<Title>(driver())->addChild(DecideName::create(false));
    ASSERT_TRUE(driver().waitForNode(DecideName::EDIT_BOX_NAME));
    driver().localServer().control().corruptNextAnswer();
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitUntil("the refusal's dialog", [&] {
        const engine::Node* input = driver().find(DecideName::EDIT_BOX_NAME);
        return !(input && testing_support::isShown(*input)) && driver().find("ok");
    }));
    EXPECT_NE(tutorialScene(), 10) << "nothing of the forged answer is taken";
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitForNode(DecideName::EDIT_BOX_NAME)) << "the input opens again";
    ASSERT_TRUE(tapInDialog("ok"));
    ASSERT_TRUE(driver().waitUntil("the naming", [] { return tutorialScene() == 10; }));
    EXPECT_EQ(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getNickName(), DecideName::FALLBACK_NAME);
}

} // namespace
