// The area list: which areas each list shows and how they are flagged, the bonus and category texts, the
// list's height on a tall screen however often the lists are switched, and the reports of a choice and of
// the way back.
#include <memory>
#include <string>

#include "engine/files/UserDefault.h"
#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/DataFixture.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "support/TempFolder.h"

namespace reversi::scene::testing {
namespace {

using frame::contents::quest::Area;

constexpr float TALL_HEIGHT = 1138;
constexpr int32_t THREE_STAGES = 0b111;
// As a signed number this is negative, with bits 31 and 0 set, so widening it to 64 bits fills the
// upper half with ones.
constexpr int32_t SIGN_BIT_MASK = static_cast<int32_t>(0x80000001u);

// Builds a master row whose name and description come from the id. The defaults leave out the
// multiplayer flag and the opening day, so a test names just what it is about.
lib::orm::MAreaMain master(unsigned id, Area::E_AreaType type, unsigned multiOnly = 0, unsigned openedDay = 0) {
    lib::orm::MAreaMain row;
    row.setMAreaMainId(id);
    row.setAreaType(static_cast<unsigned>(type));
    row.setMultiOnly(multiOnly);
    row.setOpenedDay(openedDay);
    row.setName("Area " + std::to_string(id));
    row.setDescription("The tale of area " + std::to_string(id));
    return row;
}

lib::orm::TPlayerArea playerArea(unsigned id, unsigned long long tried, unsigned long long cleared) {
    lib::orm::TPlayerArea row;
    row.setMAreaMainId(id);
    row.setTriedMStageMainId(tried);
    row.setClearedMStageMainId(cleared);
    return row;
}

// SetUp writes the area masters and plants the rows of a reply; open then plays the screen's
// arrival and the handling of that reply. The tests read the finished list through the small
// helpers below.
class AreaTest : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(Area::LAYOUT)) GTEST_SKIP() << "the packaged assets are not built";
        native::PreferenceSingleton::GetInstance()->window.designHeight = TALL_HEIGHT;
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        engine::UserDefault::reset();
        // No list can have -1 areas, so the first open always meets a changed count and does not
        // return to a remembered scroll position. A test that wants the position back overwrites
        // this value.
        engine::UserDefault::getInstance().setIntegerForKey(Area::LAST_AREA_COUNT_KEY, -1);
        // Areas 1 to 5 have masters; area 9 has none, so loading stops there.
        reversi_test::writeMaster(folder_.path(), master(1, Area::E_AreaType::Normal), 1);
        reversi_test::writeMaster(folder_.path(), master(2, Area::E_AreaType::Event, 0, 2), 2);
        reversi_test::writeMaster(folder_.path(), master(3, Area::E_AreaType::Normal, 1), 3);
        reversi_test::writeMaster(folder_.path(), master(4, Area::E_AreaType::Normal), 4);
        reversi_test::writeMaster(folder_.path(), master(5, Area::E_AreaType::Weekday), 5);
        // Area 6 has a master of its own, so its absence from the list shows that loading stopped
        // at area 9 and not that area 6 could not be loaded.
        reversi_test::writeMaster(folder_.path(), master(6, Area::E_AreaType::Normal), 6);
        holdReply();
    }
    // The singletons live on between tests. Without their removal a remembered scroll position or
    // the planted rows would carry over into the next test.
    void TearDown() override {
        lib::orm::GameDataManager::resetInstance();
        reversi::quest::data::area::local::ControllerSingleton::Destroy();
        common::ListScrollObserverSingleton::Destroy();
        engine::UserDefault::reset();
        SceneStage::TearDown();
    }
    // Plants the three tables that the screen reads when its reply is handled. The order of the
    // player's rows matters: area 9 stands before area 6, so the stop at the missing master cuts
    // area 6 off.
    static void holdReply() {
        auto* data = lib::orm::GameDataManager::GetInstance();
        lib::orm::GameDataManager::Rows areas;
        // Area 1 tried and cleared in full, area 4 has no view row, area 6 comes after the missing one.
        for (const auto& row : {playerArea(1, THREE_STAGES, THREE_STAGES), playerArea(2, 0b1, 0), playerArea(3, 0, 0),
                                playerArea(4, 0b1, 0b1), playerArea(5, 0, 0), playerArea(9, 0, 0), playerArea(6, 0, 0)})
            areas.push_back(std::make_unique<lib::orm::TPlayerArea>(row));
        data->SetTempOrmData("t_player_area", std::move(areas));
        lib::orm::GameDataManager::Rows views;
        for (unsigned id : {1u, 2u, 3u, 5u, 6u}) {
            auto view = std::make_unique<lib::orm::VAreaMain>();
            view->setMAreaMainId(id);
            // With both masks at 0b111, area 1 counts as finished, while area 3, which has no bits
            // set, counts as new.
            view->setStageClearMask(THREE_STAGES);
            view->setStageDispMask(THREE_STAGES);
            views.push_back(std::move(view));
        }
        data->SetTempOrmData("v_area_main", std::move(views));
        lib::orm::GameDataManager::Rows bonuses;
        auto bonus = std::make_unique<lib::orm::VAreaBonus>();
        bonus->setMAreaMainId(1);
        bonus->setBonusType(1);
        bonus->setBonusValue(500);
        bonus->setEndtime(7300);
        bonus->setDispText("スタミナ半減");
        bonuses.push_back(std::move(bonus));
        data->SetTempOrmData("v_area_bonus", std::move(bonuses));
    }
    // Follows the order of a real arrival: input first, then the scene, one frame to enter it,
    // then the reply. Two more frames run before the list is read. The scene owns the result, so a
    // test that needs the screen after it closes must hold a reference of its own.
    Area* open(Area::E_DisplayType type) {
        Area* area = Area::create();
        auto data = std::make_unique<Area::PrepareData>();
        data->displayType = type;
        area->prepare(std::move(data));
        scene->addChild(area);
        frames(1);
        area->responseCallback(nullptr);
        frames(2);
        return area;
    }
    // The items of the list without its two spacers.
    static std::vector<engine::ui::Widget*> items(Area* area) {
        // An area's item carries the area id as its tag, which is above zero; the spacers are left
        // out by that test. The pointers belong to the list and hold as long as it keeps the
        // items.
        std::vector<engine::ui::Widget*> found;
        for (const auto& item : area->getListView()->getItems())
            if (item->getTag() > 0) found.push_back(item.get());
        return found;
    }
    // A missing widget counts as hidden, so a false answer covers both a part that was removed
    // from the item and one that is switched off.
    static bool shows(engine::ui::Widget* item, const char* name) {
        engine::ui::Widget* widget = findWidget(item, name);
        return widget && widget->isVisible();
    }
    // The marker text tells a label that is missing from one that is there but empty.
    static std::string textOf(engine::ui::Widget* item, const char* name) {
        auto* label = findWidget<engine::ui::Text>(item, name);
        return label ? label->getStringValue() : "<none>";
    }

    testing_support::TempFolder folder_;
};

TEST_F(AreaTest, TextsAndFlagsFollowTheirRules) {
    // Up to and including 3600 seconds the text is in minutes, and from 3601 in hours, both
    // rounded down: 3600 / 60 is 60, 3601 / 3600 is 1, and 59 / 60 is 0.
    EXPECT_EQ(Area::RemainingText(3600), "あと60分");
    EXPECT_EQ(Area::RemainingText(3601), "あと1時間");
    EXPECT_EQ(Area::RemainingText(59), "あと0分");
    struct Glyph {
        unsigned openedDay;
        unsigned guerrilla;
        Area::E_AreaType type;
        const char* text;
    };
    // Days 1, 7 and 10 give the same text, and days 8 and 11 give the letter without a digit. With
    // no day set, the guerrilla flag decides, then the Weekday type, and an Event area with
    // neither has an empty text.
    const Glyph glyphs[] = {{1, 0, Area::E_AreaType::Event, "6l"},  {2, 0, Area::E_AreaType::Event, "1l"},
                            {7, 0, Area::E_AreaType::Event, "6l"},  {8, 0, Area::E_AreaType::Event, "l"},
                            {10, 0, Area::E_AreaType::Event, "6l"}, {11, 0, Area::E_AreaType::Event, "l"},
                            {0, 1, Area::E_AreaType::Event, "g"},   {0, 0, Area::E_AreaType::Weekday, "c"},
                            {0, 0, Area::E_AreaType::Event, ""}};
    for (const Glyph& g : glyphs) {
        lib::orm::MAreaMain row = master(1, g.type, 0, g.openedDay);
        row.setGuerrillaFlg(g.guerrilla);
        EXPECT_EQ(Area::CategoryGlyph(row), g.text) << g.openedDay << " " << g.guerrilla;
    }
    // The mask is widened with its sign: bit 31 stands for every upper bit too.
    EXPECT_TRUE(Area::IsNew(playerArea(1, 0x80000001u, 0), SIGN_BIT_MASK));
    // The widened mask is 0xFFFFFFFF80000001. This value equals it, so the area is not new, while
    // 0x80000001 in the check before lacks the upper 32 bits.
    EXPECT_FALSE(Area::IsNew(playerArea(1, 0xFFFFFFFF80000001ull, 0), SIGN_BIT_MASK));
    // Being new is a test for equality, so 0b1111 against 0b111 is still new. Being cleared asks
    // just that the mask's bits are all there: 0b1111 passes, and 0b011 fails because bit 2 is
    // missing.
    EXPECT_TRUE(Area::IsNew(playerArea(1, 0b1111, 0), THREE_STAGES)) << "an extra bit";
    EXPECT_TRUE(Area::IsCleared(playerArea(1, 0, 0b1111), THREE_STAGES));
    EXPECT_FALSE(Area::IsCleared(playerArea(1, 0, 0b011), THREE_STAGES));
    EXPECT_EQ(Area::PulseColor(0), (engine::Color3B{255, 241, 0}));
    EXPECT_EQ(Area::PulseColor(2), (engine::Color3B{255, 255, 255}));
    // The third step returns through the colour of the first, so the pulse goes from yellow to
    // white and back by the same shade.
    EXPECT_EQ(Area::PulseColor(3), Area::PulseColor(1));
}

TEST_F(AreaTest, TheNormalListFlagsItsAreasAndStopsAtAMissingMaster) {
    Area* area = open(Area::E_DisplayType::Normal);
    const std::vector<engine::ui::Widget*> listed = items(area);
    ASSERT_EQ(listed.size(), 3u) << "areas 1, 3 and 4; 2 and 5 are time-limited, 6 comes after the missing 9";
    EXPECT_EQ(area->getListView()->getItems().size(), 5u) << "with a spacer at each end";
    // The items come in the order of the player's rows, with the time-limited areas left out.
    EXPECT_EQ(listed[0]->getTag(), 1);
    EXPECT_EQ(listed[1]->getTag(), 3);
    EXPECT_EQ(listed[2]->getTag(), 4);

    // Area 1 was tried in 0b111, which equals the mask, so it is not new; its cleared bits cover
    // the mask, so the clear tab shows.
    EXPECT_FALSE(shows(listed[0], "tab_new"));
    EXPECT_TRUE(shows(listed[0], "tab_clear"));
    EXPECT_EQ(textOf(listed[0], "label_area_campaign"), "スタミナ半減");
    // The bonus ends in 7300 seconds, and 7300 / 3600 rounded down is 2.
    EXPECT_EQ(textOf(listed[0], "label_sub_info1"), "あと2時間");
    EXPECT_TRUE(shows(listed[0], "sub_panel_2"));

    EXPECT_TRUE(shows(listed[1], "tab_new"));
    EXPECT_FALSE(shows(listed[1], "tab_clear")) << "the template's clear tab goes for an uncleared area";
    EXPECT_TRUE(shows(listed[1], "image_black")) << "a multiplayer area in solo play";
    // The one bonus row belongs to area 1, so area 3 has no bonus panel.
    EXPECT_FALSE(shows(listed[1], "sub_panel_2"));

    // Area 4 has one stage tried and cleared, but without a view row there is no mask to measure
    // that against.
    EXPECT_FALSE(shows(listed[2], "tab_new")) << "no view row: no tabs";
    EXPECT_FALSE(shows(listed[2], "tab_clear"));
    // Areas 2 and 5 have stages left to try as well, but they belong to the other list and are not
    // counted here.
    EXPECT_EQ(area->getNewTabCount(), 1u);
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(Area::LAST_AREA_COUNT_KEY), 5)
        << "every area loaded before the missing one, listed or not";
}

TEST_F(AreaTest, SwitchingListsKeepsTheListHeightAndShowsTheOtherAreas) {
    Area* area = open(Area::E_DisplayType::Normal);
    const float height = area->getListView()->getContentSize().height;
    // 1138 - 960 is 178, so the list is 588 + 178 = 766 high.
    EXPECT_FLOAT_EQ(height, 588 + (TALL_HEIGHT - 960)) << "the layout's height and the excess";
    // Three switches go to the limited list, back, and to the limited list again. An odd number
    // ends on the other list, and more than one shows that the excess height is not added anew at
    // each switch.
    for (int i = 0; i < 3; ++i) {
        engine::ui::Widget* button = findWidget(area->getRoot(), "btn_animation");
        ASSERT_NE(button, nullptr);
        tap(button->convertToWorldSpaceAR({0, 0}));
        frames(1);
    }
    EXPECT_EQ(area->getDisplayType(), Area::E_DisplayType::Limited);
    EXPECT_FLOAT_EQ(area->getListView()->getContentSize().height, height);
    const std::vector<engine::ui::Widget*> listed = items(area);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->getTag(), 2);
    EXPECT_EQ(listed[1]->getTag(), 5);
    EXPECT_TRUE(findWidget(area->getRoot(), "index_title_2")->isVisible());
    EXPECT_FALSE(findWidget(area->getRoot(), "index_title")->isVisible());
}

TEST_F(AreaTest, TheScrollPositionComesBackOnlyWhileTheAreaCountStays) {
    // At the layout's own height the normal areas are taller than the list, so there is a place to come back to.
    native::PreferenceSingleton::GetInstance()->window.designHeight = DESIGN_HEIGHT;
    const engine::Vec2 remembered{0, -60};
    common::ListScrollObserverSingleton::GetInstance()->SetScrollPosition(Action::QUEST_AREA_LIST, remembered);
    // Five is the number of areas loaded before the missing one, not the three that the normal
    // list shows. It matches, so the remembered position is used.
    engine::UserDefault::getInstance().setIntegerForKey(Area::LAST_AREA_COUNT_KEY, 5);
    Area* same = open(Area::E_DisplayType::Normal);
    EXPECT_EQ(same->getListView()->getInnerContainer()->getPosition(), remembered);
    same->removeFromParent();

    // The same rows load five areas again, which now differs from the stored 4. The position is
    // dropped and the new count takes the old one's place.
    engine::UserDefault::getInstance().setIntegerForKey(Area::LAST_AREA_COUNT_KEY, 4);
    Area* more = open(Area::E_DisplayType::Normal);
    EXPECT_NE(more->getListView()->getInnerContainer()->getPosition(), remembered) << "a new count starts at the top";
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(Area::LAST_AREA_COUNT_KEY), 5);
}

TEST_F(AreaTest, ChoosingAnAreaReportsItAndTheBackKeyReportsTheWayBack) {
    // The reference keeps the screen alive after it has left the scene, so that its parent can
    // still be read at the end.
    engine::RefPtr<Area> area(open(Area::E_DisplayType::Normal));
    int chosen = 0;
    int back = 0;
    Area::CCNotificationData* report = nullptr;
    // Any id would do, as long as the listener below uses the same one. It is set before the tap,
    // since the choice is reported under it.
    area->setParentNotificationId(7);
    // The owner listens on the scene, the screen's parent.
    auto listen = [&](int32_t id, int& count) {
        // The key is built from the scene and the id, so the two listeners count their reports
        // apart.
        engine::NotificationCenter::getInstance().addObserver(
            scene.get(), util::CCNotificationManager::createCCNotificationKey(scene.get(), id),
            [&](engine::Ref* payload) {
                ++count;
                auto* manager = dynamic_cast<util::CCNotificationManager*>(payload);
                report = manager ? manager->getCCNotificationObjectAs<Area::CCNotificationData>() : nullptr;
                // The payload belongs to the notification and may be gone once it has been
                // delivered. Retaining it lets the test read it later, and each report is then
                // released once by hand.
                if (report) report->retain();
            });
    };
    listen(7, chosen);
    listen(Area::BACK_NOTIFICATION_ID, back);
    // The item's left part, away from its story button.
    tap(items(area.get())[0]->convertToWorldSpace({100, 85}));
    // Two seconds give the screen time to play its way out. By then the choice must have been
    // reported exactly once and the screen must have left its parent.
    seconds(2);
    ASSERT_EQ(chosen, 1);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->area.getMAreaMainId(), 1u);
    EXPECT_EQ(report->back, 0);
    report->release();
    EXPECT_EQ(area->getParent(), nullptr);

    // The listeners are still registered on the same scene, so they hear this second screen too.
    // Its way back comes under the fixed BACK_NOTIFICATION_ID and needs no parent id.
    engine::RefPtr<Area> again(open(Area::E_DisplayType::Normal));
    pressBack();
    seconds(2);
    // The count is checked before the report is read: until the second report arrives, the pointer
    // still names the first one, which has been released.
    ASSERT_EQ(back, 1);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->back, 1);
    report->release();
    EXPECT_EQ(again->getParent(), nullptr);
}

} // namespace
} // namespace reversi::scene::testing
