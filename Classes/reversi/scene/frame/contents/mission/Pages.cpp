/*
 * Registers the maker of the missions page: each request gets a new Mission, and one with input
 * also passes on its two actions before the page is returned.
 */
#include "reversi/scene/frame/contents/mission/Pages.h"

#include <memory>

#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/mission/Mission.h"

namespace reversi::scene::frame::contents::mission {

void RegisterPages() {
    PageMaker::Set(E_Page::MISSION, [](const PageRequest& request) -> BaseContent* {
        Mission* page = Mission::create();
        if (request.withInput) page->prepare(std::make_unique<PrepareData>(request.toAction, request.fromAction));
        return page;
    });
}

} // namespace reversi::scene::frame::contents::mission
