#pragma once
// The stage that a quest screen hands to the battle: its master record, what the stage start answered,
// the floor the battle stands on and, in a multiplayer battle, whose leader skill leads.
#include <cstdint>
#include <deque>
#include <string>

#include "lib/orm/MStageMain.h"
#include "reversi/quest/data/stage/http/StageStart.h"

namespace reversi::quest::data::stage::local {

class Stage {
public:
    Stage() = default;
    Stage(const Stage&) = default;
    Stage& operator=(const Stage&) = default;
    virtual ~Stage() = default;

    std::string GetAdviceComment() const { return stageStart.vAdviceMain.getComment(); }
    // Every treasure of the floor, `duplicate_num` times each, shuffled with the battle's shared random source.
    std::deque<lib::orm::VTreasure> CreateRandomTreasureList(unsigned floorId) const;

    // Save form: an array of 4 in member order.
    void msgpack_pack(saveform::Packer& packer) const;
    // Throws msgpack::type_error on a form it refuses.
    void msgpack_unpack(const msgpack::object& object);

    lib::orm::MStageMain mStageMain;
    http::StageStart stageStart;
    // The floor the battle stands on; the battle starts from it.
    unsigned floor = 1;
    // The t_player_main_id of the friend leader chosen in a multiplayer room; 0 otherwise.
    int64_t friendLeaderId = 0;
};

} // namespace reversi::quest::data::stage::local
