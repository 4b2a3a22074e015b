/*
 * Creates the board and the skill decision makers together; both die with this object.
 */
#include "reversi/battle/com/Manage.h"

namespace reversi::battle::com {

Manage::Manage()
    : boardCom(std::make_unique<situation::board::Com>()), skillCom(std::make_unique<situation::skill::Com>()) {}

Manage::~Manage() = default;

} // namespace reversi::battle::com
