#pragma once
// The jewel shop's product list: a frame page from the main menu, or a node over the battle. It asks for
// the products, lists them, checks the monthly limit of the chosen age section, buys through the purchase
// manager and reports each outcome. While a receipt is still waiting to be granted no new purchase starts:
// its retry is offered instead.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/VInappProduct.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/shop/BaseShop.h"

namespace engine::ui {
class ListView;
class Slider;
} // namespace engine::ui

namespace reversi::scene::frame::contents::shop {

class List : public BaseContent, public BaseShop {
public:
    using Close = engine::Callback<void()>;

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_jewel_shop.json";
    static constexpr const char* PRODUCT_LAYOUT = "ui/SYS_UI/SYS_UI_shop_product.json";
    static constexpr const char* LIST_CATEGORY = "purchase/list";
    static constexpr float ITEM_MARGIN = 16;

    static List* create();
    bool init() override;

    // Keeps the age section and the scene the shop was opened from.
    virtual void prepare(const BaseShop::PrepareData& data);
    using BaseContent::prepare;
    // Over the battle: what the back action calls before the list removes itself.
    void setCloseCallback(Close callback) { close_ = std::move(callback); }

    void getTexturePaths() override;
    void postHttp() override;
    void onEnter() override;
    void onExit() override;
    void responseCallback(engine::Ref* payload) override;
    void keyBackClicked() override;
    void callbackPlatformPurchaseSuccess() override;
    void callbackPlatformPurchaseError(engine::Ref* error) override;

    bool isBusy() const { return busy_; }
    int32_t getAgeSection() const { return ageSection_; }
    const char* typeName() const override { return "shop::List"; }

    List() = default;

protected:
    ~List() override;

private:
    void buildPage();
    void requestProducts();
    void onListResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void fillProducts();
    void onPurchase(uint32_t productId);
    void showLimitDialog(const lib::orm::VInappProduct& product);
    void showCompleted();
    void showFailure(int code);
    void endBusy();
    void listen(bool on);
    void onBack();

    bool busy_ = false;
    bool entered_ = false;
    int64_t jewelsBefore_ = 0;
    uint32_t buyingProductId_ = 0;
    std::map<uint32_t, std::unique_ptr<lib::orm::VInappProduct>> products_;
    int32_t ageSection_ = AGE_NONE;
    int32_t fromScene_ = FROM_NONE;
    Close close_;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::ListView> list_;
    engine::RefPtr<engine::ui::Slider> slider_;
};

} // namespace reversi::scene::frame::contents::shop
