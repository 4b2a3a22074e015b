#pragma once
// The status display's fixed names and numbers, and the two reads of the battle layout it makes.
#include <string>

#include "engine/files/Value.h"
#include "engine/text/Label.h"

namespace reversi::scene::battle::parts::status {

inline constexpr int TREASURE_VALUE_Z = 550;
inline constexpr int MONEY_VALUE_Z = 551;
inline constexpr int TURN_BANNER_Z = 552;
inline constexpr int HP_VALUE_Z = 553;
inline constexpr int MENU_Z = 554;
inline constexpr int HEAL_Z = 550;
inline constexpr int TUTORIAL_Z = 648;
inline constexpr int MODAL_Z = 648;
// Z-orders inside the atlas batch.
inline constexpr int FRAME_BACK_Z = 1;
inline constexpr int GAUGE_FADE_Z = 2;
inline constexpr int GAUGE_BACK_Z = 2;
inline constexpr int GAUGE_Z = 3;
inline constexpr int FRAME_Z = 4;

inline constexpr const char* TREASURE_FRAME = "menu/treasure.png";
inline constexpr const char* MONEY_FRAME = "menu/money.png";
inline constexpr const char* MENU_FRAME = "menu/menu_icon.png";
inline constexpr const char* MENU_SELECTED_FRAME = "menu/menu_icon_selected.png";
inline constexpr const char* HP_FRAME = "hp/player/frame.png";
inline constexpr const char* HP_BACK = "hp/player/bg.png";
inline constexpr const char* HP_GAUGE = "hp/player/gauge.png";
inline constexpr const char* HP_GAUGE_FADE = "hp/player/gauge_fade.png";
inline constexpr const char* COUNTER_FONT = "number/white_small1.fnt";
inline constexpr const char* HP_FONT = "number/gray_gradation_small.fnt";
inline constexpr const char* HEAL_DIRECTORY = "battle/production/hp_gauge_accumulate/Published-iOS/";
inline constexpr const char* TUTORIAL_DIRECTORY = "ui/tutorial/Published-iOS/";
inline constexpr const char* DISPLAY_DIRECTORY = "battle/production/display/Published-iOS/";
inline constexpr const char* MONEY_KEY = "status_money";

// The number `field` of the layout entry `key`; 0 when either is missing.
inline float entryValue(const engine::ValueMap& layout, const std::string& key, const std::string& field) {
    const auto entry = layout.find(key);
    if (entry == layout.end() || entry->second.getType() != engine::Value::E_Type::Map) return 0;
    const engine::ValueMap& values = entry->second.asValueMap();
    const auto value = values.find(field);
    return value == values.end() ? 0 : value->second.asFloat();
}

// A bitmap-font label, or an empty label when the font is missing (the miss is logged by name).
inline engine::Label* labelOrEmpty(const std::string& font, const std::string& text) {
    if (engine::Label* label = engine::Label::createWithBMFont(font, text)) return label;
    engine::Label* empty = engine::Label::create();
    empty->setString(text);
    return empty;
}

} // namespace reversi::scene::battle::parts::status
