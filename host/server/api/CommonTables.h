#pragma once
// Rows that several families of calls send: the call's outcome, the service state, the player's status.
#include "server/Answer.h"
#include "server/Control.h"
#include "server/ErrorCode.h"
#include "server/store/PlayerStore.h"
#include "server/store/SessionStore.h"
#include "server/store/DeckStore.h"

namespace server::api {

// "v_exception_info": error_code, error_level, message, option.
void addExceptionInfo(Answer& answer, E_ErrorCode code);
// "m_service_setting": every answer carries it, or the client never sees maintenance end.
void addServiceSetting(Answer& answer, const ServiceState& service);
// "v_player_main": the player's status row.
void addPlayerMain(Answer& answer, const store::Player& player);
// The player's decks (`t_player_deck`), present even when empty.
void addPlayerDecks(Answer& answer, const std::vector<store::PlayerDeck>& decks);
// "t_player_session": the keys of the player's session.
void addPlayerSession(Answer& answer, const store::Session& session);

} // namespace server::api
