#include "reversi/quest/data/assistor/local/Assistor.h"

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
    lib::orm::VAssistorMain record;
    record.msgpack_unpack(fields.ptr[0]);
    vAssistorMain = record;
    masterSkill = nullptr;
    masterLeaderSkill = nullptr;
}

} // namespace reversi::quest::data::assistor::local
