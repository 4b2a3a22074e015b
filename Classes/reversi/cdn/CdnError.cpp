#include "reversi/cdn/CdnError.h"

#include <utility>

#include "engine/core/RefPtr.h"

namespace reversi::cdn {

namespace {

CdnError::DialogFactory& dialogFactory() {
    static CdnError::DialogFactory factory;
    return factory;
}

} // namespace

std::string CdnError::getErrorText(int code, int value) {
    const std::string shown = std::to_string(value);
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

engine::Node* CdnError::createErrorDialog(int code, int value, engine::Ref* target, Selector selector,
                                          engine::Ref* data) {
    const DialogFactory& factory = dialogFactory();
    if (!factory) return nullptr;
    // The button may come long after this call: the target and the data stay alive until then.
    auto onOk = [keepTarget = engine::RefPtr<engine::Ref>(target), keepData = engine::RefPtr<engine::Ref>(data),
                 selector = std::move(selector)] {
        if (selector) selector(keepTarget.get(), keepData.get());
    };
    return factory(DIALOG_TITLE, getErrorText(code, value), DIALOG_BUTTON, std::move(onOk));
}

void CdnError::setDialogFactory(DialogFactory factory) { dialogFactory() = std::move(factory); }

} // namespace reversi::cdn
