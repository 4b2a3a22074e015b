/*
 * Ends the deck choice before a solo stage and tells its opener the outcome. prepare keeps the
 * stage and assistor it is handed, for the page code to read. A released decide or back button
 * first turns touch off, then goes through report, which posts one notification and takes the node
 * off its parent.
 */
#include "reversi/scene/frame/contents/quest/modal/SelectDeck.h"

#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
} // namespace

SelectDeck::CCNotificationData* SelectDeck::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

SelectDeck::SelectDeck() : DeckChoice(LAYOUT, PANEL) {}
SelectDeck::~SelectDeck() = default;

SelectDeck* SelectDeck::create() { return engine::makeAutoreleased<SelectDeck>(); }

void SelectDeck::prepare(std::unique_ptr<scene::PrepareData> data) {
    BaseContent::prepare(std::move(data));
    if (const auto* input = getPrepareDataAs<PrepareData>()) {
        stage_ = input->stage;
        assistor_ = input->assistor;
    }
}

void SelectDeck::onLayoutBuilt() { setKeypadEnabled(true); }

void SelectDeck::onTouchDecide(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    setTouchEnabled(false);
    auto* data = CCNotificationData::create();
    data->deckId = static_cast<unsigned>(getCurrentPage());
    // The deck on show wins; the page number stays only when currentDeckId gives 0.
    if (const unsigned shown = currentDeckId()) data->deckId = shown;
    playDecisionSound();
    report(getParentNotificationId(), data);
}

void SelectDeck::onTouchBack(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    setTouchEnabled(false);
    playDecisionSound();
    report(ID_BACK, nullptr);
}

// The local reference keeps this object alive to the end of the method, since removeFromParent may
// drop the last other one. The payload is null for the way back.
void SelectDeck::report(int32_t id, engine::Ref* payload) {
    engine::RefPtr<SelectDeck> alive(this);
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(id, payload);
    postCCNotification(getPostTarget(), id, manager);
    setKeypadEnabled(false);
    removeFromParent();
}

} // namespace reversi::scene::frame::contents::quest::modal
