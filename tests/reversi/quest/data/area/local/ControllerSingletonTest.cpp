// The local stores read master records by id from the record files the downloads leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/FileUtils.h"
#include "lib/extension/MD5.h"
#include "lib/orm/MAreaMain.h"
#include "lib/orm/MStageMain.h"
#include "reversi/quest/data/area/local/ControllerSingleton.h"
#include "reversi/quest/data/stage/local/ControllerSingleton.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace area = reversi::quest::data::area::local;
namespace stage = reversi::quest::data::stage::local;

// Points the writable path at a temporary folder, so that store() writes where the controllers
// read.
class LocalStores : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().setWritablePath(folder_.path()); }
    // Both stores are singletons, so records loaded by one test would still be listed in the next
    // without this.
    void TearDown() override {
        area::ControllerSingleton::Destroy();
        stage::ControllerSingleton::Destroy();
        engine::FileUtils::reset();
    }
    // A record file with its digest sidecar, as a download leaves it.
    template <class Record>
    void store(const Record& record, unsigned id) {
        // The path is built from the record's table name and the id, which is how Load finds a
        // record from the id alone.
        const fs::path dir = fs::path(folder_.path()) / "master_data" / std::string(Record::TABLE_NAME);
        fs::create_directories(dir);
        unsigned char* data = nullptr;
        unsigned size = 0;
        // Hands over a new[] array that the caller must release; the bytes are copied into a
        // string first because both files need them.
        record.createMessagePack(&data, &size);
        const std::string bytes(reinterpret_cast<char*>(data), size);
        delete[] data;
        std::ofstream(dir / (std::to_string(id) + ".dat"), std::ios::binary) << bytes;
        // The digest is taken over the very bytes written to the .dat file, so any change to one
        // file has to be matched in the other.
        std::ofstream(dir / (std::to_string(id) + ".dat.key"), std::ios::binary) << lib::extension::md5(bytes);
    }

    testing_support::TempFolder folder_;
};

TEST_F(LocalStores, LoadInOrderAndStopAtTheFirstMissingRecord) {
    lib::orm::MAreaMain areaRecord;
    for (unsigned id : {1u, 2u}) {
        areaRecord.setMAreaMainId(id);
        store(areaRecord, id);
    }
    // Record 2 loads, 9 has no file, and the load ends there without trying 1, although 1 exists.
    EXPECT_FALSE(area::ControllerSingleton::GetInstance()->Load(std::vector<unsigned>{2, 9, 1}));
    ASSERT_EQ(area::ControllerSingleton::GetInstance()->GetList().size(), 1u) << "what loaded before stays";
    // Load appends and does not look for duplicates: the list goes from 2 to 2, 1, 2.
    EXPECT_TRUE(area::ControllerSingleton::GetInstance()->Load(std::vector<unsigned>{1, 2}));
    const auto& areas = area::ControllerSingleton::GetInstance()->GetList();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0]->mAreaMain.getMAreaMainId(), 2u);
    EXPECT_EQ(areas[1]->mAreaMain.getMAreaMainId(), 1u);

    // GetInstance after Destroy makes a new store, which starts empty.
    area::ControllerSingleton::Destroy();
    EXPECT_TRUE(area::ControllerSingleton::GetInstance()->GetList().empty());
}

TEST_F(LocalStores, AStageKeepsItsOtherMembersAtTheirStart) {
    lib::orm::MStageMain stageRecord;
    stageRecord.setMStageMainId(1001);
    stageRecord.setFloorMax(3);
    store(stageRecord, 1001);
    ASSERT_TRUE(stage::ControllerSingleton::GetInstance()->Load(1001u));
    const auto& stages = stage::ControllerSingleton::GetInstance()->GetList();
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0]->mStageMain.getFloorMax(), 3u);
    // Load fills the master record alone; the floor stays at its starting 1 and the friend's id at
    // 0.
    EXPECT_EQ(stages[0]->floor, 1u);
    EXPECT_EQ(stages[0]->friendLeaderId, 0);
}

} // namespace
