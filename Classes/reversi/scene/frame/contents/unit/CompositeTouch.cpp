// The fusion page's touches: the base and the slots (a tap leads to the unit list, a long press shows the
// unit), the back button and key, and the fusion button with its warning for rare materials.
#include <algorithm>

#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/unit/Composite.h"
#include "reversi/scene/frame/contents/unit/modal/sale/SaleDialogs.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {

using engine::ui::E_TouchEventType;
using player::data::unit::UnitSingleton;

namespace {
// The base and the slots share this one timer key, so cancelling it stops whichever long press is
// pending.
constexpr const char* DETAIL_KEY = "detail";
} // namespace

// Runs when the finger has rested long enough. Setting detailShown_ makes the lift that follows
// count as part of the long press, so it doesn't lead to the unit list as a tap would.
void Composite::showDetail() {
    detailShown_ = true;
    touching_ = false;
    fadeOutIn(PageSelector::weak(this, &Composite::openDetail), {}, LONG_PRESS_SECONDS);
}

void Composite::openDetail() {
    const int64_t target = detailTarget_;
    // The target is cleared as it is taken, so one long press opens at most one unit. The field is
    // a signed 64-bit number so that -1 can't collide with a 32-bit unit id.
    detailTarget_ = -1;
    if (target < 0) return;
    const auto* unit = UnitSingleton::GetInstance()->GetUserUnit(static_cast<unsigned>(target));
    auto* detail = unit ? lottery::modal::NewArrivalUnit::create() : nullptr;
    if (!detail) return;
    detail->generalPrepare(unit, getUpperMenu(), getLowerMenu());
    detail->setParentNotificationId(ID_DETAIL_CLOSED);
    addChild(detail, Z_FADE - 1);
}

void Composite::dropFavoriteMaterials() {
    // The flag is read from the player's current unit list, not from the copy inside the material,
    // which may be older. A unit that is no longer in the list is dropped too.
    const auto favorite = [](const material::Material& material) {
        const auto* unit = UnitSingleton::GetInstance()->GetUserUnit(material.GetUserUnit().getTPlayerUnitId());
        return !unit || unit->isFavorite();
    };
    if (std::none_of(materials_.begin(), materials_.end(), favorite)) return;
    // A favourite is never used up: a material made one while it was shown leaves the slots.
    std::erase_if(materials_, favorite);
    // Keeps the base in front and rebuilds the rest, since unitIds_ and materials_ must list the
    // same units in the same order. With {7, 11, 12, 13} and 12 made a favourite, the result is
    // {7, 11, 13}.
    unitIds_.resize(1);
    for (const material::Material& material : materials_) unitIds_.push_back(material.GetUserUnit().getTPlayerUnitId());
    setCompositionLayout();
    loadUnitData(unitIds_.front());
    loadMaterial();
}

void Composite::onBaseTouched(engine::Ref*, E_TouchEventType type) {
    if (leaving_ || requesting_) return;
    switch (type) {
    case E_TouchEventType::Began:
        detailShown_ = false;
        detailTarget_ = unitIds_.front();
        scheduleOnce([this](float) { showDetail(); }, DETAIL_KEY, LONG_PRESS_SECONDS);
        break;
    // Moving the finger cancels the long press but not the tap: lifting it still leads to the unit
    // list.
    case E_TouchEventType::Moved: unschedule(DETAIL_KEY); break;
    case E_TouchEventType::Ended:
        if (detailShown_) break;
        unschedule(DETAIL_KEY);
        playDecisionSound();
        leaveFor(Action::UNIT_COMPOSITE_BASE_SELECT);
        break;
    default: break;
    }
}

// A tap on a slot leads to the material list, and a long press on a filled one shows its unit.
// Touches are ignored once the page is leaving or a fusion request is under way.
void Composite::onMaterialTouched(engine::Ref* sender, E_TouchEventType type) {
    if (leaving_ || requesting_) return;
    auto* slot = dynamic_cast<engine::ui::Widget*>(sender);
    switch (type) {
    case E_TouchEventType::Began: {
        // While one slot is held, a touch on another must not replace the chosen slot or the unit
        // to be shown.
        if (touching_ || !slot) break;
        const auto filled = static_cast<int32_t>(materials_.size());
        const bool holdsMaterial = slot->getTag() >= 1 && slot->getTag() <= filled;
        // A filled slot selects itself, and an empty one selects the first free slot. With three
        // materials, touching slot 2 gives 2, and touching slot 8 gives 4.
        selectedSlot_ = holdsMaterial ? slot->getTag() : (filled < MATERIAL_SLOTS ? filled + 1 : -1);
        detailShown_ = false;
        touching_ = true;
        if (holdsMaterial) {
            detailTarget_ = materials_[static_cast<std::size_t>(slot->getTag() - 1)].GetUserUnit().getTPlayerUnitId();
            scheduleOnce([this](float) { showDetail(); }, DETAIL_KEY, LONG_PRESS_SECONDS);
        }
        break;
    }
    case E_TouchEventType::Moved: unschedule(DETAIL_KEY); break;
    case E_TouchEventType::Ended:
        touching_ = false;
        if (detailShown_) break;
        unschedule(DETAIL_KEY);
        leaveFor(Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT);
        playDecisionSound();
        break;
    default: break;
    }
}

void Composite::onBackTouched(engine::Ref*, E_TouchEventType type) {
    if (type == E_TouchEventType::Ended) goBack();
}

void Composite::keyBackClicked() {
    if (isTopOfKeypadStack()) goBack();
}

// Shared by the back button and the back key. It is refused while a request runs or the result
// animation exists, so the page can't be left in the middle of a fusion.
void Composite::goBack() {
    if (leaving_ || requesting_ || animation_) return;
    playDecisionSound();
    const CompositePrepareData* data = input();
    if (!data || data->fromAction != Action::UNIT_DETAIL) {
        leaveFor(Action::UNIT_COMPOSITE_BASE_SELECT);
        return;
    }
    // This way out doesn't go through leaveFor, so it has to set the flag itself to stop further
    // touches.
    leaving_ = true;
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->fromAction = Action::UNIT_COMPOSITE;
    payload->toAction = Action::UNIT_DETAIL;
    payload->unitIds = {unitIds_.front()};
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(getParentNotificationId(), payload);
    postContentCCNotification(getPostTarget(), notification, true);
}

void Composite::leaveFor(int32_t toAction) {
    // Once the page fades out, it has chosen: further taps change nothing and post nothing.
    if (leaving_) return;
    leaving_ = true;
    setKeypadEnabled(false);
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->fromAction = Action::UNIT_COMPOSITE;
    payload->toAction = toAction;
    // The base list gets the units this page was opened with, if there is such data, while the
    // material list gets the present units and the chosen slot.
    if (toAction == Action::UNIT_COMPOSITE_BASE_SELECT) {
        const CompositePrepareData* data = input();
        payload->unitIds = data ? data->unitIds : unitIds_;
    } else {
        payload->unitIds = unitIds_;
        payload->materialSlot = selectedSlot_;
    }
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(getParentNotificationId(), payload);
    postContentCCNotification(getPostTarget(), notification, true);
}

void Composite::onCompositionTouched(engine::Ref*, E_TouchEventType type) {
    if (type != E_TouchEventType::Ended || leaving_ || requesting_ || animation_) return;
    playDecisionSound();
    std::vector<uint32_t> rare;
    // The comparison is strict: with WARNING_RARITY at 2, a material of rarity 2 goes straight
    // through and one of rarity 3 asks first.
    for (const material::Material& material : materials_)
        if (material.GetUserUnit().getRarity() > WARNING_RARITY)
            rare.push_back(material.GetUserUnit().getTPlayerUnitId());
    if (rare.empty()) {
        requestComposition();
        return;
    }
    auto* warning = modal::sale::RarityWarningDialog::create();
    if (!warning) return;
    // Nothing is sent on this path. The dialog reports back to this page under ID_RARITY_WARNING,
    // so target and id are set before it is shown.
    warning->setPostTarget(this);
    warning->setParentNotificationId(ID_RARITY_WARNING);
    warning->show(rare, RARE_MATERIAL_TEXT);
    showDialog(warning, getDialogParent());
}

} // namespace reversi::scene::frame::contents::unit
