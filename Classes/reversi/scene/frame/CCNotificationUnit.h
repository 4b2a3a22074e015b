#pragma once
// What the unit menu (and the unit pages) post to the frame: the unit screen to open, the screen that asks,
// the units concerned and three numbers the next unit screen reads (a deck and two slots).
#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"
#include "reversi/scene/Action.h"

namespace reversi::scene::frame {

class CCNotificationUnit : public engine::Node {
public:
    static CCNotificationUnit* create() { return engine::makeAutoreleased<CCNotificationUnit>(); }

    int32_t fromAction = Action::UNIT_MENU;
    int32_t toAction = Action::UNIT_MENU;
    std::vector<uint32_t> unitIds;
    int32_t deckId = 0;
    int32_t deckSlot = 0;
    int32_t materialSlot = 0;

    const char* typeName() const override { return "CCNotificationUnit"; }

protected:
    ~CCNotificationUnit() override = default;
};

// What the partner menu posts: the partner screen to open and the screen that asks.
class CCNotificationPartner : public engine::Ref {
public:
    static CCNotificationPartner* create() { return engine::makeAutoreleased<CCNotificationPartner>(); }
    bool init() { return true; }

    int32_t fromAction = Action::PARTNER_MENU;
    int32_t toAction = Action::PARTNER_MENU;

protected:
    ~CCNotificationPartner() override = default;
};

} // namespace reversi::scene::frame
