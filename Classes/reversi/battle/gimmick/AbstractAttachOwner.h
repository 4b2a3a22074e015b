#pragma once
// Holder of gimmicks on the two layers of a square. The gimmicks themselves belong to the gimmick registry;
// a holder only points at them and releases them through the registry.
#include "reversi/battle/gimmick/Gimmick.h"

#include <map>
#include <memory>
#include <vector>

namespace reversi::battle::gimmick {

namespace data {
class ControllerSingleton;
class GimmickSource;
} // namespace data

class AbstractAttachOwner {
public:
    using GimmickSource = data::GimmickSource;

    AbstractAttachOwner() = default;
    AbstractAttachOwner(const AbstractAttachOwner&) = delete;
    AbstractAttachOwner& operator=(const AbstractAttachOwner&) = delete;
    // Releases every gimmick still attached.
    virtual ~AbstractAttachOwner();

    // Registers the gimmick and puts it on the layer; the gimmick the layer held before is released.
    // Gives back the attached gimmick.
    virtual GimmickSource* SetGimmickByLayer(std::unique_ptr<GimmickSource> gimmick, const E_Gimmick_Layer& layer);

    GimmickSource* GetGimmickByLayer(const E_Gimmick_Layer& layer) const;
    // The first gimmick, in layer order, set off on this occasion; null when none.
    GimmickSource* GetGimmickByExecuteIdentifier(const E_Execute_Identifier& id) const;
    // The attached gimmicks in layer order.
    std::vector<GimmickSource*> GetGimmickList() const;

    bool HasGimmickObstacle(const E_Gimmick_Layer& layer) const;
    bool HasGimmickObstacle() const;
    bool HasEmptyGimmick(const E_Gimmick_Layer& layer) const { return layers.find(layer) == layers.end(); }
    bool HasEmptyGimmick() const { return layers.empty(); }
    bool HasPutGimmickByGimmickType(uint32_t type, const E_Gimmick_Layer& layer) const;
    bool HasPutGimmickByGimmickType(uint32_t type) const;
    bool HasPutGimmickByAttachType(const E_Gimmick_Attach_Type& type, const E_Gimmick_Layer& layer) const;
    bool HasPutGimmickByAttachType(const E_Gimmick_Attach_Type& type) const;

    // Rolls the success rate (per mille) of the gimmick set off on this occasion with one shared draw; false,
    // without a draw, when there is none.
    bool LotRunGimmick(const E_Execute_Identifier& id) const;

    // The registry destroys the layer's gimmick and the layer becomes free.
    void ReleaseGimmickByLayer(const E_Gimmick_Layer& layer);
    void ReleaseGimmickByLayer();

private:
    friend class data::ControllerSingleton; // forgets a gimmick the registry destroys on its own
    void ForgetGimmick(const GimmickSource* gimmick);

    std::map<E_Gimmick_Layer, GimmickSource*> layers; // not owned
};

} // namespace reversi::battle::gimmick
