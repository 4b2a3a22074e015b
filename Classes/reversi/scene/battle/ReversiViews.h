/*
 * Gathers the parts of the battle screen into one struct nested in Reversi. Because the struct is
 * defined here and not in the class body, only code that touches the views has to include all the
 * part headers. Most parts are held by counted references that other holders can share, while
 * three belong to this struct alone.
 */
#pragma once
// The views the battle scene owns, in the order it builds them. Private to the scene's own files.
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/parts/ArrowGuide.h"
#include "reversi/scene/battle/parts/Attack.h"
#include "reversi/scene/battle/parts/Background.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Combo.h"
#include "reversi/scene/battle/parts/ConditionIconMan.h"
#include "reversi/scene/battle/parts/Damage.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/scene/battle/parts/Gimmick.h"
#include "reversi/scene/battle/parts/ItemDrop.h"
#include "reversi/scene/battle/parts/Skill.h"
#include "reversi/scene/battle/parts/SkillEnemy.h"
#include "reversi/scene/battle/parts/StatusBackground.h"
#include "reversi/scene/battle/parts/SwipeNavi.h"
#include "reversi/scene/battle/parts/TechnicBeat.h"

namespace reversi::scene::battle {

// Members are destroyed in reverse order of declaration, swipeNavi first and attack last, so
// moving a line also changes the teardown order.
struct Reversi::Views {
    engine::RefPtr<parts::Attack> attack;
    engine::RefPtr<parts::Board> board;
    engine::RefPtr<parts::Background> background;
    engine::RefPtr<parts::Battle> battle;
    engine::RefPtr<parts::Enemies> enemies;
    engine::RefPtr<parts::Combo> combo;
    engine::RefPtr<parts::ConditionIconMan> conditionIconMan;
    engine::RefPtr<parts::Damage> damage;
    engine::RefPtr<parts::Dock> dock;
    engine::RefPtr<parts::Gimmick> gimmick;
    engine::RefPtr<parts::Skill> skill;
    engine::RefPtr<parts::SkillEnemy> skillEnemy;
    std::vector<engine::RefPtr<parts::TechnicBeat>> technicBeats;
    // Sole ownership, as with arrowGuide and swipeNavi: the object dies with this struct, so a raw
    // pointer taken from it must not outlive Views.
    std::unique_ptr<parts::StatusBackground> statusBackground;
    engine::RefPtr<parts::ItemDrop> itemDrop;
    std::unique_ptr<parts::ArrowGuide> arrowGuide;
    std::unique_ptr<parts::SwipeNavi> swipeNavi;
};

} // namespace reversi::scene::battle
