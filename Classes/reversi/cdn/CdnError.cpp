/*
 * Maps a download error code to the player's text and builds an OK dialog around it, leaving the
 * caller to show it in a scene.
 */
#include "reversi/cdn/CdnError.h"

#include <utility>

#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::cdn {

namespace {

constexpr int ALIGN_CENTRE = 1;

} // namespace

std::string CdnError::getErrorText(int code, int value) {
    const std::string shown = std::to_string(value);
    // Only Network and Connection print the value: code 2 with value 404 gives a line ending in
    // "404". None and unknown codes get the general text.
    switch (code) {
    case CreateFile: return "ダウンロードファイルの生成に失敗しました。\nタイトルへ戻ります。";
    case Network: return "ダウンロード通信に失敗しました。\n コード : " + shown + "\nタイトルへ戻ります。";
    case Version: return "ダウンロードヴァージョンに不具合があります。\nタイトルへ戻ります。";
    case Uncompress: return "ダウンロードファイルの解凍に失敗しました。\nタイトルへ戻ります。";
    case NoServiceSetting: return "ダウンロード情報の取得に失敗しました。\nタイトルへ戻ります。";
    case NoStorage:
        return "ストレージの容量不足のため、\nダウンロードファイルの生成に失敗しました。\nタイトルへ戻ります。\n"
               "ストレージの整理を行って下さい。";
    case Connection: return "ダウンロード回線の接続に失敗しました。\nコード : " + shown + "\nタイトルへ戻ります。";
    default: return "ダウンロードに失敗しました。\nタイトルへ戻ります。";
    }
}

scene::common::dialog::DialogOK* CdnError::createErrorDialog(int code, int value, Selector selector, void* data) {
    auto* dialog = scene::common::dialog::DialogOK::create();
    // Callers must be ready for null, in which case the selector is never attached and will not be
    // called.
    if (!dialog) return nullptr;
    dialog->show(DIALOG_TITLE, DIALOG_BUTTON, false);
    dialog->setContentText(getErrorText(code, value), ALIGN_CENTRE);
    dialog->setCallback(std::move(selector), data);
    return dialog;
}

} // namespace reversi::cdn
