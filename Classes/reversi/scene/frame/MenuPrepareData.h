#pragma once
// The inputs of the unit and the partner pages: a type, a value and a list that the page reads. One form,
// two distinct types, so that a page cannot be handed the other menu's input.
#include <cstdint>
#include <vector>

#include "reversi/scene/PrepareData.h"

namespace reversi::scene::frame {

template <class Menu>
class MenuPrepareData : public PrepareData {
public:
    int32_t type = 0;
    int32_t value = 0;
    std::vector<uint32_t> list;
};

class UnitMenu;
class PartnerMenu;
using UnitPrepareData = MenuPrepareData<UnitMenu>;
using PartnerPrepareData = MenuPrepareData<PartnerMenu>;

} // namespace reversi::scene::frame
