/*
 * Checks the decks of a battle participant: the turning stack that decides which unit acts next,
 * the sums and lookups over the slots, and the building of units from player data. The DeckStack
 * tests put units into slots by hand, build the stack with SetStackUnitList and then turn it with
 * PopAndPushStackUnitList. The DeckLoad tests first place unit and deck rows in shared data
 * stores, from which Deck::Load and LoadMulti make the units. Those stores are singletons, so what
 * a test puts there has to be taken down after it.
 */
#include "reversi/battle/player/PlayerFixture.h"

#include "lib/orm/GameDataManager.h"
#include "lib/orm/TPlayerDeck.h"
#include "reversi/battle/player/EnemyUnit.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitRecords.h"

namespace reversi::battle::player::testing {
namespace {

class DeckStack : public PlayerFixture {
protected:
    // The slots of the units that come to the front, action after action.
    static std::vector<int32_t> DockOrder(Deck& deck, int32_t deckId, int actions) {
        // The stack has to be built for this deck before its top can be read. Each pass reads the
        // top and then turns, so the unit that starts in front is part of the result.
        deck.SetStackUnitList(deckId);
        std::vector<int32_t> order;
        for (int i = 0; i < actions; ++i) {
            order.push_back(deck.TopStackUnitList()->GetSlotNumber());
            deck.PopAndPushStackUnitList(deckId);
        }
        return order;
    }
};

TEST_F(DeckStack, TheDockCyclesThroughEveryUnitAndTheAssistorInEachDeck) {
    struct Case {
        std::vector<int32_t> slots;
        std::vector<int32_t> order;
    };
    // Six actions are enough for every case to wrap: two units go round three times, three units
    // twice, and four units start again with slots 1 and 2.
    const std::vector<Case> cases = {
        {{1, 4}, {1, 4, 1, 4, 1, 4}},
        {{1, 2, 4}, {1, 2, 4, 1, 2, 4}},
        {{1, 2, 3, 4}, {1, 2, 3, 4, 1, 2}},
    };
    for (int32_t deckId = Deck::FIRST_PLAYER_DECK; deckId <= Deck::LAST_PLAYER_DECK; ++deckId) {
        for (const Case& c : cases) {
            // A new participant for each case keeps the units of the case before out of the deck.
            Object player(Object::E_Player_Id::Man);
            Fill(player, deckId, c.slots);
            EXPECT_EQ(DockOrder(*player.GetDeck(), deckId, 6), c.order) << "deck " << deckId;
        }
    }
}

TEST_F(DeckStack, AGapInTheSlotsIsSkippedAndAThreeUnitDeckRepeatsOne) {
    Object player(Object::E_Player_Id::Man);
    Fill(player, 1, {1, 2, 4});
    Deck& deck = *player.GetDeck();
    deck.SetStackUnitList(1);
    // Three units still give a stack of four: slot 3 has no unit and is passed over, and slot 1 is
    // repeated at the end.
    EXPECT_EQ(deck.GetStackSlotList(), (std::vector<int32_t>{1, 2, 4, 1}));
    // With slot 1 already repeated the counter stands at 1, and the next push goes on with slot 2
    // rather than adding slot 1 once more.
    EXPECT_EQ(deck.GetRotationCounter(), 1);
    deck.PushStackUnitList(1);
    EXPECT_EQ(deck.GetStackSlotList().back(), 2);

    const std::vector<Unit*> dock = deck.GetSortedUnitIDListOfDeck(1);
    // Index 0 is an empty entry, so the units start at 1. The index is a place in the order and
    // not a slot number: with slot 3 vacant, slot 4 stands at index 3.
    ASSERT_EQ(dock.size(), 5u);
    EXPECT_EQ(dock[0], nullptr);
    EXPECT_EQ(dock[1], deck.GetDeckSlot(1, 1));
    EXPECT_EQ(dock[3], deck.GetDeckSlot(1, 4));
}

TEST_F(DeckStack, ASingleUnitOrABoundUnitStopsTheRotation) {
    Object multi(Object::E_Player_Id::Man);
    // A lone unit is not repeated to fill the stack. Turning reports false and leaves the single
    // entry where it is.
    multi.GetDeck()->SetUnit(Deck::MULTI_DECK, 1, MakeUnit(&multi, 1));
    multi.GetDeck()->SetStackUnitList(Deck::MULTI_DECK);
    EXPECT_FALSE(multi.GetDeck()->PopAndPushStackUnitList(Deck::MULTI_DECK));
    EXPECT_EQ(multi.GetDeck()->GetStackSlotList(), std::vector<int32_t>{1});

    Object player(Object::E_Player_Id::Man);
    Fill(player, 1, {1, 2, 4});
    Deck& deck = *player.GetDeck();
    deck.SetStackUnitList(1);
    // The bound unit is in slot 2 while slot 1 is on top, so the whole stack is searched for a
    // bound unit and not just its front.
    Grant(*deck.GetDeckSlot(1, 2), {.type = Data::Bind});
    EXPECT_TRUE(deck.HasApraxia(1));
    EXPECT_FALSE(deck.PopAndPushStackUnitList(1));
    EXPECT_EQ(deck.GetStackSlotList(), (std::vector<int32_t>{1, 2, 4, 1})) << "a bound unit holds the stack";
    deck.GetDeckSlot(1, 2)->GetEffectManage()->Remove();
    // The refused turn used nothing up: from {1, 2, 4, 1} slot 1 leaves the front and slot 2 joins
    // the back, just as if the first attempt had not been made.
    EXPECT_TRUE(deck.PopAndPushStackUnitList(1));
    EXPECT_EQ(deck.GetStackSlotList(), (std::vector<int32_t>{2, 4, 1, 2}));

    // While any unit of the stack is bound, nothing turns.
    Grant(*deck.GetDeckSlot(1, 4), {.type = Data::Bind});
    EXPECT_FALSE(deck.PopAndPushStackUnitList(1));
    EXPECT_EQ(deck.GetStackSlotList(), (std::vector<int32_t>{2, 4, 1, 2}));
}

TEST_F(DeckStack, AnEnemysFifthUnitActsButAddsToNoSum) {
    Object com(Object::E_Player_Id::Com);
    com.SetDeckNumber(Deck::COM_DECK);
    for (int32_t slot = 1; slot <= 5; ++slot) {
        auto unit = std::make_unique<EnemyUnit>(&com, slot);
        com.GetDeck()->SetUnit(Deck::COM_DECK, slot, std::move(unit));
    }
    Fill(com, Deck::COM_DECK, {5}, {.hp = 70}); // a replaced unit leaves the deck
    // Slots 1 to 4 hold units without hit points, so a sum of 0 shows that the 70 of slot 5 is
    // left out. GetDeckSlotCount leaves the fifth unit out too, while GetDeckUnitNum and the stack
    // include it.
    EXPECT_EQ(com.GetDeck()->GetSumUnitHp(Deck::COM_DECK), 0);
    EXPECT_EQ(com.GetDeck()->GetDeckSlotCount(Deck::COM_DECK), 4u);
    EXPECT_EQ(com.GetDeck()->GetDeckUnitNum(Deck::COM_DECK), 5u);
    com.GetDeck()->SetStackUnitList(Deck::COM_DECK);
    EXPECT_EQ(com.GetDeck()->GetStackSlotList(), (std::vector<int32_t>{1, 2, 3, 4, 5}));

    // A saved stack comes back from its slot numbers.
    Deck& deck = *com.GetDeck();
    // Only slot numbers are handed over here. ReorderStackUnitList then looks the units up in the
    // given deck, which puts slot 3 on top and slot 5, known by its 70 hit points, behind it.
    deck.RestoreStack(2, {3, 5});
    deck.ReorderStackUnitList(Deck::COM_DECK);
    EXPECT_EQ(deck.TopStackUnitList(), deck.GetDeckSlot(Deck::COM_DECK, 3));
    EXPECT_EQ(deck.GetStackUnitList()[1]->GetBasicHp(), 70);
}

TEST_F(DeckStack, QueriesOfAMissingDeckAreEmpty) {
    Object player(Object::E_Player_Id::Man);
    const Deck& deck = *player.GetDeck();
    EXPECT_TRUE(deck.IsExistDeck(5)) << "deck 5 is made like the others";
    // The four slot entries exist before any unit is set, so the size of the map says nothing
    // about how many units a deck has.
    EXPECT_EQ(deck.GetMapDeck(5)->size(), 4u);
    EXPECT_FALSE(deck.IsExistDeck(6));
    EXPECT_EQ(deck.GetDeckSlot(6, 1), nullptr);
    EXPECT_EQ(deck.GetDeckSlotCount(6), 0u);
    EXPECT_TRUE(deck.GetDeckSlotList(6).empty());
    EXPECT_EQ(deck.GetSumUnitAttack(6), 0);
    EXPECT_FALSE(deck.HasUsableSkill(6));
    // Unlike deck 6, this deck is merely without units; the answer is null all the same.
    EXPECT_EQ(deck.GetLeaderUnit(1), nullptr);
}

// Loads decks from rows as the service would send them. The units have to be in the cache before a
// deck is loaded, since a deck row names them by id alone.
class DeckLoad : public reversi_test::PlayerUnitFixture {
protected:
    void SetUp() override {
        PlayerUnitFixture::SetUp();
        storeUnit(12, {.attack = 70});
        std::vector<lib::orm::VPlayerUnit> rows;
        // An attack of ten times the id makes each unit recognisable later: 110, 120 and 130.
        for (const uint32_t id : {11U, 12U, 13U}) rows.push_back(playerUnit(id, {.attack = 10 * id}));
        sendUnits(rows);
        ASSERT_TRUE(units().LoadFromGameDataManager());
    }
    void TearDown() override {
        // The deck rows go before the base fixture takes down the units, so that the next test
        // starts without them.
        reversi::player::data::deck::DeckSingleton::Destroy();
        PlayerUnitFixture::TearDown();
    }
    // Puts the rows under their table name and has the deck singleton read them. A failed
    // ASSERT_TRUE leaves only this helper, and the calling test runs on.
    static void SendDecks(const std::vector<std::array<uint32_t, 4>>& decks) {
        lib::orm::GameDataManager::Rows table;
        for (const auto& [deckId, a, b, c] : decks) {
            auto row = std::make_unique<lib::orm::TPlayerDeck>();
            row->setDeckId(deckId);
            row->setTPlayerUnitId1(a);
            row->setTPlayerUnitId2(b);
            row->setTPlayerUnitId3(c);
            table.push_back(std::move(row));
        }
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("t_player_deck", std::move(table));
        ASSERT_TRUE(reversi::player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
    }
    static bool LoadFor(uint32_t deckNumber, Object& player) {
        // The number has to be set before Load, because the deck in play decides whether loading
        // succeeds.
        player.SetDeckNumber(deckNumber);
        return player.GetDeck()->Load();
    }
};

TEST_F(DeckLoad, TheOwnDeckDecidesAndUnitsTakeTheFirstSlotsInOrder) {
    // An id of 0 is an empty place. Deck 1 names 0, 11, 12, and its units move up into slots 1 and
    // 2, which leaves slot 3 empty.
    SendDecks({{1, 0, 11, 12}, {2, 13, 0, 0}, {3, 0, 0, 0}, {5, 0, 0, 0}});
    Object player(Object::E_Player_Id::Man);
    EXPECT_TRUE(LoadFor(1, player)) << "an empty last deck fails nothing";
    const Deck& deck = *player.GetDeck();
    ASSERT_NE(deck.GetDeckSlot(1, 1), nullptr);
    EXPECT_EQ(deck.GetDeckSlot(1, 1)->GetBasicAttack(), 110);
    EXPECT_EQ(deck.GetDeckSlot(1, 2)->GetBasicAttack(), 120);
    EXPECT_EQ(deck.GetDeckSlot(1, 3), nullptr);
    EXPECT_EQ(deck.GetDeckSlot(1, 1)->GetUnitPermission(), Unit::E_UnitPermission::PlayerDeck);
    // The name carries the number of the master unit, 12, and not that of the player unit, 11.
    EXPECT_EQ(deck.GetDeckSlot(1, 1)->GetName(), "unit 12");
    EXPECT_EQ(deck.GetDeckSlot(2, 1)->GetBasicAttack(), 130);

    Object emptyOwn(Object::E_Player_Id::Man);
    EXPECT_FALSE(LoadFor(3, emptyOwn)) << "the deck in play has no unit";
}

TEST_F(DeckLoad, AUnitTheCacheLacksFailsTheSetUp) {
    // Unit 77 is not among the cached 11, 12 and 13. It stands in deck 2 while deck 1 is in play,
    // so an unknown unit fails the load even outside the deck in play.
    SendDecks({{1, 11, 0, 0}, {2, 77, 0, 0}});
    Object player(Object::E_Player_Id::Man);
    EXPECT_FALSE(LoadFor(1, player));
}

TEST_F(DeckLoad, AMultiplayerUnitComesFromTheAnswersIntoDeck99) {
    lib::orm::VPlayerMultiplayUnit row;
    row.setTPlayerUnitId(5);
    row.setMUnitMainId(12);
    row.setAttack(33);
    row.setPlusAttack(4);
    row.setIsFavorite(true);
    row.setMUnitAbilityId4(0);
    row.setCreatedAt(77);
    const lib::orm::VPlayerUnit converted = Deck::VPlayerMultiplayUnit2VPlayerUnit(row);
    EXPECT_EQ(converted.getTPlayerUnitId(), 5u);
    EXPECT_EQ(converted.getPlusAttack(), 4u);
    EXPECT_TRUE(converted.isFavorite());
    EXPECT_EQ(converted.getCreatedAt(), 77);

    lib::orm::GameDataManager::Rows table;
    table.push_back(std::make_unique<lib::orm::VPlayerMultiplayUnit>(row));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_multiplay_unit", std::move(table));
    Object player(Object::E_Player_Id::Man);
    // The first argument is the row's position in the answers; with one row stored, 0 is valid and
    // 1 is past the end.
    EXPECT_FALSE(player.GetDeck()->LoadMulti(1, 1, false, {})) << "no such entry";
    ASSERT_TRUE(player.GetDeck()->LoadMulti(0, 1, false, {}));
    const Unit* unit = player.GetDeck()->GetDeckSlot(Deck::MULTI_DECK, 1);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetBasicAttack(), 33);
    EXPECT_EQ(unit->GetName(), "unit 12");

    lib::orm::VPlayerMultiplayUnit unknown = row;
    unknown.setMUnitMainId(404);
    // With the flag set, the row passed in is used instead of the stored one. The stored row names
    // master unit 12 and has just loaded, so the failure can only come from the 404 passed here.
    EXPECT_FALSE(player.GetDeck()->LoadMulti(0, 1, true, unknown)) << "its master unit is missing";
}

} // namespace
} // namespace reversi::battle::player::testing
