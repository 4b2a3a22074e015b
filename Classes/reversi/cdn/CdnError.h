#pragma once
// The error codes of a content download pass and the dialog that tells the player about one.
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace reversi::cdn {

class CdnError {
public:
    enum E_Download_Content_Error_Code : int {
        None = 0,
        CreateFile = 1,
        Network = 2,
        Version = 3,
        Uncompress = 4,
        NoServiceSetting = 5,
        NoStorage = 6,
        Connection = 7,
    };

    // The dialog's button handler, with the data given to `createErrorDialog`.
    using Selector = std::function<void(engine::Ref* target, engine::Ref* data)>;
    // Makes an OK dialog from its title, text and button face.
    // TODO(seam): the common OK dialog of the scene framework takes this place once it has landed.
    using DialogFactory = std::function<engine::Node*(const std::string& title, const std::string& text,
                                                      const std::string& button, std::function<void()> onOk)>;

    static constexpr const char* DIALOG_TITLE = "エラー";
    static constexpr const char* DIALOG_BUTTON = "OK";

    // The text the player reads for `code`; `value` (decimal) joins the codes that carry one.
    static std::string getErrorText(int code, int value);
    // A new OK dialog titled "エラー" with the code's text; its button calls `selector` with `target` and
    // `data`. The caller adds it to its scene. Null while no dialog maker is installed.
    static engine::Node* createErrorDialog(int code, int value, engine::Ref* target, Selector selector,
                                           engine::Ref* data);
    static void setDialogFactory(DialogFactory factory);
};

} // namespace reversi::cdn
