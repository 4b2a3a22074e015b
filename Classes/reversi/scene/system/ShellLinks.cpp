#include "reversi/scene/system/ShellLinks.h"

#include "lib/NetworkError.h"
#include "reversi/cdn/CdnError.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/cdn/layer/ContentsDownload.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/system/Player.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Title.h"

namespace reversi::scene::system {

namespace {

using reversi::cdn::ContentsDownloadSingleton;
using Report = cdn::layer::ContentsDownload::CCNotificationData;

constexpr int CENTRE = 1;
constexpr const char* RETRY_BUTTON = "リトライ";
constexpr int NO_ANSWER = static_cast<int>(lib::orm::E_ResponseType::NoAnswer);

// An OK dialog whose button runs `onOk`.
common::dialog::DialogOK* okDialog(const std::string& title, const std::string& text, const std::string& button,
                                   std::function<void()> onOk) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(title, button, false);
    dialog->setContentText(text, CENTRE);
    dialog->setCallback([onOk = std::move(onOk)](engine::Node*, void*) {
        if (onOk) onOk();
    });
    return dialog;
}

void linkScreens() {
    ScreenLinks& links = ScreenLinks::Get();
    links.splash = &Splash::scene;
    links.player = &Player::scene;
    links.title = &title::Title::scene;
    links.contentsDownload = [](int situationType) -> AbstractBaseScene* {
        return cdn::layer::ContentsDownload::create(situationType);
    };
    links.resetContentsDownload = [] { ContentsDownloadSingleton::getInstance()->reset(); };
    links.downloadResultKind = [](engine::Ref* object) {
        const auto* report = dynamic_cast<const Report*>(object);
        return report ? static_cast<int>(report->result) : static_cast<int>(Report::E_Result::Error);
    };
    links.cdnErrorDialog = [](ScreenLinks::DialogSelector onOk) -> engine::Node* {
        const ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
        return reversi::cdn::CdnError::createErrorDialog(
            client->getErrorCode(), client->getErrorValue(), nullptr,
            [onOk = std::move(onOk)](engine::Ref*, engine::Ref*) { onOk(nullptr, nullptr); }, nullptr);
    };
}

void linkDownloadDialogs() {
    reversi::cdn::CdnError::setDialogFactory(
        [](const std::string& title, const std::string& text, const std::string& button,
           std::function<void()> onOk) -> engine::Node* { return okDialog(title, text, button, std::move(onOk)); });
    ContentsDownloadSingleton::setRequestErrorDialog([](engine::Node* scene, std::function<void()> retry) {
        showDialog(okDialog(lib::NetworkError::TITLE, lib::NetworkError::communicationText(NO_ANSWER, -1), RETRY_BUTTON,
                            std::move(retry)),
                   scene);
    });
}

} // namespace

void ShellLinks::Install() {
    linkScreens();
    linkDownloadDialogs();
}

} // namespace reversi::scene::system
