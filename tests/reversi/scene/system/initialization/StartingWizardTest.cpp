/*
 * Drives the wizard through its tutorial download step by posting the download report by hand,
 * then searches the wizard's node tree for the title that results. A fresh wizard is put on the
 * stage for either result, told that its fade-in has finished and only then given the report, so
 * failure and success start from the same point.
 */
#include "reversi/scene/system/initialization/StartingWizard.h"

#include <gtest/gtest.h>

#include "../../SceneStage.h"
#include "engine/text/Label.h"
#include "reversi/cdn/CdnError.h"
#include "reversi/scene/cdn/layer/ContentsDownload.h"
#include "reversi/scene/system/ShellLinks.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::system::initialization {
namespace {

using Report = cdn::layer::ContentsDownload::CCNotificationData;

class StartingWizardTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        testing_support::SkipWithoutAssets();
        // A skip raised inside the helper returns only from the helper, so the flag is checked
        // here before the links are installed.
        if (IsSkipped()) return;
        ShellLinks::Install();
    }

    // The tutorial download layer's report, as the wizard hears it.
    void report(StartingWizard* wizard, Report::E_Result result) {
        util::CCNotificationManager* payload = util::CCNotificationManager::create();
        // The Network error goes along with a Finished report too, so the second half of the test
        // also shows that the result decides and not the error kind.
        payload->setCCNotificationData(StartingWizard::NOTIFICATION_DOWNLOAD,
                                       Report::create(result, reversi::cdn::CdnError::Network));
        wizard->postCCNotification(wizard, StartingWizard::NOTIFICATION_DOWNLOAD, payload);
        seconds(0.5f);
    }
    // Depth-first search for a label whose whole string equals `text`; visibility is not looked
    // at, so a hidden label counts.
    static bool shows(const engine::Node* node, const std::string& text) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node); label && label->getString() == text)
            return true;
        for (const auto& child : node->getChildren())
            if (shows(child.get(), text)) return true;
        return false;
    }
};

TEST_F(StartingWizardTest, OnlyAFinishedTutorialDownloadStartsTheAdventure) {
    StartingWizard* failed = StartingWizard::create();
    scene->addChild(failed);
    failed->onCustomTransitionFadeInFinish();
    report(failed, Report::E_Result::Error);
    EXPECT_TRUE(shows(failed, reversi::cdn::CdnError::DIALOG_TITLE));
    EXPECT_FALSE(shows(failed, StartingWizard::WELCOME_TITLE));
    failed->removeFromParent();

    StartingWizard* finished = StartingWizard::create();
    scene->addChild(finished);
    finished->onCustomTransitionFadeInFinish();
    report(finished, Report::E_Result::Finished);
    EXPECT_TRUE(shows(finished, StartingWizard::WELCOME_TITLE));
}

} // namespace
} // namespace reversi::scene::system::initialization
