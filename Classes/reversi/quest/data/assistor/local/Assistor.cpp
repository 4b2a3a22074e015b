/*
 * Saves the assist unit as its record alone and rebuilds the two master pointers from that record
 * on reading, since addresses from one run mean nothing in the next.
 */
#include "reversi/quest/data/assistor/local/Assistor.h"

#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi::quest::data::assistor::local {

namespace {
constexpr uint32_t PACKED_FIELDS = 1;
}

void Assistor::msgpack_pack(saveform::Packer& packer) const {
    packer.pack_array(PACKED_FIELDS);
    vAssistorMain.msgpack_pack(packer);
}

void Assistor::msgpack_unpack(const msgpack::object& object) {
    const msgpack::object_array& fields = saveform::arrayOf(object, PACKED_FIELDS);
    // Read into a local first: if unpacking throws, the current record and its masters stay as
    // they were.
    lib::orm::VAssistorMain record;
    record.msgpack_unpack(fields.ptr[0]);
    vAssistorMain = record;
    LookUpMasters();
}

void Assistor::LookUpMasters() {
    // Cleared before the lookup, so a unit without a master does not keep the previous unit's
    // skills.
    masterSkill = nullptr;
    masterLeaderSkill = nullptr;
    const unit::MasterUnitMain* master =
        unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(vAssistorMain.getMUnitMainId());
    if (master == nullptr) return;
    masterSkill = unit::SkillSingleton::GetInstance()->GetSkillById(master->getMUnitSkillId());
    masterLeaderSkill = unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(master->getMUnitLeaderskillId());
}

} // namespace reversi::quest::data::assistor::local
