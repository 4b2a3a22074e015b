// The quest calls: starting a stage answers everything the battle needs of it, from the stage's masters.
#include <SQLiteCpp/VariadicBind.h>

#include <charconv>
#include <limits>

#include "server/api/CommonTables.h"
#include "server/api/RoomStageStart.h"
#include "server/api/Router.h"
#include "server/store/LifePointClock.h"
#include "server/store/QuestFlowStore.h"
#include "server/store/QuestStore.h"

namespace server::api {

namespace {

constexpr std::uint32_t FIRST_DECK_ID = 1;
constexpr std::uint32_t LAST_DECK_ID = 5;
// The assistor's kind of player; this server has no partners, so every assistor is a stranger.
constexpr std::int64_t ASSISTOR_PLAYER_TYPE = 0;
// The tutorial's battle, started before any area is open.
constexpr std::uint32_t TUTORIAL_STAGE_ID = 100000;

template <class Integer>
Integer integerParameter(const CallContext& call, const char* key) {
    const std::string* text = call.form.find(key);
    Integer value = 0;
    if (text == nullptr) throw CallError(E_ErrorCode::BadParameter);
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) throw CallError(E_ErrorCode::BadParameter);
    return value;
}

Cell cellOf(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max() && value <= std::numeric_limits<std::uint32_t>::max())
        return u32(static_cast<std::uint32_t>(value));
    return value;
}

void addStageRows(CallContext& call, std::uint32_t stageId, store::E_QuestTable table) {
    const char* name = store::questTableInfo(table).answerTable;
    // Whole tables, empty ones included: the client keeps a table until it is replaced.
    call.answer.touch(name);
    for (const store::QuestCells& cells : store::questRows(call.database, stageId, table)) {
        Row row;
        for (std::int64_t cell : cells) row.push_back(cellOf(cell));
        call.answer.addRow(name, std::move(row));
    }
}

// The assistor is another player of this server, or none (0).
bool isAssistor(CallContext& call, std::int64_t assistorId) {
    if (assistorId == 0) return true;
    if (assistorId == call.caller().id) return false;
    SQLite::Statement query(call.database, "SELECT 1 FROM player WHERE id = ?");
    query.bind(1, assistorId);
    return query.executeStep();
}

// Whether the player may start `stageId` alone: the tutorial's stage, or a stage opened in its area (the
// first area opens here for a player who has never listed them). A start marks the stage tried.
bool markSoloStageTried(CallContext& call, std::uint32_t stageId) {
    if (stageId == TUTORIAL_STAGE_ID) return true;
    store::openPlayerAreas(call.database, call.caller().id, store::questAreas(call.database), call.now, &call.content);
    return store::markStageTried(call.database, call.caller().id, stageId, call.now);
}

// The start's bookkeeping on the player: the deck, the stage last played and the stamina it spent.
void setCurrentDeck(CallContext& call, std::uint32_t deckId, std::uint32_t stageId, std::uint32_t lifePoint) {
    store::Player& player = call.caller();
    store::spendLifePoints(call.database, player, lifePoint, call.now);
    SQLite::Statement update(call.database, "UPDATE player SET current_deck_id = ?, last_played_stage_id = ?, "
                                            "last_played_at = ?, updated_at = ? WHERE id = ?");
    SQLite::bind(update, static_cast<std::int64_t>(deckId), static_cast<std::int64_t>(stageId),
                 static_cast<std::int64_t>(call.now), static_cast<std::int64_t>(call.now), player.id);
    update.exec();
    player.currentDeckId = deckId;
    player.lastPlayedStageId = stageId;
    player.lastPlayedAt = call.now;
    player.updatedAt = call.now;
}

// "quest/stage/start": m_stage_main_id, current_deck_id, assistor_t_player_main_id, quest_play_mode,
// multi_play_type, multi_flag, [room_id].
void stageStart(CallContext& call) {
    const auto stageId = integerParameter<std::uint32_t>(call, "m_stage_main_id");
    const auto deckId = integerParameter<std::uint32_t>(call, "current_deck_id");
    const auto assistorId = integerParameter<std::int64_t>(call, "assistor_t_player_main_id");
    const auto playMode = integerParameter<std::int32_t>(call, "quest_play_mode");
    integerParameter<std::int32_t>(call, "multi_play_type");
    if (deckId < FIRST_DECK_ID || deckId > LAST_DECK_ID) throw CallError(E_ErrorCode::BadParameter);
    // A room's stage: its members and its friend leader are the room's; only the host pays stamina.
    std::optional<RoomStart> room;
    if (integerParameter<std::int32_t>(call, "multi_flag") != 0)
        room = checkRoomStart(call, stageId, deckId, assistorId);
    if (!room && !isAssistor(call, assistorId)) throw CallError(E_ErrorCode::BadParameter);
    const std::optional<store::QuestStage> stage = store::findQuestStage(call.database, stageId);
    if (!stage) throw CallError(E_ErrorCode::BadParameter);
    const std::uint32_t cost = !room || room->host ? stage->lifePoint : 0;
    // The stage list checks the stamina before it asks; a start without enough is refused, spending nothing.
    if (call.caller().lifePoint < cost) throw CallError(E_ErrorCode::BadParameter);
    // A stage not yet open is refused alone; a room's members play the stage its host opened.
    if (room)
        store::markStageTried(call.database, call.caller().id, stageId, call.now);
    else if (!markSoloStageTried(call, stageId))
        throw CallError(E_ErrorCode::BadParameter);

    store::putStartedStage(call.database, {call.caller().id, stageId, deckId, assistorId, playMode, call.now});
    setCurrentDeck(call, deckId, stageId, cost);
    call.answer.addRow("v_player_stage",
                       {std::int64_t{call.caller().id}, u32(stageId), "", assistorId, ASSISTOR_PLAYER_TYPE});
    for (store::E_QuestTable table :
         {store::E_QuestTable::Floor, store::E_QuestTable::Enemy, store::E_QuestTable::Treasure,
          store::E_QuestTable::FloorGimmick, store::E_QuestTable::EnemyRoutine, store::E_QuestTable::NobodyUnit})
        addStageRows(call, stageId, table);
    call.answer.addRow("v_advice_main", {stage->advice});
    addPlayerMain(call.answer, call.caller());
    if (room) addRoomUnits(call, *room);
}

} // namespace

void registerQuestCalls(Router& router) { router.add("quest/stage/start", {E_CallKind::Session, true, stageStart}); }

} // namespace server::api
