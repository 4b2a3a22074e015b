#pragma once
// The lottery top: the three draws the player can start (one rare unit for jewels, eleven for jewels, the
// partner-point draw), the odds page, and the shop panel (jewels, a larger unit box, stamina). A draw checks
// the box and the purse, is confirmed, posted, and on success the frame is asked for the draw animation.
// The page keeps copies of the lottery records, so a later reply never changes what a tap reads.
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/extension/web/WebViewDelegate.h"
#include "lib/orm/VPlayerLottery.h"
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"

namespace reversi::scene::frame::contents::lottery {

class Top : public BaseLottery, public lib::extension::web::WebViewDelegate {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_shop_and_lottery_top.json";
    static constexpr const char* TOP_PANEL_LAYOUT = "ui/SYS_UI/SYS_UI_listview_top_content.json";
    static constexpr const char* SHOP_PANEL_LAYOUT = "ui/SYS_UI/SYS_UI_listview_shop_content.json";
    static constexpr const char* LOTTERY_PANEL_LAYOUT = "ui/SYS_UI/SYS_UI_listview_lottery_content.json";
    static constexpr const char* PRESENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_present_content.json";
    static constexpr const char* LIST_CATEGORY = "lottery/list";
    static constexpr const char* COMMIT_CATEGORY = "lottery/commit";
    static constexpr const char* ODDS_PAGE = "webview/lottery/detail";
    static constexpr double LIST_INTERVAL_SECONDS = 300;
    // The notification ids the page hears from its own modals.
    static constexpr int32_t ID_EXPANSION = 0;
    static constexpr int32_t ID_RECOVERY = 1;
    // Parts maintenance bits that close the rare draws and the partner draw.
    static constexpr int32_t MAINTENANCE_RARE = 8;
    static constexpr int32_t MAINTENANCE_PARTNER = 4;
    // The tutorial part of the lottery: its page and its bit, and the deck guide that follows it.
    static constexpr unsigned TUTORIAL_LOTTERY = 32;
    static constexpr unsigned TUTORIAL_DECK = 64;
    static constexpr int TUTORIAL_DRAW_PAGE = 2;
    static constexpr int TUTORIAL_DECK_PAGE = 3;

    // The draws the page offers, read from the record's currency and quantity.
    enum class E_Kind { RareSingle, RareEleven, Partner, PartnerSingle };
    // What the next successful reply answers.
    enum class E_Request { None = 0, List = 1, Draw = 2 };

    static Top* create();
    bool init() override;
    void prepare(std::unique_ptr<PrepareData> data) override;
    using BaseContent::prepare;

    void getTexturePaths() override;
    void postHttp() override;
    void onEnter() override;
    void onExit() override;
    void onCCNotificationEvent(engine::Ref* payload) override;
    void responseCallback(engine::Ref* payload) override;
    void keyBackClicked() override;

    // Copies the lotteries of the last reply ("v_player_lottery"), replacing those held.
    void loadLotteries();
    // The first open lottery of the kind in ascending id order; nothing when there is none.
    std::optional<uint32_t> findLotteryId(E_Kind kind) const;
    // The copy of the lottery, or null.
    const lib::orm::VPlayerLottery* findLottery(uint32_t id) const;
    // Whether the player can pay the lottery once; false, logged, for a currency the page does not know.
    bool checkLottery(uint32_t id) const;
    // Whether the unit box has room for one more unit.
    bool checkUnit() const;
    // How many partner draws one go runs: bound by ten, the free box slots and the points.
    uint32_t partnerDrawCount(const lib::orm::VPlayerLottery& lottery) const;
    // The partner badge's count (points over price, no bound by the box); 0 hides it.
    static uint32_t PartnerBadgeCount(uint32_t points, uint32_t price);

    void btnLotTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void postLotteryCommit(uint32_t count);
    void callbackGotoJewelShop(int32_t ageSection);
    void attachJewelPurchaseDialog();
    void lotteryCommitErrorDialogCallBack(engine::Node* dialog, void* data);

    bool onWebViewBeforeRequest(const char* scheme, const char* rest) override;
    void onWebViewDidFinishLoad() override {}
    void onWebViewDidFailLoadWithError(int code) override;
    void onWebViewClose() override;

    uint32_t getSelectedLotteryId() const { return selectedId_; }
    E_Request getPendingRequest() const { return pending_; }
    engine::ui::Widget* getTopPanel() const { return topPanel_.get(); }
    const char* typeName() const override { return "lottery::Top"; }

    Top() = default;

protected:
    ~Top() override;

private:
    // Building (TopBuild.cpp).
    void requestList();
    void onListResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void showDisplayLottery();
    engine::ui::Widget* createTopPanel();
    engine::ui::Widget* createShopPanel();
    void wireDrawButton(engine::ui::Widget* panel, const char* name, std::optional<uint32_t> id);
    void showPartnerBadge(engine::ui::Widget* panel, std::optional<uint32_t> id);
    void onShown();
    void startFadeInFromAnimation();
    void onFullScreenFadeInEnd(engine::Node* node, void* data);
    // Draws (TopDraw.cpp).
    void showUnitArrange();
    void onArrangeComposite();
    void onArrangeSale();
    void onArrangeExpansion();
    void openUnitList(int32_t toAction, int32_t fromAction);
    void showConfirm();
    void showFriendLottery();
    void showShortage(const lib::orm::VPlayerLottery& lottery);
    void onConfirmed();
    void onFriendSingle();
    void onFriendMulti();
    void onDrawResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onDrawn();
    void onDrawFadeOutEnd(engine::Node* node, void* data);
    void reportSpending() const;
    void showLoadError();
    // Tutorial, shop and odds (TopGuide.cpp).
    bool inLotteryTutorial() const;
    void runTutorialCheck();
    void onDrawGuideClosed(engine::Node* dialog, void* data);
    void onDeckGuideClosed(engine::Node* dialog, void* data);
    void onDeckCopy(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onRateButton();
    void openJewelShopConfirm();
    void openExpansion();
    void openRecovery();

    uint32_t selectedId_ = 0;
    std::map<uint32_t, lib::orm::VPlayerLottery> lotteries_;
    E_Request pending_ = E_Request::None;
    // The draw in flight is the tutorial's: its page counts as shown only once the draw has been made.
    bool tutorialDraw_ = false;
    int32_t fromAction_ = Action::NONE;
    bool entered_ = false;
    bool webViewOpen_ = false;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::Widget> topPanel_;
};

} // namespace reversi::scene::frame::contents::lottery
