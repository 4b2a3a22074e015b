/*
 * Keeps one maker per page in a table indexed by the enum value, and falls back to a FramePage
 * where the slot is empty.
 */
#include "reversi/scene/frame/contents/PageMaker.h"

#include <array>
#include <cassert>

#include "reversi/scene/frame/contents/FramePage.h"

namespace reversi::scene::frame::contents {

namespace {
constexpr auto PAGE_COUNT = static_cast<std::size_t>(E_Page::COUNT);

// The table is a local static, built on first use, so a maker can be registered even during static
// initialization.
std::array<PageMaker::Maker, PAGE_COUNT>& makers() {
    static std::array<PageMaker::Maker, PAGE_COUNT> all;
    return all;
}

// The order must follow E_Page. A missing title would still compile and leave a null pointer at
// the end.
constexpr std::array<const char*, PAGE_COUNT> TITLES{
    "Quests",     "Unit list",    "Unit", "Fusion",  "Deck",     "Evolution",    "Collection", "Sale",   "Gacha",
    "Gacha draw", "Gacha result", "Shop", "Options", "Missions", "Partner list", "Mailbox",    "Search", "Invite",
};
} // namespace

void PageMaker::Set(E_Page page, Maker maker) {
    assert(page < E_Page::COUNT);
    makers()[static_cast<std::size_t>(page)] = std::move(maker);
}

// COUNT or any other value outside the table makes `at` throw.
const char* PageMaker::Title(E_Page page) { return TITLES.at(static_cast<std::size_t>(page)); }

BaseContent* PageMaker::Make(const PageRequest& request) {
    if (const Maker& maker = makers().at(static_cast<std::size_t>(request.page))) return maker(request);
    return FramePage::create(request);
}

void PageMaker::Destroy() {
    for (Maker& maker : makers()) maker = nullptr;
}

} // namespace reversi::scene::frame::contents
