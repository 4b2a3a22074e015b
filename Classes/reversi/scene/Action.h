#pragma once
// The screens of the main menu by number: what the frame's payloads carry as the screen to open (to-action)
// and the screen that asks (from-action). Some numbers also key the scroll offsets that lists remember.
#include <cstdint>

namespace reversi::scene {

struct Action {
    enum E_Action : int32_t {
        UNIT_MENU = 1,
        UNIT_LIST = 2,
        UNIT_DETAIL = 3,
        UNIT_COMPOSITE = 4,
        UNIT_COMPOSITE_BASE_SELECT = 5,
        UNIT_COMPOSITE_MATERIAL_SELECT = 6,
        UNIT_COMPOSITE_MATERIAL_BULK_SELECT = 7,
        UNIT_EVOLUTION_BASE_SELECT = 8,
        UNIT_SALE_SELECT = 9,
        UNIT_DECK_EDIT = 10,
        UNIT_DECK_SLOT_SELECT = 11,
        UNIT_DECK_BULK_SELECT = 12,
        UNIT_EVOLUTION = 13,
        UNIT_COLLECTION_BOOK = 14,
        UNIT_SALE = 16,
        UNIT_MENU_SWITCH = 17,
        LOTTERY_TOP = 18,
        LOTTERY_ANIMATION = 19,
        LOTTERY_RESULT = 20,
        PARTNER_MENU = 23,
        PARTNER_LIST = 24,
        PARTNER_MAILBOX = 25,
        PARTNER_SEARCH = 26,
        PARTNER_INVITE = 27,
        PARTNER_MENU_SWITCH = 28,
        QUEST_TOP = 29,
        SHOP_LIST = 31,
        PREFERENCE = 34,
        PREFERENCE_NOTHING = 35,
        PREFERENCE_CHANGE_TERMINAL = 36,
        PREFERENCE_HELP = 37,
        PREFERENCE_CREDIT = 38,
        MISSION = 39,
        QUEST_AREA_LIST = 40,
        QUEST_AREA_LIST_LIMITED = 41,
        NONE = 42,
    };
};

} // namespace reversi::scene
