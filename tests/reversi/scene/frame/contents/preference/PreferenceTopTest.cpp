// The preference menu's rules that need no server: the entries a store review hides, the first page the
// container opens for each action, and the recording dialog with always one button to press.
#include "reversi/scene/frame/contents/preference/Top.h"

#include <memory>
#include <vector>

#include "engine/files/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/frame/contents/preference/Preference.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::preference {
namespace {

// The tall phone screen, in points.
constexpr float TALL_HEIGHT = 1138;

// Gives the tests a scene stage, a temporary writable folder and reset user settings. A test that
// depends on the review state calls holdReview first, then open, and works on the entries by the
// text they show.
class PreferenceTopTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // A skip leaves SetUp at this line and the test body does not run, but TearDown still
        // does, so TearDown has to cope with a screen that was never opened.
        if (!hasAsset(Top::LAYOUT)) GTEST_SKIP() << "no assets built";
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        engine::UserDefault::reset();
    }
    void TearDown() override {
        // The fixture's own reference to the screen goes first, before the singletons are
        // destroyed and the stage is torn down.
        top = nullptr;
        option::ControllerSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        engine::UserDefault::reset();
        SceneStage::TearDown();
    }
    // Puts a single row in place as the m_service_setting table. It has to run before open,
    // because the entries are read from the screen once it has been built.
    void holdReview(int review) {
        lib::orm::GameDataManager::Rows rows;
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setIsReview(review);
        rows.push_back(std::move(setting));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(rows));
    }
    // The fixture keeps a counted reference, so the screen outlives removeFromParent. The returned
    // pointer holds until the next open or TearDown replaces that reference. Two frames run before
    // a test looks at anything.
    Top* open() {
        top = Top::create();
        scene->addChild(top.get());
        frames(2);
        return top.get();
    }
    void press(const std::string& text) {
        engine::Node* label = testing_support::findByText(scene, text);
        ASSERT_NE(label, nullptr) << text;
        // The entry is scrolled to the middle of the list first.
        auto* list = dynamic_cast<engine::ui::ListView*>(testing_support::findByName(scene, "listview_preference"));
        ASSERT_NE(list, nullptr);
        // The entry's height is read before each jump, so an entry already between 200 and 700 is
        // left where it is. Otherwise the list goes to 0, 5, 10 and so on up to 100 percent, with
        // a frame after each jump so that the next reading sees the moved list.
        for (float percent = 0; percent <= 100; percent += 5) {
            const float y = label->getParent()->convertToWorldSpace(label->getPosition()).y;
            if (y > 200 && y < 700) break;
            list->jumpToPercentVertical(percent);
            frames(1);
        }
        // The point is worked out again from the label, since the jumps may have moved it. The
        // half second afterwards gives a dialog time to open before its buttons are looked up.
        tap(label->getParent()->convertToWorldSpace(label->getPosition()));
        seconds(0.5f);
    }
    // Gives null both when no node has the name and when the node found is not a button.
    engine::ui::Button* button(const char* name) const {
        return dynamic_cast<engine::ui::Button*>(testing_support::findByName(scene, name));
    }

    testing_support::TempFolder folder;
    engine::RefPtr<Top> top;
};

// The list scrolls behind the title panel: at no height may its entries show in the strip above the title.
TEST_F(PreferenceTopTest, TheListEndsWhereTheTitleBeginsAtEveryHeight) {
    for (const float height : {testing::DESIGN_HEIGHT, TALL_HEIGHT}) {
        // The height is set before open, so that the screen is created under it.
        native::PreferenceSingleton::GetInstance()->window.designHeight = height;
        open();
        // The bounding box is in the parent's coordinates, so its upper edge is converted through
        // the parent and not through the node itself. Both edges are then world heights and can be
        // compared.
        const auto topOf = [&](const char* name) {
            const engine::Node* node = testing_support::findByName(scene, name);
            const engine::Rect box = node->getBoundingBox();
            return node->getParent()->convertToWorldSpace({box.origin.x, box.origin.y + box.size.height}).y;
        };
        EXPECT_LE(topOf("listview_preference"), topOf("image_title")) << "height " << height;
        // The old screen leaves the scene before the next pass, or the lookups by name could find
        // its nodes in place of the new ones.
        top->removeFromParent();
        frames(1);
    }
}

TEST_F(PreferenceTopTest, AStoreReviewHidesTheSiteTheRecordingAndTheCopyrightAndKeepsTheOrder) {
    // The keys are compared as a whole vector, so a changed order fails as well as a missing
    // entry. A review of 1 takes out 4, 8 and 14, which leaves 11 of the 14 keys.
    struct Case {
        int review;
        std::vector<int32_t> keys;
    };
    for (const Case& c : {Case{0, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17}},
                          Case{1, {2, 5, 6, 7, 9, 10, 11, 12, 15, 16, 17}}}) {
        holdReview(c.review);
        open();
        std::vector<int32_t> keys;
        for (const auto& entry : top->getEntries()) keys.push_back(entry.first);
        EXPECT_EQ(keys, c.keys) << "is_review " << c.review;
        // The two sides are compared as truth values, so the entry must be on the screen without a
        // review and absent with one.
        EXPECT_EQ(testing_support::findByText(scene, "コピーライト") != nullptr, c.review == 0);
        top->removeFromParent();
        frames(1);
    }
}

TEST_F(PreferenceTopTest, EachActionOpensItsFirstPage) {
    EXPECT_EQ(Preference::switchNotificationId(35), Preference::PAGE_NOTHING);
    EXPECT_EQ(Preference::switchNotificationId(36), Preference::PAGE_CHANGE_TERMINAL);
    EXPECT_EQ(Preference::switchNotificationId(37), Preference::PAGE_HELP);
    EXPECT_EQ(Preference::switchNotificationId(38), Preference::PAGE_CREDIT);
    // An action of 34 and Action::NONE both lead to the top page, while 35 to 38 have pages of
    // their own.
    EXPECT_EQ(Preference::switchNotificationId(34), Preference::PAGE_TOP);
    EXPECT_EQ(Preference::switchNotificationId(Action::NONE), Preference::PAGE_TOP);
}

TEST_F(PreferenceTopTest, TheRecordingDialogAlwaysOffersTheOneButtonThatChangesTheSetting) {
    holdReview(0);
    open();
    press("動画の設定");
    engine::ui::Button* on = button("button_agree");
    engine::ui::Button* off = button("button_disagree");
    // Both buttons are looked up once and used through both taps, so the dialog has to keep the
    // same nodes when the setting changes.
    ASSERT_TRUE(on && off);
    // Recording starts switched off, so the button that turns it on takes touches and the other
    // does not. After each tap the two change places, and the stored setting is read along with
    // the buttons.
    EXPECT_TRUE(on->isTouchEnabled());
    EXPECT_FALSE(off->isTouchEnabled());
    EXPECT_TRUE(testing_support::findByName(scene, "icon_rec_off")->isVisible());
    tap(on->getParent()->convertToWorldSpace(on->getPosition()));
    frames(2);
    EXPECT_TRUE(option::ControllerSingleton::GetInstance()->graphic.IsPlayMovieRecordable());
    EXPECT_FALSE(on->isTouchEnabled());
    EXPECT_TRUE(off->isTouchEnabled());
    EXPECT_TRUE(testing_support::findByName(scene, "icon_rec_on")->isVisible());
    EXPECT_FALSE(testing_support::findByName(scene, "icon_rec_off")->isVisible());
    tap(off->getParent()->convertToWorldSpace(off->getPosition()));
    frames(2);
    EXPECT_FALSE(option::ControllerSingleton::GetInstance()->graphic.IsPlayMovieRecordable());
    EXPECT_TRUE(on->isTouchEnabled());
}

} // namespace
} // namespace reversi::scene::frame::contents::preference
