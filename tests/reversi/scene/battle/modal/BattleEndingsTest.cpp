// The win and the boss warning over a running battle: the win is fixed at once and reported when the advice
// is read; the warning hands back to the stage's music, the boss tune on the last floor.
#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/BattleStage.h"
#include "reversi/scene/battle/modal/BossAppear.h"
#include "reversi/scene/battle/modal/ModalStage.h"
#include "reversi/scene/battle/modal/ResultWin.h"
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::battle::modal::testing {
namespace {

// A scoped enum doesn't convert by itself, and the notification ids are compared and listened for
// as int32_t.
constexpr auto id(E_CCNotification_Id value) { return static_cast<int32_t>(value); }
// The two tunes must differ, or the warning's test couldn't tell which one came back.
constexpr unsigned NORMAL_TUNE = 1;
constexpr unsigned BOSS_TUNE = 2;

// Searches the node and everything below it, depth first, for a label whose whole text equals
// `text`; a part of it is not enough.
bool showsText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) return true;
    for (const auto& child : node->getChildren())
        if (showsText(child.get(), text)) return true;
    return false;
}

class BattleEndingsTest : public BattleStage {
protected:
    void SetUp() override {
        BattleStage::SetUp();
        // A skip or fatal failure in a called function ends only that function, so both are
        // checked here before going on.
        if (IsSkipped()) return;
        // The stage's values are set before boot, which starts the battle with them.
        stage.mStageMain.setBgmType(NORMAL_TUNE);
        stage.mStageMain.setBgmBossType(BOSS_TUNE);
        stage.stageStart.vAdviceMain.setComment("Mind the corners.");
        boot();
        if (HasFatalFailure()) return;
        listener = Parent::create();
        holder->addChild(listener.get());
    }
    void TearDown() override {
        listener = nullptr;
        BattleStage::TearDown();
    }
    // The modal over the battle, reporting to the listener instead of the battle.
    template <class T>
    T* attach(T* modal, E_CCNotification_Id parentId) {
        modal->setParentNotificationId(id(parentId));
        modal->setPostTarget(listener.get());
        // The listener is told the id before the modal joins the scene, so even a report from the
        // modal's first frame is recorded.
        listener->listen({id(parentId)});
        reversi->addChild(modal, zorder::kModal);
        return modal;
    }

    engine::RefPtr<Parent> listener;
};

TEST_F(BattleEndingsTest, TheWinIsFixedAtOnceAndReportedWhenTheAdviceIsRead) {
    auto* win = ResultWin::create();
    win->setReversi(reversi.get());
    attach(win, E_CCNotification_Id::WinModal);
    frames(1);
    EXPECT_TRUE(reversi->getManage()->GetFixedWin());
    // Stops 0.2 seconds short of the delay to see that nothing has come yet; the 0.8 seconds
    // further down then carry the clock well past it.
    seconds(ResultWin::HINT_DELAY - 0.2f);
    EXPECT_EQ(findBelow<common::dialog::DialogOK>(win), nullptr) << "the advice waits three seconds";
    seconds(0.8f);
    auto* advice = findBelow<common::dialog::DialogOK>(win);
    ASSERT_NE(advice, nullptr);
    EXPECT_TRUE(showsText(advice, "Mind the corners.")) << "the stage's advice";
    EXPECT_TRUE(listener->posts.empty());
    engine::ui::Widget* ok = advice->getWidgetByName("ok");
    ASSERT_NE(ok, nullptr);
    // The dispatcher takes world positions, so the middle of the button is converted from the
    // button's own space.
    const engine::Vec2 at = ok->convertToWorldSpace({ok->getContentSize().width / 2, ok->getContentSize().height / 2});
    engine::Director::instance().getTouchDispatcher().touchBegan(0, at);
    engine::Director::instance().getTouchDispatcher().touchEnded(0, at);
    seconds(0.3f);
    // Comparing the whole list also shows that the win was reported just once.
    EXPECT_EQ(listener->ids(), std::vector<int32_t>{id(E_CCNotification_Id::WinModal)});
    EXPECT_EQ(findBelow<ResultWin>(reversi.get()), nullptr);
}

TEST_F(BattleEndingsTest, OnTheLastFloorTheWarningHandsBackToTheBossTune) {
    // With a single floor the first floor is also the last, so the boss tune is expected without
    // any floor change.
    ASSERT_TRUE(reversi->getManage()->GetRunningNormalMode()->HasLastFloor()) << "a stage of one floor";
    auto* boss = BossAppear::create();
    boss->prepare(reversi->getManage());
    attach(boss, E_CCNotification_Id::FloorChangeShown);
    frames(1);
    EXPECT_NE(lib::extension::sound::SoundSingleton::playing_bgm_name.find("sound/bgm/warning"), std::string::npos);
    seconds(2.5f);
    EXPECT_EQ(listener->ids(), std::vector<int32_t>{id(E_CCNotification_Id::FloorChangeShown)});
    const std::string& tune = lib::extension::sound::SoundSingleton::playing_bgm_name;
    // The dot after the number keeps tune 2 from matching a name such as 21.
    EXPECT_NE(tune.find("sound/bgm/" + std::to_string(BOSS_TUNE) + "."), std::string::npos) << tune;
}

} // namespace
} // namespace reversi::scene::battle::modal::testing
