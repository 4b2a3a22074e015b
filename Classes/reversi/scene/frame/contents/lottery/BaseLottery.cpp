#include "reversi/scene/frame/contents/lottery/BaseLottery.h"

namespace reversi::scene::frame::contents::lottery {

bool BaseLottery::init() {
    if (!BaseContent::init()) return false;
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    return true;
}

} // namespace reversi::scene::frame::contents::lottery
