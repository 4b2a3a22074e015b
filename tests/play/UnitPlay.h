#pragma once
// Steps on the unit pages: the page of a type that shows, once it has come to rest, and a unit of a list
// tapped by its id.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"

namespace shell_journey {

// Frames a unit page may take to come.
inline constexpr int PAGE_FRAMES = 3600;
// Pages fade and slide for a fraction of a second; this waits for them to rest.
inline constexpr double REST_SECONDS = 0.6;

// The first node of type `T` drawn in the running scene that is visible and on the stage, or null.
template <class T>
T* shownPage(testing_support::GameDriver& driver) {
    for (engine::Node* node : testing_support::inDrawingOrder(driver.scene()))
        if (auto* found = dynamic_cast<T*>(node); found && found->isVisible() && found->getParent()) return found;
    return nullptr;
}

// The page `T` once it shows and has come to rest, or null.
template <class T>
T* waitForPageAtRest(testing_support::GameDriver& driver, const char* what) {
    if (!driver.waitUntil(
            what, [&] { return shownPage<T>(driver) != nullptr; }, PAGE_FRAMES))
        return nullptr;
    driver.advance(REST_SECONDS);
    return shownPage<T>(driver);
}

// Taps the unit `id` in `list`, then lets the page rest.
inline ::testing::AssertionResult tapListedUnit(testing_support::GameDriver& driver,
                                                reversi::scene::frame::contents::unit::List* list, std::int64_t id) {
    using reversi::scene::frame::contents::unit::List;
    if (!list) return ::testing::AssertionFailure() << "no unit list";
    const std::vector<uint32_t>& ids = list->getUnitIds();
    const auto at = std::find(ids.begin(), ids.end(), static_cast<uint32_t>(id));
    if (at == ids.end()) return ::testing::AssertionFailure() << "unit " << id << " is not listed";
    const auto index = static_cast<int32_t>(at - ids.begin());
    engine::Node* cell = list->getCellNode(index / List::COLUMNS + List::LEADING_ROWS, index % List::COLUMNS);
    ::testing::AssertionResult tapped = driver.tap(cell);
    driver.advance(REST_SECONDS);
    return tapped;
}

} // namespace shell_journey
