// The jewel shop's calls: the product list with the month's paid amount, the grant of a store purchase by
// its signed receipt (each receipt once), and the refill of stamina for a jewel.
#include <picojson.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "server/api/CommonTables.h"
#include "server/api/Router.h"
#include "server/store/PurchaseStore.h"

namespace server::api {

namespace {

struct Product {
    std::uint32_t id;
    std::uint32_t viewOrder;
    std::uint32_t price;
    std::int64_t productNumber;
    std::string_view storeId;
    std::string_view referenceName;
    std::uint32_t jewels;
};

// The jewel packs on sale, in the order the shop lists them.
constexpr std::array<Product, 4> PRODUCTS = {{
    {1, 1, 120, 1001, "jp.co.quillbern.morvenquil.jewel1", "ジュエル 1個", 1},
    {2, 2, 960, 1002, "jp.co.quillbern.morvenquil.jewel8", "ジュエル 8個", 8},
    {3, 3, 3000, 1003, "jp.co.quillbern.morvenquil.jewel26", "ジュエル 26個", 26},
    {4, 4, 4800, 1004, "jp.co.quillbern.morvenquil.jewel43", "ジュエル 43個", 43},
}};
constexpr std::uint32_t RECOVERY_JEWELS = 1;

const Product* findProduct(std::string_view storeId) {
    const auto found = std::find_if(PRODUCTS.begin(), PRODUCTS.end(),
                                    [storeId](const Product& product) { return product.storeId == storeId; });
    return found == PRODUCTS.end() ? nullptr : &*found;
}

void addProducts(Answer& answer) {
    for (const Product& product : PRODUCTS)
        answer.addRow("v_inapp_product",
                      {u32(product.id), u32(product.viewOrder), u32(product.price), std::int64_t{product.productNumber},
                       std::string(product.storeId), std::string(product.referenceName), ""});
}

void addMonthlyPaid(CallContext& call) {
    call.answer.addRow("v_player_purchase", {u32(store::monthlyPaidAmount(call.database, call.caller(), call.now))});
}

// "purchase/list": the products and what the player has paid this month.
void list(CallContext& call) {
    addProducts(call.answer);
    addMonthlyPaid(call);
    addPlayerMain(call.answer, call.caller());
}

struct Receipt {
    std::string orderId;
    const Product* product = nullptr;
};

// The order and product of a receipt the store signed, else the call is refused.
Receipt readReceipt(const CallContext& call) {
    const std::string* text = call.form.find("receipt-data");
    const std::string* signature = call.form.find("signature");
    if (!text || !signature || *signature != device::store::signReceipt(*text, call.service.storeKey))
        throw CallError(E_ErrorCode::BadReceipt);
    picojson::value parsed;
    if (!picojson::parse(parsed, *text).empty() || !parsed.is<picojson::object>())
        throw CallError(E_ErrorCode::BadReceipt);
    const picojson::value& order = parsed.get("orderId");
    const picojson::value& productId = parsed.get("productId");
    if (!order.is<std::string>() || order.get<std::string>().empty() || !productId.is<std::string>())
        throw CallError(E_ErrorCode::BadReceipt);
    Receipt receipt{order.get<std::string>(), findProduct(productId.get<std::string>())};
    if (!receipt.product) throw CallError(E_ErrorCode::BadReceipt);
    return receipt;
}

// "purchase/commit": the jewels of a signed receipt, granted once; a receipt granted before is refused with
// its own code, so that the device may finish it.
void commit(CallContext& call) {
    const Receipt receipt = readReceipt(call);
    if (store::isOrderGranted(call.database, receipt.orderId)) throw CallError(E_ErrorCode::ReceiptAlreadyGranted);
    store::Player& player = call.caller();
    store::recordGrantedOrder(call.database, player, receipt.orderId, receipt.product->price, call.now);
    player.paidJewel += receipt.product->jewels;
    player.updatedAt = call.now;
    store::savePlayerLifeAndJewels(call.database, player);
    addMonthlyPaid(call);
    addPlayerMain(call.answer, player);
}

// "player/lifepoint/recover": full stamina for a jewel, free jewels spent first. Full stamina is refused,
// so that no jewel buys nothing.
void recover(CallContext& call) {
    store::Player& player = call.caller();
    if (player.lifePoint >= player.lifePointMax) throw CallError(E_ErrorCode::BadParameter);
    if (player.freeJewel + player.paidJewel < RECOVERY_JEWELS) throw CallError(E_ErrorCode::NotEnoughJewels);
    const std::uint32_t fromFree = std::min(player.freeJewel, RECOVERY_JEWELS);
    player.freeJewel -= fromFree;
    player.paidJewel -= RECOVERY_JEWELS - fromFree;
    player.lifePoint = player.lifePointMax;
    player.updatedAt = call.now;
    store::savePlayerLifeAndJewels(call.database, player);
    addPlayerMain(call.answer, player);
}

} // namespace

void registerShopCalls(Router& router) {
    router.add("purchase/list", {E_CallKind::Session, true, list});
    router.add("purchase/commit", {E_CallKind::Session, true, commit});
    router.add("player/lifepoint/recover", {E_CallKind::Session, true, recover});
}

} // namespace server::api
