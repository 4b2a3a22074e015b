#pragma once
// The second reveal of a draw: one coin per won unit turns over in turn; a unit new to the player is born
// on screen and shown on the new-unit card, the others show their element on the coin. A touch after the
// last coin (or the card of a one-unit draw) returns to the lottery.
#include <cstdint>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/ImageView.h"
#include "lib/orm/VObjectLottery.h"
#include "lib/orm/VPlayerUnitLottery.h"
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"

namespace reversi::scene::frame::contents::lottery {

class Result : public BaseLottery {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_lottery_result.json";
    static constexpr const char* COIN_DIRECTORY = "ui/quest/result/Published-iOS/";
    static constexpr const char* UNIT_GET_DIRECTORY = "production/lottery/animation/Published-iOS/";
    static constexpr int32_t ID_NEW_UNIT = 1;
    static constexpr float REVEAL_DELAY = 0.2f;
    static constexpr float UNIT_SOUND_DELAY = 2.0f;
    static constexpr float CAPTION_DELAY = 2.0f;

    // 2 while a card is shown (and before the first reveal), 0 when a birth waits for a touch, 1 when every
    // coin is open.
    enum class E_Mode : int32_t { WaitTouch = 0, AllOpen = 1, Modal = 2 };

    static Result* create();
    bool init() override;
    // Reads the draw's reply: the won units, the new arrivals (the first of each master unit the player did
    // not have) and the draw's object rows.
    void prepare() override;
    using BaseContent::prepare;

    void getTexturePaths() override;
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    // The coin picture of a rarity; empty outside 1 to 6.
    static std::string CoinTexture(uint32_t rarity);
    // The coin animations' digit: 3 copper, 2 silver, 1 gold; 0 outside 1 to 6.
    static int CoinDigit(uint32_t rarity);
    // The rarity caption's animation; empty below rarity 3 and above 6.
    static std::string RarityCaption(uint32_t rarity);

    E_Mode getMode() const { return mode_; }
    size_t getCurrentIndex() const { return index_; }
    const std::vector<uint32_t>& getNewArrivals() const { return newArrivals_; }
    const char* typeName() const override { return "lottery::Result"; }

    Result() = default;

protected:
    ~Result() override;

private:
    void showCoins();
    void scheduleReveal();
    void runGetAnimation();
    void onCoinOpened(engine::Node* node);
    void onNewCoinOpened(engine::Node* node);
    void unitGetPlay();
    void onUnitGetFinished(engine::Node* node);
    void addRarityCaption();
    void createNewArrivalUnit();
    void onNewUnitClosed(engine::Ref* payload);
    void nextUnitOpen();
    void leave();
    bool isNewArrival(const lib::orm::VPlayerUnitLottery& unit) const;

    std::vector<lib::orm::VPlayerUnitLottery> won_;
    std::vector<uint32_t> newArrivals_;
    std::vector<lib::orm::VObjectLottery> objects_;
    std::vector<engine::RefPtr<engine::ui::ImageView>> coins_;
    size_t index_ = 0;
    E_Mode mode_ = E_Mode::Modal;
    bool prepared_ = false;
    bool entered_ = false;
    bool leaving_ = false;
    engine::RefPtr<engine::Node> holder_;
    engine::RefPtr<engine::Node> reveal_;
    engine::RefPtr<engine::Node> caption_;
    engine::RefPtr<engine::ui::Widget> root_;
};

} // namespace reversi::scene::frame::contents::lottery
