// The lottery calls: the list of draws and a draw, which spends jewels, gold or partner points and puts the
// units won into the box. The draws and their unit pools come from the content folder's
// "server/lotteries.json"; a resend of the same draw is answered by the endpoint from its stored answer.
#include <picojson.h>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "server/api/CommonTables.h"
#include "server/api/PlayerUnits.h"
#include "server/api/Router.h"
#include "server/store/UnitMasters.h"
#include "server/store/UnitStore.h"

namespace server::api {

namespace {

constexpr const char* LOTTERIES_FILE = "server/lotteries.json";
constexpr const char* LOTTERY_TABLE = "v_player_lottery";
constexpr const char* ANIMATION_TABLE = "v_player_lottery_animation";
constexpr const char* WON_TABLE = "v_player_unit_lottery";

// The numbers are compared with and cast from currency_type in the lotteries file, so they must
// stay equal to what that file uses.
enum class E_Currency : std::uint32_t { Gold = 3, Jewel = 4, PartnerPoint = 5 };
// A partner draw of single units runs at most this many times at once.
constexpr std::int64_t MAX_TRIES = 10;
// A draw that wins a unit of this rarity or more shows the unit trying to run away.
constexpr std::uint32_t RUNAWAY_RARITY = 5;

// One unit that can be won. The weight counts relative to the sum of the pool: weights 1 and 3
// give chances of 25% and 75%.
struct PoolEntry {
    std::uint32_t unitId = 0;
    std::uint32_t weight = 0;
};

// One draw as read from the file. readLotteries lets through only those with a nonzero id and a
// pool that isn't empty, and drawUnitId relies on the latter.
struct Lottery {
    std::uint32_t id = 0;
    std::string name, description, imagePath, openedAt, closedAt;
    std::uint32_t animationType = 1, category = 0, lotteryType = 0, viewPriority = 0;
    std::uint32_t currencyType = 0, currencyNum = 0, quantity = 1, version = 1;
    std::vector<PoolEntry> pool;
};

// picojson holds numbers as double here, so a fraction is cut off: 2.9 becomes 2. A missing key,
// another type or a negative number gives the fallback instead of an error.
std::uint32_t numberOf(const picojson::object& object, const char* key, std::uint32_t fallback = 0) {
    const auto found = object.find(key);
    if (found == object.end() || !found->second.is<double>() || found->second.get<double>() < 0) return fallback;
    return static_cast<std::uint32_t>(found->second.get<double>());
}

// A missing key and a value that isn't text both read as empty, which isOpen takes as "no end" for
// closed_at.
std::string textOf(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->second.is<std::string>() ? found->second.get<std::string>() : "";
}

std::vector<PoolEntry> poolOf(const picojson::object& object) {
    std::vector<PoolEntry> pool;
    const auto found = object.find("pool");
    if (found == object.end() || !found->second.is<picojson::array>()) return pool;
    for (const picojson::value& entry : found->second.get<picojson::array>()) {
        if (!entry.is<picojson::object>()) continue;
        const PoolEntry read{numberOf(entry.get<picojson::object>(), "unit"),
                             numberOf(entry.get<picojson::object>(), "weight")};
        // Entries without a unit or weight are dropped, so a nonempty pool always has a total
        // weight of at least 1.
        if (read.unitId != 0 && read.weight != 0) pool.push_back(read);
    }
    return pool;
}

// Every draw of the content folder by ascending id; none when the file is missing or not a list.
std::vector<Lottery> readLotteries(const content::ContentFolder& content) {
    std::vector<Lottery> lotteries;
    const auto path = content.resolve(LOTTERIES_FILE);
    if (!path) return lotteries;
    std::ifstream file(*path, std::ios::binary);
    // A file that can't be opened gives empty text, which fails to parse and ends in the same
    // empty list as a missing file.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    picojson::value document;
    // picojson::parse returns its error message, so an empty result means success.
    if (!picojson::parse(document, text).empty() || !document.is<picojson::array>()) return lotteries;
    for (const picojson::value& entry : document.get<picojson::array>()) {
        if (!entry.is<picojson::object>()) continue;
        const picojson::object& row = entry.get<picojson::object>();
        Lottery lottery;
        lottery.id = numberOf(row, "id");
        lottery.name = textOf(row, "name");
        lottery.description = textOf(row, "description");
        lottery.imagePath = textOf(row, "image_path");
        lottery.openedAt = textOf(row, "opened_at");
        lottery.closedAt = textOf(row, "closed_at");
        lottery.animationType = numberOf(row, "animation_type", 1);
        lottery.category = numberOf(row, "category");
        lottery.lotteryType = numberOf(row, "lottery_type");
        lottery.viewPriority = numberOf(row, "view_priority");
        lottery.currencyType = numberOf(row, "currency_type");
        lottery.currencyNum = numberOf(row, "currency_num");
        // A quantity of 0 in the file is raised to 1, so a paid draw wins at least one unit.
        lottery.quantity = std::max<std::uint32_t>(1, numberOf(row, "quantity", 1));
        lottery.version = numberOf(row, "version", 1);
        lottery.pool = poolOf(row);
        // An empty pool must not get past here: drawUnitId would compute 0 - 1 as the upper end of
        // its range.
        if (lottery.id != 0 && !lottery.pool.empty()) lotteries.push_back(std::move(lottery));
    }
    std::sort(lotteries.begin(), lotteries.end(), [](const Lottery& a, const Lottery& b) { return a.id < b.id; });
    return lotteries;
}

// Times are Japan-time text of one fixed form, so comparing the text compares the times.
bool isOpen(const Lottery& lottery, std::time_t now) {
    // Both ends are inclusive. An empty opened_at sorts before any text, so such a draw counts as
    // already open.
    const std::string today = std::get<std::string>(japanTime(now));
    return lottery.openedAt <= today && (lottery.closedAt.empty() || today <= lottery.closedAt);
}

// The columns both lottery tables open with, up to the price.
Row leadingCells(const Lottery& lottery) {
    // Cells go by position, so a change of order or number here shifts the columns of both the
    // list row and the animation row.
    return {u32(lottery.id),           lottery.name,
            lottery.description,       u32(lottery.animationType),
            lottery.imagePath,         u32(lottery.category),
            u32(lottery.lotteryType),  u32(lottery.viewPriority),
            u32(lottery.currencyType), u32(0),
            u32(lottery.currencyNum)};
}

void append(Row& row, std::initializer_list<Cell> cells) { row.insert(row.end(), cells.begin(), cells.end()); }

// The next price is the same as the first: nothing here makes a draw dearer.
void addLotteryRow(Answer& answer, const Lottery& lottery) {
    Row row = leadingCells(lottery);
    // The second currencyNum is the next price; leadingCells has already put the first one in the
    // row.
    append(row, {u32(lottery.quantity), u32(0), u32(0), u32(0), u32(0), u32(lottery.currencyNum), u32(lottery.version),
                 u32(0), u32(0), lottery.openedAt, lottery.closedAt});
    answer.addRow(LOTTERY_TABLE, std::move(row));
}

void addAnimationRow(Answer& answer, const Lottery& lottery, bool runaway, std::time_t now) {
    Row row = leadingCells(lottery);
    append(row, {std::string(), u32(lottery.quantity), u32(0), u32(0), u32(0), u32(0), u32(0), u32(0), u32(0), u32(0),
                 flag(runaway), lottery.openedAt, lottery.closedAt, japanTime(now), japanTime(now)});
    answer.addRow(ANIMATION_TABLE, std::move(row));
}

void addWonRow(Answer& answer, const store::PlayerUnit& unit, bool isNew) {
    // The row is the unit's id, then its status cells, then the flag for a unit the player didn't
    // have before.
    Row row{u32(static_cast<std::uint32_t>(unit.id))};
    for (Cell& cell : unitStatusCells(unit)) row.push_back(std::move(cell));
    row.push_back(flag(isNew));
    answer.addRow(WON_TABLE, std::move(row));
}

std::int64_t parameter(CallContext& call, const char* key) {
    const std::string* text = call.form.find(key);
    std::int64_t value = 0;
    if (!text) throw CallError(E_ErrorCode::BadParameter);
    // from_chars takes no leading blank or plus sign and stops at the first character that isn't a
    // digit. Comparing end with the end of the text therefore refuses "12a" as well as empty text,
    // and a number too large for 64 bits comes back as an error.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || value < 0)
        throw CallError(E_ErrorCode::BadParameter);
    return value;
}

// Takes `cost` of the lottery's currency from the player, free jewels first; refused when short.
void pay(store::Player& player, E_Currency currency, std::uint64_t cost) {
    // Changes only the player object in memory; commit writes the balances to the database later.
    // Each case checks the whole cost before subtracting, so a refusal leaves the balances as they
    // were.
    switch (currency) {
    case E_Currency::Gold:
        if (player.gold < cost) throw CallError(E_ErrorCode::BadParameter);
        player.gold -= static_cast<std::uint32_t>(cost);
        return;
    case E_Currency::Jewel: {
        // The sum is widened to 64 bits so that two large balances can't wrap around and look too
        // small.
        if (std::uint64_t{player.freeJewel} + player.paidJewel < cost) throw CallError(E_ErrorCode::BadParameter);
        // With 3 free and 4 paid jewels, a cost of 5 takes all 3 free ones and 2 paid ones,
        // leaving 0 and 2.
        const std::uint32_t fromFree = static_cast<std::uint32_t>(std::min<std::uint64_t>(player.freeJewel, cost));
        player.freeJewel -= fromFree;
        player.paidJewel -= static_cast<std::uint32_t>(cost - fromFree);
        return;
    }
    case E_Currency::PartnerPoint:
        if (player.partnerPoint < cost) throw CallError(E_ErrorCode::BadParameter);
        player.partnerPoint -= static_cast<std::uint32_t>(cost);
        return;
    }
    // Reached when currency_type is none of the three values, since commit casts the file's number
    // without checking it.
    throw CallError(E_ErrorCode::BadParameter);
}

// Stores the balance that pay left in the player object, so it has to run after pay.
void savePartnerPoint(CallContext& call, const store::Player& player) {
    SQLite::Statement update(call.database, "UPDATE player SET partner_point = ? WHERE id = ?");
    SQLite::bind(update, player.partnerPoint, player.id);
    update.exec();
}

// Picks a unit by weight: a number below the total is drawn, then each entry's weight is taken off
// until the number falls inside one. With weights 2, 3 and 5 the range is 0 to 9; a 4 passes the
// first entry, becomes 2, and lands in the second. The pool must not be empty.
std::uint32_t drawUnitId(const Lottery& lottery, std::mt19937& random) {
    std::uint64_t total = 0;
    for (const PoolEntry& entry : lottery.pool) total += entry.weight;
    std::uniform_int_distribution<std::uint64_t> pick(0, total - 1);
    std::uint64_t left = pick(random);
    for (const PoolEntry& entry : lottery.pool) {
        if (left < entry.weight) return entry.unitId;
        left -= entry.weight;
    }
    // The number starts below the total, so the loop has returned by now; this gives the function
    // a result on every path.
    return lottery.pool.back().unitId;
}

// "lottery/list": the draws open now.
void list(CallContext& call) {
    // Keeps the table in the answer when no draw is open.
    call.answer.touch(LOTTERY_TABLE);
    for (const Lottery& lottery : readLotteries(call.content))
        if (isOpen(lottery, call.now)) addLotteryRow(call.answer, lottery);
    addPlayerMain(call.answer, call.caller());
}

// How many times the draw runs: a partner draw of single units up to ten times, any other once.
std::int64_t triesOf(CallContext& call, const Lottery& lottery) {
    const std::int64_t tries = parameter(call, "try_cnt");
    const bool repeatable =
        lottery.currencyType == static_cast<std::uint32_t>(E_Currency::PartnerPoint) && lottery.quantity == 1;
    // Zero is refused too, so the price and the number of units won are never multiplied by 0.
    if (tries < 1 || tries > (repeatable ? MAX_TRIES : 1)) throw CallError(E_ErrorCode::BadParameter);
    return tries;
}

// "lottery/commit": m_lottery_main_id, version, try_cnt. Refused, with nothing changed, for a draw that is
// closed or of another version, a full box or a short purse.
void commit(CallContext& call) {
    // Held by reference: the payment below changes the caller itself, and the rows added at the
    // end show the reduced balances.
    store::Player& player = call.caller();
    const std::int64_t id = parameter(call, "m_lottery_main_id");
    const std::vector<Lottery> lotteries = readLotteries(call.content);
    const auto found =
        std::find_if(lotteries.begin(), lotteries.end(), [&](const Lottery& lottery) { return lottery.id == id; });
    // The order matters: found may be read only once it is known not to be the end. The version
    // must match exactly, so a client holding an older list can't draw on changed terms.
    if (found == lotteries.end() || !isOpen(*found, call.now) || parameter(call, "version") != found->version)
        throw CallError(E_ErrorCode::BadParameter);
    const Lottery& lottery = *found;
    const std::int64_t tries = triesOf(call, lottery);
    std::vector<store::PlayerUnit> owned = store::listUnits(call.database, player.id);
    // The box and the purse are checked before the loop creates any unit, so neither refusal
    // leaves won units behind.
    if (owned.size() >= player.unitCapacity) throw CallError(E_ErrorCode::BadParameter);
    // The price is per try: 200 points and 10 tries cost 2000. The product is formed in 64 bits.
    pay(player, static_cast<E_Currency>(lottery.currencyType), std::uint64_t{lottery.currencyNum} * tries);

    // Master ids the player already owns, used to tell which of the won units are new.
    std::set<std::uint32_t> known;
    for (const store::PlayerUnit& unit : owned) known.insert(unit.masterId);
    std::mt19937 random{std::random_device{}()};
    bool runaway = false;
    // Either factor can give several units: 10 tries of quantity 1 and 1 try of quantity 10 both
    // run ten times.
    for (std::int64_t n = 0; n < tries * lottery.quantity; ++n) {
        const auto master = store::readUnitMaster(call.content, drawUnitId(lottery, random));
        // The pool names a unit that the content has no master for, which is a fault of the
        // server's data and not of the request.
        if (!master) throw CallError(E_ErrorCode::ServerFault);
        const store::PlayerUnit unit = store::createUnit(call.database, player.id, *master, call.now);
        // insert reports true only for an id not yet in the set, so when a draw wins the same new
        // unit twice, just the first copy is marked new.
        addWonRow(call.answer, unit, known.insert(unit.masterId).second);
        // One unit of sufficient rarity sets the flag for the whole draw, because all tries share
        // a single animation row.
        runaway = runaway || unit.rarity >= RUNAWAY_RARITY;
    }
    player.updatedAt = call.now;
    // The purse and the partner points are saved by separate statements; both run whatever the
    // currency was.
    store::savePlayerPurse(call.database, player);
    savePartnerPoint(call, player);
    addAnimationRow(call.answer, lottery, runaway, call.now);
    addPlayerMain(call.answer, player);
    // Comes after the loop so that the box sent back includes the units just won.
    addAllUnits(call);
    call.answer.touch(LOTTERY_TABLE);
    // Uses the list read at the start of the call, so the draws shown match the one that was paid
    // for.
    for (const Lottery& shown : lotteries)
        if (isOpen(shown, call.now)) addLotteryRow(call.answer, shown);
}

} // namespace

// Both handlers work on call.caller(), and both are registered as session calls.
void registerLotteryCalls(Router& router) {
    router.add("lottery/list", {E_CallKind::Session, true, list});
    router.add("lottery/commit", {E_CallKind::Session, true, commit});
}

} // namespace server::api
