#pragma once
// A picture page of a menu tutorial in a one-button window shaped like the picture.
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::common::dialog {

class TutorialDialog : public DialogOK {
public:
    static TutorialDialog* create();
    // Shows page `page` of the tutorial `tutorialId`; OK runs `callback` when one is given. False (and the
    // page logged as missing) when there is no such page.
    bool setContent(int tutorialId, int page, Selector callback = nullptr);
    using DialogOK::setContent;
    const char* typeName() const override { return "TutorialDialog"; }

protected:
    ~TutorialDialog() override = default;
};

} // namespace reversi::scene::common::dialog
