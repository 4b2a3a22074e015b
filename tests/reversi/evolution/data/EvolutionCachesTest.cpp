/*
 * Checks the caches behind unit evolution, which join two sources: index tables handed to
 * GameDataManager say which record ids belong to a unit or material group, and the records
 * themselves are read from master data files. A lookup goes from the unit or group to its ids,
 * then to the record for each id. Tests therefore send an index and store records separately, and
 * an id with no file stands for a record that cannot be read. The evolution list drops such ids,
 * while a material group keeps a null in their place.
 */
#include <gtest/gtest.h>

#include "lib/orm/GameDataManager.h"
#include "reversi/DataFixture.h"
#include "reversi/evolution/data/EvolutionMainIndexSingleton.h"
#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/evolution/data/MaterialIndexSingleton.h"
#include "reversi/evolution/data/MaterialSingleton.h"

namespace {

using namespace reversi::evolution::data;
using lib::orm::GameDataManager;

class EvolutionCaches : public reversi_test::DataFixture {
protected:
    void TearDown() override {
        // The four caches and the data manager are process-wide, so they are dropped here to keep
        // rows from reaching the next test.
        EvolutionMainIndexSingleton::Destroy();
        EvolutionMainSingleton::Destroy();
        MaterialIndexSingleton::Destroy();
        MaterialSingleton::Destroy();
        GameDataManager::resetInstance();
        DataFixture::TearDown();
    }

    // The index row classes name their setters differently, so the setters come in as member
    // pointers and one template builds both kinds as their common base type.
    template <class Row>
    static std::unique_ptr<lib::orm::BaseOrm> indexRow(unsigned key, std::vector<unsigned> ids,
                                                       void (Row::*setKey)(unsigned),
                                                       void (Row::*setList)(const std::vector<unsigned>&)) {
        auto row = std::make_unique<Row>();
        ((*row).*setKey)(key);
        ((*row).*setList)(ids);
        return row;
    }
    // Takes a list of pairs and not a map, so that a test can send two rows for the same unit.
    static void sendEvolutionIndex(std::vector<std::pair<unsigned, std::vector<unsigned>>> rows) {
        GameDataManager::Rows table;
        for (auto& [unit, ids] : rows)
            table.push_back(indexRow(unit, ids, &lib::orm::VUnitEvolutionMainIndex::setMUnitMainId,
                                     &lib::orm::VUnitEvolutionMainIndex::setMUnitEvolutionMainIdList));
        GameDataManager::GetInstance()->SetTempOrmData("v_unit_evolution_main_index", std::move(table));
    }
    static void sendMaterialIndex(unsigned group, std::vector<unsigned> ids) {
        GameDataManager::Rows table;
        table.push_back(indexRow(group, ids, &lib::orm::VUnitEvolutionMaterialIndex::setMaterialGroupId,
                                 &lib::orm::VUnitEvolutionMaterialIndex::setMUnitEvolutionMaterialIdList));
        GameDataManager::GetInstance()->SetTempOrmData("v_unit_evolution_material_index", std::move(table));
    }
    // Lookups filter on type, the evolution route, so records of one unit can differ in it.
    void storeEvolution(unsigned id, unsigned unit, unsigned type, unsigned gold = 1000) const {
        lib::orm::MUnitEvolutionMain row;
        row.setMUnitEvolutionMainId(id);
        row.setMUnitMainId(unit);
        row.setEvolutionType(type);
        row.setEvolvedUnitId(unit + 1);
        row.setGold(gold);
        row.setMaterialGroupId(90);
        storeMaster(row, id);
    }
    void storeMaterial(unsigned id, unsigned unit, unsigned count) const {
        lib::orm::MUnitEvolutionMaterial row;
        row.setMUnitEvolutionMaterialId(id);
        row.setMaterialGroupId(90);
        row.setObjectType(1);
        row.setObjectId(unit);
        row.setObjectNum(count);
        storeMaster(row, id);
    }
    static EvolutionMainSingleton& evolutions() { return *EvolutionMainSingleton::GetInstance(); }
};

TEST_F(EvolutionCaches, AUnitEvolvesOnlyOnTheRoutesItsRecordsName) {
    // With no table sent yet, the index answers with an empty list and the unit has no route.
    EXPECT_TRUE(EvolutionMainIndexSingleton::GetInstance()->GetEvolutionMainIndex(12).empty());
    EXPECT_FALSE(evolutions().IsEvolvable(12, 1));

    storeEvolution(501, 12, 1, 3000);
    storeEvolution(502, 12, 3);
    // 502 is stored with route 3, 503 has no file and 501 has route 1, so asking unit 12 for route
    // 1 passes over two ids and leaves one. 504 has no file either, which leaves unit 20 without a
    // route.
    sendEvolutionIndex({{12, {502, 503, 501}}, {12, {999}}, {20, {504}}});
    EXPECT_EQ(EvolutionMainIndexSingleton::GetInstance()->GetEvolutionMainIndex(12),
              (std::vector<unsigned>{502, 503, 501}))
        << "the first row of a unit wins";
    const auto normal = evolutions().GetEvolutionList(12, 1);
    ASSERT_EQ(normal.size(), 1u) << "503 cannot be read and 502 is another route";
    EXPECT_EQ(normal[0]->getGold(), 3000u);
    EXPECT_EQ(evolutions().GetLeadingEvolutionList(12, 1), normal[0]);
    EXPECT_FALSE(evolutions().IsEvolvable(12, 2));
    EXPECT_TRUE(evolutions().IsEvolvable(12, 3));
    EXPECT_FALSE(evolutions().IsEvolvable(20, 1));

    // False here means that nothing was newly read, not that the record is missing; GetEvolution
    // tells the two apart.
    EXPECT_FALSE(evolutions().LoadDataByEvolutionId(501)) << "cached already";
    EXPECT_NE(evolutions().GetEvolution(501), nullptr);
    EXPECT_FALSE(evolutions().LoadDataByEvolutionId(503)) << "unreadable";
    // The failed load was not remembered, so the same id succeeds once its file exists.
    storeEvolution(503, 12, 1);
    EXPECT_TRUE(evolutions().LoadDataByEvolutionId(503));

    // The index follows the last answer that carried it.
    sendEvolutionIndex({});
    // Records 501 and 503 with route 1 are still on disk, so this answer comes from the empty
    // index alone.
    EXPECT_FALSE(evolutions().IsEvolvable(12, 1));
}

TEST_F(EvolutionCaches, AGroupListsItsMaterialsInIndexOrderWithGaps) {
    storeMaterial(71, 30, 2);
    storeMaterial(73, 31, 1);
    // 72 has no file. Its slot stays as null so that positions still match the index, and a caller
    // has to check an entry before using it.
    sendMaterialIndex(90, {73, 72, 71});
    const auto group = MaterialSingleton::GetInstance()->GetEvolutionMaterialGroup(90);
    ASSERT_EQ(group.size(), 3u);
    ASSERT_NE(group[0], nullptr);
    EXPECT_EQ(group[0]->getObjectId(), 31u);
    EXPECT_EQ(group[1], nullptr);
    EXPECT_EQ(group[2]->getObjectNum(), 2u);
    EXPECT_TRUE(MaterialIndexSingleton::GetInstance()->IsExistMaterialIndex(90));
    // A group the index does not name gives an empty list, not a list of nulls.
    EXPECT_TRUE(MaterialSingleton::GetInstance()->GetEvolutionMaterialGroup(91).empty());
    EXPECT_TRUE(MaterialSingleton::GetInstance()->IsExistMaterial(71));
    // Building the group above already cached 71, so there is nothing left to load.
    EXPECT_FALSE(MaterialSingleton::GetInstance()->LoadByMaterialId(71));
}

} // namespace
