/*
 * Builds gimmicks for tests from hand-registered masters and clears the shared state behind them
 * when a test ends. A test gets a master from Master, passes it to Make for a gimmick with a side
 * and a turn count, and then sets it on a Square or gives it to a Possessor. Masters and gimmicks
 * are reached through process-wide singletons, so entries left by one test would still be there
 * for the next.
 */
#pragma once
// Squares and possessors that hold gimmicks of hand-made masters, with both gimmick registries emptied after
// every test.
#include "reversi/battle/MasterRecords.h"

#include <map>
#include <memory>

#include "lib/RandomSingleton.h"
#include "reversi/battle/gimmick/AbstractAttachOwner.h"
#include "reversi/battle/gimmick/AbstractPossessionOwner.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"

namespace reversi::battle::gimmick::testing {

class Square : public AbstractAttachOwner {};
class Possessor : public AbstractPossessionOwner {
public:
    void Possess(data::GimmickSource* gimmick) { possessionGimmicks.push_back(gimmick); }
};

inline constexpr data::GimmickSource::E_State kFirst = console::board::cell::Cell::First;
inline constexpr data::GimmickSource::E_State kSecond = console::board::cell::Cell::Second;

class GimmickFixture : public battle::testing::MasterRecords {
protected:
    // Gimmicks point at their master records, so their registry is emptied before that of the
    // masters; the base fixture goes last.
    void TearDown() override {
        data::ControllerSingleton::GetInstance()->Destroy();
        data::master::ControllerSingleton::GetInstance()->Destroy();
        lib::RandomSingleton::Destroy();
        MasterRecords::TearDown();
    }
    // A master of that id and type, kept by the master registry.
    static data::master::Gimmick* Master(uint32_t id, uint32_t type, uint32_t successRate = 0) {
        auto record = std::make_unique<data::master::Gimmick>();
        record->setMGimmickMainId(id);
        record->setGimmickType(type);
        record->setSuccessRate(successRate);
        data::master::ControllerSingleton::GetInstance()->AddManually(std::move(record));
        // The record was moved away, so the pointer is looked up again by id. AddManually refuses
        // an id already in use, and the caller would then get the earlier record, not this one.
        return data::master::ControllerSingleton::GetInstance()->Get(static_cast<int32_t>(id));
    }
    template <class Kind = data::GimmickSource>
    static std::unique_ptr<Kind> Make(data::master::Gimmick* master, int32_t turns = data::GimmickSource::kPermanent,
                                      data::GimmickSource::E_State side = kFirst,
                                      AbstractPossessionOwner* possessor = nullptr) {
        auto gimmick = std::make_unique<Kind>(master, possessor, side);
        gimmick->SetContinuousTurn(turns);
        return gimmick;
    }
    static data::ControllerSingleton* Registry() { return data::ControllerSingleton::GetInstance(); }
};

} // namespace reversi::battle::gimmick::testing
