// The stage list: which opened stages it shows and in what order, their new and clear marks and cost, the
// stamina check before a start, and the way back.
#include <memory>
#include <string>

#include "engine/text/RichText.h"
#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/DataFixture.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/quest/data/stage/local/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/lottery/dialog/UnitArrange.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/VPlayerUnit.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::testing {
namespace {

using frame::contents::quest::Stage;

// Opens the stage list of one area on stored data and judges it by its rows, tabs, cost texts and
// dialogs, and by which stage a tap leaves chosen. SetUp writes the area and its stages to a
// temporary folder. A test then calls holdView for the area's view row and after it open for the
// player's progress and stamina, since the list is built while open runs its frames. In the masks,
// bit no - 1 stands for stage no.
constexpr unsigned AREA = 3;
constexpr unsigned FIRST = 301;

// The value counts in thousandths of the cost: 500 halves it, 1500 adds half.
lib::orm::VAreaBonus bonus(unsigned type, unsigned value) {
    lib::orm::VAreaBonus row;
    row.setMAreaMainId(AREA);
    row.setBonusType(type);
    row.setBonusValue(value);
    return row;
}

class StageTest : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(Stage::LAYOUT)) GTEST_SKIP() << "the packaged assets are not built";
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        lib::orm::MAreaMain area;
        area.setMAreaMainId(AREA);
        area.setName("Glimmer Caves");
        reversi_test::writeMaster(folder_.path(), area, AREA);
        // Stages 1 to 4 of the area; 5 is not opened.
        for (unsigned no = 1; no <= 5; ++no) {
            lib::orm::MStageMain stage;
            // Ids run from 301 to 305. Cost and battle count follow the number, so stage 4 costs 4
            // * 3 = 12 and has 4 battles; the stamina test rests on that 12.
            stage.setMStageMainId(FIRST + no - 1);
            stage.setMAreaMainId(AREA);
            stage.setStageNoOfArea(no);
            stage.setName("Stage " + std::to_string(no));
            stage.setConsumeLifePoint(no * 3);
            stage.setFloorMax(no);
            reversi_test::writeMaster(folder_.path(), stage, FIRST + no - 1);
        }
    }
    void TearDown() override {
        lib::orm::GameDataManager::resetInstance();
        reversi::quest::data::area::local::ControllerSingleton::Destroy();
        reversi::quest::data::stage::local::ControllerSingleton::Destroy();
        SceneStage::TearDown();
    }
    // Without the row an empty v_area_main is stored. The view's clear mask has the bits of stages
    // 1 to 4 set in every test, so a clear tab that stays hidden shows that this mask alone does
    // not bring it out.
    static void holdView(int32_t dispMask, bool withRow = true) {
        lib::orm::GameDataManager::Rows views;
        if (withRow) {
            auto view = std::make_unique<lib::orm::VAreaMain>();
            view->setMAreaMainId(AREA);
            view->setStageClearMask(0b1111);
            view->setStageDispMask(dispMask);
            views.push_back(std::move(view));
        }
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_area_main", std::move(views));
    }
    // `tried` and `cleared` are bit masks of stages. The last opened stage is 301 + 3 = 304, which
    // leaves stage 5 out. The default stamina of 99 covers the cost of each stage, so only a test
    // that passes less meets the stamina check.
    Stage* open(unsigned long long tried, unsigned long long cleared, int life = 99) {
        lib::orm::TPlayerArea area;
        area.setMAreaMainId(AREA);
        area.setFirstMStageMainId(FIRST);
        area.setOpenedMStageMainId(FIRST + 3);
        area.setTriedMStageMainId(tried);
        area.setClearedMStageMainId(cleared);
        header_ = frame::UpperMenu::create();
        lib::orm::VPlayerMain player;
        player.setLifePoint(life);
        player.setLifePointMax(life);
        header_->changeLifePoint(&player);
        Stage* stage = Stage::create();
        auto data = std::make_unique<Stage::PrepareData>();
        data->area = area;
        // Progress and header are handed over before the stage enters the scene, so both are there
        // when its first frames run.
        stage->prepare(std::move(data));
        stage->setUpperMenu(header_.get());
        scene->addChild(stage);
        frames(2);
        return stage;
    }
    static std::vector<engine::ui::Widget*> items(Stage* stage) {
        std::vector<engine::ui::Widget*> found;
        for (const auto& item : stage->getListView()->getItems())
            if (findWidget(item.get(), "label_area_list")) found.push_back(item.get());
        return found;
    }
    static std::string nameOf(engine::ui::Widget* item) {
        auto* label = findWidget<engine::ui::Text>(item, "label_area_list");
        return label ? label->getStringValue() : "<none>";
    }
    static bool shows(engine::ui::Widget* item, const char* name) {
        engine::ui::Widget* widget = findWidget(item, name);
        return widget && widget->isVisible();
    }
    static std::string costOf(engine::ui::Widget* item) {
        auto* text = dynamic_cast<engine::RichText*>(testing_support::findByName(item, "cost_text"));
        std::string all;
        if (text)
            for (const auto& element : text->getElements())
                if (auto* words = dynamic_cast<engine::RichElementText*>(element.get())) all += words->getText();
        return all;
    }
    common::dialog::DialogOkCancel* dialog() const {
        for (engine::Node* node : testing_support::inDrawingOrder(scene.get()))
            if (auto* found = dynamic_cast<common::dialog::DialogOkCancel*>(node)) return found;
        return nullptr;
    }

    engine::RefPtr<frame::UpperMenu> header_;
    testing_support::TempFolder folder_;
};

TEST_F(StageTest, TheCostTakesTheAreaBonusInThousandthsRoundedUp) {
    const lib::orm::VAreaBonus half = bonus(Stage::BONUS_TYPE_STAMINA, 500);
    const lib::orm::VAreaBonus more = bonus(Stage::BONUS_TYPE_STAMINA, 1500);
    const lib::orm::VAreaBonus other = bonus(2, 500);
    EXPECT_EQ(Stage::StaminaCost(10, &half), 5u);
    EXPECT_EQ(Stage::StaminaCost(10, &more), 15u);
    // 3 * 500 / 1000 is 1.5 and goes up to 2. A bonus of another type, or none at all, leaves the
    // cost as it is.
    EXPECT_EQ(Stage::StaminaCost(3, &half), 2u);
    EXPECT_EQ(Stage::StaminaCost(10, &other), 10u);
    EXPECT_EQ(Stage::StaminaCost(10, nullptr), 10u);
    // 2 * 0x80000000 is 2 to the 32nd, of which 32 bits keep 0, so the cost comes to 0 as well.
    const lib::orm::VAreaBonus huge = bonus(Stage::BONUS_TYPE_STAMINA, 0x80000000u);
    EXPECT_EQ(Stage::StaminaCost(2, &huge), 0u) << "the product wraps at 32 bits";
    // Number 31 is read from bit 30 and is the highest one admitted: 32 fails below even with all
    // bits set.
    EXPECT_TRUE(Stage::IsShown(31, static_cast<int32_t>(0x40000000)));
    EXPECT_FALSE(Stage::IsShown(2, 0b101));
    // A master row numbered outside the masks is left out, not shifted past the mask's width.
    EXPECT_FALSE(Stage::IsShown(0, -1));
    EXPECT_FALSE(Stage::IsShown(32, -1));
}

TEST_F(StageTest, OpenedShownStagesComeNewestFirstWithTheirMarksAndCost) {
    holdView(0b1011); // stage 3 is opened but not shown
    // Stages 1 and 2 are tried and only 1 is cleared, so the three rows cover the three cases: 4
    // is new, 2 has no mark, 1 is clear.
    Stage* stage = open(0b0011, 0b0001);
    const std::vector<engine::ui::Widget*> listed = items(stage);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(nameOf(listed[0]), "Stage 4");
    EXPECT_EQ(nameOf(listed[1]), "Stage 2");
    EXPECT_EQ(nameOf(listed[2]), "Stage 1");
    EXPECT_TRUE(shows(listed[0], "tab_new"));
    EXPECT_FALSE(shows(listed[0], "tab_clear")) << "an untried stage shows no clear tab";
    EXPECT_FALSE(shows(listed[1], "tab_new"));
    EXPECT_FALSE(shows(listed[1], "tab_clear"));
    EXPECT_FALSE(shows(listed[2], "tab_new"));
    EXPECT_TRUE(shows(listed[2], "tab_clear"));
    EXPECT_FALSE(shows(listed[2], "button_story"));
    EXPECT_EQ(costOf(listed[0]), "スタミナ消費 12 / バトル数 4");
    EXPECT_EQ(stage->getNewTabCount(), 1u);
    auto* title = findWidget<engine::ui::Text>(stage->getRoot(), "label_stage");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getStringValue(), "Glimmer Caves");
}

TEST_F(StageTest, WithoutTheAreaViewRowNoStageIsListed) {
    holdView(0, false);
    Stage* stage = open(0, 0);
    // Stages 1 to 4 are opened for the player, yet without the view row there is no display mask
    // to admit them.
    EXPECT_TRUE(items(stage).empty());
    EXPECT_EQ(stage->getNewTabCount(), 0u);
}

TEST_F(StageTest, StaminaBelowTheCostAsksToRecoverAndEqualStaminaStarts) {
    holdView(0b1111);
    Stage* poor = open(0, 0, 11);
    // Stage 4 costs 12.
    tap(items(poor)[0]->convertToWorldSpace({100, 85}));
    frames(2);
    common::dialog::DialogOkCancel* asked = dialog();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(poor->getChosenStage().mStageMain.getMStageMainId(), 0u);
    // Both go before the second round: dialog() searches the whole scene and would find the old
    // one, and open() replaces the header that the first stage was given.
    asked->removeFromParent();
    poor->removeFromParent();

    Stage* enough = open(0, 0, 12);
    tap(items(enough)[0]->convertToWorldSpace({100, 85}));
    frames(2);
    EXPECT_EQ(dialog(), nullptr);
    // 12 against 12 is enough; only stamina below the cost is turned away.
    EXPECT_EQ(enough->getChosenStage().mStageMain.getMStageMainId(), FIRST + 3);
}

TEST_F(StageTest, AnOverflowingBoxOffersItsWaysOutInsteadOfAStart) {
    holdView(0b1111);
    lib::orm::GameDataManager::Rows units;
    lib::orm::MUnitMain master;
    master.setMUnitMainId(1);
    master.setLevelMax(30);
    reversi_test::writeMaster(folder_.path(), master, 1);
    // Two units against a capacity of 1 overflow the box. Units and player must both be stored
    // before LoadFromGameDataManager is called, as it loads from there.
    for (unsigned id = 1; id <= 2; ++id) {
        auto unit = std::make_unique<lib::orm::VPlayerUnit>();
        unit->setTPlayerUnitId(id);
        unit->setMUnitMainId(1);
        units.push_back(std::move(unit));
    }
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(units));
    lib::orm::GameDataManager::Rows players;
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setUnitCapacity(1);
    players.push_back(std::move(player));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    ASSERT_TRUE(player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());

    // The default stamina covers the cost, so the box alone holds back the start.
    Stage* stage = open(0, 0);
    tap(items(stage)[0]->convertToWorldSpace({100, 85}));
    frames(2);
    bool offered = false;
    for (engine::Node* node : testing_support::inDrawingOrder(scene.get()))
        offered = offered || dynamic_cast<frame::contents::lottery::dialog::UnitArrange*>(node) != nullptr;
    EXPECT_TRUE(offered);
    EXPECT_EQ(stage->getChosenStage().mStageMain.getMStageMainId(), 0u) << "no stage starts";
    // TearDown does not drop this singleton, so it goes here; otherwise the full box would last
    // into the tests that follow.
    player::data::unit::UnitSingleton::Destroy();
}

TEST_F(StageTest, TheBackKeyReportsTheWayBackWithTheAreaListType) {
    holdView(0b1111);
    // The stage leaves the scene during the test; this reference keeps it alive for the last check
    // of its parent.
    engine::RefPtr<Stage> stage(open(0, 0));
    int reports = 0;
    // Starts at a value other than the expected one, so the check for Back passes only if the
    // payload was read.
    Stage::E_Report kind = Stage::E_Report::MultiHost;
    // The key joins the scene, which is the stage's parent, with REPORT_ID; the observer has to be
    // in place before the key is pressed.
    engine::NotificationCenter::getInstance().addObserver(
        scene.get(), util::CCNotificationManager::createCCNotificationKey(scene.get(), Stage::REPORT_ID),
        [&](engine::Ref* payload) {
            ++reports;
            auto* manager = dynamic_cast<util::CCNotificationManager*>(payload);
            if (auto* data = manager ? manager->getCCNotificationObjectAs<Stage::CCNotificationData>() : nullptr)
                kind = data->kind;
        });
    pressBack();
    // Long enough for the stage to leave the scene, and a repeated report within that time would
    // show in the count.
    seconds(2);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(kind, Stage::E_Report::Back);
    EXPECT_EQ(stage->getParent(), nullptr);
}

} // namespace
} // namespace reversi::scene::testing
