#pragma once
// What a finished battle hands to the result screen: the treasures won and how it ended.
#include <vector>

#include "lib/orm/VTreasure.h"
#include "reversi/quest/data/SaveForm.h"

namespace reversi::quest::data::battle::local {

class Result {
public:
    enum E_Status : int { GivenUp = 0, Lost = 1, Won = 2 };

    Result() = default;
    Result(const Result&) = default;
    Result& operator=(const Result&) = default;
    virtual ~Result() = default;

    bool Init(const std::vector<lib::orm::VTreasure>& treasures, int resultStatus);

    // Save form: an array of 2, the treasures then the status.
    void msgpack_pack(saveform::Packer& packer) const;
    // Throws msgpack::type_error on a form it refuses.
    void msgpack_unpack(const msgpack::object& object);

    std::vector<lib::orm::VTreasure> treasureList;
    int status = Won;
};

} // namespace reversi::quest::data::battle::local
