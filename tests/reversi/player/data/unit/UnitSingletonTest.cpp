/*
 * Exercises the cache of the player's units, from joining rows with their masters to sorting,
 * favourites, evolution and resuming a battle. Rows go into the game data table and become visible
 * once the cache loads them; queries then work on the joined units. Evolution also depends on
 * which units are free, and for that both favourites and decks are looked at. The sort order and
 * the battle save are read back from storage after their singletons are destroyed, so those tests
 * don't rely on values left in memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/evolution/data/EvolutionMainIndexSingleton.h"
#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/evolution/data/MaterialIndexSingleton.h"
#include "reversi/evolution/data/MaterialSingleton.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitPossesion.h"
#include "reversi/player/data/unit/UnitRecords.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"

namespace {

using namespace reversi::player::data::unit;
using reversi_test::PlayerUnitStats;
using T = UnitSingleton::E_Sort_Type;

class PlayerUnits : public reversi_test::PlayerUnitFixture {
protected:
    // The option controller is destroyed too, as the chosen sort order would otherwise pass from
    // one test to the next.
    void TearDown() override {
        reversi::option::ControllerSingleton::Destroy();
        PlayerUnitFixture::TearDown();
    }
    // The type is set first because the list has no order parameter and follows the current sort
    // type. Ids are returned so that a whole order can be compared at once.
    std::vector<unsigned> sortedIds(T type) {
        units().SetSortType(type);
        std::vector<unsigned> ids;
        for (const UserUnit* unit : units().GetSortedUserUnitList()) ids.push_back(unit->getTPlayerUnitId());
        return ids;
    }
};

TEST_F(PlayerUnits, TheCacheJoinsEachUnitAndStopsAtAMissingMaster) {
    // Ability 61 points to effect 801, so the effect is stored along with it.
    storeEffect(801);
    storeAbility(61, 801);
    storeSkill(30, 5);
    lib::orm::MUnitMain master = unitRow(12);
    master.setPrice(100);
    storeMaster(master, 12);
    lib::orm::VPlayerUnit first = playerUnit(1, {.level = 3});
    first.setMUnitSkillId(30);
    first.setSkillLevel(3);
    first.setMUnitAbilityId1(61);
    // Same id as the first row but level 9, so the level read later tells which of the two was
    // kept.
    lib::orm::VPlayerUnit duplicate = playerUnit(1, {.level = 9});
    // Unit 3 names master 77, which is not stored. Unit 4 is valid, but it comes after unit 3 and
    // is therefore not built.
    sendUnits({first, duplicate, playerUnit(2), playerUnit(3, {.master = 77}), playerUnit(4)});

    // The load reports failure, although the units built before the gap stay in the cache and can
    // be queried.
    EXPECT_FALSE(units().LoadFromGameDataManager());
    EXPECT_TRUE(units().IsExistUserUnit(2));
    EXPECT_FALSE(units().IsExistUserUnit(3));
    EXPECT_FALSE(units().IsExistUserUnit(4)) << "building stops at the unit without a master";
    const UserUnit* unit = units().GetUserUnit(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getLevel(), 3u) << "the first row of an id wins";
    // The skill starts at 5 points and loses one for each level above the first: 5 - 2 = 3 at
    // level 3.
    EXPECT_EQ(unit->GetSkillPoint(), 3u);
    ASSERT_NE(unit->getMasterAbility1(), nullptr);
    EXPECT_EQ(unit->getName(), "unit 12");
    // The price is multiplied by the level: 100 x 3 for unit 1 and 100 x 1 for unit 2. Unit 99 is
    // not cached and adds nothing.
    EXPECT_EQ(units().GetSumUnitPrice({1, 2, 99}), 300u + 100u);
    EXPECT_EQ(units().GetUnitImageByTPlayerUnitId(2, "element"), "unit/12/piece_element.png");
    EXPECT_EQ(units().GetUnitImageByTPlayerUnitId(99, "element"), "");

    const auto view = reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromUserUnit(*unit);
    EXPECT_EQ(view->getTPlayerUnitId(), 1u);
    EXPECT_EQ(view->getSkillPoint(), 3u);
    EXPECT_EQ(view->getMUnitAbilityId(1), 61u);
}

TEST_F(PlayerUnits, EqualKeysSortByElementRarityLevelAndMasterWhateverTheDirection) {
    lib::orm::MUnitMain capped = unitRow(13);
    // Master 13 ends at level 20, so unit 4 is fully grown at a level where the others are not.
    capped.setLevelMax(20);
    storeMaster(capped, 13);
    storeUnit(12);
    storeUnit(14);
    // Six units share attack 100 and differ in the tie keys; unit 7 alone has 300, so only its
    // place depends on the direction.
    sendUnits({
        playerUnit(1, {.master = 12, .level = 5, .element = 2, .attack = 100}),
        playerUnit(2, {.master = 12, .level = 5, .element = 1, .rarity = 3, .attack = 100}),
        playerUnit(3, {.master = 12, .level = 5, .element = 1, .rarity = 4, .attack = 100}),
        playerUnit(4, {.master = 13, .level = 20, .element = 1, .rarity = 3, .attack = 100}),
        playerUnit(5, {.master = 12, .level = 30, .element = 1, .rarity = 3, .attack = 100}),
        playerUnit(6, {.master = 14, .level = 5, .element = 1, .rarity = 3, .attack = 100}),
        playerUnit(7, {.attack = 300}),
    });
    ASSERT_TRUE(units().LoadFromGameDataManager());
    // Ties: element 1 first, rarity 4 first, a unit at its maximum level (4) above level 30, then master 14.
    const std::vector<unsigned> tied = {3, 4, 5, 6, 2, 1};
    // Unit 7 comes first when descending and last when ascending. The six tied units keep the same
    // order both times, because the tie keys are not reversed.
    std::vector<unsigned> descending = tied;
    descending.insert(descending.begin(), 7);
    std::vector<unsigned> ascending = tied;
    ascending.push_back(7);
    EXPECT_EQ(sortedIds(T::AttackDesc), descending);
    EXPECT_EQ(sortedIds(T::AttackAsc), ascending);
    // A unit at its maximum also leads the sort by level: unit 4 at level 20 stands before unit 5
    // at level 30.
    EXPECT_EQ(sortedIds(T::LevelDesc).front(), 4u);
    EXPECT_EQ(units().GetSortConditionString(T::AttackAsc), "攻撃力");
    // A value with no label gives an empty string instead of failing.
    EXPECT_EQ(units().GetSortConditionString(static_cast<T>(23)), "");
}

TEST_F(PlayerUnits, TheSortOrderSurvivesARestart) {
    EXPECT_EQ(units().GetSortType(), T::ElementAsc) << "12 on a fresh install";
    units().SetSortType(T::HpDesc);
    // Both the unit cache and the option controller are dropped, so HpDesc can only be read back
    // from storage.
    UnitSingleton::Destroy();
    reversi::option::ControllerSingleton::Destroy();
    restart();
    EXPECT_EQ(units().GetSortType(), T::HpDesc);
}

TEST_F(PlayerUnits, FavouritesAndTheirChangesAreSeen) {
    storeUnit(12);
    // The rows arrive as 5, 2, 3, while the favourite ids are expected in ascending order.
    sendUnits({playerUnit(5, {.favorite = true}), playerUnit(2), playerUnit(3, {.favorite = true})});
    ASSERT_TRUE(units().LoadFromGameDataManager());
    EXPECT_EQ(units().GetFavoriteUnitIds(), (std::vector<unsigned>{3, 5}));
    // Units 3 and 5 are equal in every stat, so they stay in id order whichever group comes first.
    EXPECT_EQ(sortedIds(T::FavoriteFirst), (std::vector<unsigned>{3, 5, 2}));
    EXPECT_EQ(sortedIds(T::FavoriteLast), (std::vector<unsigned>{2, 3, 5}));
    EXPECT_FALSE(units().CheckUpdateFavorite());
    // Only the table changes, and the cache still holds 3 and 5 as favourites. The check compares
    // the two, so it has to run before the next load.
    sendUnits({playerUnit(2, {.favorite = true}), playerUnit(9, {.favorite = true})});
    EXPECT_TRUE(units().CheckUpdateFavorite());
}

TEST_F(PlayerUnits, AUnitEvolvesAtItsTopLevelWithGoldAndFreeMaterials) {
    using namespace reversi::evolution::data;
    lib::orm::MUnitMain master = unitRow(12);
    // With a top level of 10, unit 1 at level 10 may evolve and unit 4 at level 9 may not.
    master.setLevelMax(10);
    storeMaster(master, 12);
    storeUnit(30);
    // One evolution of type 1 for master 12, which costs 5000 gold and the materials of group 90.
    lib::orm::MUnitEvolutionMain evolution;
    evolution.setMUnitEvolutionMainId(501);
    evolution.setMUnitMainId(12);
    evolution.setEvolutionType(1);
    evolution.setGold(5000);
    evolution.setMaterialGroupId(90);
    storeMaster(evolution, 501);
    // Group 90 asks for two units of master 30.
    lib::orm::MUnitEvolutionMaterial material;
    material.setMUnitEvolutionMaterialId(71);
    material.setMaterialGroupId(90);
    material.setObjectType(1);
    material.setObjectId(30);
    material.setObjectNum(2);
    storeMaster(material, 71);
    // The index rows link the pieces: master 12 leads to evolution 501, and group 90 leads to
    // material 71.
    auto index = std::make_unique<lib::orm::VUnitEvolutionMainIndex>();
    index->setMUnitMainId(12);
    index->setMUnitEvolutionMainIdList({501});
    lib::orm::GameDataManager::Rows evolutions;
    evolutions.push_back(std::move(index));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_unit_evolution_main_index", std::move(evolutions));
    auto group = std::make_unique<lib::orm::VUnitEvolutionMaterialIndex>();
    group->setMaterialGroupId(90);
    group->setMUnitEvolutionMaterialIdList({71});
    lib::orm::GameDataManager::Rows materials;
    materials.push_back(std::move(group));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_unit_evolution_material_index", std::move(materials));

    // Units 2 and 3 are the two possible materials, but 3 is a favourite, so only one may be used
    // up.
    sendUnits({playerUnit(1, {.level = 10}), playerUnit(2, {.master = 30}),
               playerUnit(3, {.master = 30, .favorite = true}), playerUnit(4, {.level = 9})});
    ASSERT_TRUE(units().LoadFromGameDataManager());
    const UserUnit& top = *units().GetUserUnit(1);
    EXPECT_TRUE(top.HasEvolution(1));
    EXPECT_FALSE(top.HasEvolution(2));
    {
        // Possession counts by master: the two units of master 30 split into one free and one
        // kept. This count lives only in the block, and a new one is made after the units are
        // loaded again.
        const UnitPossesion possession;
        EXPECT_EQ(possession.GetPossesionNum(30, E_Possession_Status::All), 2u);
        EXPECT_EQ(possession.GetPossesionNum(30, E_Possession_Status::Free), 1u);
        EXPECT_EQ(possession.GetPossesionNum(30, E_Possession_Status::Kept), 1u);
        EXPECT_FALSE(top.CanEvolve(1, possession, 9999)) << "the favourite is not free";
    }
    // The same units without the favourite mark, so both materials are now free.
    sendUnits({playerUnit(1, {.level = 10}), playerUnit(2, {.master = 30}), playerUnit(3, {.master = 30}),
               playerUnit(4, {.level = 9})});
    ASSERT_TRUE(units().LoadFromGameDataManager());
    const UnitPossesion possession;
    // Exactly 5000 gold is enough and 4999 is one short. Unit 1 is looked up again here, because
    // the cache was loaded anew since the reference above was taken.
    EXPECT_TRUE(units().GetUserUnit(1)->CanEvolve(1, possession, 5000));
    EXPECT_FALSE(units().GetUserUnit(1)->CanEvolve(1, possession, 4999));
    EXPECT_FALSE(units().GetUserUnit(4)->CanEvolve(1, possession, 9999)) << "below the top level";
    // Evolution 501 and material 71 are cached in these singletons, which are dropped so that they
    // don't reach later tests.
    EvolutionMainIndexSingleton::Destroy();
    EvolutionMainSingleton::Destroy();
    MaterialIndexSingleton::Destroy();
    MaterialSingleton::Destroy();
}

TEST_F(PlayerUnits, AUnitInADeckIsKeptLikeAFavourite) {
    storeUnit(30);
    sendUnits({playerUnit(1, {.master = 30}), playerUnit(2, {.master = 30}), playerUnit(3, {.master = 30})});
    ASSERT_TRUE(units().LoadFromGameDataManager());
    // The deck holds unit 2 in slot 1, and none of the three units is a favourite. The deck alone
    // makes one of them kept, which leaves 3 - 1 = 2 free.
    auto deck = std::make_unique<lib::orm::TPlayerDeck>();
    deck->setDeckId(1);
    deck->setTPlayerUnitId1(2);
    lib::orm::GameDataManager::Rows decks;
    decks.push_back(std::move(deck));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("t_player_deck", std::move(decks));
    // The decks must be in their cache before possession is counted, since a row in the table
    // alone doesn't mark a unit as used.
    ASSERT_TRUE(reversi::player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
    const UnitPossesion possession;
    EXPECT_EQ(possession.GetPossesionNum(30, E_Possession_Status::All), 3u);
    EXPECT_EQ(possession.GetPossesionNum(30, E_Possession_Status::Kept), 1u);
    EXPECT_EQ(possession.GetPossesionNum(30, E_Possession_Status::Free), 2u);
    reversi::player::data::deck::DeckSingleton::Destroy();
}

TEST_F(PlayerUnits, AnInterruptedBattleResumesWithTheUnitsItStartedWith) {
    using reversi::battle::save::ControllerSingleton;
    // Without this setting the battle set could not be loaded below.
    allowBattleSaves();
    storeUnit(12);

    EXPECT_FALSE(units().LoadFromSaveCache()) << "no save set at all";
    ASSERT_TRUE(ControllerSingleton::GetInstance()->Load(1, ControllerSingleton::E_Type::Battle));
    // Level 7 and the favourite mark both differ from the fixture's defaults, so finding them
    // after the resume shows that the saved row itself came back.
    sendUnits({playerUnit(4, {.level = 7, .favorite = true}), playerUnit(9)});
    ASSERT_TRUE(units().LoadFromGameDataManager());
    // The units are loaded before this call because it writes what the cache holds at that moment.
    ASSERT_TRUE(ControllerSingleton::GetInstance()->GetCurrent()->SaveGeneralInformation());

    // A new process: the answer's units are gone, the save set holds them.
    ControllerSingleton::Destroy();
    lib::orm::GameDataManager::GetInstance()->ClearTempOrmData("v_player_unit");
    ASSERT_TRUE(ControllerSingleton::GetInstance()->Load(1, ControllerSingleton::E_Type::Battle));
    // The resume reads the set only when this flag is up.
    ControllerSingleton::GetInstance()->GetCurrent()->restoreFlag = true;
    ASSERT_TRUE(units().LoadFromSaveCache());
    ASSERT_NE(units().GetUserUnit(4), nullptr);
    EXPECT_EQ(units().GetUserUnit(4)->getLevel(), 7u);
    EXPECT_TRUE(units().GetUserUnit(4)->isFavorite());
    // Restored units are joined to their master again, so the master rows are needed on a resume
    // as well.
    EXPECT_NE(units().GetUserUnit(4)->getMasterUnit(), nullptr);
    EXPECT_TRUE(units().IsExistUserUnit(9));

    // The path is taken from the set's own file list, so exactly the unit slot gets damaged.
    const std::string slotFile = ControllerSingleton::GetInstance()
                                     ->GetCurrent()
                                     ->GetGeneralInformation()
                                     .fileList.at(reversi::battle::save::Battle::Unit)
                                     .GetMD5FullPath();
    std::ofstream(slotFile, std::ios::binary | std::ios::app) << "x";
    EXPECT_FALSE(units().LoadFromSaveCache()) << "a damaged slot refuses the resume";
    // Unit 4 was in the cache from the successful resume and nothing cleared it in between, so the
    // refused load itself must have emptied the cache.
    EXPECT_FALSE(units().IsExistUserUnit(4)) << "and leaves no units from before";
    ControllerSingleton::Destroy();
}

} // namespace
