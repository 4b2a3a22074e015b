/*
 * Makes an autoreleased data object with default fields; retain it to keep it.
 */
#include "reversi/scene/battle/parts/BoardSynchroBeatData.h"

namespace reversi::scene::battle::parts {

BoardCCSynchroBeatData* BoardCCSynchroBeatData::create() {
    return engine::makeAutoreleasedFrom<BoardCCSynchroBeatData>();
}

} // namespace reversi::scene::battle::parts
