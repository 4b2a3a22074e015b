// The frame's answers to its pages and menus: which page each notification opens, with what input.
#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/PartnerMenu.h"
#include "reversi/scene/frame/UnitMenu.h"
#include "reversi/scene/frame/contents/shop/BaseShop.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"
#include "reversi/scene/frame/contents/mission/Mission.h"
#include "reversi/scene/frame/contents/preference/Preference.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame {

using contents::BaseContent;
using contents::E_Page;
using contents::PageRequest;

namespace {
// Parent ids that the frame leaves as the page sets them.
constexpr int32_t KEPT_PARENT_ID = 0;

// Leaves withInput and the actions at their defaults, for pages opened without input.
PageRequest request(E_Page page) {
    PageRequest made;
    made.page = page;
    return made;
}

// Marks the request as carrying input; callers add units, deck or slots to the result afterwards.
PageRequest requestWith(E_Page page, int32_t toAction, int32_t fromAction) {
    PageRequest made = request(page);
    made.withInput = true;
    made.toAction = toAction;
    made.fromAction = fromAction;
    return made;
}

// The integer of a payload: a boxed one, or the frame's own payload.
int32_t payloadNumber(engine::Ref* object) {
    // A null object fails both casts too and reads as 0.
    if (auto* boxed = dynamic_cast<engine::Integer*>(object)) return boxed->getValue();
    if (auto* data = dynamic_cast<BaseFrame::CCNotificationData*>(object)) return data->item;
    return 0;
}
} // namespace

void BaseFrame::onFooter(util::CCNotificationManager* notification) {
    const int32_t item = payloadNumber(notification->getCCNotificationObject());
    // The sub-menu of the tapped button is left to switchAppearation() below, while the other one
    // closes. Any other item closes both, even one the switch does not know.
    if (item != LowerMenu::FRAME_UNIT_MENU && unitMenu_) unitMenu_->disappear();
    if (item != LowerMenu::FRAME_PARTNER_MENU && partnerMenu_) partnerMenu_->disappear();
    switch (item) {
    case LowerMenu::FRAME_QUEST: openPage(request(E_Page::QUEST), ID_FOOTER); break;
    // Returns without the decision sound, as the default case does.
    case LowerMenu::FRAME_BATTLE: startBattle(notification->getCCNotificationObject()); return;
    case LowerMenu::FRAME_UNIT_MENU:
        if (unitMenu_) unitMenu_->switchAppearation();
        break;
    case LowerMenu::FRAME_PARTNER_MENU:
        if (partnerMenu_) partnerMenu_->switchAppearation();
        break;
    case LowerMenu::FRAME_LOTTERY:
        openPage(requestWith(E_Page::LOTTERY_TOP, 0, Action::LOTTERY_TOP), KEPT_PARENT_ID);
        break;
    case LowerMenu::FRAME_PREFERENCE:
    case LowerMenu::FRAME_PREFERENCE_TOO: openPage(request(E_Page::PREFERENCE), KEPT_PARENT_ID); break;
    case LowerMenu::FRAME_MAILBOX: openPage(request(E_Page::PARTNER_MAILBOX), KEPT_PARENT_ID); break;
    default: return;
    }
    playDecisionSound();
}

// Copies the quest page's choice into the input of the battle scene, stores a packed copy in the
// current save if there is one, then hands the input over. A payload of another type starts
// nothing.
void BaseFrame::startBattle(engine::Ref* payload) {
    const auto* start = dynamic_cast<const contents::quest::Quest::CCNotificationData*>(payload);
    if (!start) {
        engine::log::warning("BaseFrame::startBattle: a battle start without its stage");
        return;
    }
    auto input = std::make_unique<battle::Reversi::PrepareData>();
    input->stage = start->stage;
    input->assistor = start->assistor;
    input->deckId = start->deckId;
    input->questPlayMode = start->questPlayMode;
    input->multiPlayType = start->multiPlayType;
    input->players = start->players;
    input->roomId = start->roomId;
    // What the title offers to resume should the battle be cut short.
    if (reversi::battle::save::Battle* interrupted =
            reversi::battle::save::ControllerSingleton::GetInstance()->GetBattle())
        if (!interrupted->Save(reversi::battle::save::Battle::PrepareData, input->Pack()))
            engine::log::warning("BaseFrame::startBattle: the battle start was not saved");
    replaceScene(battle::Reversi::scene(std::move(input)));
}

// Starts from a unit list request holding the payload's actions and units, and the cases change
// what their screens need differently. Cases that return early open no page and, but for the menu
// switch, leave the unit menu as it was.
void BaseFrame::onUnitMenu(util::CCNotificationManager* notification) {
    const auto* unit = notification->getCCNotificationObjectAs<CCNotificationUnit>();
    if (!unit) return;
    const int32_t to = unit->toAction;
    const int32_t from = unit->fromAction;
    const std::vector<uint32_t>& ids = unit->unitIds;
    PageRequest made = requestWith(E_Page::UNIT_LIST, to, from);
    made.unitIds = ids;
    bool hideMenus = false;
    switch (to) {
    case Action::UNIT_DETAIL:
        // A detail needs a unit to show, and one the player's unit cache holds.
        if (ids.empty() || !player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(ids.front())) return;
        made.page = E_Page::UNIT_DETAIL;
        hideMenus = true;
        break;
    case Action::UNIT_COMPOSITE:
        made.page = E_Page::UNIT_COMPOSITE;
        // The composition page gets one entry at least: with no unit chosen the list becomes {0}.
        if (made.unitIds.empty()) made.unitIds = {0};
        break;
    case Action::UNIT_DECK_EDIT:
        made.page = E_Page::UNIT_DECK;
        made.toAction = Action::UNIT_DECK_EDIT;
        made.fromAction = Action::UNIT_LIST;
        made.deckId = unit->deckId;
        // Coming back from picking units for a deck keeps that deck and the asking screen: deckId
        // 3 from UNIT_DECK_SLOT_SELECT stays 3. From elsewhere the payload's deck is replaced by
        // the last selected one, and fromAction stays UNIT_LIST.
        if (from == Action::UNIT_DECK_SLOT_SELECT || from == Action::UNIT_DECK_BULK_SELECT) {
            made.fromAction = from;
            if (lowerMenu_) lowerMenu_->setEnable(true);
        } else {
            made.deckId = static_cast<int32_t>(player::data::deck::DeckSingleton::GetLastSelectedDeckId());
        }
        break;
    case Action::UNIT_EVOLUTION:
        if (ids.empty()) return;
        made.page = E_Page::UNIT_EVOLUTION;
        // Only the first unit goes along, however many the payload lists.
        made.unitIds = {ids.front()};
        break;
    // Replaces the prepared request, so neither the payload's actions nor its units reach this
    // page.
    case Action::UNIT_COLLECTION_BOOK: made = request(E_Page::UNIT_COLLECTION_BOOK); break;
    case Action::UNIT_SALE:
        made.page = E_Page::UNIT_SALE;
        made.toAction = PageRequest::NO_ACTION;
        made.fromAction = PageRequest::NO_ACTION;
        break;
    case Action::UNIT_MENU_SWITCH:
        // Only switches the menu; the return skips the closing below, which would undo an opening.
        if (unitMenu_) unitMenu_->switchAppearation();
        return;
    // The plain list opens without an asking screen; the units stay in the request.
    case Action::UNIT_LIST: made.fromAction = PageRequest::NO_ACTION; break;
    // Deck picking stays on the unit list page, with toAction telling the purpose. The units are
    // dropped; the deck and its slot go in deckId and secondValue.
    case Action::UNIT_DECK_SLOT_SELECT:
    case Action::UNIT_DECK_BULK_SELECT:
        made.unitIds.clear();
        made.deckId = unit->deckId;
        made.secondValue = unit->deckSlot;
        break;
    // At most one base unit is passed: {7, 9} becomes {7}, and an empty list stays empty.
    case Action::UNIT_COMPOSITE_BASE_SELECT:
        made.unitIds = ids.empty() ? std::vector<uint32_t>{} : std::vector<uint32_t>{ids.front()};
        break;
    // These four selections share the list page as well and differ by toAction; all units stay,
    // and the material slot travels in thirdValue.
    case Action::UNIT_COMPOSITE_MATERIAL_SELECT:
    case Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT:
    case Action::UNIT_EVOLUTION_BASE_SELECT:
    case Action::UNIT_SALE_SELECT: made.thirdValue = unit->materialSlot; break;
    default: return;
    }
    if (unitMenu_) unitMenu_->disappear();
    openPage(made, ID_UNIT_MENU);
    if (hideMenus)
        for (AbstractBaseScene* menu :
             {static_cast<AbstractBaseScene*>(lowerMenu_.get()), static_cast<AbstractBaseScene*>(upperMenu_.get())}) {
            if (!menu) continue;
            // Visibility and touch are switched separately, so that a hidden menu takes no taps.
            menu->setVisible(false);
            menu->setTouchEnabled(false);
        }
}

void BaseFrame::onPartnerMenu(util::CCNotificationManager* notification) {
    const auto* partner = notification->getCCNotificationObjectAs<CCNotificationPartner>();
    if (!partner) return;
    PageRequest made;
    switch (partner->toAction) {
    case Action::PARTNER_LIST: made = request(E_Page::PARTNER_LIST); break;
    case Action::PARTNER_MAILBOX:
        made = requestWith(E_Page::PARTNER_MAILBOX, Action::PARTNER_MAILBOX, partner->fromAction);
        break;
    case Action::PARTNER_SEARCH: made = request(E_Page::PARTNER_SEARCH); break;
    case Action::PARTNER_INVITE: made = request(E_Page::PARTNER_INVITE); break;
    // From the quest top this opens the quest page under the footer's id; from elsewhere it
    // switches the menu. Both return before the closing below.
    case Action::PARTNER_MENU_SWITCH:
        if (partner->fromAction == Action::QUEST_TOP)
            openPage(request(E_Page::QUEST), ID_FOOTER);
        else if (partnerMenu_)
            partnerMenu_->switchAppearation();
        return;
    default: return;
    }
    if (partnerMenu_) partnerMenu_->disappear();
    openPage(made, ID_PARTNER_MENU);
}

// The id decides how the payload is read: lottery and shop cast it to their own types, while
// preference and mission use the action worked out first. A payload that does not fit opens
// nothing, except for missions, which take any action, 0 included.
void BaseFrame::onByAction(int32_t id, util::CCNotificationManager* notification) {
    // The preference and mission payloads are those pages' own notifications; a boxed action is read too.
    engine::Ref* object = notification->getCCNotificationObject();
    int32_t action = payloadNumber(object);
    // Either page's own type, when it matches, overrides the number read above.
    if (const auto* mission = dynamic_cast<const contents::mission::Mission::CCNotificationMission*>(object))
        action = mission->getToAction();
    if (const auto* preference =
            dynamic_cast<const contents::preference::Preference::CCNotificationPreference*>(object))
        action = preference->getToAction();
    PageRequest made;
    switch (id) {
    case ID_LOTTERY: {
        using Lottery = contents::lottery::BaseLottery::NotificationLottery;
        const auto* lottery = notification->getCCNotificationObjectAs<Lottery>();
        if (!lottery) return;
        // Only the lottery top carries input with the asking screen; the draw and the result are
        // requested by page alone.
        if (lottery->getToAction() == Action::LOTTERY_TOP)
            made = requestWith(E_Page::LOTTERY_TOP, Action::LOTTERY_TOP, lottery->getFromAction());
        else if (lottery->getToAction() == Action::LOTTERY_ANIMATION)
            made = request(E_Page::LOTTERY_ANIMATION);
        else if (lottery->getToAction() == Action::LOTTERY_RESULT)
            made = request(E_Page::LOTTERY_RESULT);
        else
            return;
        break;
    }
    case ID_SHOP: {
        const auto* shop = notification->getCCNotificationObjectAs<contents::shop::BaseShop::NotificationShop>();
        if (!shop || shop->getToAction() != Action::SHOP_LIST) return;
        made = requestWith(E_Page::SHOP_LIST, shop->getToAction(), shop->getFromAction());
        made.withInput = true;
        // The age section and the scene are extra input that only the shop request gets here.
        made.ageSection = shop->getAgeSection();
        made.fromScene = contents::shop::BaseShop::FROM_FRAME;
        break;
    }
    case ID_PREFERENCE:
        if (action != Action::PREFERENCE) return;
        made = requestWith(E_Page::PREFERENCE, action, 0);
        break;
    case ID_MISSION: made = requestWith(E_Page::MISSION, action, 0); break;
    default: return;
    }
    openPage(made, id);
}

// The banner number alone picks the page, so the actions a menu would send are filled in here. An
// unknown number returns before either menu is closed.
void BaseFrame::onBanner(util::CCNotificationManager* notification) {
    const int32_t banner = payloadNumber(notification->getCCNotificationObject());
    PageRequest made;
    int32_t parent = ID_UNIT_MENU;
    switch (banner) {
    case BANNER_UNIT_LIST: made = requestWith(E_Page::UNIT_LIST, Action::UNIT_LIST, PageRequest::NO_ACTION); break;
    // Composition starts, like evolution below, on the unit list in base selection, as the banner
    // names no unit.
    case BANNER_COMPOSITE:
        made = requestWith(E_Page::UNIT_LIST, Action::UNIT_COMPOSITE_BASE_SELECT, Action::UNIT_MENU);
        break;
    case BANNER_EVOLUTION:
        made = requestWith(E_Page::UNIT_LIST, Action::UNIT_EVOLUTION_BASE_SELECT, Action::UNIT_MENU);
        break;
    case BANNER_DECK:
        made = requestWith(E_Page::UNIT_DECK, Action::UNIT_DECK_EDIT, Action::UNIT_LIST);
        // A banner brings no deck, so the last selected one is opened.
        made.deckId = static_cast<int32_t>(player::data::deck::DeckSingleton::GetLastSelectedDeckId());
        break;
    case BANNER_SALE: made = requestWith(E_Page::UNIT_SALE, PageRequest::NO_ACTION, PageRequest::NO_ACTION); break;
    case BANNER_COLLECTION_BOOK: made = request(E_Page::UNIT_COLLECTION_BOOK); break;
    case BANNER_LOTTERY:
        made = requestWith(E_Page::LOTTERY_TOP, Action::LOTTERY_TOP, Action::QUEST_TOP);
        parent = ID_LOTTERY;
        break;
    case BANNER_PARTNER_LIST: made = request(E_Page::PARTNER_LIST); break;
    case BANNER_MAILBOX: made = request(E_Page::PARTNER_MAILBOX); break;
    case BANNER_PARTNER_SEARCH: made = request(E_Page::PARTNER_SEARCH); break;
    case BANNER_PARTNER_INVITE: made = request(E_Page::PARTNER_INVITE); break;
    default: return;
    }
    // This and the test for the unit menu rest on the numeric order of the BANNER_ constants: unit
    // banners up to BANNER_COLLECTION_BOOK, partner banners from BANNER_PARTNER_LIST on. A new
    // banner needs a number on the right side, or it gets the wrong parent and closes the wrong
    // menu.
    const bool partnerPage = banner >= BANNER_PARTNER_LIST;
    if (partnerPage) parent = ID_PARTNER_MENU;
    if (banner <= BANNER_COLLECTION_BOOK && unitMenu_) unitMenu_->disappear();
    if (partnerPage && partnerMenu_) partnerMenu_->disappear();
    // Banner pages get both menus, as the pages the menus open do.
    openPage(made, parent);
}

// Does nothing without a buffered page, so a second call after the switch has no effect:
// changeContent() clears contentBuffer_. The child tagged TAG_KEPT_CHILD is removed before the
// page is shown.
void BaseFrame::onKeptPage() {
    if (!contentBuffer_) return;
    removeChildByTag(TAG_KEPT_CHILD);
    changeContent(contentBuffer_.get());
}

} // namespace reversi::scene::frame
