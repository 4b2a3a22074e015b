#pragma once
// The dock's fixed names and numbers and the small node helpers its files share.
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "reversi/scene/battle/parts/PartsSprites.h"

namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player

namespace reversi::scene::battle::parts::dock {

using parts::spriteOrEmpty;

inline constexpr unsigned INITIAL_SP_RECORD = 99;
inline constexpr unsigned FALLBACK_UNIT_ID = 1;
inline constexpr unsigned SP_LARGE_FROM = 10;
inline constexpr int ITEM_Z = 502;
inline constexpr int RESERVED_ITEM_Z = 582;
inline constexpr int SHADOW_Z = -1;
inline constexpr int FOCUS_Z = -1;
inline constexpr int COUNTER_Z = 525;
inline constexpr int THINKING_Z = 503;
inline constexpr int TURN_BANNER_Z = 612;
inline constexpr int TUTORIAL_Z = 648;

// Children of a piece, by tag.
enum E_PieceTag : int {
    HolderTag = 1,
    LoopGoTag = 2,
    ReadyIconTag = 3,
    ReservedIconTag = 4,
    FocusTag = 5,
    CountDownBarTag = 6,
    CountDownLabelTag = 7,
};
// Actions of a piece, by tag.
enum E_ActionTag : int { FocusJumpAction = 100, CounterBounceAction = 101 };
// Children of a counter node.
enum E_CounterTag : int { CounterLabelTag = 1, CounterSpriteTag = 2 };

inline constexpr const char* SHADOW_FRAME = "unit_deck_shadow.png";
inline constexpr const char* FOCUS_FRAME = "unit_focus.png";
inline constexpr const char* SP_SMALL_FRAME = "sp/sp_base_small.png";
inline constexpr const char* SP_LARGE_FRAME = "sp/sp_base_large.png";
inline constexpr const char* SP_FONT = "number/white_small1.fnt";
inline constexpr const char* SP_FULL_DIRECTORY = "battle/production/sp_full/Published-iOS/";
inline constexpr const char* STATUS_EFFECT_DIRECTORY = "battle/production/status_effect/Published-iOS/";
inline constexpr const char* TUTORIAL_DIRECTORY = "ui/tutorial/Published-iOS/";
inline constexpr const char* POWER_UP_DIRECTORY = "battle/effect/scissors_attack/power_up_attack/Published-iOS/";
inline constexpr const char* BEAT_NUMBER_DIRECTORY = "battle/effect/scissors_attack/number_of_beat/Published-iOS/";
inline constexpr const char* COLLECT_POWER_DIRECTORY = "battle/effect/scissors_attack/collect_power/Published-iOS/";
inline constexpr const char* DISPLAY_DIRECTORY = "battle/production/display/Published-iOS/";
inline constexpr const char* THINKING_DIRECTORY = "battle/production/multi_thinking_and_goodjob/Published-iOS/";
inline constexpr const char* SYNCHRO_DIRECTORY = "battle/production/synchro_beat/Published-iOS/";
inline constexpr const char* COUNT_DOWN_BAR = "multi/multi_time_limit.png";
inline constexpr const char* COUNT_DOWN_FONT = "number/white_medium2.fnt";
inline constexpr const char* ARRANGE_KEY = "dock_arrange";
inline constexpr const char* LOWER_KEY = "dock_lower";
inline constexpr const char* FOCUS_KEY = "dock_reserved_focus";
inline constexpr const char* BANNER_KEY = "dock_turn_banner";
inline constexpr const char* COUNT_DOWN_KEY = "dock_count_down";
inline constexpr float ARRANGE_INTERVAL = 1.0f / 60;
inline constexpr float COUNT_DOWN_SECONDS = 15;

// The picture of the unit's piece in the dock.
std::string unitPieceFile(unsigned masterUnitId);
// The centre of a node in its own space.
engine::Vec2 centreOf(const engine::Node* node);
// The members of the player's group in group order; the player alone when it has no group.
std::vector<reversi::battle::player::Object*> membersOf(reversi::battle::player::Object* player);
bool isSoloGroup(const reversi::battle::player::Object* player);
// Removes the ready and reserved icons of a piece.
void removeStateIcons(engine::Node* piece);
// The unit's effects as developer diagnostics.
void logUnitEffects(const reversi::battle::player::Unit& unit);

} // namespace reversi::scene::battle::parts::dock
