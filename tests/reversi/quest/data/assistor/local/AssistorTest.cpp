// An assistor read back from a save finds its unit's skill and leader skill again.
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include "lib/orm/MUnitLeaderskill.h"
#include "lib/orm/MUnitSkill.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/unit/MasterRecords.h"
#include "reversi/unit/SkillSingleton.h"

namespace {

using reversi::quest::data::assistor::local::Assistor;

class AssistorSave : public reversi_test::UnitFixture {};

// The masters must be stored before the save is read, because reading resolves them by id: unit 31
// leads to skill 7 and leader skill 8.
TEST_F(AssistorSave, ReadingLooksTheMastersUpAgain) {
    lib::orm::MUnitMain unit = unitRow(31);
    unit.setMUnitSkillId(7);
    unit.setMUnitLeaderskillId(8);
    storeMaster(unit, 31);
    lib::orm::MUnitSkill skill;
    skill.setMUnitSkillId(7);
    storeMaster(skill, 7);
    lib::orm::MUnitLeaderskill leader;
    leader.setMUnitLeaderskillId(8);
    storeMaster(leader, 8);

    Assistor assistor;
    assistor.vAssistorMain.setMUnitMainId(31);
    assistor.vAssistorMain.setNickName("Quill");
    msgpack::sbuffer buffer;
    reversi::quest::data::saveform::Packer packer(buffer);
    assistor.msgpack_pack(packer);

    // A new object has no masters of its own, so the pointers checked below come from the reading.
    Assistor read;
    const msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
    read.msgpack_unpack(handle.get());
    EXPECT_EQ(read.vAssistorMain.getNickName(), "Quill");
    ASSERT_NE(read.masterSkill, nullptr);
    // Compares addresses: the assistor points at the record the singleton holds, not at a copy.
    EXPECT_EQ(read.masterSkill, reversi::unit::SkillSingleton::GetInstance()->GetSkillById(7));
    EXPECT_NE(read.masterLeaderSkill, nullptr);

    // No master was stored for unit 32. The lookup has to clear both pointers, or the skills of
    // unit 31 would remain.
    read.vAssistorMain.setMUnitMainId(32);
    read.LookUpMasters();
    EXPECT_EQ(read.masterSkill, nullptr) << "a unit whose master cannot be read has no skills";
    EXPECT_EQ(read.masterLeaderSkill, nullptr);
}

} // namespace
