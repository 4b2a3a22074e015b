#include "reversi/scene/frame/contents/unit/BaseUnit.h"

#include "engine/core/Boxed.h"
#include "lib/NetworkError.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"

namespace reversi::scene::frame::contents::unit {

using lib::orm::E_ResponseType;

bool BaseUnit::onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t,
                                    engine::Ref*) {
    updateDeck();
    const auto* boxed = notification ? notification->getCCNotificationObjectAs<engine::Integer>() : nullptr;
    const int32_t item = boxed ? boxed->getValue() : 0;
    const bool subMenu = item == LowerMenu::FRAME_UNIT_MENU || item == LowerMenu::FRAME_PARTNER_MENU;
    postContentCCNotification(target, notification, !subMenu);
    return true;
}

void BaseUnit::updateDeck() {
    // The callback holds the page while the request is out; when nothing changed nothing is sent and the
    // callback, with its hold, is gone at once.
    player::data::deck::DeckSingleton::GetInstance()->PostUpdatedDeck({this, &BaseUnit::onUpdateDeckCallback});
}

void BaseUnit::onUpdateDeckCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    const lib::orm::HttpResponseData answer = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    if (answer.kind() != E_ResponseType::Usable) {
        lib::NetworkError* error = lib::NetworkError::create();
        error->show(getDialogParent(), {}, answer, "");
        // Without an answer the server kept the old decks: the edits stay for the retry.
        if (answer.kind() == E_ResponseType::NoAnswer) return;
    }
    reloadPlayerData();
}

void BaseUnit::reloadPlayerData() {
    const bool decks = player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager();
    const bool units = decks && player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager();
    if (!units) showErrorDialog(BaseFrame::LOAD_ERROR_TITLE, BaseFrame::LOAD_ERROR_TEXT);
}

} // namespace reversi::scene::frame::contents::unit
