/*
 * Turns taps on the shared unit card into either one move to another page or one change of the
 * favourite flag. onEnter connects the four buttons to their handlers. The back, fusion and
 * evolution handlers test their own conditions and then meet in leaveTo, which sets leaving_ and
 * posts the actions left and entered. The favourite handler stays on the page and writes the new
 * flag to the unit cache and to the page's own unit.
 */
#include "reversi/scene/frame/contents/unit/Detail.h"

#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/unit/parts/SortUnit.h"
#include "reversi/unit/MasterUnitMain.h"
#include "reversi/unit/NewUnitSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {

namespace {
// Materials are only ever fed to other units: they never grow themselves.
bool isMaterialRace(unsigned race) {
    using reversi::unit::E_Race;
    // The unit reports its race as a plain number, so the scoped enum values are cast before they
    // are compared.
    return race == static_cast<unsigned>(E_Race::CompositionMaterial) ||
           race == static_cast<unsigned>(E_Race::EvolutionMaterial) ||
           race == static_cast<unsigned>(E_Race::SellMaterial);
}
} // namespace

Detail* Detail::create() { return engine::makeAutoreleased<Detail>(); }

bool Detail::init() {
    if (!common::unit::Detail::init()) return false;
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    return true;
}

void Detail::getTexturePaths() {
    for (const std::string& path : parts::SortUnit::SheetPictures(LAYOUT_FILE)) addTexturePath(path);
}

// Gives 0 when the page has no unit, so a handler that needs a real one tests getUnit() first.
unsigned Detail::unitId() const { return getUnit() ? getUnit()->getTPlayerUnitId() : 0; }

void Detail::onEnter() {
    common::unit::Detail::onEnter();
    // The label is decided while the new mark is still set; leaveTo and onExit clear the mark
    // later, so it stays visible for this whole visit.
    visibleGetNewLabel(getUnit() && reversi::unit::NewUnitSingleton::GetInstance()->HasNewUnit(unitId()));
    setTouchEnabled(true);
    setButtonBackTouchEventListner(Listener::weak(this, &Detail::onBack));
    setButtonCompositionTouchEventListner(Listener::weak(this, &Detail::onComposite));
    setButtonEvolutionTouchEventListner(Listener::weak(this, &Detail::onEvolution));
    setButtonFavoriteTouchEventListner(Listener::weak(this, &Detail::onFavorite));
    fadeIn();
    setKeypadEnabled(true);
}

void Detail::onExit() {
    common::unit::Detail::onExit();
    // leaveTo has already removed the mark when the player left by a button; this call covers a
    // page that is taken down in another way.
    if (getUnit()) reversi::unit::NewUnitSingleton::GetInstance()->Remove(unitId());
    // The frame hides its header and footer for the full page; the next page has them again.
    for (AbstractBaseScene* menu :
         {static_cast<AbstractBaseScene*>(getLowerMenu()), static_cast<AbstractBaseScene*>(getUpperMenu())}) {
        if (!menu) continue;
        menu->setVisible(true);
        menu->setTouchEnabled(true);
    }
}

bool Detail::onTouchBegan(engine::Touch& touch) {
    // The base class still handles the touch, but its answer is dropped in favour of true.
    common::unit::Detail::onTouchBegan(touch);
    return true;
}

void Detail::keyBackClicked() {
    if (isTopOfKeypadStack()) goBack();
}

void Detail::onBack(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type == TOUCH_ENDED) goBack();
}

// Posts under the id given by the page's opener, not the fixed unit menu id the two forward moves
// use, and names no unit.
void Detail::goBack() { leaveTo(getParentNotificationId(), Action::UNIT_MENU, Action::UNIT_LIST, false); }

void Detail::onComposite(engine::Ref*, engine::ui::E_TouchEventType type) {
    // A material unit cannot be the base of a fusion, so its tap ends here without sound or move.
    if (type != TOUCH_ENDED || !getUnit() || isMaterialRace(getUnit()->getRace())) return;
    leaveTo(BaseFrame::ID_UNIT_MENU, Action::UNIT_DETAIL, Action::UNIT_COMPOSITE, true);
}

void Detail::onEvolution(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED || !getUnit()) return;
    constexpr auto NORMAL = static_cast<unsigned>(evolution::data::E_EvolutionType::Normal);
    // Only the presence of a normal evolution counts here; whether materials and gold suffice is
    // worked out on the evolution page.
    if (!evolution::data::EvolutionMainSingleton::GetInstance()->GetLeadingEvolutionList(getUnit()->getMUnitMainId(),
                                                                                         NORMAL))
        return;
    leaveTo(BaseFrame::ID_UNIT_MENU, Action::UNIT_DETAIL, Action::UNIT_EVOLUTION, true);
}

void Detail::onFavorite(engine::Ref*, engine::ui::E_TouchEventType type) {
    // leaving_ is tested here because this handler does not pass through leaveTo, which guards the
    // others.
    if (type != TOUCH_ENDED || leaving_ || !getUnit()) return;
    // The new value is fixed before anything is written, so both writes below agree: a unit that
    // is not a favourite gets true in the cache and in the page's data.
    const bool favorite = !getUnit()->isFavorite();
    player::data::unit::UnitSingleton::GetInstance()->SetUserUnitFavorite(unitId(), favorite);
    // The page's input owns the unit it shows; its flag follows the cache.
    if (const auto* data = getPrepareDataAs<DetailPrepareData>(); data && data->unit)
        data->unit->setIsFavorite(favorite);
    // Comes after the writes, since the label is chosen from the unit itself.
    switchFavoriteButtonLabel(getUnit());
    setFavoriteChanged(true);
    playDecisionSound();
}

void Detail::leaveTo(int32_t id, int32_t fromAction, int32_t toAction, bool withUnit) {
    // The first caller wins; a second tap during the fade returns before the sound and the post.
    if (leaving_) return;
    leaving_ = true;
    playDecisionSound();
    reversi::unit::NewUnitSingleton::GetInstance()->Remove(unitId());
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->fromAction = fromAction;
    payload->toAction = toAction;
    // For unit 42, fusion and evolution send {42}, while going back adds no id.
    if (withUnit) payload->unitIds = {unitId()};
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(id, payload);
    postContentCCNotification(getPostTarget(), notification, true);
}

} // namespace reversi::scene::frame::contents::unit
