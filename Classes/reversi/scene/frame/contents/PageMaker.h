#pragma once
// The pages the frame opens, and how they are made. The frame decides which page a notification opens and
// with what input (PageRequest); each page's own screen registers its maker here. A page whose screen has
// not registered opens as a FramePage showing its title and a way back, so the frame stays walkable.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace reversi::scene::frame::contents {

class BaseContent;

// Every page class the frame opens.
enum class E_Page : int32_t {
    QUEST,
    UNIT_LIST,
    UNIT_DETAIL,
    UNIT_COMPOSITE,
    UNIT_DECK,
    UNIT_EVOLUTION,
    UNIT_COLLECTION_BOOK,
    UNIT_SALE,
    LOTTERY_TOP,
    LOTTERY_ANIMATION,
    LOTTERY_RESULT,
    SHOP_LIST,
    PREFERENCE,
    MISSION,
    PARTNER_LIST,
    PARTNER_MAILBOX,
    PARTNER_SEARCH,
    PARTNER_INVITE,
    COUNT,
};

// What a page is opened with: the fields of its input record as the frame fills them. Each page's maker
// builds its own record from these.
struct PageRequest {
    static constexpr int32_t NO_ACTION = 42;

    E_Page page = E_Page::QUEST;
    // Whether the page is given an input record at all.
    bool withInput = false;
    int32_t toAction = NO_ACTION;
    int32_t fromAction = NO_ACTION;
    std::vector<uint32_t> unitIds;
    int32_t deckId = 0;
    // The unit payload's second and third numbers, handed on.
    int32_t secondValue = 0;
    int32_t thirdValue = 0;
    // The shop list's age section and the scene it was opened from.
    int32_t ageSection = 0;
    int32_t fromScene = 0;
};

class PageMaker {
public:
    using Maker = std::function<BaseContent*(const PageRequest&)>;

    // A screen registers how its page is made; an empty maker takes the registration back.
    static void Set(E_Page page, Maker maker);
    // The page for the request, prepared with its input: the registered maker's, else a FramePage.
    static BaseContent* Make(const PageRequest& request);
    static const char* Title(E_Page page);
    // Forgets every registration (tests).
    static void Destroy();
};

} // namespace reversi::scene::frame::contents
