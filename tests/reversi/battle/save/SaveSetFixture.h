#pragma once
// A writable folder of its own and a server save-data version, as the title scene finds them.
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/files/FileUtils.h"
#include "lib/extension/MD5.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/battle/save/Result.h"
#include "support/TempFolder.h"

namespace save_test {

using reversi::battle::save::AbstractManage;
using reversi::battle::save::ControllerSingleton;
using Kind = ControllerSingleton::E_Type;

constexpr int BATTLE_SLOTS = 17;

class SaveSetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        lib::orm::GameDataManager::resetInstance();
        setServerVersion(1);
    }
    void TearDown() override {
        ControllerSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        engine::FileUtils::reset();
    }

    static void setServerVersion(unsigned version) {
        auto setting = std::make_unique<lib::orm::MServiceSetting>();
        setting->setBattleSavedataVersion(version);
        lib::orm::GameDataManager::Rows rows;
        rows.push_back(std::move(setting));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(rows));
    }
    // The set as a new process finds it.
    static AbstractManage& load(Kind kind) {
        ControllerSingleton::Destroy();
        EXPECT_TRUE(ControllerSingleton::GetInstance()->Load(1, kind));
        return *ControllerSingleton::GetInstance()->GetCurrent();
    }
    // The bytes of one slot of one turn: different for every slot and turn.
    static std::string slotBytes(int turn, int slot) {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, std::make_tuple(turn, slot, std::string(static_cast<std::size_t>(40 + slot), 'x')));
        return {buffer.data(), buffer.size()};
    }
    // Every slot of `turn`, then the list; stops at the first failure.
    static bool saveTurn(AbstractManage& set, int turn) {
        for (const auto& [slot, file] : set.GetGeneralInformation().fileList)
            if (!set.Save(slot, slotBytes(turn, slot))) return false;
        return set.SaveGeneralInformation();
    }
    // The turn every slot holds, 0 when no slot loads, -1 when they disagree or only some load.
    static int resumableTurn(AbstractManage& set) {
        if (!set.HasInterruptionFileExist()) return 0;
        set.restoreFlag = true;
        int turn = 0;
        for (const auto& [slot, file] : set.GetGeneralInformation().fileList) {
            std::tuple<int, int, std::string> read;
            if (!set.Load(slot, read) || std::get<1>(read) != slot) return -1;
            if (turn == 0) turn = std::get<0>(read);
            if (std::get<0>(read) != turn) return -1;
        }
        return turn;
    }
    std::filesystem::path setFolder(Kind kind) const {
        return std::filesystem::path(folder_.path()) / "cache/data/1" / std::to_string(static_cast<unsigned>(kind));
    }
    std::filesystem::path onDisk(Kind kind, const std::string& name) const {
        return setFolder(kind) / lib::extension::md5(name);
    }
    static std::string contentOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void overwrite(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    testing_support::TempFolder folder_;
};

} // namespace save_test
