/*
 * Puts gimmicks on a holder's layers and answers questions about them. Ownership passes to the
 * gimmick registry on attaching while the layer map keeps bare pointers, so the two must change
 * together: a release drops the map entry and then has the registry destroy the gimmick, whereas
 * ForgetGimmick drops only the entry. A released layer has no entry at all, which the emptiness
 * checks rely on.
 */
#include "reversi/battle/gimmick/AbstractAttachOwner.h"

#include "lib/RandomSingleton.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"

#include <utility>

namespace reversi::battle::gimmick {

namespace {
constexpr int kPerMille = 1000;
constexpr E_Gimmick_Layer kLayerOrder[] = {E_Gimmick_Layer::Lower, E_Gimmick_Layer::Upper};
} // namespace

AbstractAttachOwner::~AbstractAttachOwner() { ReleaseGimmickByLayer(); }

data::GimmickSource* AbstractAttachOwner::SetGimmickByLayer(std::unique_ptr<GimmickSource> gimmick,
                                                            const E_Gimmick_Layer& layer) {
    // A null gimmick changes nothing: whatever the layer holds stays.
    if (!gimmick) return nullptr;
    // A layer holds one gimmick: the one it held goes, or it would stay live without a square.
    ReleaseGimmickByLayer(layer);
    gimmick->AttachOwner(this, layer);
    // Ownership moves to the registry here, so from now on only the returned pointer may be used.
    GimmickSource* attached = data::ControllerSingleton::GetInstance()->Add(std::move(gimmick));
    layers[layer] = attached;
    return attached;
}

data::GimmickSource* AbstractAttachOwner::GetGimmickByLayer(const E_Gimmick_Layer& layer) const {
    const auto found = layers.find(layer);
    return found == layers.end() ? nullptr : found->second;
}

data::GimmickSource* AbstractAttachOwner::GetGimmickByExecuteIdentifier(const E_Execute_Identifier& id) const {
    for (const auto& [layer, gimmick] : layers) {
        if (gimmick->HasMatchExecuteIdentifier(id)) return gimmick;
    }
    return nullptr;
}

std::vector<data::GimmickSource*> AbstractAttachOwner::GetGimmickList() const {
    std::vector<GimmickSource*> list;
    for (const auto& entry : layers) list.push_back(entry.second);
    return list;
}

bool AbstractAttachOwner::HasGimmickObstacle(const E_Gimmick_Layer& layer) const {
    return HasPutGimmickByGimmickType(GimmickObstacle, layer);
}

bool AbstractAttachOwner::HasGimmickObstacle() const { return HasPutGimmickByGimmickType(GimmickObstacle); }

bool AbstractAttachOwner::HasPutGimmickByGimmickType(uint32_t type, const E_Gimmick_Layer& layer) const {
    const GimmickSource* gimmick = GetGimmickByLayer(layer);
    return gimmick && gimmick->GetGimmickType() == type;
}

bool AbstractAttachOwner::HasPutGimmickByGimmickType(uint32_t type) const {
    for (const E_Gimmick_Layer layer : kLayerOrder) {
        if (HasPutGimmickByGimmickType(type, layer)) return true;
    }
    return false;
}

bool AbstractAttachOwner::HasPutGimmickByAttachType(const E_Gimmick_Attach_Type& type,
                                                    const E_Gimmick_Layer& layer) const {
    const GimmickSource* gimmick = GetGimmickByLayer(layer);
    return gimmick && gimmick->GetAttachType() == type;
}

bool AbstractAttachOwner::HasPutGimmickByAttachType(const E_Gimmick_Attach_Type& type) const {
    for (const E_Gimmick_Layer layer : kLayerOrder) {
        if (HasPutGimmickByAttachType(type, layer)) return true;
    }
    return false;
}

bool AbstractAttachOwner::LotRunGimmick(const E_Execute_Identifier& id) const {
    const GimmickSource* gimmick = GetGimmickByExecuteIdentifier(id);
    if (!gimmick) return false;
    const int roll = lib::RandomSingleton::GetInstance()->Pop() % kPerMille;
    // A gimmick without a master record gets rate 0 and fails, though its draw has already been
    // taken from the shared sequence.
    const uint32_t rate = gimmick->GetMaster() ? gimmick->GetMaster()->getSuccessRate() : 0;
    // The roll must be below the rate: a draw of 12345 gives roll 345, which succeeds at rate 346
    // but fails at 345.
    return static_cast<uint32_t>(roll) < rate;
}

void AbstractAttachOwner::ReleaseGimmickByLayer(const E_Gimmick_Layer& layer) {
    const auto found = layers.find(layer);
    if (found == layers.end()) return;
    GimmickSource* gimmick = found->second;
    // The entry goes before the gimmick is destroyed, so the map never points at a dead one.
    // `layer` may refer to the key of this very entry, as when the overload without arguments
    // empties the map, so it must not be read after the erase.
    layers.erase(found);
    data::ControllerSingleton::GetInstance()->Destroy(gimmick);
}

void AbstractAttachOwner::ReleaseGimmickByLayer() {
    while (!layers.empty()) ReleaseGimmickByLayer(layers.begin()->first);
}

void AbstractAttachOwner::ForgetGimmick(const GimmickSource* gimmick) {
    const auto found = layers.find(gimmick->GetAttachLayer());
    // The pointer is compared as well, because the layer may by now hold another gimmick, whose
    // entry must stay.
    if (found != layers.end() && found->second == gimmick) layers.erase(found);
}

} // namespace reversi::battle::gimmick
