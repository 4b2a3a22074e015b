// The quest top: badge widths, the zodezer wait text, announcement links, the banners with their lights and
// carousel, the solo choice that the quest page turns into the area list, and the back key over the
// announcements.
#include <memory>
#include <string>

#include "device/jni/InProcessVm.h"
#include "engine/jni/JniHelper.h"
#include "lib/extension/web/WebViewManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MBannerMain.h"
#include "lib/orm/VBadgeInfo.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/SelectPlayMode.h"

namespace reversi::scene::frame::contents::quest {
namespace {

using player::data::tutorial::TutorialExperience;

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
    const std::pair<int32_t, float> cases[] = {{1, 34}, {9, 34}, {10, 43}, {99, 43}, {100, 52}, {1000, 52}};
    for (const auto& [count, width] : cases) EXPECT_EQ(SelectPlayMode::BadgeWidth(count), width) << count;
}

TEST(SelectPlayModeRules, TheZodezerWaitCountsHoursOnlyAboveAnHour) {
    EXPECT_EQ(SelectPlayMode::ZodezerWaitText(3 * 3600), "ゾデザー出現まで\r\n残り【3時間】！！");
    EXPECT_EQ(SelectPlayMode::ZodezerWaitText(3600), "ゾデザー出現まで\r\n残り【60分】！！");
    EXPECT_EQ(SelectPlayMode::ZodezerWaitText(59), "ゾデザー出現まで\r\n残り【0分】！！");
    EXPECT_EQ(SelectPlayMode::ZodezerWaitText(2 * 3600 + 125), "ゾデザー出現まで\r\n残り【2時間2分】！！");
}

TEST(SelectPlayModeRules, OnlyDigitsMarkAnAnnouncementRead) {
    EXPECT_EQ(SelectPlayMode::AnnounceIdOf("host/announce/commit?id=12"), "12");
    EXPECT_EQ(SelectPlayMode::AnnounceIdOf("host/announce/commit?id=12&level=9"), std::nullopt);
    EXPECT_EQ(SelectPlayMode::AnnounceIdOf("host/announce/commit?id="), std::nullopt);
    EXPECT_EQ(SelectPlayMode::AnnounceIdOf("host/announce/list"), std::nullopt);
}

class SelectPlayModeTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(SelectPlayMode::LAYOUT)) GTEST_SKIP() << "no assets built";
        TutorialExperience::SetTutorialDisped(TutorialExperience::MENU_TUTORIAL_BITS);
        lib::orm::GameDataManager::Rows banners;
        banners.push_back(banner(1, 0, 4102444800, 0));
        banners.push_back(banner(2, 0, 4102444800, SelectPlayMode::BANNER_LIMITED_AREAS));
        banners.push_back(banner(3, 0, 1, 0)); // long closed
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_banner_main", std::move(banners));
        quest = Quest::create();
        scene->addChild(quest.get());
        frames(2);
        top = quest->getQuestTop();
    }
    void TearDown() override {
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
    EXPECT_TRUE(lightShown("light_select_off_2"));
    EXPECT_FALSE(lightShown("light_select_off_3"));
    EXPECT_TRUE(lightShown("light_select_on_1"));
    EXPECT_FALSE(lightShown("light_select_on_2"));
}

TEST_F(SelectPlayModeTest, TheCarouselTurnsOnTheFirstFrameAfterThreeSeconds) {
    ASSERT_NE(top, nullptr);
    frames(177); // just under three seconds since the top was built
    EXPECT_EQ(top->getBannerView()->getCurPageIndex(), 0u);
    frames(4);
    EXPECT_EQ(top->getBannerView()->getCurPageIndex(), 1u);
    EXPECT_TRUE(lightShown("light_select_on_2"));
    EXPECT_LT(top->getBannerTimer(), 0.1f);
}

TEST_F(SelectPlayModeTest, SoloLeadsToTheAreaListAndTheTopGoes) {
    ASSERT_NE(top, nullptr);
    engine::ui::Widget* solo = findWidget(top->getLayout(), "button_play_solo");
    ASSERT_NE(solo, nullptr);
    tap(solo->getWorldPosition());
    frames(2);
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<Area*>(quest->getChildByName(Quest::FLOW_NAME)), nullptr);
    EXPECT_EQ(quest->getQuestPlayMode(), reversi::battle::Manage::E_Quest_Play_Mode::Solo);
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
        vm.registerInstance(ACTIVITY, "keyBackClicked", "()V", [this](JNIEnv*, jobject, const jvalue*) {
            ++presses;
            return device::jni::none();
        });
    }
    ~WebViewBackKey() {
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
