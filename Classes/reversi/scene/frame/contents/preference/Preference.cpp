/*
 * Runs the preference container, which switches its child pages by notification. prepare picks the
 * first page id, the first onEnter posts that id to the container itself, and the same handler
 * then serves the ids its pages post later. Page ids and notification ids share their numbers, so
 * listening, posting and opening work on one value. Observers live from onEnter to onExit.
 */
#include "reversi/scene/frame/contents/preference/Preference.h"

#include "reversi/scene/frame/contents/preference/ChangeTerminal.h"
#include "reversi/scene/frame/contents/preference/Credit.h"
#include "reversi/scene/frame/contents/preference/Help.h"
#include "reversi/scene/frame/contents/preference/Top.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::preference {

namespace {
constexpr int32_t PAGE_IDS[] = {Preference::PAGE_TOP, Preference::PAGE_NOTHING, Preference::PAGE_HELP,
                                Preference::PAGE_CHANGE_TERMINAL, Preference::PAGE_CREDIT};
} // namespace

Preference* Preference::create() { return engine::makeAutoreleased<Preference>(); }

bool Preference::init() {
    if (!BaseContent::init()) return false;
    setFadeOutEnable(false);
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    return true;
}

void Preference::prepare() { firstPage_ = PAGE_TOP; }

void Preference::prepare(std::unique_ptr<PrepareData> data) {
    // The id must be read before the move in the next statement empties data. Null data opens the
    // menu.
    firstPage_ = data ? switchNotificationId(data->toAction) : PAGE_TOP;
    BaseContent::prepare(std::move(data));
}

int32_t Preference::switchNotificationId(int32_t action) {
    switch (action) {
    case Action::PREFERENCE_NOTHING: return PAGE_NOTHING;
    case Action::PREFERENCE_CHANGE_TERMINAL: return PAGE_CHANGE_TERMINAL;
    case Action::PREFERENCE_HELP: return PAGE_HELP;
    case Action::PREFERENCE_CREDIT: return PAGE_CREDIT;
    default: return PAGE_TOP;
    }
}

void Preference::onEnter() {
    BaseContent::onEnter();
    // Listening starts before the post below, which would otherwise find no observer for the
    // container's own first page.
    listen(true);
    // A second entry renews the observers but posts nothing, so the page already shown stays.
    if (entered_) return;
    entered_ = true;
    auto* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(firstPage_, CCNotificationData::create());
    postCCNotification(this, firstPage_, payload);
}

void Preference::onExit() {
    listen(false);
    BaseContent::onExit();
}

void Preference::listen(bool on) {
    for (int32_t id : PAGE_IDS) {
        // Removing before adding keeps a single observer per id even if listening is switched on
        // twice.
        removeCCNotification(this, id);
        if (on) addCCNotification(this, id, &Preference::onCCNotificationEvent);
    }
}

void Preference::onCCNotificationEvent(engine::Ref* payload) {
    const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    if (notification) openPage(notification->getCCNotificationId());
}

AbstractBaseScene* Preference::getCurrentPage() const {
    return dynamic_cast<AbstractBaseScene*>(getChildByName(CURRENT_PAGE_NAME));
}

void Preference::openPage(int32_t page) {
    AbstractBaseScene* next = nullptr;
    switch (page) {
    case PAGE_TOP: next = Top::create(); break;
    case PAGE_CHANGE_TERMINAL: next = ChangeTerminal::create(); break;
    case PAGE_HELP: next = Help::create(); break;
    case PAGE_CREDIT: next = Credit::create(); break;
    // PAGE_NOTHING and unknown ids end here, with the shown page left in place.
    default: return;
    }
    if (!next) return;
    // The page that asked has removed itself, or goes now.
    if (AbstractBaseScene* shown = getCurrentPage()) shown->removeFromParent();
    next->setParentNotificationId(PAGE_TOP);
    next->setPostTarget(this);
    next->setName(CURRENT_PAGE_NAME);
    addChild(next);
}

} // namespace reversi::scene::frame::contents::preference
