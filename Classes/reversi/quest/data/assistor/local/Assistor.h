#pragma once
// The assist unit that joins the player's deck in a stage: the other player's record and the masters of
// its skill and leader skill, which are looked up again after the record is read from a save.
#include "lib/orm/VAssistorMain.h"
#include "reversi/quest/data/SaveForm.h"

namespace reversi::unit {
class MasterSkill;
class MasterLeaderSkill;
} // namespace reversi::unit

namespace reversi::quest::data::assistor::local {

class Assistor {
public:
    Assistor() = default;
    Assistor(const Assistor&) = default;
    Assistor& operator=(const Assistor&) = default;
    virtual ~Assistor() = default;

    // Save form: an array of 1 holding the record; reading looks the two masters up again.
    void msgpack_pack(saveform::Packer& packer) const;
    void msgpack_unpack(const msgpack::object& object);
    // The skill and leader skill of the assist unit's master, each none when it has none or it cannot be read.
    void LookUpMasters();

    lib::orm::VAssistorMain vAssistorMain;
    // Not owned: entries of the master caches.
    const unit::MasterSkill* masterSkill = nullptr;
    const unit::MasterLeaderSkill* masterLeaderSkill = nullptr;
};

} // namespace reversi::quest::data::assistor::local
