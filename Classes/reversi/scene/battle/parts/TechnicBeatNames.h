/*
 * Gathers the drawing orders, durations, layout keys and resource folders that the technic gauge's
 * code shares, so that its effects agree on layering and timing.
 */
#pragma once
// The technic gauge's fixed names and numbers.
#include <string>

#include "reversi/scene/battle/parts/PartsSprites.h"

namespace reversi::scene::battle::parts::technic_beat {

using parts::spriteOrEmpty;

inline constexpr float GAUGE_MAXIMUM = 100;
inline constexpr float DEBUG_SPEED = 100;
inline constexpr unsigned MAX_MEMBERS = 4;
// In a common parent a higher order draws on top: gauge, names, value, titles, effects, then the
// good-job cheer. Keep that sequence when changing one of them. Effects added to the gauge node
// itself are ordered only among its children.
inline constexpr int GAUGE_Z = 520;
inline constexpr int NAME_Z = 521;
inline constexpr int VALUE_Z = 550;
inline constexpr int TITLE_Z = 621;
inline constexpr int EFFECT_Z = 626;
inline constexpr int GOOD_JOB_Z = 646;
inline constexpr float GOOD_JOB_Y = 580;
inline constexpr float VALUE_FADE_SECONDS = 1.0f;
inline constexpr float TITLE_INTERVAL = 0.1f;
// Negative, so each further title stands 60 lower than the one before.
inline constexpr float TITLE_STEP = -60;
// About half a frame at 60 frames per second, so the fade looks immediate.
inline constexpr float QUICK_FADE = 1.0f / 120;
inline constexpr float FLASH_FADE = 0.117f;
inline constexpr float NAME_FONT_SIZE = 18;
inline constexpr float NAME_INDENT = 10;
inline constexpr size_t NAME_LENGTH = 4;

// The power-up effect's digits, by tag: the whole part and the first decimal.
enum E_DigitTag : int { WholeDigitTag = 10, DecimalDigitTag = 11, WholeDigitTagBack = 20, DecimalDigitTagBack = 21 };

inline constexpr const char* BACKGROUND_KEY = "tp_gauge_background";
inline constexpr const char* BAR_KEY = "tp_gauge";
inline constexpr const char* FRAME_KEY = "tp_gauge_frame";
inline constexpr const char* EFFECT_KEY = "tp_gauge_4_";
inline constexpr const char* NAME_KEY = "name_base_4_";
inline constexpr const char* VALUE_FONT = "number/yellow_gradation_small.fnt";
inline constexpr const char* NAME_BASE_FRAME = "multi/name_base.png";
// The folders end in a slash because file names are appended directly, as in the power-up's digit
// pictures.
inline constexpr const char* TITLE_DIRECTORY = "battle/production/technique_beat/Published-iOS/";
inline constexpr const char* SOLO_GAUGE_DIRECTORY = "battle/production/crazy_beat_gauge/Published-iOS/";
inline constexpr const char* MULTI_GAUGE_DIRECTORY = "battle/production/multi_beat_gauge/Published-iOS/";
inline constexpr const char* POWER_UP_DIRECTORY = "battle/production/technique_gauge_power_up/Published-iOS/";
inline constexpr const char* GOOD_JOB_DIRECTORY = "battle/production/multi_thinking_and_goodjob/Published-iOS/";

} // namespace reversi::scene::battle::parts::technic_beat
