// The short modals of a battle's flow: each reports once to the battle under its id, at its moment, and
// leaves; the floor banner shows the floors' digits.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "engine/render/Texture2D.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/BossAppear.h"
#include "reversi/scene/battle/modal/FloorMove.h"
#include "reversi/scene/battle/modal/Pass.h"
#include "reversi/scene/battle/modal/Start.h"
#include "reversi/scene/battle/modal/TurnChange.h"
#include "reversi/scene/battle/modal/ModalStage.h"

namespace reversi::scene::battle::modal::testing {
namespace {

// Attaches the modals to the stage's parent, lets time pass and compares the ids the parent
// recorded with the one expected. Where a modal plays something first, the record must still be
// empty shortly before the end, which catches an early report; comparing the entire list
// afterwards catches a missing or a second one. The floor digits are checked apart from that:
// FloorMove::replaceDigits works on a banner loaded from its file, and digitOf reads back which
// picture each tagged sprite shows.
constexpr auto id(E_CCNotification_Id value) { return static_cast<int32_t>(value); }

// The floor banner's digits once its tagged sprites are set: which file each shows, "" when it has none.
std::string digitOf(engine::Node* banner, int tag) {
    // A missing tag and a node that is no sprite both end as a null pointer here, and so as "".
    auto* sprite = dynamic_cast<engine::Sprite*>(lib::extension::util::getOffspringByTag(banner, tag));
    if (!sprite) return "";
    if (!sprite->getTexture()) return "";
    // The texture knows its file by its full path below the assets.
    const std::string path = sprite->getTexture()->getPath();
    const std::string root = std::string(MQ_ASSETS_DIR) + "/";
    // rfind with position 0 can only match at the very start, so this is a prefix test. With the
    // root "a/", "a/b/3.png" becomes "b/3.png"; a path outside the root is returned whole.
    return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

class FlowModalsTest : public ModalStage {};

TEST_F(FlowModalsTest, TheTitleShowsTheStageNameSwallowsTouchesAndReportsOnceAsItEnds) {
    quest::data::stage::local::Stage stage;
    stage.mStageMain.setName("Glimmer Caves");
    Start* start = Start::create();
    start->prepare(std::make_unique<Start::PrepareData>(stage));
    // The reference keeps the title alive after it has left the parent; without it the getParent()
    // check at the end could read a destroyed node.
    engine::RefPtr<Start> held(attach(start, id(E_CCNotification_Id::StartModalEnd)));
    frames(2);
    auto* name = dynamic_cast<engine::Label*>(lib::extension::util::getOffspringByTag(start, Start::TAG_STAGE_NAME));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Glimmer Caves");
    EXPECT_TRUE(start->onTouchBegan(*std::make_unique<engine::Touch>())) << "the title takes every touch";
    seconds(0.5f);
    EXPECT_TRUE(parent->posts.empty()) << "the title is still playing";
    seconds(2.5f);
    EXPECT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::StartModalEnd)});
    EXPECT_EQ(start->getParent(), nullptr);
}

TEST_F(FlowModalsTest, TheTurnChangeReportsInTheFrameItIsAdded) {
    // No time is stepped before the check, so the report has to come while the modal is being
    // added. It is heard because attach() registers the id before it calls addChild.
    attach(TurnChange::create(), id(E_CCNotification_Id::TurnChangeClosed));
    EXPECT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::TurnChangeClosed)});
    EXPECT_FALSE(has<TurnChange>());
}

TEST_F(FlowModalsTest, EitherSidesPassPlaysItsBannerThenReports) {
    for (bool manTurn : {true, false}) {
        // Both rounds share one parent, so the first round's post has to go before the second
        // round counts its own.
        parent->posts.clear();
        Pass* pass = attach(Pass::create(manTurn), id(E_CCNotification_Id::PassClosed));
        // Asked before time runs on: pass is a plain pointer that keeps nothing alive, and the
        // modal leaves once its banner has ended.
        EXPECT_EQ(pass->isManTurn(), manTurn);
        frames(2);
        EXPECT_TRUE(parent->posts.empty());
        seconds(1.5f);
        EXPECT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::PassClosed)}) << manTurn;
        EXPECT_FALSE(has<Pass>());
    }
}

TEST_F(FlowModalsTest, TheBossWarningReportsWhenItEnds) {
    attach(BossAppear::create(), id(E_CCNotification_Id::FloorChangeShown));
    // Nothing after one second, the report by two and a half: the end of the warning has to fall
    // between the two.
    seconds(1.0f);
    EXPECT_TRUE(parent->posts.empty());
    seconds(1.5f);
    EXPECT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::FloorChangeShown)});
    EXPECT_FALSE(has<BossAppear>());
}

// One banner file, the two numbers given to replaceDigits and the digit expected at each of the
// four places. A tens place of -1 expects the picture to stay as it was loaded.
struct FloorCase {
    const char* file;
    int current;
    int floors;
    int currentTens; // -1: left as the banner had it
    int currentUnits;
    int maxTens;
    int maxUnits;
};

TEST_F(FlowModalsTest, TheFloorBannerShowsTensOnlyFromTenFloorsOn) {
    const std::string directory = BattleModal::productionDirectory("floor_movement");
    // The number of floors decides about the tens, not the current floor: 3 of 9 leaves both tens
    // places alone, 3 of 12 reads 03 and 12, and 10 of 10 reads 10 and 10.
    const FloorCase cases[] = {
        {"1.ccbi", 3, 9, -1, 3, -1, 9}, {"2.ccbi", 3, 12, 0, 3, 1, 2}, {"2.ccbi", 10, 10, 1, 0, 1, 0}};
    for (const FloorCase& c : cases) {
        engine::RefPtr<engine::Node> banner(lib::extension::util::readCCBI(directory, c.file));
        ASSERT_NE(banner, nullptr) << c.file;
        // Has to be read before replaceDigits changes the banner. It comes from the current
        // floor's tens but is also compared with the maximum's tens, so the -1 case relies on both
        // places starting out alike.
        const std::string untouched = digitOf(banner.get(), FloorMove::CURRENT_TENS);
        FloorMove::replaceDigits(banner.get(), c.current, c.floors);
        auto expect = [&](int tag, int digit) {
            const std::string shown = digitOf(banner.get(), tag);
            if (digit < 0)
                EXPECT_EQ(shown, untouched) << c.floors << " floors, tag " << tag;
            else
                EXPECT_EQ(shown, FloorMove::digitImagePath(digit)) << c.floors << " floors, tag " << tag;
        };
        expect(FloorMove::CURRENT_TENS, c.currentTens);
        expect(FloorMove::CURRENT_UNITS, c.currentUnits);
        expect(FloorMove::MAX_TENS, c.maxTens);
        expect(FloorMove::MAX_UNITS, c.maxUnits);
        // Tens that are set must also get TENS_OPACITY. With nine floors none are expected, so
        // there is nothing to compare.
        if (c.maxTens >= 0) {
            auto* tens = lib::extension::util::getOffspringByTag(banner.get(), FloorMove::MAX_TENS);
            EXPECT_EQ(tens->getOpacity(), FloorMove::TENS_OPACITY);
        }
    }
}

TEST_F(FlowModalsTest, TheFloorBannerReportsAfterOneSecondAndLeavesWithItsBanner) {
    FloorMove* floor = attach(FloorMove::create(), id(E_CCNotification_Id::FloorMoveEnd));
    seconds(0.9f);
    EXPECT_TRUE(parent->posts.empty()) << "not before one second";
    // The total is now 1.1 seconds, so the report has to fall between 0.9 and 1.1. Reporting and
    // leaving are separate steps: the node is still below the parent here and has to be gone one
    // second later.
    seconds(0.2f);
    EXPECT_EQ(parent->ids(), std::vector<int32_t>{id(E_CCNotification_Id::FloorMoveEnd)});
    EXPECT_EQ(floor->getParent(), parent.get()) << "the banner still plays";
    seconds(1.0f);
    EXPECT_FALSE(has<FloorMove>());
    // Leaving must not post a second time.
    EXPECT_EQ(parent->posts.size(), 1u);
}

} // namespace
} // namespace reversi::scene::battle::modal::testing
