/*
 * Turns gimmick sources into animated views and tracks each view from its first showing to its
 * removal. put and set build a view through one factory and register it in views_ under the source
 * pointer; invoke, invokeAnti and disappear look it up there. A disappearing view moves to
 * leaving_, where it stays referenced until it calls removeView. The two containers hold the
 * part's lasting references, so a view has to be in one of them for as long as its animation needs
 * it.
 */
#include "reversi/scene/battle/parts/Gimmick.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "lib/orm/MGimmickMain.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/gimmick/LoopingGimmick.h"
#include "reversi/scene/battle/parts/gimmick/TimelineGimmick.h"
#include "reversi/scene/battle/parts/gimmick/Treasure.h"
#include "reversi/scene/battle/parts/gimmick/Warp.h"

namespace reversi::scene::battle::parts {

namespace {
// The gimmick types that have a view.
enum E_GimmickViewType : uint32_t {
    // These values are compared with GetGimmickType, so they must stay equal to the type numbers
    // in the gimmick data; a type not listed here ends in the factory's default branch.
    ViewHitPoint = 3,
    ViewSkillPoint = 4,
    ViewTreasure = 6,
    ViewBomb = 7,
    ViewWarp = 10,
    ViewDamageFloor = 14,
    ViewTechnicPoint = 15,
};
} // namespace

Gimmick* Gimmick::create(Reversi* reversi) { return create(reversi, nullptr); }

Gimmick* Gimmick::create(Reversi* reversi, std::shared_ptr<EffectStage> stage) {
    return createWithStage<Gimmick>(reversi, std::move(stage));
}

Gimmick::Gimmick(Reversi* reversi) : EffectPartsBase(reversi) {}

Gimmick::~Gimmick() { clear(); }

// The caller has to take a reference to the returned view; put and set do so with a RefPtr. Null
// means no source, a type without a view, or a view whose init failed.
gimmick::GimmickBase* Gimmick::createGimmickObjectByGimmickSource(const GimmickSource* source) {
    if (!source) return nullptr;
    GimmickBase* view = nullptr;
    switch (source->GetGimmickType()) {
    case ViewHitPoint: view = gimmick::RecoverHitPoint::create(); break;
    case ViewSkillPoint: view = gimmick::RecoverSkillPoint::create(); break;
    case ViewTechnicPoint: view = gimmick::RecoverTechnicPoint::create(); break;
    case ViewTreasure: view = gimmick::Treasure::create(); break;
    case ViewBomb: view = gimmick::Bomb::create(); break;
    case ViewWarp: view = gimmick::Warp::create(); break;
    case ViewDamageFloor: view = gimmick::DamageFloor::create(); break;
    default: engine::log::debug("[Gimmick] Can't create by gimmick_type: {}", source->GetGimmickType()); return nullptr;
    }
    // The view gets its part and stage before init runs, so init can already rely on both.
    view->attach(this, getSharedStage());
    if (!view->init(getReversi(), source)) return nullptr;
    return view;
}

// A second put for a source still in views_ is ignored, and its completion is not called; the same
// holds when no view can be made.
void Gimmick::put(const GimmickSource* source, Completion completion) {
    if (!source || views_.count(source)) return;
    engine::RefPtr<GimmickBase> view(createGimmickObjectByGimmickSource(source));
    if (!view) return;
    // Registered before the animation starts, so a callback made during put already finds the view
    // by its source.
    views_[source] = view;
    view->put(std::move(completion));
}

void Gimmick::set(const GimmickSource* source) {
    if (!source || views_.count(source)) return;
    engine::RefPtr<GimmickBase> view(createGimmickObjectByGimmickSource(source));
    if (!view) return;
    views_[source] = view;
    view->set();
}

gimmick::GimmickBase* Gimmick::getGimmick(const GimmickSource* source) const {
    const auto found = views_.find(source);
    return found == views_.end() ? nullptr : found->second.get();
}

void Gimmick::invoke(const GimmickSource* source, Completion completion) {
    // The local reference keeps the view alive through the call even if the animation removes it
    // from the part. A null source finds nothing, since put and set never store one.
    engine::RefPtr<GimmickBase> view(getGimmick(source));
    if (!view) {
        completion(nullptr);
        return;
    }
    view->invoke(std::move(completion));
}

void Gimmick::invokeAnti(const GimmickSource* source, Completion completion) {
    engine::RefPtr<GimmickBase> view(getGimmick(source));
    if (!view) {
        completion(nullptr);
        return;
    }
    // Read before the animation starts, because the completion may run during invokeAnti;
    // afterwards the source pointer serves only as a map key.
    const bool destroyed = source->HasAttributePutDestroy();
    view->invokeAnti(std::move(completion));
    if (destroyed) remove(source);
}

void Gimmick::disappear(const GimmickSource* source, Completion completion) {
    engine::RefPtr<GimmickBase> view(getGimmick(source));
    if (!view) return;
    // The view goes on with its own timeline; the source is no longer its business.
    forgetSource(view.get());
    // The source's slot is already free here, so the same source can be put again with a new view
    // while this one is still vanishing.
    view->disappear(std::move(completion));
}

void Gimmick::remove(const GimmickSource* source) {
    if (GimmickBase* view = getGimmick(source)) removeView(view);
}

void Gimmick::forgetSource(GimmickBase* view) {
    for (auto it = views_.begin(); it != views_.end(); ++it) {
        if (it->second.get() != view) continue;
        // Copied into leaving_ before the erase, which would otherwise drop the map's reference
        // first. Returning straight after the erase avoids stepping an invalid iterator.
        leaving_.push_back(it->second);
        views_.erase(it);
        return;
    }
}

void Gimmick::removeView(GimmickBase* view) {
    // Both containers are about to let go of the view, and this reference keeps it valid for the
    // final remove call.
    engine::RefPtr<GimmickBase> keep(view);
    for (auto it = views_.begin(); it != views_.end(); ++it)
        if (it->second.get() == view) {
            views_.erase(it);
            break;
        }
    leaving_.remove_if([view](const engine::RefPtr<GimmickBase>& kept) { return kept.get() == view; });
    view->remove();
}

void Gimmick::clear() {
    // The views are copied out and both containers emptied before any cancel, so a view that calls
    // back into removeView or forgetSource cannot disturb the loop.
    std::vector<engine::RefPtr<GimmickBase>> all;
    for (const auto& [source, view] : views_) all.push_back(view);
    all.insert(all.end(), leaving_.begin(), leaving_.end());
    views_.clear();
    leaving_.clear();
    for (const auto& view : all) view->cancel();
}

void Gimmick::setGimmickVisible(bool visible) {
    for (const auto& [source, view] : views_) view->setGimmickVisible(visible);
    for (const auto& view : leaving_) view->setGimmickVisible(visible);
}

bool Gimmick::checkAvilable(const std::vector<const GimmickSource*>&) const { return true; }

} // namespace reversi::scene::battle::parts
