/*
 * Checks the page of a single unit: where its buttons lead, and what it changes in the cached
 * data. SetUp stores two units that differ in race, loads them into UnitSingleton and registers
 * the pages, since the tests get theirs from PageMaker by request. Taps and the back key then
 * drive the page, and a recorder catches its posts on two ids, the unit menu's and the parent's.
 * The favourite and the new sign are read back from their singletons.
 */
#include "reversi/scene/frame/contents/unit/Detail.h"

#include <memory>
#include <vector>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/unit/Pages.h"
#include "UnitPageFixtures.h"
#include "reversi/unit/MasterUnitMain.h"
#include "reversi/unit/NewUnitSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {
namespace {

using player::data::unit::UnitSingleton;

constexpr unsigned GROWING = 1;
constexpr unsigned MATERIAL = 2;

using fixtures::MasterUnits;
using Recorder = fixtures::PostRecorder;
// Kept apart from the unit menu's id, so that a recorded post shows which of the two it was sent
// to.
constexpr int32_t PARENT_ID = 77;

// Unit 1 can still grow; unit 2 is a fusion material.
class UnitDetailTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(Detail::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
        masters.open();
        lib::orm::GameDataManager::Rows units;
        for (unsigned id : {GROWING, MATERIAL}) {
            // The race is what makes unit 2 a material, and it goes into both the master and the
            // player's row so that the two agree.
            const unsigned race =
                id == MATERIAL ? static_cast<unsigned>(reversi::unit::E_Race::CompositionMaterial) : 1;
            masters.storeUnit(id, {.race = race});
            auto unit = std::make_unique<lib::orm::VPlayerUnit>();
            unit->setTPlayerUnitId(id);
            unit->setMUnitMainId(id);
            unit->setLevel(3);
            unit->setElement(1);
            unit->setRarity(3);
            unit->setRace(race);
            units.push_back(std::move(unit));
        }
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(units));
        ASSERT_TRUE(UnitSingleton::GetInstance()->LoadFromGameDataManager());
        // Has to come before any call of open, which asks PageMaker for the page; TearDown
        // destroys the maker again.
        RegisterPages();
        recorder = Recorder::create();
        recorder->listen({BaseFrame::ID_UNIT_MENU, PARENT_ID});
        scene->addChild(recorder);
    }
    void TearDown() override {
        page = nullptr;
        recorder = nullptr;
        // The new signs, the units and the page maker are shared by the whole process, so each is
        // dropped to let the next test start without them.
        reversi::unit::NewUnitSingleton::Destroy();
        UnitSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        PageMaker::Destroy();
        masters.close();
        SceneStage::TearDown();
    }
    void open(unsigned id) {
        PageRequest request;
        request.page = E_Page::UNIT_DETAIL;
        request.toAction = Action::UNIT_DETAIL;
        request.fromAction = Action::UNIT_LIST;
        request.unitIds = {id};
        // A page of another type turns into null in the cast and fails the next check. That check
        // ends only this method, not the test that called it.
        page = dynamic_cast<Detail*>(PageMaker::Make(request));
        ASSERT_NE(page, nullptr);
        page->setParentNotificationId(PARENT_ID);
        page->setPostTarget(recorder.get());
        scene->addChild(page);
        seconds(0.5f);
    }
    void tapButton(const char* name) {
        engine::ui::Widget* button = findWidget(page->getLayout(), name);
        ASSERT_NE(button, nullptr) << name;
        tap(button->getWorldPosition());
        // Long enough for a fade and its post to finish, so the recorder can be read straight
        // after a tap.
        seconds(0.5f);
    }

    MasterUnits masters;
    engine::RefPtr<Recorder> recorder;
    engine::RefPtr<Detail> page;
};

TEST_F(UnitDetailTest, BackLeadsToTheListOnceAndClearsTheNewSign) {
    // Marked as new before the page opens, because the label is expected as soon as it shows.
    reversi::unit::NewUnitSingleton::GetInstance()->Add(GROWING);
    open(GROWING);
    EXPECT_TRUE(page->hasVisibileGetNewLabel());
    pressBack();
    EXPECT_TRUE(page->isLeaving());
    // Neither the key nor another button acts again while the page fades.
    pressBack();
    tapButton("button_composition");
    seconds(0.5f);
    // One post for three attempts: the second press and the button tap come while the page is
    // leaving and add nothing.
    const std::vector<Recorder::Post> expected{{PARENT_ID, Action::UNIT_MENU, Action::UNIT_LIST, {}, 0, 0}};
    EXPECT_EQ(recorder->posts, expected);
    EXPECT_FALSE(reversi::unit::NewUnitSingleton::GetInstance()->HasNewUnit(GROWING));
}

TEST_F(UnitDetailTest, AGrowingUnitGoesOnToItsFusionAndAMaterialDoesNot) {
    // The material comes first, so that the empty recorder proves both of its taps led nowhere
    // before the growing unit adds a post.
    open(MATERIAL);
    tapButton("button_composition");
    tapButton("button_evolution");
    EXPECT_TRUE(recorder->posts.empty()) << "a material does not grow and has no evolution";
    EXPECT_FALSE(page->isLeaving());
    page->removeFromParent();

    open(GROWING);
    tapButton("button_composition");
    // This step goes to the unit menu's id and carries the unit, while the step back goes to the
    // parent's id with an empty unit list.
    const std::vector<Recorder::Post> expected{
        {BaseFrame::ID_UNIT_MENU, Action::UNIT_DETAIL, Action::UNIT_COMPOSITE, {GROWING}, 0, 0}};
    EXPECT_EQ(recorder->posts, expected);
}

TEST_F(UnitDetailTest, TheFavouriteToggleChangesTheCachedUnitAndTheNotice) {
    open(GROWING);
    tapButton("favorite");
    EXPECT_TRUE(UnitSingleton::GetInstance()->GetUserUnit(GROWING)->isFavorite());
    // The page's own unit is checked beside the cached one, since the toggle has to reach both.
    EXPECT_TRUE(page->getUnit()->isFavorite());
    EXPECT_TRUE(page->isFavoriteChanged());
    // The notice blocks the toggle while it shows; once it has gone a second tap takes the setting back.
    seconds(3);
    tapButton("favorite");
    // The second tap undoes the first, which also shows that the toggle works again after the
    // notice.
    EXPECT_FALSE(UnitSingleton::GetInstance()->GetUserUnit(GROWING)->isFavorite());
    EXPECT_FALSE(page->isLeaving());
}

} // namespace
} // namespace reversi::scene::frame::contents::unit
