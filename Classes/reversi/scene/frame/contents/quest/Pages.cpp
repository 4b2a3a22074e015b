/*
 * Registers a maker under E_Page::QUEST that builds a new Quest on each call and ignores the
 * request's contents.
 */
#include "reversi/scene/frame/contents/quest/Pages.h"

#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/quest/Quest.h"

namespace reversi::scene::frame::contents::quest {

void RegisterPages() {
    PageMaker::Set(E_Page::QUEST, [](const PageRequest&) -> BaseContent* { return Quest::create(); });
}

} // namespace reversi::scene::frame::contents::quest
