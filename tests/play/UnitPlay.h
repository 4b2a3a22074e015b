#pragma once
// Steps on the unit pages: the page of a type that shows, once it has come to rest, a unit of a list tapped
// by its id, the topmost dialog's button, and a fusion made from the main menu and watched to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/frame/contents/unit/Composite.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/frame/contents/unit/modal/sale/SaleDialogs.h"
#include "reversi/scene/frame/contents/unit/parts/CompositeAnimation.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"

namespace shell_journey {

// Frames a unit page may take to come.
inline constexpr int PAGE_FRAMES = 3600;
// Pages fade and slide for a fraction of a second; this waits for them to rest.
inline constexpr double REST_SECONDS = 0.6;
// A dialog opens in a fraction of a second.
inline constexpr double OPENING_SECONDS = 0.5;
// Frames the fusion's result may play before it waits for the closing touch.
inline constexpr int FUSION_FRAMES = 60 * 60;
// The screen's middle, where the fusion's result takes its closing touch.
inline constexpr engine::Vec2 SCREEN_MIDDLE{320, 480};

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

// The topmost visible node named `name` (a dialog's button over the page's own), tapped once the dialog
// has opened; then the page rests.
inline ::testing::AssertionResult tapTopmost(testing_support::GameDriver& driver, const std::string& name) {
    driver.advance(OPENING_SECONDS);
    engine::Node* last = nullptr;
    for (engine::Node* node : testing_support::inDrawingOrder(driver.scene()))
        if (node->getName() == name && node->isVisible()) last = node;
    if (!last) return driver.failure("no " + name + " to tap");
    ::testing::AssertionResult tapped = driver.tap(last);
    driver.advance(REST_SECONDS);
    return tapped;
}

// From the main menu through the unit menu's fusion: `base` chosen on the list, `material` fed into the
// first slot, the fusion made (a rare material's warning answered "はい") and its result played to the
// closing touch. `shoot` takes a picture of each screen, by name.
inline void fuseUnits(testing_support::GameDriver& driver, std::int64_t base, std::int64_t material,
                      const std::function<void(const std::string&)>& shoot) {
    using reversi::scene::Action;
    using reversi::scene::frame::contents::unit::Composite;
    using reversi::scene::frame::contents::unit::List;
    using reversi::scene::frame::contents::unit::modal::sale::RarityWarningDialog;
    using E_Phase = reversi::scene::frame::contents::unit::parts::CompositeAnimation::E_Phase;
    ASSERT_TRUE(driver.tap("deck"));
    driver.advance(REST_SECONDS);
    ASSERT_TRUE(driver.tap("menu_panel_composite"));
    List* list = waitForPageAtRest<List>(driver, "the fusion's base list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->mode(), Action::UNIT_COMPOSITE_BASE_SELECT);
    shoot("fusion-base-list");
    ASSERT_TRUE(tapListedUnit(driver, list, base));
    Composite* page = waitForPageAtRest<Composite>(driver, "the fusion page");
    ASSERT_TRUE(page);
    shoot("fusion-page");
    ASSERT_TRUE(driver.tap(testing_support::findByName(page->getLayout(), "layer_material_1")));
    list = waitForPageAtRest<List>(driver, "the fusion's material list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->mode(), Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT);
    ASSERT_TRUE(tapListedUnit(driver, list, material));
    shoot("fusion-materials");
    ASSERT_TRUE(driver.tap(testing_support::findByName(list->getLayout(), "button_ok")));
    page = waitForPageAtRest<Composite>(driver, "the fusion page with its material");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->getMaterials().size(), 1u);
    shoot("fusion-preview");
    ASSERT_TRUE(driver.tap(testing_support::findByName(page->getLayout(), "button_composition")));
    ASSERT_TRUE(driver.waitUntil(
        "the fusion or its warning", [&] { return page->getAnimation() || shownPage<RarityWarningDialog>(driver); },
        PAGE_FRAMES));
    if (!page->getAnimation()) {
        driver.advance(OPENING_SECONDS);
        shoot("fusion-warning");
        ASSERT_TRUE(tapTopmost(driver, "ok"));
    }
    ASSERT_TRUE(driver.waitUntil(
        "the fusion's result",
        [&] { return page->getAnimation() && page->getAnimation()->getPhase() == E_Phase::Waiting; }, FUSION_FRAMES));
    shoot("fusion-result");
    ASSERT_TRUE(driver.tapAt(SCREEN_MIDDLE));
    ASSERT_TRUE(driver.waitUntil("the fused base", [&] { return page->getAnimation() == nullptr; }));
    driver.advance(REST_SECONDS);
    shoot("fusion-done");
}

} // namespace shell_journey
