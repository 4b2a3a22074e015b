#pragma once
// The stages the quest screens have loaded, in load order; destroyed when those screens leave.
#include "reversi/quest/data/LocalStore.h"
#include "reversi/quest/data/stage/local/Stage.h"

namespace reversi::quest::data::stage::local {

class ControllerSingleton : public LocalStore<ControllerSingleton, Stage, lib::orm::MStageMain, &Stage::mStageMain> {};

} // namespace reversi::quest::data::stage::local
