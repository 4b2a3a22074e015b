// The quest top: badge widths, the zodezer wait text, announcement links, the banners with their lights and
// carousel, the solo choice that the quest page turns into the area list, and the back key over the
// announcements.
#include <ctime>
#include <memory>
#include <string>

#include "device/jni/InProcessVm.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/JniHelper.h"
#include "engine/text/Label.h"
#include "lib/extension/web/WebViewManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MAreaGuerrilla.h"
#include "lib/orm/MBannerMain.h"
#include "lib/orm/Util.h"
#include "lib/orm/VBadgeInfo.h"
#include "reversi/DataFixture.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/SelectPlayMode.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::quest {
namespace {

using player::data::tutorial::TutorialExperience;

// Builds a real Quest in a test scene and judges its top by the widgets, dialogs and parents left
// after taps, back presses and counted frames. The base fixture stores the banner rows, creates
// the quest and keeps references to it and its top. The zodezer fixture wraps that setup in a
// frozen clock and a temporary data folder, and its test writes the schedule just before the tap
// that reads it. For the back key, an in-process Java side has to stand before the announcements
// open.
std::unique_ptr<lib::orm::MBannerMain> banner(unsigned id, int64_t opened, int64_t closed, int32_t action) {
    auto row = std::make_unique<lib::orm::MBannerMain>();
    row->setMBannerMainId(id);
    row->setFilePath("ui/banner/welcome.png");
    row->setActionType(action);
    row->setOpenedAt(opened);
    row->setClosedAt(closed);
    return row;
}

TEST(SelectPlayModeRules, BadgesWidenWithTheirDigits) {
    // The width steps up at 10 and at 100 and then stays: 1000 gets the same 52 as 100 although it
    // has a digit more.
    const std::pair<int32_t, float> cases[] = {{1, 34}, {9, 34}, {10, 43}, {99, 43}, {100, 52}, {1000, 52}};
    for (const auto& [count, width] : cases) EXPECT_EQ(SelectPlayMode::BadgeWidth(count), width) << count;
}

TEST(SelectPlayModeRules, OnlyDigitsMarkAnAnnouncementRead) {
    EXPECT_EQ(SelectPlayMode::AnnounceIdOf("host/announce/commit?id=12"), "12");
    // The digits must run to the end of the link: a further parameter voids the whole id, it is
    // not cut down to 12.
    EXPECT_EQ(SelectPlayMode::AnnounceIdOf("host/announce/commit?id=12&level=9"), std::nullopt);
    EXPECT_EQ(SelectPlayMode::AnnounceIdOf("host/announce/commit?id="), std::nullopt);
    EXPECT_EQ(SelectPlayMode::AnnounceIdOf("host/announce/list"), std::nullopt);
}

class SelectPlayModeTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // A skip only leaves this function: TearDown still runs, with quest and top null, and a
        // derived SetUp carries on after its call to this one.
        if (!hasAsset(SelectPlayMode::LAYOUT)) GTEST_SKIP() << "no assets built";
        TutorialExperience::SetTutorialDisped(TutorialExperience::MENU_TUTORIAL_BITS);
        lib::orm::GameDataManager::Rows banners;
        banners.push_back(banner(1, 0, 4102444800, 0));
        banners.push_back(banner(2, 0, 4102444800, SelectPlayMode::BANNER_LIMITED_AREAS));
        banners.push_back(banner(3, 0, 1, 0)); // long closed
        // Stored before Quest::create(), so that the table is filled when the top builds its
        // pages.
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_banner_main", std::move(banners));
        quest = Quest::create();
        scene->addChild(quest.get());
        frames(2);
        top = quest->getQuestTop();
    }
    void TearDown() override {
        // The members live on until the fixture's destructor, which runs after TearDown; cleared
        // here, they keep no node alive past the scene.
        top = nullptr;
        quest = nullptr;
        lib::orm::GameDataManager::resetInstance();
        reversi::quest::data::area::local::ControllerSingleton::Destroy();
        TutorialExperience::Reset();
        SceneStage::TearDown();
    }
    bool lightShown(const char* name) const {
        engine::ui::Widget* light = findWidget(top->getLayout(), name);
        return light && light->isVisible();
    }

    engine::RefPtr<Quest> quest;
    engine::RefPtr<SelectPlayMode> top;
};

TEST_F(SelectPlayModeTest, CurrentBannersBecomePagesWithALightEach) {
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getBannerCount(), 2);
    ASSERT_NE(top->getBannerView(), nullptr);
    EXPECT_EQ(top->getBannerView()->getPages().size(), 2u);
    // There is one off light for each page, so the third stays hidden; the on light marks the page
    // in view, here the first.
    EXPECT_TRUE(lightShown("light_select_off_2"));
    EXPECT_FALSE(lightShown("light_select_off_3"));
    EXPECT_TRUE(lightShown("light_select_on_1"));
    EXPECT_FALSE(lightShown("light_select_on_2"));
}

TEST_F(SelectPlayModeTest, TheCarouselTurnsOnTheFirstFrameAfterThreeSeconds) {
    ASSERT_NE(top, nullptr);
    // With the two frames of SetUp this makes 179, one short of the 180 that fill three seconds at
    // sixty a second. Four more reach 183, past the turn.
    frames(177); // just under three seconds since the top was built
    EXPECT_EQ(top->getBannerView()->getCurPageIndex(), 0u);
    frames(4);
    EXPECT_EQ(top->getBannerView()->getCurPageIndex(), 1u);
    EXPECT_TRUE(lightShown("light_select_on_2"));
    // The timer starts over with the turn; left running, it would stand above 3 by now.
    EXPECT_LT(top->getBannerTimer(), 0.1f);
}

TEST_F(SelectPlayModeTest, SoloLeadsToTheAreaListAndTheTopGoes) {
    ASSERT_NE(top, nullptr);
    engine::ui::Widget* solo = findWidget(top->getLayout(), "button_play_solo");
    ASSERT_NE(solo, nullptr);
    tap(solo->getWorldPosition());
    frames(2);
    // The top has left the quest, but the fixture's RefPtr still holds it, so asking for its
    // parent is valid.
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<Area*>(quest->getChildByName(Quest::FLOW_NAME)), nullptr);
    EXPECT_EQ(quest->getQuestPlayMode(), reversi::battle::Manage::E_Quest_Play_Mode::Solo);
}

// The quest top on a frozen clock, over a zodezer schedule stored as local master data.
class SelectPlayModeZodezerTest : public SelectPlayModeTest {
protected:
    // The stored master records open and close at the moment the fixture writes into every time column; the
    // clock stands there, so the schedule is in force on its first day.
    const int64_t now_ = lib::orm::Util::getTimestampFromFormatString("2015-06-01 00:00:00");
    void SetUp() override {
        // The clock is frozen before the base fixture runs, so the quest and its top are built at
        // now_ too.
        engine::wallclock::freezeAt(static_cast<double>(now_));
        SelectPlayModeTest::SetUp();
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        TutorialExperience::SetTutorialDisped(TutorialExperience::MENU_TUTORIAL_BITS |
                                              SelectPlayMode::TUTORIAL_ZODEZER);
    }
    void TearDown() override {
        SelectPlayModeTest::TearDown();
        engine::FileUtils::reset();
        engine::wallclock::reset();
    }
    // One daily window of one slot, starting `ahead` seconds after the frozen clock.
    void storeWindowIn(int64_t ahead) const {
        // The record keeps only a time of day, so `ahead` must not carry the start past midnight:
        // an hour of the next day would be read as that hour today.
        const auto start = static_cast<std::time_t>(now_ + ahead);
        std::tm local{};
        localtime_r(&start, &local);
        char hms[16];
        std::strftime(hms, sizeof hms, "%H:%M:%S", &local);
        lib::orm::MAreaGuerrilla record;
        // With a single slot the player's id has no say in which slot is theirs, so the wait is
        // the same for any player.
        record.setDivideCnt(1);
        record.setAreaIds("1");
        record.setStartTime1(hms);
        record.setPeriodMinute1(5);
        reversi_test::writeMaster(folder_.path(), record, 1);
    }
    // The texts of the dialog the quest top opened, or nothing.
    std::string dialogText() const {
        // Only labels directly inside a DialogOK directly under the top are joined; without such a
        // dialog the text stays empty.
        std::string text;
        for (engine::Node* child : top->getChildren())
            if (dynamic_cast<common::dialog::DialogOK*>(child))
                for (engine::Node* part : child->getChildren())
                    if (auto* label = dynamic_cast<engine::Label*>(part)) text += label->getString();
        return text;
    }
    testing_support::TempFolder folder_;
};

TEST_F(SelectPlayModeZodezerTest, TheTimeEventTellsHowLongUntilThePlayersSlot) {
    ASSERT_NE(top, nullptr);
    // 7830 seconds are 2 hours, 10 minutes and 30 seconds, and the text drops the seconds. The
    // clock is frozen, so the frames run below do not shorten the wait.
    storeWindowIn(2 * 3600 + 10 * 60 + 30);
    engine::ui::Widget* button = findWidget(top->getLayout(), "button_vevurev");
    ASSERT_NE(button, nullptr);
    tap(button->getWorldPosition());
    frames(2);
    EXPECT_NE(dialogText().find("残り【2時間10分】"), std::string::npos) << dialogText();
    EXPECT_NE(top->getParent(), nullptr) << "a wait keeps the quest top";
}

// The device's side of the web view, as far as the back key goes: it counts the key handed to the view.
class WebViewBackKey {
public:
    static constexpr const char* ACTIVITY = "jp/co/quillbern/MorvenquilReversi";
    WebViewBackKey() {
        device::jni::InProcessVm& vm = device::jni::InProcessVm::instance();
        vm.clear();
        engine::jni::setJavaVM(vm.vm());
        vm.registerStatic(ACTIVITY, "getJavaActivity", "()Ljava/lang/Object;",
                          [](JNIEnv* env, jobject self, const jvalue*) {
                              auto cls = static_cast<jclass>(self);
                              return device::jni::object(env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V")));
                          });
        // The callback keeps this object's address; the destructor therefore clears the VM, and
        // copying is forbidden, as a copy's `presses` would not be counted.
        vm.registerInstance(ACTIVITY, "keyBackClicked", "()V", [this](JNIEnv*, jobject, const jvalue*) {
            ++presses;
            return device::jni::none();
        });
    }
    ~WebViewBackKey() {
        // The manager is reset first, while the Java side still answers; only then are the methods
        // and the VM taken away.
        lib::extension::web::WebViewManager::GetInstance()->reset();
        device::jni::InProcessVm::instance().clear();
        engine::jni::setJavaVM(nullptr);
    }
    WebViewBackKey(const WebViewBackKey&) = delete;
    WebViewBackKey& operator=(const WebViewBackKey&) = delete;
    int presses = 0;
};

TEST_F(SelectPlayModeTest, TheBackKeyOverTheAnnouncementsGoesToTheWebViewAndOnlyThere) {
    ASSERT_NE(top, nullptr);
    WebViewBackKey device;
    engine::ui::Widget* news = findWidget(top->getLayout(), "button_news");
    ASSERT_NE(news, nullptr);
    tap(news->getWorldPosition());
    frames(2);
    auto* views = lib::extension::web::WebViewManager::GetInstance();
    ASSERT_EQ(views->getDelegate(), top.get()) << "the announcements opened";
    // The screen is kept from touches meanwhile, but the back key stays with it.
    EXPECT_TRUE(common::KeypadStackSingleton::GetInstance()->isTop(top.get()));
    // The press reaches the top, which passes it on to the web view instead of acting on it: one
    // press counted, the top still in the quest.
    pressBack();
    frames(1);
    EXPECT_EQ(device.presses, 1);
    EXPECT_EQ(top->getParent(), quest.get());

    // The device closes the view; the next back key no longer goes to it.
    views->close();
    frames(2);
    pressBack();
    frames(1);
    EXPECT_EQ(device.presses, 1);
    EXPECT_EQ(top->getParent(), quest.get());
}

} // namespace
} // namespace reversi::scene::frame::contents::quest
