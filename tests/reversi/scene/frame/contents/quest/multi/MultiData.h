#pragma once
// What the multiplayer screens' tests stand on: the deck choice's player, units and decks (deck 1 holds only
// its leader, deck 2 is full), the player's own id and name, a stage with its area in the local masters,
// and "players" arrays as the room server sends them.
#include <picojson.h>

#include <memory>
#include <string>
#include <vector>

#include "../QuestChoiceData.h"
#include "lib/orm/MAreaMain.h"
#include "lib/orm/MStageMain.h"
#include "lib/orm/VPlayerMain.h"

namespace reversi::scene::frame::contents::quest::multi_fixtures {

constexpr long long SELF_ID = 4000000001LL; // above 2^31: every digit must survive
constexpr unsigned STAGE_ID = 101;
constexpr unsigned AREA_ID = 1;
constexpr unsigned UNKNOWN_STAGE_ID = 999;

struct Masters : modal::fixtures::Masters {
    void open() {
        modal::fixtures::Masters::open();
        lib::orm::MAreaMain area;
        area.setMAreaMainId(AREA_ID);
        area.setName("Ashen Wilds");
        storeMaster(area, AREA_ID);
        lib::orm::MStageMain stage;
        stage.setMStageMainId(STAGE_ID);
        stage.setMAreaMainId(AREA_ID);
        stage.setName("Ember Gate");
        storeMaster(stage, STAGE_ID);
    }
    using modal::fixtures::Masters::storeMaster;
};

// The choice data of the solo deck choice, with the player's own id and name.
inline bool holdRoomData(const Masters& masters) {
    if (!modal::fixtures::holdChoiceData(masters)) return false;
    lib::orm::GameDataManager::Rows players;
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setCostCapacity(40);
    player->setTPlayerMainId(SELF_ID);
    player->setNickName("Mira");
    players.push_back(std::move(player));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    return true;
}

inline picojson::value member(long long id, const std::string& name, double unit1 = 1, double unit2 = 2) {
    picojson::object player{{"id", picojson::value(static_cast<double>(id))},
                            {"name", picojson::value(name)},
                            {"unit", picojson::value(picojson::array{picojson::value(unit1), picojson::value(unit2)})},
                            {"level", picojson::value(picojson::array{picojson::value(50.0), picojson::value(3.0)})}};
    return picojson::value(player);
}

// Members: the host 7001, then the given others in order.
inline picojson::array roster(const std::vector<std::pair<long long, std::string>>& guests) {
    picojson::array players{member(7001, "Hana")};
    for (const auto& [id, name] : guests) players.push_back(member(id, name, 2, 3));
    return players;
}

} // namespace reversi::scene::frame::contents::quest::multi_fixtures
