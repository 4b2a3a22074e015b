/*
 * Gives PageMaker a maker for each of the unit pages below, so that a page can be built from its
 * E_Page value and a PageRequest. Apart from the collection book, which takes nothing from the
 * request, the makers go the same way: create the page, copy the fields it needs into that page's
 * own prepare data, and hand the data over through prepare. A maker returns null when the page
 * cannot be created or when the request lacks something the page cannot do without, so callers
 * have to expect null.
 */
#include "reversi/scene/frame/contents/unit/Pages.h"

#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/frame/contents/unit/CollectionBook.h"
#include "reversi/scene/frame/contents/unit/Composite.h"
#include "reversi/scene/frame/contents/unit/Deck.h"
#include "reversi/scene/frame/contents/unit/Detail.h"
#include "reversi/scene/frame/contents/unit/Evolution.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/frame/contents/unit/Sale.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"

namespace reversi::scene::frame::contents::unit {

namespace {
// The detail of the first requested unit, or nothing when the player's unit cache lacks it.
BaseContent* makeDetail(const PageRequest& request) {
    if (request.unitIds.empty()) return nullptr;
    const auto* owned = player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(request.unitIds.front());
    // The conversion below dereferences this pointer, so a unit that is no longer in the cache has
    // to end the call here.
    if (!owned) return nullptr;
    Detail* detail = Detail::create();
    if (!detail) return nullptr;
    auto data = std::make_unique<Detail::DetailPrepareData>();
    data->unit = reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromUserUnit(*owned);
    // The page gets the whole list beside the one converted unit: a request for 7, 9 and 12 shows
    // unit 7 and passes on all three ids.
    data->unitIds = request.unitIds;
    data->action = request.toAction;
    data->fromAction = request.fromAction;
    detail->prepare(std::move(data));
    return detail;
}

BaseContent* makeComposite(const PageRequest& request) {
    Composite* page = Composite::create();
    if (!page) return nullptr;
    auto data = std::make_unique<Composite::CompositePrepareData>();
    data->action = request.toAction;
    data->fromAction = request.fromAction;
    // An empty request is passed on as a list with the single id 0, so the page always receives at
    // least one entry; a list that has ids goes through unchanged.
    data->unitIds = request.unitIds.empty() ? std::vector<uint32_t>{0} : request.unitIds;
    page->prepare(std::move(data));
    return page;
}

// The evolution of the first requested unit; nothing without one.
BaseContent* makeEvolution(const PageRequest& request) {
    if (request.unitIds.empty()) return nullptr;
    Evolution* page = Evolution::create();
    if (!page) return nullptr;
    auto data = std::make_unique<Evolution::PrepareData>();
    data->action = request.toAction;
    data->fromAction = request.fromAction;
    // Only the first id counts here; further ids in the request are ignored.
    data->baseId = request.unitIds.front();
    page->prepare(std::move(data));
    return page;
}
} // namespace

void RegisterPages() {
    PageMaker::Set(E_Page::UNIT_DECK, [](const PageRequest& request) -> BaseContent* {
        Deck* deck = Deck::create();
        if (!deck) return nullptr;
        auto data = std::make_unique<Deck::DeckPrepareData>();
        data->deckId = request.deckId;
        data->action = request.toAction;
        data->fromAction = request.fromAction;
        deck->prepare(std::move(data));
        return deck;
    });
    PageMaker::Set(E_Page::UNIT_DETAIL, makeDetail);
    PageMaker::Set(E_Page::UNIT_COMPOSITE, makeComposite);
    PageMaker::Set(E_Page::UNIT_EVOLUTION, makeEvolution);
    PageMaker::Set(E_Page::UNIT_SALE, [](const PageRequest& request) -> BaseContent* {
        Sale* page = Sale::create();
        if (!page) return nullptr;
        auto data = std::make_unique<Sale::PrepareData>();
        data->unitIds = request.unitIds;
        page->prepare(std::move(data));
        return page;
    });
    PageMaker::Set(E_Page::UNIT_COLLECTION_BOOK,
                   [](const PageRequest&) -> BaseContent* { return CollectionBook::create(); });
    PageMaker::Set(E_Page::UNIT_LIST, [](const PageRequest& request) -> BaseContent* {
        List* list = List::create();
        if (!list) return nullptr;
        auto data = std::make_unique<List::ListPrepareData>();
        data->action = request.toAction;
        data->fromAction = request.fromAction;
        data->selectedUnitIds = request.unitIds;
        data->deckId = request.deckId;
        // The request carries the two slots in its general-purpose values: the second is the deck
        // slot and the third the material slot. Whoever asks for the list must fill them in that
        // order.
        data->deckSlot = request.secondValue;
        data->materialSlot = request.thirdValue;
        data->toAction = request.toAction;
        list->prepare(std::move(data));
        return list;
    });
}

} // namespace reversi::scene::frame::contents::unit
