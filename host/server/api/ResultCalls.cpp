// The calls at the end of a stage: the result is granted once and answered again unchanged when the client
// resends it.
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "server/api/CommonTables.h"
#include "server/api/Router.h"
#include "server/store/Columns.h"
#include "server/store/QuestFlowStore.h"
#include "server/store/QuestStore.h"
#include "server/store/ResultStore.h"
#include "server/store/UnitStore.h"

namespace server::api {

namespace {

using store::FinishedStage;
using store::StageReward;

// The order matters: stageFinish accepts any number from GivenUp to Won, so a new status must stay
// inside those bounds. Only Won earns spoils and a clear; GivenUp and Lost take the same path
// through grant.
enum E_ResultStatus : std::int32_t { GivenUp = 0, Lost = 1, Won = 2 };
// The tutorial's stage has no assistor to befriend.
constexpr std::uint32_t TUTORIAL_STAGE_ID = 100000;
// Only this mode, outside the tutorial, brings the list of players to befriend; a result in
// another mode is answered without it.
constexpr std::int32_t PLAY_MODE_SOLO = 1;
// The stage's own assistor counts toward this limit.
constexpr std::size_t MAX_ASSISTORS = 3;
// Kinds of assistor: a stranger, or one the caller has already asked to be a partner.
constexpr std::uint32_t PLAYER_TYPE_OTHER = 0;
constexpr std::uint32_t PLAYER_TYPE_REQUESTED = 4;
constexpr std::uint32_t OBJECT_TYPE_UNIT = 1;
// What an area's clear reward can be, besides a unit.
constexpr std::uint32_t OBJECT_TYPE_MONEY = 3;
constexpr std::uint32_t OBJECT_TYPE_JEWEL = 4;
constexpr std::uint32_t OBJECT_TYPE_PARTNER_POINT = 5;
// Effect types are numbered apart from object types: 1 is money here but a unit among the object
// types, so compare each constant only with its own cell.
constexpr std::uint32_t EFFECT_TYPE_MONEY = 1;
constexpr std::uint32_t REWARD_TYPE_TREASURE = 1;
// The opening bracket belongs to the prefix, so cutting the prefix off a key leaves the id and the
// closing bracket.
constexpr const char* TREASURE_PREFIX = "treasure_list[";

// Cells of the stage rows read here, in their answer order.
enum EnemyCell : std::size_t { ENEMY_EXP = 3, ENEMY_GOLD = 4, ENEMY_OBJECT_NUM = 10, ENEMY_EFFECT_TYPE = 11 };
// Zero-based positions in a treasure row. The rows carry no column names, so a change in the order
// of the stored cells must be repeated here.
enum TreasureCell : std::size_t {
    TREASURE_ID = 1,
    TREASURE_OBJECT_TYPE = 2,
    TREASURE_OBJECT_ID = 3,
    TREASURE_OBJECT_NUM = 4,
    TREASURE_EFFECT_TYPE = 5,
    TREASURE_DUPLICATE_NUM = 6
};

// The whole text must be one decimal number that fits Integer. Empty text, "12x", " 5", "+5", a
// value out of range and a minus sign for an unsigned type are all refused as BadParameter.
template <class Integer>
Integer parseInteger(const std::string& text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw CallError(E_ErrorCode::BadParameter);
    return value;
}

// A missing parameter is refused with the same error as a malformed one. Integer cannot be deduced
// from the arguments, so each call names it, and with it the accepted range.
template <class Integer>
Integer integerParameter(const CallContext& call, const char* key) {
    const std::string* text = call.form.find(key);
    if (text == nullptr) throw CallError(E_ErrorCode::BadParameter);
    return parseInteger<Integer>(*text);
}

// "treasure_list[<id>]" = how many treasures of that id the battle collected.
std::map<std::uint32_t, std::uint32_t> collectedTreasures(const CallContext& call) {
    // Keyed by the parsed number, not the text, so two spellings of one id add up:
    // treasure_list[7]=1 and treasure_list[07]=2 count as three of id 7.
    std::map<std::uint32_t, std::uint32_t> counts;
    for (const auto& [key, value] : call.form.pairs()) {
        // Other parameters of the call are passed over here. A key that gets through ends with the
        // bracket, so the remaining text has at least one character and cutting the last one
        // cannot underflow; "treasure_list[]" leaves an empty id, which parseInteger refuses.
        if (!key.starts_with(TREASURE_PREFIX) || !key.ends_with("]")) continue;
        const std::string id = key.substr(std::char_traits<char>::length(TREASURE_PREFIX));
        counts[parseInteger<std::uint32_t>(id.substr(0, id.size() - 1))] += parseInteger<std::uint32_t>(value);
    }
    return counts;
}

// Throws std::out_of_range when the row has fewer cells than the index needs, and keeps only the
// low 32 bits of the 64-bit cell.
std::uint32_t cellU32(const store::QuestCells& cells, std::size_t index) {
    return static_cast<std::uint32_t>(cells.at(index));
}

// The stage's treasure rows of each id; a list naming more than the stage holds was not won here.
std::map<std::uint32_t, store::QuestCells> checkedTreasures(CallContext& call, std::uint32_t stageId,
                                                            const std::map<std::uint32_t, std::uint32_t>& counts) {
    // An id may stand in several rows. The first row describes the treasure, while the amounts of
    // all its rows are summed: rows of id 7 holding 1 and 2 allow up to three, and a count of four
    // is refused.
    std::map<std::uint32_t, store::QuestCells> rows;
    std::map<std::uint32_t, std::uint32_t> available;
    for (const store::QuestCells& cells : store::questRows(call.database, stageId, store::E_QuestTable::Treasure)) {
        const std::uint32_t id = cellU32(cells, TREASURE_ID);
        rows.try_emplace(id, cells);
        available[id] += cellU32(cells, TREASURE_DUPLICATE_NUM);
    }
    // An id the stage does not have gets an available amount of zero here and is refused too.
    // Every id that passes therefore has an entry in the returned rows, which grantTreasures
    // relies on when it looks them up with at().
    for (const auto& [id, count] : counts)
        if (count == 0 || count > available[id]) throw CallError(E_ErrorCode::BadParameter);
    return rows;
}

bool ownsUnitOf(const std::vector<store::PlayerUnit>& units, std::uint32_t masterId) {
    return std::any_of(units.begin(), units.end(),
                       [&](const store::PlayerUnit& unit) { return unit.masterId == masterId; });
}

// Gold and experience of the defeated enemies, and the money they dropped.
void addEnemySpoils(CallContext& call, std::uint32_t stageId, FinishedStage& finished) {
    // Every enemy row of the stage pays, whatever the request says, since a win means all were
    // defeated. A row with 100 gold and a money drop of 50 adds 150.
    for (const store::QuestCells& cells : store::questRows(call.database, stageId, store::E_QuestTable::Enemy)) {
        finished.exp += cellU32(cells, ENEMY_EXP);
        finished.gold += cellU32(cells, ENEMY_GOLD);
        if (cellU32(cells, ENEMY_EFFECT_TYPE) == EFFECT_TYPE_MONEY) finished.gold += cellU32(cells, ENEMY_OBJECT_NUM);
    }
}

// Money treasures pay at once; unit treasures join the box, new when the player had none of that unit.
void grantTreasures(CallContext& call, std::uint32_t stageId, FinishedStage& finished) {
    // The whole list is parsed and checked before the first unit is created, so one bad entry
    // refuses the call before any treasure is granted.
    const auto counts = collectedTreasures(call);
    const auto rows = checkedTreasures(call, stageId, counts);
    // Read before any unit is created, so it shows the box as it was before this result.
    const std::vector<store::PlayerUnit> owned = store::listUnits(call.database, call.caller().id);
    // Units already handed out by this result. When two treasure ids hold the same unit, only the
    // first is marked new, because the owned list does not see the units created below.
    std::set<std::uint32_t> granted;
    for (const auto& [id, count] : counts) {
        const store::QuestCells& cells = rows.at(id);
        const std::uint32_t objectNum = cellU32(cells, TREASURE_OBJECT_NUM);
        if (cellU32(cells, TREASURE_EFFECT_TYPE) == EFFECT_TYPE_MONEY) {
            // Widened to 64 bits before multiplying, so a large amount times a large count does
            // not wrap at 32 bits.
            finished.gold += static_cast<std::int64_t>(objectNum) * count;
            continue;
        }
        // A treasure that is neither money nor a unit grants nothing and gets no reward row.
        if (cellU32(cells, TREASURE_OBJECT_TYPE) != OBJECT_TYPE_UNIT) continue;
        const std::uint32_t masterId = cellU32(cells, TREASURE_OBJECT_ID);
        const auto master = store::readUnitMaster(call.content, masterId);
        // The client named a treasure the stage really has, so a missing unit master is the
        // server's fault and not a bad parameter.
        if (!master) throw CallError(E_ErrorCode::ServerFault);
        const bool isNew = !ownsUnitOf(owned, masterId) && !granted.contains(masterId);
        for (std::uint32_t copy = 0; copy < objectNum * count; ++copy)
            store::createUnit(call.database, call.caller().id, *master, call.now);
        granted.insert(masterId);
        // One row stands for all copies: three treasures of two units each create six units but
        // report an amount of 2 and a duplicate number of 3.
        finished.rewards.push_back({OBJECT_TYPE_UNIT, masterId, objectNum, REWARD_TYPE_TREASURE,
                                    cellU32(cells, TREASURE_EFFECT_TYPE), count, isNew});
    }
}

// The experience moves the player up through every level whose master it reaches.
void applyExperience(CallContext& call, FinishedStage& finished) {
    store::Player& player = call.caller();
    player.exp += finished.exp;
    // Level masters hold total experience, not the step from one level to the next. With level 5
    // at 1000 and level 6 at 1300, a level 4 player going from 950 to 1150 stops at level 5. The
    // loop also ends when no further level master exists.
    while (const auto next = store::readPlayerLevelMaster(call.content, player.level + 1)) {
        if (player.exp < next->exp) break;
        player.level = next->level;
        player.costCapacity = next->baseCostCapacity;
        // Only the maximum changes here; the stamina the player has left is not refilled.
        player.lifePointMax = next->baseLifePoint;
    }
    finished.afterLevel = player.level;
    finished.afterTotalExp = player.exp;
    // Read again because the loop's own value ends with the loop. Without a next level, the next
    // total is the player's own total, so nothing is left to earn.
    const auto next = store::readPlayerLevelMaster(call.content, player.level + 1);
    // At the last level the next level is the level itself.
    finished.nextLevel = next ? next->level : player.level;
    finished.nextTotalExp = next ? next->exp : player.exp;
}

// Writes just the two balances that grantAreaClear changes directly on the player.
void saveWallet(CallContext& call) {
    const store::Player& player = call.caller();
    SQLite::Statement update(call.database, "UPDATE player SET free_jewel = ?, partner_point = ? WHERE id = ?");
    SQLite::bind(update, static_cast<std::int64_t>(player.freeJewel), static_cast<std::int64_t>(player.partnerPoint),
                 player.id);
    update.exec();
}

// The first clear of a whole area pays its clear reward, once: a replay of a cleared area is no first clear.
void grantAreaClear(CallContext& call, const store::StageClear& clear, FinishedStage& finished) {
    if (!clear.areaFirst) return;
    const std::optional<store::AreaClearReward> reward = store::readAreaClearReward(call.content, clear.mAreaMainId);
    // An area without a configured reward is not reported as a first clear, since the flag is set
    // only below.
    if (!reward) return;
    finished.areaClearFirst = true;
    finished.areaClearRewardId = reward->id;
    store::Player& player = call.caller();
    switch (reward->objectType) {
    // Joins the stage's gold, which grant pays to the player afterwards and the answer reports;
    // adding it to the player here as well would pay it twice.
    case OBJECT_TYPE_MONEY: finished.gold += reward->objectNum; break;
    case OBJECT_TYPE_JEWEL: player.freeJewel += reward->objectNum; break;
    case OBJECT_TYPE_PARTNER_POINT: player.partnerPoint += reward->objectNum; break;
    // These units get no row among the stage rewards; the answer refers to them only through the
    // area's clear reward id.
    case OBJECT_TYPE_UNIT:
        if (const auto master = store::readUnitMaster(call.content, reward->objectId))
            for (std::uint32_t copy = 0; copy < reward->objectNum; ++copy)
                store::createUnit(call.database, player.id, *master, call.now);
        break;
    default: break;
    }
    saveWallet(call);
}

// Builds the record that is both stored and answered. The level and experience before the stage
// must be copied before applyExperience changes the player.
FinishedStage grant(CallContext& call, const store::StartedStage& started, std::int32_t status) {
    store::Player& player = call.caller();
    FinishedStage finished;
    finished.playerId = player.id;
    finished.mStageMainId = started.mStageMainId;
    finished.assistorPlayerId = started.assistorPlayerId;
    finished.resultStatus = status;
    finished.beforeLevel = player.level;
    finished.beforeTotalExp = player.exp;
    // The treasure list is read only for a win; after a loss or a surrender it is ignored, even if
    // malformed.
    if (status == Won) {
        addEnemySpoils(call, started.mStageMainId, finished);
        grantTreasures(call, started.mStageMainId, finished);
        // The next stage opens, and after an area's last stage the next area.
        if (const auto clear = store::markStageCleared(call.database, player.id, started.mStageMainId, call.now))
            grantAreaClear(call, *clear, finished);
    }
    // Must follow the spoils, which fill in the experience. It runs without a win too, because it
    // also sets the level fields the answer needs.
    applyExperience(call, finished);
    // Paid in one sum, after enemies, treasures and the area reward have all added their share.
    player.gold += static_cast<std::uint32_t>(finished.gold);
    player.updatedAt = call.now;
    store::savePlayerLevel(call.database, player);
    return finished;
}

// An assistor row: the player and the first unit of its box.
void addAssistorRow(CallContext& call, std::int64_t playerId, const std::string& nickName, std::uint32_t level,
                    std::time_t lastPlayedAt) {
    const std::vector<store::PlayerUnit> units = store::listUnits(call.database, playerId);
    // A player with an empty box still gets a full row, filled from a default unit.
    const store::PlayerUnit unit = units.empty() ? store::PlayerUnit{} : units.front();
    const std::uint32_t type =
        store::hasPartnerRequest(call.database, call.caller().id, playerId) ? PLAYER_TYPE_REQUESTED : PLAYER_TYPE_OTHER;
    // Cells go by position, in the same order as the assistor rows of "quest/area/list"; change
    // both together.
    call.answer.addRow("v_assistor_main", {playerId,
                                           store::UNIQUE_ID_BASE + playerId,
                                           u32(type),
                                           japanTime(lastPlayedAt),
                                           japanTime(lastPlayedAt),
                                           nickName,
                                           u32(level),
                                           u32(unit.masterId),
                                           u32(unit.rarity),
                                           u32(unit.element),
                                           u32(unit.cost),
                                           u32(unit.race),
                                           unit.exp,
                                           u32(unit.level),
                                           u32(unit.hp),
                                           u32(unit.attack),
                                           u32(unit.defense),
                                           u32(unit.recovery),
                                           u32(unit.skillId),
                                           std::int64_t{unit.skillLevel},
                                           u32(unit.leaderSkillId),
                                           u32(unit.abilityIds[0]),
                                           u32(unit.abilityIds[1]),
                                           u32(unit.abilityIds[2]),
                                           u32(unit.abilityIds[3])});
}

// The players a solo stage can befriend: its assistor first, then those who played last. The computer-run
// assistors are players too, so a lone player always has someone to show.
void addAssistors(CallContext& call, std::int64_t assistorId) {
    // Puts the table in the answer even without rows, so the client replaces the list it kept.
    call.answer.touch("v_assistor_main");
    // The returned list is not used. The call has to come before the query, which then sees any
    // players it stores.
    store::computerAssistors(call.database, call.content, call.now);
    // The comparison yields 1 for the assistor and 0 for everyone else, so descending order puts
    // the assistor first; the id settles ties. For caller 5 and assistor 9, with 7, 8 and 6 the
    // latest to play, the rows are 9, 7 and 8.
    SQLite::Statement query(call.database, "SELECT id, nick_name, level, last_played_at FROM player WHERE id != ? "
                                           "ORDER BY id = ? DESC, last_played_at DESC, id LIMIT ?");
    SQLite::bind(query, call.caller().id, assistorId, static_cast<std::int64_t>(MAX_ASSISTORS));
    while (query.executeStep())
        addAssistorRow(call, query.getColumn(0).getInt64(), query.getColumn(1).getString(), store::u32At(query, 2),
                       static_cast<std::time_t>(query.getColumn(3).getInt64()));
}

// Serves both a fresh result and a resent one. The gains come from the record and are never
// computed again, while the player's main row and the assistors show the state at the time of the
// call.
void answerFinished(CallContext& call, const FinishedStage& finished, std::int32_t playMode) {
    call.answer.addRow("v_player_result",
                       {u32(finished.beforeLevel), finished.beforeTotalExp, finished.exp, u32(finished.afterLevel),
                        finished.afterTotalExp, u32(finished.nextLevel), finished.nextTotalExp, finished.gold,
                        flag(false), std::int64_t{0}, std::int64_t{0}});
    call.answer.addRow("v_player_stage", {call.caller().id, u32(finished.mStageMainId), "", finished.assistorPlayerId,
                                          std::int64_t{PLAYER_TYPE_OTHER}});
    call.answer.addRow("v_player_area", {u32(finished.areaClearRewardId), flag(finished.areaClearFirst)});
    call.answer.touch("v_stage_reward");
    for (const StageReward& reward : finished.rewards)
        call.answer.addRow("v_stage_reward",
                           {u32(reward.objectType), u32(reward.objectId), u32(reward.objectNum), u32(reward.rewardType),
                            u32(reward.effectType), u32(reward.duplicateNum), flag(reward.isNew), u32(0)});
    if (playMode == PLAY_MODE_SOLO && finished.mStageMainId != TUTORIAL_STAGE_ID)
        addAssistors(call, finished.assistorPlayerId);
    addPlayerMain(call.answer, call.caller());
}

// "quest/stage/finish": result_status, quest_play_mode, multi_flag, treasure_list[id], restore_flag,
// clear_turn, [room_id]. A result sent again after its answer was lost (restore_flag 1, no stage started
// since) gets the same answer and no second reward.
void stageFinish(CallContext& call) {
    const auto status = integerParameter<std::int32_t>(call, "result_status");
    const auto playMode = integerParameter<std::int32_t>(call, "quest_play_mode");
    const bool restored = integerParameter<std::int32_t>(call, "restore_flag") == 1;
    // The value is not used, but a call that lacks it or sends no number is still refused.
    integerParameter<std::int64_t>(call, "clear_turn");
    if (status < GivenUp || status > Won) throw CallError(E_ErrorCode::BadParameter);
    // No multiplayer rooms are served here, so no room's result can arrive.
    if (integerParameter<std::int32_t>(call, "multi_flag") != 0) throw CallError(E_ErrorCode::BadParameter);

    // The started stage is the right to one reward. While it exists the result is granted, even
    // with restore_flag 1, which covers a first result that never arrived.
    const std::optional<store::StartedStage> started = store::findStartedStage(call.database, call.caller().id);
    if (!started) {
        const std::optional<FinishedStage> earlier = store::findFinishedStage(call.database, call.caller().id);
        if (!restored || !earlier) throw CallError(E_ErrorCode::BadParameter);
        answerFinished(call, *earlier, playMode);
        return;
    }
    // The stage and assistor come from the stored start, so the request cannot choose which stage
    // pays.
    const FinishedStage finished = grant(call, *started, status);
    store::putFinishedStage(call.database, finished);
    // Without this the same result would be granted again. Once the start is gone, a resend falls
    // into the branch above and finds the record just stored.
    store::dropStartedStage(call.database, call.caller().id);
    answerFinished(call, finished, playMode);
}

} // namespace

void registerResultCalls(Router& router) { router.add("quest/stage/finish", {E_CallKind::Session, true, stageFinish}); }

} // namespace server::api
