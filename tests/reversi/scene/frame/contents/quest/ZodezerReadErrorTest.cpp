// A schedule that cannot be read tells the player so on the screen that asked, and gives no outcome.
#include "engine/files/FileUtils.h"
#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/quest/ZodezerSchedule.h"
#include "support/TempFolder.h"

namespace reversi::scene::testing {
namespace {

using frame::contents::quest::ZodezerSchedule;

// Asks for the schedule while the writable folder holds no stored record, then looks for the
// dialog among the direct children of the screen that was passed in. The dialog's layout has to be
// built, or the test is skipped.
class ZodezerReadError : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(common::dialog::DialogOK::LAYOUT)) GTEST_SKIP() << "the packaged assets are not built";
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
    }
    void TearDown() override {
        lib::orm::GameDataManager::resetInstance();
        SceneStage::TearDown();
    }
    // Two markers keep failures apart: "<no dialog>" when nothing was opened, "<no title>" when
    // the dialog lacks its label. The first dialog found decides.
    std::string errorTitleOnStage() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* dialog = dynamic_cast<common::dialog::DialogOK*>(child)) {
                auto* title = findWidget<engine::ui::Text>(dialog->getPanel(), "label_dialog_title");
                return title ? title->getStringValue() : "<no title>";
            }
        return "<no dialog>";
    }
    testing_support::TempFolder folder_;
};

TEST_F(ZodezerReadError, NoReadableRecordShowsTheReadErrorOnTheAskingScreen) {
    // The caller gets only an empty result; the reason goes to the player through the dialog.
    EXPECT_FALSE(ZodezerSchedule::EvaluateNow(scene.get()).has_value());
    frames(2);
    EXPECT_EQ(errorTitleOnStage(), ZodezerSchedule::READ_ERROR_TITLE);
}

} // namespace
} // namespace reversi::scene::testing
