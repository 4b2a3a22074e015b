#pragma once
// Possessor of gimmicks: a participant or unit that placed them keeps them listed.
#include <vector>

namespace reversi::battle::gimmick {

namespace data {
class ControllerSingleton;
class GimmickSource;
} // namespace data

class AbstractPossessionOwner {
public:
    using GimmickSource = data::GimmickSource;

    AbstractPossessionOwner() = default;
    AbstractPossessionOwner(const AbstractPossessionOwner&) = delete;
    AbstractPossessionOwner& operator=(const AbstractPossessionOwner&) = delete;
    // The registry forgets this possessor, so that it never reaches a dead one.
    virtual ~AbstractPossessionOwner();

    const std::vector<GimmickSource*>& GetPossessionGimmickList() const { return possessionGimmicks; }
    void ClearPossessionGimmick() { possessionGimmicks.clear(); }

protected:
    std::vector<GimmickSource*> possessionGimmicks; // not owned: the registry keeps them

private:
    friend class data::ControllerSingleton; // forgets a gimmick the registry destroys
    void ForgetGimmick(const GimmickSource* gimmick);
};

} // namespace reversi::battle::gimmick
