#pragma once
// The registry of every live gimmick of the battle, in order of registration. It owns the gimmicks; squares
// and possessors only point at them. Emptied by Destroy at every board and floor change and when the battle ends.
#include "lib/Noncopyable.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace reversi::battle::gimmick::data {

class ControllerSingleton : public lib::Noncopyable {
public:
    using E_State = GimmickSource::E_State;

    static ControllerSingleton* GetInstance();

    // Takes the gimmick over and counts it for its possessor; gives back the registered gimmick.
    GimmickSource* Add(std::unique_ptr<GimmickSource> gimmick);
    // Deletes a registered gimmick (nothing for one that is not registered); its square and possessor forget it.
    void Destroy(const GimmickSource* gimmick);
    // Deletes every registered gimmick.
    void Destroy();

    // Counts one turn of `side` on every gimmick in order; true when any answered true.
    bool TurnProgress(const E_State& side);
    std::vector<GimmickSource*> GetDestroyTurnProgressGimmickList() const;
    // Releases every died gimmick from its square; true when there was any.
    bool DestroyTurnProgressGimmick();

    std::vector<GimmickSource*> GetList() const;
    std::vector<GimmickSource*> GetListByGimmickType(uint32_t type) const;
    bool HasConfirmation(const GimmickSource* gimmick) const;
    // The master ids of the registered gimmicks without obstacles and with only the first treasure met, sorted
    // and unique.
    std::vector<uint32_t> GetUniqueGimmickMainIdList() const;
    // Every counted possessor empties its possession list.
    void ClearRequestFromPossesionOwner();
    int32_t GetPossessionCount(const AbstractPossessionOwner* possessor) const;
    void Dump() const {}

private:
    friend class gimmick::AbstractPossessionOwner;
    ControllerSingleton() = default;
    // A possessor that goes is no longer counted, and its gimmicks lose their possessor.
    void ForgetPossessor(const AbstractPossessionOwner* possessor);
    std::vector<std::unique_ptr<GimmickSource>>::iterator Find(const GimmickSource* gimmick);

    static std::unique_ptr<ControllerSingleton> instance;
    std::vector<std::unique_ptr<GimmickSource>> gimmicks;
    std::map<AbstractPossessionOwner*, int32_t, std::less<>>
        possessionCounts; // walked only where the order cannot matter
};

} // namespace reversi::battle::gimmick::data
