#pragma once
// What the frame needs of the start-up's answer: the player's five decks (the first holding `leader` when
// given) and no unit at all, as the game-data manager's tables.
#include <memory>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/TPlayerDeck.h"

namespace reversi::scene::frame::fixtures {

inline void sendFiveDecks(unsigned leader = 0) {
    lib::orm::GameDataManager::Rows decks;
    for (unsigned id = 1; id <= 5; ++id) {
        auto deck = std::make_unique<lib::orm::TPlayerDeck>();
        deck->setTPlayerDeckId(100 + id);
        deck->setDeckId(id);
        deck->setTPlayerUnitId1(id == 1 ? leader : 0);
        decks.push_back(std::move(deck));
    }
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("t_player_deck", std::move(decks));
}

} // namespace reversi::scene::frame::fixtures
