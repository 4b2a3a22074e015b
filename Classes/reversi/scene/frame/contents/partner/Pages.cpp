/*
 * Registers with PageMaker one maker for each of the partner list, search and invitation pages.
 */
#include "reversi/scene/frame/contents/partner/Pages.h"

#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/partner/Invite.h"
#include "reversi/scene/frame/contents/partner/List.h"
#include "reversi/scene/frame/contents/partner/Search.h"

namespace reversi::scene::frame::contents::partners {

void RegisterPages() {
    // The makers ignore the request, so nothing in it reaches these pages. Each call creates a new
    // page.
    PageMaker::Set(E_Page::PARTNER_LIST, [](const PageRequest&) -> BaseContent* { return List::create(); });
    PageMaker::Set(E_Page::PARTNER_SEARCH, [](const PageRequest&) -> BaseContent* { return Search::create(); });
    PageMaker::Set(E_Page::PARTNER_INVITE, [](const PageRequest&) -> BaseContent* { return Invite::create(); });
}

} // namespace reversi::scene::frame::contents::partners
