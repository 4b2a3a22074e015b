// Deck edits reach the server as the changed slots only, and come back as its decks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lib/extension/MD5.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/VPlayerUnit.h"

#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/quest/data/LiveServerFixture.h"
#include "server/store/UnitStore.h"

namespace {

using reversi::player::data::deck::DeckSingleton;

// Runs the deck cache against the live server fixture, so a test sees both the request an edit
// produces and the decks that come back in the answer.
class DeckCommit : public quest_test::LiveServerFixture {
protected:
    // Both caches are singletons that outlive a test body. They go before the base fixture is torn
    // down, or the next test would start with these decks and units.
    void TearDown() override {
        DeckSingleton::Destroy();
        reversi::player::data::unit::UnitSingleton::Destroy();
        LiveServerFixture::TearDown();
    }
    static DeckSingleton& decks() { return *DeckSingleton::GetInstance(); }
    // Keeps only the parameters whose keys start with deck_list, favorite or want, as "key=value"
    // in the order they were sent. Without a request for the commit address the list is empty, so
    // a comparison fails instead of reading through null.
    std::vector<std::string> sentKeys() const {
        std::vector<std::string> keys;
        const auto* sent = manager_->getHttpRequestContainer(server_.address() + "/unit/deck/commit");
        if (sent == nullptr) return keys;
        for (const auto& p : sent->parameters)
            if (p.key.starts_with("deck_list") || p.key.starts_with("favorite") || p.key.starts_with("want"))
                keys.push_back(p.key + "=" + p.value);
        return keys;
    }
};

TEST_F(DeckCommit, AnEditIsSentAsItsSlotsAndAnUndoneEditSendsNothing) {
    server::store::UnitMaster master;
    master.id = 12;
    master.levelMax = 50;
    const std::int64_t a = server::store::createUnit(*database_, playerId(), master, 0).id;
    const std::int64_t b = server::store::createUnit(*database_, playerId(), master, 0).id;

    // Five decks that carry nothing but their ids 1 to 5. They are the baseline the edits below
    // are compared with.
    std::vector<lib::orm::TPlayerDeck> empty(5);
    for (unsigned i = 0; i < 5; ++i) empty[i].setDeckId(i + 1);
    ASSERT_TRUE(decks().ConstructDeckMapList(empty));
    decks().ChangeDeckUnit(2, 1, static_cast<unsigned>(a));
    decks().ChangeDeckUnit(2, 3, static_cast<unsigned>(b));
    ASSERT_TRUE(decks().PostUpdatedDeck(screen_->handler()));
    // Slot 2 of deck 2 and the other four decks were not touched, so they are absent from the
    // request.
    EXPECT_EQ(sentKeys(), (std::vector<std::string>{"deck_list[2][1]=" + std::to_string(a),
                                                    "deck_list[2][3]=" + std::to_string(b), "want_t_player_unit=1"}));
    // The answer has to be taken in before the decks are loaded again, because the load reads the
    // game data and not the request.
    ASSERT_EQ(answerOfSent(), lib::orm::E_ResponseType::Usable);
    ASSERT_EQ(manager_->getLastErrorCode(), 0);
    ASSERT_TRUE(decks().LoadFromGameDataManager());
    EXPECT_EQ(decks().GetUserDeckSlotUnitId(2, 3), static_cast<unsigned>(b));
    // No row built above sets this id, so a value other than 0 can only have come with the answer.
    EXPECT_NE(decks().GetUserDeck(2)->getTPlayerDeckId(), 0u) << "the server's deck row";

    // Two equal swaps put a back in slot 1 and b back in slot 3. What counts is the difference in
    // values from the loaded decks, not that an edit took place.
    decks().SwapDeckUnit(2, 1, 3);
    decks().SwapDeckUnit(2, 1, 3);
    EXPECT_FALSE(decks().PostUpdatedDeck(screen_->handler())) << "an undone edit sends nothing";

    // The loaded answer is the new baseline: slot 1 goes from a to b and slot 3 from b to a, so
    // both are sent.
    decks().SwapDeckUnit(2, 1, 3);
    ASSERT_TRUE(decks().PostUpdatedDeck(screen_->handler()));
    EXPECT_EQ(sentKeys(), (std::vector<std::string>{"deck_list[2][1]=" + std::to_string(b),
                                                    "deck_list[2][3]=" + std::to_string(a), "want_t_player_unit=1"}));
    ASSERT_EQ(answerOfSent(), lib::orm::E_ResponseType::Usable);
    ASSERT_TRUE(decks().LoadFromGameDataManager());
    EXPECT_EQ(decks().GetUserDeckSlotUnitId(2, 1), static_cast<unsigned>(b));
}

TEST_F(DeckCommit, TheWholeFavouriteListRidesWithTheSlots) {
    // The unit cache as the unit screens leave it: unit 7 and 9 favourites, 8 not.
    lib::orm::MUnitMain master;
    master.setMUnitMainId(12);
    master.setLevelMax(50);
    // The packed buffer is allocated for the caller, so it is copied into a string and then
    // released with delete[].
    unsigned char* data = nullptr;
    unsigned size = 0;
    master.createMessagePack(&data, &size);
    const std::string bytes(reinterpret_cast<char*>(data), size);
    delete[] data;
    const std::filesystem::path dir = std::filesystem::path(folder_.path()) / "client/master_data/m_unit_main";
    std::filesystem::create_directories(dir);
    // Each temporary stream closes at the end of its statement, so the row and its MD5 key file
    // are complete on disk before the units are loaded and joined to master 12.
    std::ofstream(dir / "12.dat", std::ios::binary) << bytes;
    std::ofstream(dir / "12.dat.key", std::ios::binary) << lib::extension::md5(bytes);
    lib::orm::GameDataManager::Rows rows;
    for (unsigned id : {9u, 7u, 8u}) {
        auto row = std::make_unique<lib::orm::VPlayerUnit>();
        row->setTPlayerUnitId(id);
        row->setMUnitMainId(12);
        row->setIsFavorite(id != 8);
        rows.push_back(std::move(row));
    }
    manager_->SetTempOrmData("v_player_unit", std::move(rows));
    ASSERT_TRUE(reversi::player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());

    std::vector<lib::orm::TPlayerDeck> empty(5);
    for (unsigned i = 0; i < 5; ++i) empty[i].setDeckId(i + 1);
    ASSERT_TRUE(decks().ConstructDeckMapList(empty));
    // Unit 8 is no favourite and appears only as a slot value. The favourites come out as 7 then
    // 9, although their rows arrived as 9, 7, 8.
    decks().ChangeDeckUnit(1, 2, 8);
    ASSERT_TRUE(decks().PostUpdatedDeck(screen_->handler()));
    EXPECT_EQ(sentKeys(), (std::vector<std::string>{"deck_list[1][2]=8", "favorite_t_player_unit_id_list[0]=7",
                                                    "favorite_t_player_unit_id_list[1]=9", "want_t_player_unit=1"}));
    answerOfSent();
}

} // namespace
