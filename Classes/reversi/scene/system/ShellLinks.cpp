/*
 * Fills the slots of the ScreenLinks singleton, so that code holding only that table can open the
 * shell's screens or ask the download and tutorial singletons for data. Install() only stores
 * functions. The lambdas capture nothing and work on their arguments and on what a singleton
 * returns at the time of the call.
 */
#include "reversi/scene/system/ShellLinks.h"

#include "reversi/cdn/CdnError.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/cdn/layer/ContentsDownload.h"
#include "reversi/scene/system/Player.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Title.h"
#include "reversi/tutorial/TutorialContentSingleton.h"

namespace reversi::scene::system {

namespace {

using reversi::cdn::ContentsDownloadSingleton;
using Report = cdn::layer::ContentsDownload::CCNotificationData;

void linkScreens() {
    ScreenLinks& links = ScreenLinks::Get();
    links.splash = &Splash::scene;
    links.player = &Player::scene;
    links.title = &title::Title::scene;
    links.contentsDownload = [](int situationType) -> AbstractBaseScene* {
        return cdn::layer::ContentsDownload::create(situationType);
    };
    links.resetContentsDownload = [] { ContentsDownloadSingleton::getInstance()->reset(); };
    // The payload comes as a bare Ref, so the cast checks its type; null or an object of another
    // type counts as Error.
    links.downloadResultKind = [](engine::Ref* object) {
        const auto* report = dynamic_cast<const Report*>(object);
        return report ? static_cast<int>(report->result) : static_cast<int>(Report::E_Result::Error);
    };
    links.tutorialPage = [](int tutorialId, int page) -> std::optional<ScreenLinks::TutorialPage> {
        const reversi::tutorial::TutorialContent* content =
            reversi::tutorial::TutorialContentSingleton::GetInstance()->GetTutorialContent(
                static_cast<uint32_t>(tutorialId), static_cast<uint32_t>(page));
        // Leaves before `content` is read, so an absent page reaches the caller as an empty
        // optional.
        if (!content) return std::nullopt;
        return ScreenLinks::TutorialPage{content->title, content->imagePath};
    };
    links.cdnErrorDialog = [](ScreenLinks::DialogSelector onOk) -> engine::Node* {
        const ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
        // Code and value are read when the slot is called, not at installation, so the dialog gets
        // the client's current error.
        return reversi::cdn::CdnError::createErrorDialog(client->getErrorCode(), client->getErrorValue(),
                                                         std::move(onOk), nullptr);
    };
}

} // namespace

void ShellLinks::Install() { linkScreens(); }

} // namespace reversi::scene::system
