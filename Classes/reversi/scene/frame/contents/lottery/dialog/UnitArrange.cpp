/*
 * Swaps the list of a standard dialog for three buttons and holds back the chosen callback until
 * the close animation is over. show connects the buttons, choose records one answer in chosen_,
 * and onEndCloseAnimation runs it.
 */
#include "reversi/scene/frame/contents/lottery/dialog/UnitArrange.h"

#include "engine/core/RefPtr.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::frame::contents::lottery::dialog {

UnitArrange* UnitArrange::create() { return engine::makeAutoreleased<UnitArrange>(); }

void UnitArrange::show() {
    DialogList::show(TITLE, true);
    engine::RefPtr<engine::ui::Widget> content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT);
    if (content) swapContent(content.get());
    wire(COMPOSITE_BUTTON, &UnitArrange::onComposite);
    wire(SALE_BUTTON, &UnitArrange::onSale);
    wire(EXPANSION_BUTTON, &UnitArrange::onExpansion);
    lib::extension::util::updateWidgetLabelFontForGame(this, false, false, false);
}

// Looks only inside the current content, so it must run after swapContent. A missing button is
// passed over.
void UnitArrange::wire(const char* name, Handler handler) {
    engine::ui::Widget* content = getContent();
    if (engine::ui::Widget* button = content ? findWidget(content, name) : nullptr)
        button->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, handler));
}

void UnitArrange::onComposite(engine::Ref*, engine::ui::E_TouchEventType type) { choose(type, composite_); }
void UnitArrange::onSale(engine::Ref*, engine::ui::E_TouchEventType type) { choose(type, sale_); }
void UnitArrange::onExpansion(engine::Ref*, engine::ui::E_TouchEventType type) { choose(type, expansion_); }

// One choice per dialog: the buttons stop taking touches at once, the callback waits for the close.
void UnitArrange::choose(engine::ui::E_TouchEventType type, Choice& callback) {
    if (type != TOUCH_ENDED || closing_) return;
    closing_ = true;
    setTouchEnabled(false);
    // The callback is only parked here; onEndCloseAnimation picks it up.
    chosen_ = std::move(callback);
    runCloseAnimation();
    playDecisionSound();
}

void UnitArrange::onEndCloseAnimation() {
    // The base class may remove the dialog as it ends the animation. The reference keeps it alive,
    // and both callbacks are moved to locals first, so they no longer depend on its members. With
    // no button chosen, chosen is empty and only ok can run.
    engine::RefPtr<UnitArrange> alive(this);
    Choice chosen = std::move(chosen_);
    Choice ok = std::move(ok_);
    DialogList::onEndCloseAnimation();
    if (chosen) chosen();
    if (ok) ok();
}

} // namespace reversi::scene::frame::contents::lottery::dialog
