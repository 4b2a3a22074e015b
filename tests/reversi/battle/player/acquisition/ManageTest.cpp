/*
 * Checks that gained items are filtered by kind and that experience and money add up, then carries
 * the totals into a second object.
 */
#include "reversi/battle/player/acquisition/Manage.h"

#include <gtest/gtest.h>

namespace reversi::battle::player::acquisition {
namespace {

TEST(Acquisition, KeepsOnlyTheListedItemKindsInOrder) {
    Manage gained(nullptr);
    // Kinds 5, 1 and 0 are dropped, while the second 7 stays because duplicates count.
    for (const uint32_t kind : {5U, 7U, 1U, 3U, 9U, 8U, 7U, 0U}) gained.AddItem(kind);
    EXPECT_EQ(gained.GetItemList(), (std::vector<uint32_t>{7, 3, 9, 8, 7}));
    gained.AddExp(4);
    gained.AddExp(6);
    gained.AddMoney(7);
    EXPECT_EQ(gained.GetExp(), 10u);
    EXPECT_EQ(gained.GetMoney(), 7u);

    Manage resumed(nullptr);
    resumed.Restore(gained.GetExp(), gained.GetMoney(), gained.GetItemList());
    // New items go behind the restored ones.
    resumed.AddItem(3);
    EXPECT_EQ(resumed.GetItemList(), (std::vector<uint32_t>{7, 3, 9, 8, 7, 3}));
    EXPECT_EQ(resumed.GetExp(), 10u);
}

} // namespace
} // namespace reversi::battle::player::acquisition
