#pragma once
// One gimmick placed on a square: its master record, who possesses it, where it is attached, the occasions that
// set it off and how many of its side's turns it has lived.
#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/console/board/cell/Cell.h"
#include "reversi/console/board/cell/Point.h"

#include <msgpack/object_fwd_decl.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace reversi::battle::gimmick {
class AbstractAttachOwner;
class AbstractPossessionOwner;
} // namespace reversi::battle::gimmick

namespace reversi::battle::gimmick::data {

namespace master {
class Gimmick;
}

class GimmickSource {
public:
    using E_State = console::board::cell::Cell::E_State;
    using Point = console::board::cell::Point;
    // A lifetime of this many turns never ends.
    static constexpr int32_t kPermanent = -1;

    // `side` is the side to move when the gimmick is made: its lifetime counts that side's turns.
    GimmickSource(master::Gimmick* record, AbstractPossessionOwner* possessor, E_State turnSide);
    GimmickSource(const GimmickSource&) = delete;
    GimmickSource& operator=(const GimmickSource&) = delete;
    virtual ~GimmickSource() = default;

    // A new gimmick of the class its master's type stands for (a plain source for the types without one).
    static std::unique_ptr<GimmickSource> Create(master::Gimmick* record, AbstractPossessionOwner* possessor,
                                                 E_State turnSide);

    // Counts one turn of `side`; true when the gimmick has now lived its lifetime (a permanent one at once,
    // without counting).
    virtual bool TurnProgress(const E_State& turnSide);
    // True once a timed gimmick has lived its lifetime; a permanent one never dies.
    bool HasDied() const;

    master::Gimmick* GetMaster() const { return master; }
    // The master's gimmick type; none without a master.
    uint32_t GetGimmickType() const;
    uint32_t GetMasterId() const { return masterId; }
    AbstractPossessionOwner* GetOwner() const { return possessionOwner; }
    void AttachOwner(AbstractAttachOwner* owner, const E_Gimmick_Layer& layer);
    AbstractAttachOwner* GetAttachOwner() const { return attachOwner; }
    E_Gimmick_Layer GetAttachLayer() const { return attachLayer; }
    void SetAttachPoint(const Point& point) { attachPoint = point; }
    const Point& GetAttachPoint() const { return attachPoint; }
    void SetContinuousTurn(int32_t turns) { continuousTurn = turns; }
    int32_t GetContinuousTurn() const { return continuousTurn; }
    uint32_t GetElapsedTurns() const { return elapsedTurns; }
    void SetAttachType(const E_Gimmick_Attach_Type& type) { attachType = type; }
    E_Gimmick_Attach_Type GetAttachType() const { return attachType; }
    void SetAttributePutDestory(bool destroyedByDisc) { putDestroy = destroyedByDisc; }
    bool HasAttributePutDestroy() const { return putDestroy; }
    E_State GetSide() const { return side; }
    const std::vector<E_Execute_Identifier>& GetExecuteIdentifierList() const { return executeIdentifiers; }
    // The gimmick goes off on this occasion only.
    void SetExecuteIdentifier(const E_Execute_Identifier& id) { executeIdentifiers = {id}; }
    void AddExecuteIdentifier(const E_Execute_Identifier& id) { executeIdentifiers.push_back(id); }
    bool HasMatchExecuteIdentifier(const E_Execute_Identifier& id) const;

    static constexpr uint32_t kPackedFields = 8;

    // Saved form: [master id, elapsed turns, layer, continuous turn, attach point, attach type, put destroy, side].
    template <class Packer>
    void msgpack_pack(Packer& packer) const {
        msgpack_pack(packer, 0);
    }
    // The same array made longer by `extra` elements, which a derived form's writer appends.
    template <class Packer>
    void msgpack_pack(Packer& packer, uint32_t extra) const {
        packer.pack_array(kPackedFields + extra);
        packer.pack_uint32(masterId);
        packer.pack_uint32(elapsedTurns);
        packer.pack_int32(static_cast<int32_t>(attachLayer));
        packer.pack_int32(continuousTurn);
        packer.pack(attachPoint);
        packer.pack_int32(static_cast<int32_t>(attachType));
        packer.pack(putDestroy);
        packer.pack_int32(side);
    }
    // Reads as many leading fields as the array holds; anything but an array throws msgpack::type_error.
    void msgpack_unpack(const msgpack::object& object);

protected:
    friend class ControllerSingleton; // a possessor that goes leaves its gimmicks without one
    void ForgetOwner() { possessionOwner = nullptr; }
    void SetElapsedTurns(uint32_t turns) { elapsedTurns = turns; }

private:
    master::Gimmick* master = nullptr; // not owned: the master registry keeps it
    AbstractPossessionOwner* possessionOwner = nullptr;
    AbstractAttachOwner* attachOwner = nullptr;
    uint32_t elapsedTurns = 0;
    int32_t continuousTurn = kPermanent;
    E_Gimmick_Layer attachLayer = E_Gimmick_Layer::Lower;
    Point attachPoint;
    std::vector<E_Execute_Identifier> executeIdentifiers{E_Execute_Identifier::BeforePut};
    E_Gimmick_Attach_Type attachType = E_Gimmick_Attach_Type::Placed;
    bool putDestroy = true;
    E_State side;
    uint32_t masterId = 0;
};

} // namespace reversi::battle::gimmick::data
