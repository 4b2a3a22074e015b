#pragma once
// What a compute leaves for the battle scene after a run: the base of every result, stamped with the acting and
// the opposing player when the compute is initialised.
namespace reversi::battle::player {
class Object;
}

namespace reversi::battle::compute {

class ResultData {
public:
    using Object = player::Object;

    ResultData() = default;
    ResultData(const ResultData&) = default;
    ResultData& operator=(const ResultData&) = default;
    virtual ~ResultData() = default;

    Object* practicePlayer = nullptr; // not owned
    Object* targetPlayer = nullptr;   // not owned
};

} // namespace reversi::battle::compute
