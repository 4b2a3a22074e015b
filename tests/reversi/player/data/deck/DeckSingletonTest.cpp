// The player's decks: local edits, sums from the unit cache, the changed slots a commit sends, the last
// deck chosen and the decks kept in an interrupted battle's save.
#include <gtest/gtest.h>

#include "lib/orm/MServiceSetting.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitRecords.h"

namespace {

using reversi::player::data::deck::DeckSingleton;
using Params = std::vector<std::pair<std::string, std::string>>;

// Builds a deck with units a, b and c in slots 1 to 3, where 0 leaves a slot empty. The row id is
// 100 plus the deck id, so the two can't be confused: deck 1 has row id 101.
lib::orm::TPlayerDeck deckRow(unsigned deckId, unsigned a, unsigned b, unsigned c) {
    lib::orm::TPlayerDeck row;
    row.setTPlayerDeckId(100 + deckId);
    row.setDeckId(deckId);
    row.setTPlayerUnitId1(a);
    row.setTPlayerUnitId2(b);
    row.setTPlayerUnitId3(c);
    return row;
}

class Decks : public reversi_test::PlayerUnitFixture {
protected:
    // The base fixture drops the unit cache and the game data. The battle save controller is not
    // among the things it names, so it is destroyed here before the base runs.
    void TearDown() override {
        DeckSingleton::Destroy();
        reversi::battle::save::ControllerSingleton::Destroy();
        PlayerUnitFixture::TearDown();
    }
    static DeckSingleton& decks() { return *DeckSingleton::GetInstance(); }
    // The server's answer carrying the decks; the cache follows it.
    static void sendDecks(const std::vector<lib::orm::TPlayerDeck>& rows) {
        // The table owns its rows through unique pointers, so each row is copied to the heap and
        // the caller's vector stays usable. Nothing reaches the deck cache until
        // LoadFromGameDataManager is called.
        lib::orm::GameDataManager::Rows table;
        for (const auto& row : rows) table.push_back(std::make_unique<lib::orm::TPlayerDeck>(row));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("t_player_deck", std::move(table));
    }
    // Covers a full deck (2), partly filled ones (1 and 4) and empty ones (3 and 5), so edits can
    // start from each state.
    static std::vector<lib::orm::TPlayerDeck> fiveDecks() {
        return {deckRow(1, 11, 12, 0), deckRow(2, 21, 22, 23), deckRow(3, 0, 0, 0), deckRow(4, 41, 0, 0),
                deckRow(5, 0, 0, 0)};
    }
    // Flattens the changed slots to key and value pairs, so one comparison checks content, count
    // and order together.
    static Params changed() {
        Params params;
        for (const auto& p : decks().GetUpdatedDeckSlotMap()) params.emplace_back(p.key, p.value);
        return params;
    }
};

TEST_F(Decks, SlotsAnswerAndEditOnlyWithinTheDeck) {
    // Deck 4 comes twice with different units and deck 3 not at all, which sets up the duplicate
    // and the uncached case.
    sendDecks({deckRow(4, 41, 0, 0), deckRow(4, 99, 99, 99), deckRow(2, 21, 22, 23)});
    ASSERT_TRUE(decks().LoadFromGameDataManager());
    EXPECT_EQ(decks().GetUserDeckSlotUnitId(4, 1), 41u) << "the first row of a deck id wins";
    // Slots count from 1. Deck 4 has only slot 1 filled, so its first empty slot is 2; the full
    // deck 2 answers 0, which is no slot number.
    EXPECT_EQ(decks().GetLeadingEmptyDeckSlot(4), 2);
    EXPECT_EQ(decks().GetLeadingEmptyDeckSlot(2), 0);
    EXPECT_TRUE(decks().IsDeckUnitInAllDeck(41));
    EXPECT_FALSE(decks().IsDeckUnit(1, 41));
    EXPECT_EQ(decks().GetDeckSlotByUnitId(4, 41), 1);
    EXPECT_FALSE(decks().IsDeckUnit(4, 0)) << "an empty slot holds no unit";
    EXPECT_FALSE(decks().IsDeckUnitInAllDeck(0));
    EXPECT_TRUE(decks().IsEmptyLeaderDeckSlot(3)) << "a deck not cached is empty";

    // The values just outside 1 to 3, and a negative one. Edits with them are ignored, also when
    // only one side of a swap is bad, and a read gives 0.
    for (int bad : {0, 4, -1}) {
        decks().ChangeDeckUnit(2, bad, 77);
        decks().SwapDeckUnit(2, 1, bad);
        EXPECT_EQ(decks().GetUserDeckSlotUnitId(2, bad), 0u) << bad;
    }
    // Editing a deck that isn't cached must not create it, so the lookup still gives null.
    decks().ChangeDeckUnit(3, 1, 77);
    EXPECT_EQ(decks().GetUserDeck(3), nullptr);
    EXPECT_EQ(changed(), Params{}) << "nothing out of range was written";

    sendDecks({});
    EXPECT_FALSE(decks().LoadFromGameDataManager());
    EXPECT_EQ(decks().GetUserDeckSlotUnitId(2, 3), 23u) << "an empty table leaves the decks";
}

TEST_F(Decks, OnlyChangedSlotsAreSentAndAnUndoneEditSendsNothing) {
    sendDecks(fiveDecks());
    ASSERT_TRUE(decks().LoadFromGameDataManager());
    // Deck 2 goes from 21, 22, 23 to 23, 22, 21, so the middle slot is not listed. A removed unit
    // is listed as 0.
    decks().SwapDeckUnit(2, 1, 3);
    decks().RemoveDeckUnit(4, 1);
    EXPECT_EQ(changed(), (Params{{"deck_list[2][1]", "23"}, {"deck_list[2][3]", "21"}, {"deck_list[4][1]", "0"}}));

    // Naming the slots in the other order undoes the swap just as well, and putting 41 back undoes
    // the removal.
    decks().SwapDeckUnit(2, 3, 1);
    decks().ChangeDeckUnit(4, 1, 41);
    EXPECT_EQ(changed(), Params{});
    EXPECT_FALSE(decks().PostUpdatedDeck({})) << "nothing changed, nothing sent";

    // Slot 3 of deck 1 was already 0, so clearing the deck changes two slots and not three.
    decks().ClearAllDeckSlot(1);
    EXPECT_EQ(changed(), (Params{{"deck_list[1][1]", "0"}, {"deck_list[1][2]", "0"}}));
}

TEST_F(Decks, SumsComeFromTheUnitCacheAndTheMultiplayerDeckFieldsTwo) {
    storeMaster(unitRow(12), 12);
    std::vector<lib::orm::VPlayerUnit> rows;
    // Units 21, 22 and 23 get cost 1, 2, 3 and HP 100, 200, 300, so a sum tells which units were
    // counted.
    for (unsigned id : {21u, 22u, 23u}) {
        lib::orm::VPlayerUnit row = playerUnit(id);
        row.setCost(id - 20);
        row.setHp(100 * (id - 20));
        row.setRecovery(10);
        row.setAttack(1);
        rows.push_back(row);
    }
    sendUnits(rows);
    ASSERT_TRUE(units().LoadFromGameDataManager());
    // Unit 22 is cached but not in the deck, and 99 is in the deck but not cached. The cost is 1 +
    // 0 + 3 = 4 and the HP 100 + 0 + 300 = 400.
    sendDecks({deckRow(2, 21, 99, 23)});
    ASSERT_TRUE(decks().LoadFromGameDataManager());
    EXPECT_EQ(decks().GetSumDeckUnitCost(2), 4u) << "unit 99 is not cached and counts 0";
    EXPECT_EQ(decks().GetSumDeckUnitHp(2), 400u);
    EXPECT_EQ(decks().GetSumDeckUnitRecovery(2), 20u);
    EXPECT_EQ(decks().GetSumDeckUnitAttack(2), 2u);
    // Only slots 1 and 2 count here: 1 + 0 for the cost and 100 + 0 for the HP.
    EXPECT_EQ(decks().GetSumMultiDeckUnitCost(2), 1u) << "slot 3 stays out";
    EXPECT_EQ(decks().GetSumMultiDeckUnitHp(2), 100u);
    EXPECT_EQ(decks().GetSumDeckUnitCost(5), 0u);
}

TEST_F(Decks, TheLastChosenDeckSurvivesARestart) {
    EXPECT_EQ(DeckSingleton::GetLastSelectedDeckId(), 1u) << "a fresh install";
    // 4 differs from the default of 1, so reading it after the restart shows that it was stored.
    DeckSingleton::SetLastSelectedDeckId(4);
    restart();
    EXPECT_EQ(DeckSingleton::GetLastSelectedDeckId(), 4u);
}

TEST_F(Decks, AnIncompleteBattleSaveKeepsTheDecksForTheResume) {
    using reversi::battle::save::ControllerSingleton;
    // The setting has to be in the game data before the save controller loads a battle set.
    auto setting = std::make_unique<lib::orm::MServiceSetting>();
    setting->setBattleSavedataVersion(1);
    lib::orm::GameDataManager::Rows settings;
    settings.push_back(std::move(setting));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(settings));

    EXPECT_FALSE(decks().LoadFromSaveCache()) << "no save set at all";
    ASSERT_TRUE(ControllerSingleton::GetInstance()->Load(1, ControllerSingleton::E_Type::Battle));
    // The save takes the decks from the cache, so they are loaded before SaveGeneralInformation
    // runs.
    sendDecks(fiveDecks());
    ASSERT_TRUE(decks().LoadFromGameDataManager());
    auto& set = *ControllerSingleton::GetInstance()->GetCurrent();
    ASSERT_TRUE(set.SaveGeneralInformation());

    // Dropping the controller and clearing the decks leaves the stored set as the only source for
    // what follows.
    ControllerSingleton::Destroy();
    ASSERT_TRUE(ControllerSingleton::GetInstance()->Load(1, ControllerSingleton::E_Type::Battle));
    decks().Clear();
    EXPECT_FALSE(decks().LoadFromSaveCache()) << "only once the player chose to resume";
    // The set on its own is not enough: the same call that failed above succeeds once this flag is
    // set.
    ControllerSingleton::GetInstance()->GetCurrent()->restoreFlag = true;
    ASSERT_TRUE(decks().LoadFromSaveCache());
    EXPECT_EQ(decks().GetUserDeckSlotUnitId(2, 3), 23u);
    EXPECT_EQ(decks().GetUserDeck(1)->getTPlayerDeckId(), 101u);

    const std::string slotFile = ControllerSingleton::GetInstance()
                                     ->GetCurrent()
                                     ->GetGeneralInformation()
                                     .fileList.at(reversi::battle::save::Battle::Deck)
                                     .GetMD5FullPath();
    // One extra byte is enough to have the slot refused. The stream closes with the statement, so
    // the next load reads the changed file.
    std::ofstream(slotFile, std::ios::binary | std::ios::app) << "x";
    // The decks restored above are cleared first, so the null deck below shows that the refused
    // load brought nothing in.
    decks().Clear();
    EXPECT_FALSE(decks().LoadFromSaveCache()) << "a damaged slot refuses the resume";
    EXPECT_EQ(decks().GetUserDeck(2), nullptr);
}

} // namespace
