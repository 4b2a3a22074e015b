/*
 * Stores the battle pointers that derived rules read when asked; a later call replaces all three.
 */
#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule {

void Rule::SetData(reversi::battle::player::Object* first, reversi::battle::player::Object* second,
                   reversi::battle::board::Board* board) {
    first_ = first;
    second_ = second;
    board_ = board;
}

} // namespace reversi::quest::rule
