/*
 * Checks that constant rows are read from master data files on demand and then kept in memory by a
 * process-wide singleton. The tests write a row with storeConstant, read it through constants(),
 * and use Destroy to stand in for a restart. A failed read leaves nothing behind, so a later
 * attempt goes to the file again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "reversi/DataFixture.h"
#include "reversi/constant/ConstantSingleton.h"

namespace {

using reversi::constant::ConstantSingleton;
using reversi::constant::E_ConstId;

class Constants : public reversi_test::DataFixture {
protected:
    void TearDown() override {
        // The instance outlives a test, so rows cached here would otherwise answer the next one.
        ConstantSingleton::Destroy();
        DataFixture::TearDown();
    }
    void storeConstant(unsigned id, int value, const std::string& text = "") const {
        lib::orm::MConstMain row;
        row.setMConstMainId(id);
        row.setConstIntValue(value);
        row.setConstStrValue(text);
        storeMaster(row, id);
    }
    // Asks for the instance on each call, since a reference kept across Destroy would dangle.
    static ConstantSingleton& constants() { return *ConstantSingleton::GetInstance(); }
};

TEST_F(Constants, ReadsRowsByIdAndKeepsThemUntilRestart) {
    storeConstant(47, 1);
    storeConstant(38, 0, "招待コード {id}");
    // The enumerator and the plain id 47 reach the same row.
    const lib::orm::MConstMain* wait = constants().GetMConstMainById(E_ConstId::MultiPlayWaitHostCommit);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->getConstIntValue(), 1);
    ASSERT_NE(constants().GetMConstMainById(38), nullptr);
    EXPECT_EQ(constants().GetMConstMainById(38)->getConstStrValue(), "招待コード {id}");

    // A changed file is not read again while the process runs.
    storeConstant(47, 0);
    EXPECT_EQ(constants().GetMConstMainById(47)->getConstIntValue(), 1);
    ConstantSingleton::Destroy();
    EXPECT_EQ(constants().GetMConstMainById(47)->getConstIntValue(), 0);
}

TEST_F(Constants, AMissingOrDamagedRowIsNoneAndNotCached) {
    EXPECT_FALSE(constants().LoadDataById(46));
    EXPECT_EQ(constants().GetMConstMainById(46), nullptr);

    storeConstant(46, 400);
    // The row needs its .key file as well as its data; without it the lookup yields null.
    const auto file = std::filesystem::path(writable()) / "master_data" / "m_const_main" / "46.dat.key";
    std::filesystem::remove(file);
    EXPECT_EQ(constants().GetMConstMainById(46), nullptr);

    // Once the row arrives it is read: the failure was not remembered.
    storeConstant(46, 400);
    EXPECT_TRUE(constants().LoadDataById(46));
    EXPECT_EQ(constants().GetMConstMainById(46)->getConstIntValue(), 400);
    constants().Clear();
    EXPECT_TRUE(constants().LoadDataById(46));
}

} // namespace
