// The deck choices' header: the layout, its buttons, the recording switch, the deck editing opened over the
// page and the unit shown after a tap on its picture.
#include "reversi/scene/frame/contents/quest/modal/DeckChoice.h"

#include <utility>

#include "engine/layout/widgets/LayoutReader.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/option/group/Graphic.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/quest/modal/UnitListModal.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
} // namespace

// Only the two pointers are kept, so the strings must outlive the page: the layout path is read on
// the first entry, the panel path again at every rebuild of the pages.
DeckChoice::DeckChoice(const char* layout, const char* panel) : layout_(layout), panel_(panel) {}

// Undoes the two registrations made at the end of `buildLayout`. It also runs for a page whose
// layout never loaded and which therefore never registered.
DeckChoice::~DeckChoice() {
    removeCCNotification(this, ID_DETAIL_CLOSED);
    removeCCNotification(this, ID_EDIT_CLOSED);
}

bool DeckChoice::init() {
    if (!BaseContent::init()) return false;
    // The pages under the widgets take the same touches, so the page lets them through.
    setSwallowTouches(false);
    return true;
}

void DeckChoice::onEnter() {
    BaseContent::onEnter();
    // The loaded layout marks the page as built, so a later entry keeps its widgets and listeners.
    // When loading failed, `root_` is still null and the next entry tries again.
    if (root_) return;
    buildLayout();
    if (root_) onLayoutBuilt();
}

void DeckChoice::buildLayout() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(layout_);
    if (!root_) return;
    addWidget(root_.get());
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    const engine::Size layoutSize = root_->getContentSize();
    if (engine::ui::Widget* place = findWidget(root_.get(), "scrollview_deck")) place->setVisible(false);
    // The strip takes its place from the background's position, so it is created before the
    // background moves. Both are then raised by the same helper with the same layout size, which
    // keeps the strip over its background.
    createDeckPage();
    for (const char* name : {"index_base", "btn_rec_on", "btn_rec_off"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffFull(widget, layoutSize);
    for (const char* name :
         {"image_deck_bg", "label_sum_cost", "label_sum_hp", "label_sum_recovery", "image_decide_button"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffHalf(widget, layoutSize);
    if (scrollView_) positionUpDisplaySizeDiffHalf(scrollView_.get(), layoutSize);
    using Listener = engine::ui::Widget::TouchEventListener;
    // Both recording buttons share one handler, which tells them apart by name. A button that the
    // layout lacks is skipped.
    const std::pair<const char*, Listener> buttons[] = {
        {"button_edit", Listener::weak(this, &DeckChoice::onTouchEdit)},
        {"image_decide_button", Listener::weak(this, &DeckChoice::onTouchDecide)},
        {"button_back", Listener::weak(this, &DeckChoice::onTouchBack)},
        {"btn_rec_on", Listener::weak(this, &DeckChoice::onTouchRecording)},
        {"btn_rec_off", Listener::weak(this, &DeckChoice::onTouchRecording)}};
    for (const auto& [name, listener] : buttons)
        if (engine::ui::Widget* button = findWidget(root_.get(), name)) {
            button->setTouchEnabled(true);
            button->addTouchEventListener(listener);
        }
    showRecordingSwitch();
    // Registered once, because this point is reached only with a loaded layout and `onEnter` does
    // not build again after that.
    addCCNotification(this, ID_DETAIL_CLOSED, &DeckChoice::onDetailClosed);
    addCCNotification(this, ID_EDIT_CLOSED, &DeckChoice::onEditClosed);
}

// Reads the option back instead of keeping a copy, so exactly one of the two buttons is visible
// and touchable, whichever matches the stored setting.
void DeckChoice::showRecordingSwitch() {
    const bool recording = reversi::option::group::Graphic().IsPlayMovieRecordable();
    for (const auto& [name, shown] : {std::pair{"btn_rec_on", recording}, std::pair{"btn_rec_off", !recording}})
        if (engine::ui::Widget* button = root_ ? findWidget(root_.get(), name) : nullptr) {
            button->setVisible(shown);
            button->setTouchEnabled(shown);
        }
}

void DeckChoice::onTouchRecording(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != RELEASED || !button) return;
    // The button shows the present state and a tap reverses it: tapping `btn_rec_off` stores true,
    // tapping `btn_rec_on` stores false.
    reversi::option::group::Graphic().SetPlayMovieRecordable(button->getName() == "btn_rec_off");
    showRecordingSwitch();
}

void DeckChoice::keyBackClicked() {
    // The back key acts as a finished tap without a sender, so each `onTouchBack` must cope with a
    // null sender. With touches disabled the key does nothing.
    if (isTopOfKeypadStack() && isTouchEnabled()) onTouchBack(nullptr, RELEASED);
}

void DeckChoice::onTouchEdit(engine::Ref*, engine::ui::E_TouchEventType type) {
    // An editing that is still open blocks a second one.
    if (type != RELEASED || getOpenModal()) return;
    auto* modal = UnitListModal::create();
    if (!modal) return;
    modal->setParentNotificationId(ID_EDIT_CLOSED);
    // The choice stands inside the frame's quest page, maybe inside the stage list.
    BaseFrame* frame = nullptr;
    for (engine::Node* above = getParent(); above && !frame; above = above->getParent())
        frame = dynamic_cast<BaseFrame*>(above);
    // The search stops at the nearest `BaseFrame` above the page; when there is none, null is
    // passed on.
    modal->setBaseFrame(frame);
    modal->setUpperMenu(getUpperMenu());
    modal->setLowerMenu(getLowerMenu());
    addChild(modal);
    openModal_ = modal;
    playDecisionSound();
}

// The weak pointer alone is not enough: a modal already taken off the page can still be alive for
// a while. Only one that is still a child of this page counts as open.
UnitListModal* DeckChoice::getOpenModal() const {
    UnitListModal* modal = openModal_.get();
    return modal && modal->getParent() == this ? modal : nullptr;
}

bool DeckChoice::onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                                      engine::Ref* sender) {
    if (UnitListModal* modal = getOpenModal()) return modal->onTouchLowerMenuItem(target, notification, item, sender);
    return BaseContent::onTouchLowerMenuItem(target, notification, item, sender);
}

// The editing may have changed the decks, so everything derived from them is dropped before the
// rebuild: the picture rectangles and the glows. `createDeckPage` ends in `callbackPaging`, which
// brings the needed glows back.
void DeckChoice::onEditClosed(engine::Ref*) {
    openModal_ = nullptr;
    unitRects_.clear();
    hideGlows(true);
    createDeckPage();
}

void DeckChoice::openUnitDetail() {
    // Taking the name out clears it for the next tap. The unit is looked up again here, and
    // without one nothing opens.
    const std::string name = std::exchange(touchedName_, {});
    const player::data::unit::UserUnit* unit = pictureUnit(name);
    auto* detail = unit ? lottery::modal::NewArrivalUnit::create() : nullptr;
    if (!detail) return;
    detail->generalPrepare(unit, getUpperMenu(), getLowerMenu());
    detail->setParentNotificationId(ID_DETAIL_CLOSED);
    addChild(detail);
}

void DeckChoice::onDetailClosed(engine::Ref*) {
    // The tap only hid the glows and kept them. `setGlow` leaves an existing glow as it is, so
    // they must be made visible here before the arrows are updated.
    for (const auto& glow : {glowLeft_, glowRight_})
        if (glow) glow->setVisible(true);
    updatePagingArrow();
}

// Id 0 means "nothing" at both steps, so neither singleton is asked about deck 0 or unit 0.
const player::data::unit::UserUnit* DeckChoice::slotUnit(unsigned deckId, int32_t slot) {
    const unsigned id =
        deckId ? player::data::deck::DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId, slot) : 0;
    return id ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
}

} // namespace reversi::scene::frame::contents::quest::modal
