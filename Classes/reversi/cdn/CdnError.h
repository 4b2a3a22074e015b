#pragma once
// The error codes of a content download pass and the dialog that tells the player about one.
#include <string>

#include "engine/core/Callback.h"

namespace engine {
class Node;
}

namespace reversi::scene::common::dialog {
class DialogOK;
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

    // What the dialog's OK calls: the dialog and the data given.
    using Selector = engine::Callback<void(engine::Node*, void*)>;

    static constexpr const char* DIALOG_TITLE = "エラー";
    static constexpr const char* DIALOG_BUTTON = "OK";

    // The text the player reads for `code`; `value` (decimal) joins the codes that carry one.
    static std::string getErrorText(int code, int value);
    // A new OK dialog titled "エラー" with the code's text centred; OK calls `selector` with `data`. The
    // caller adds it to its scene.
    static scene::common::dialog::DialogOK* createErrorDialog(int code, int value, Selector selector, void* data);
};

} // namespace reversi::cdn
