#pragma once
// A deck rule of the stage; decks are checked by the deck screens, so the battle never ends by it.
#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule::deck {

class Element : public NeverViolated<E_Rule_Id::DeckElement> {};

} // namespace reversi::quest::rule::deck
