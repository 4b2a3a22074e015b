#pragma once
// The areas the quest screens have loaded, in load order; destroyed when those screens leave.
#include "reversi/quest/data/LocalStore.h"
#include "reversi/quest/data/area/local/Area.h"

namespace reversi::quest::data::area::local {

class ControllerSingleton : public LocalStore<ControllerSingleton, Area, lib::orm::MAreaMain, &Area::mAreaMain> {};

} // namespace reversi::quest::data::area::local
