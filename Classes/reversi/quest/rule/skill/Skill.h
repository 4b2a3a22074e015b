#pragma once
// A skill rule of the stage; the battle never ends by it.
#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule::skill {

class Skill : public NeverViolated<E_Rule_Id::Skill> {};

} // namespace reversi::quest::rule::skill
