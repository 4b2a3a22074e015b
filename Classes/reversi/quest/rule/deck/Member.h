#pragma once
// A deck rule of the stage; decks are checked by the deck screens, so the battle never ends by it.
#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule::deck {

class Member : public NeverViolated<E_Rule_Id::DeckMember> {};

} // namespace reversi::quest::rule::deck
