#include "reversi/scene/frame/contents/unit/Pages.h"

#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/unit/List.h"

namespace reversi::scene::frame::contents::unit {

void RegisterPages() {
    PageMaker::Set(E_Page::UNIT_LIST, [](const PageRequest& request) -> BaseContent* {
        List* list = List::create();
        if (!list) return nullptr;
        auto data = std::make_unique<List::ListPrepareData>();
        data->action = request.toAction;
        data->fromAction = request.fromAction;
        data->selectedUnitIds = request.unitIds;
        data->deckId = request.deckId;
        data->deckSlot = request.secondValue;
        data->materialSlot = request.thirdValue;
        data->toAction = request.toAction;
        list->prepare(std::move(data));
        return list;
    });
}

} // namespace reversi::scene::frame::contents::unit
