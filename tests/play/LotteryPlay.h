#pragma once
// Steps on the lottery top by touches, for a player free of the menu tutorial: the shop panel below the
// draws, a jewel purchase through the age question and the device's store, and a rare draw of the player's
// own, confirmed and watched to its unit card. Screenshots are taken on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ShellJourney.h"
#include "UnitPlay.h"
#include "device/store/DesktopStore.h"
#include "reversi/scene/frame/contents/lottery/Animation.h"
#include "reversi/scene/frame/contents/lottery/Top.h"
#include "reversi/scene/frame/contents/shop/List.h"
#include "reversi/scene/frame/contents/shop/modal/AgeConfirm.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"

namespace shell_journey {

// Above the unit card's buttons: the touch that closes the card.
inline constexpr engine::Vec2 ABOVE_THE_CARD{320, 300};
inline constexpr double CARD_OPENING_SECONDS = 1.0;
// The machine stops a moment before it takes the touch that opens it.
inline constexpr double MACHINE_SETTLING_SECONDS = 0.3;

// A draw's machine, the birth and the unit card, each by a tap, back to the lottery top; `atTheCard` runs
// while the card shows.
inline void watchADraw(testing_support::GameDriver& driver, const std::function<void()>& atTheCard) {
    using reversi::scene::frame::contents::lottery::Animation;
    using reversi::scene::frame::contents::lottery::Top;
    Animation* animation = nullptr;
    ASSERT_TRUE(driver.waitUntil(
        "the draw animation", [&] { return (animation = shownPage<Animation>(driver)) != nullptr; }, PAGE_FRAMES));
    ASSERT_TRUE(driver.waitUntil(
        "the machine", [&] { return animation->getTask() == Animation::E_TaskId::WaitFirstTouch; }, PAGE_FRAMES));
    driver.advance(MACHINE_SETTLING_SECONDS);
    ASSERT_TRUE(driver.tapAt(SCREEN_MIDDLE));
    ASSERT_TRUE(driver.waitUntil(
        "the birth", [&] { return animation->getTask() == Animation::E_TaskId::AfterBirth; }, PAGE_FRAMES));
    ASSERT_TRUE(driver.tapAt(SCREEN_MIDDLE));
    driver.advance(CARD_OPENING_SECONDS);
    atTheCard();
    ASSERT_TRUE(driver.tapAt(ABOVE_THE_CARD));
    ASSERT_TRUE(waitForPageAtRest<Top>(driver, "the lottery top again"));
}

class LotteryPlay {
public:
    using Top = reversi::scene::frame::contents::lottery::Top;
    using ShopList = reversi::scene::frame::contents::shop::List;
    using AgeConfirm = reversi::scene::frame::contents::shop::modal::AgeConfirm;

    // The age question's answer for a grown-up buyer, who has no monthly limit to confirm.
    static constexpr const char* GROWN_UP = "button_age_section_3";
    // Where a finger pushes the lottery top up from and to, so that the shop stands clear of the footer.
    static constexpr engine::Vec2 PUSH_FROM{320, 300};
    static constexpr engine::Vec2 PUSH_TO{320, 700};

    // The device's store asks the player to confirm each purchase; here the player always agrees.
    LotteryPlay() {
        device::store::DesktopStore::setConfirmer([](const std::string&) { return true; });
    }
    ~LotteryPlay() { device::store::DesktopStore::setConfirmer(nullptr); }
    LotteryPlay(const LotteryPlay&) = delete;
    LotteryPlay& operator=(const LotteryPlay&) = delete;

    // Plays on `driver`; screenshots end in `shots`.
    void attach(testing_support::GameDriver& driver, std::string shots) {
        driver_ = &driver;
        shots_ = std::move(shots);
    }
    testing_support::GameDriver& game() const { return *driver_; }

    // The lottery top by the footer's button, once it has come to rest.
    ::testing::AssertionResult openTheLottery() {
        if (::testing::AssertionResult tapped = game().tap("gacha"); !tapped) return tapped;
        if (!waitForPageAtRest<Top>(game(), "the lottery top")) return game().failure("no lottery top");
        return game().waitForNode("button_rare_lottery");
    }
    // The lottery top, pushed up until its shop panel stands clear of the footer.
    ::testing::AssertionResult openTheShopPanel() {
        if (::testing::AssertionResult opened = openTheLottery(); !opened) return opened;
        if (::testing::AssertionResult shop = game().waitForNode("button_unit_expantion"); !shop) return shop;
        game().advance(REST_SECONDS);
        if (::testing::AssertionResult pushed = game().dragBetween(PUSH_FROM, PUSH_TO); !pushed) return pushed;
        game().advance(REST_SECONDS);
        return ::testing::AssertionSuccess();
    }

    // From the shop panel, the product `name` bought as a grown-up, the purchase's notice closed and the
    // shop left by its back button for the lottery top.
    void buyJewels(const std::string& name) {
        ASSERT_TRUE(game().tap("button_jewel"));
        ASSERT_TRUE(game().waitUntil("the age question", [&] { return shownPage<AgeConfirm>(game()) != nullptr; }));
        game().advance(DIALOG_OPENING);
        shoot("age-question");
        ASSERT_TRUE(game().tap(GROWN_UP));
        ASSERT_TRUE(game().waitForText(name, PAGE_FRAMES));
        ShopList* shop = waitForPageAtRest<ShopList>(game(), "the jewel shop");
        ASSERT_TRUE(shop);
        shoot("shop");
        engine::Node* label = testing_support::findByText(shop, name);
        ASSERT_TRUE(label);
        // The product's row holds its name and its buy button.
        engine::Node* row = label->getParent() ? label->getParent()->getParent() : nullptr;
        ASSERT_TRUE(game().tap(testing_support::findByName(row, "button_purchase")));
        ASSERT_TRUE(game().waitForText("購入完了", PAGE_FRAMES));
        game().advance(DIALOG_OPENING);
        shoot("purchase-done");
        ASSERT_TRUE(tapTopmost(game(), "ok"));
        ASSERT_TRUE(game().waitUntil("the shop free again", [&] { return !shop->isBusy(); }));
        ASSERT_TRUE(game().tap(testing_support::findByName(shop, "button_back")));
        ASSERT_TRUE(waitForPageAtRest<Top>(game(), "the lottery top after the shop"));
    }

    // On the lottery top, one rare draw confirmed and watched to its card, back to the lottery top.
    void drawARareUnit() {
        ASSERT_TRUE(game().waitForNode("button_rare_lottery"));
        shoot("top");
        ASSERT_TRUE(game().tap("button_rare_lottery"));
        ASSERT_TRUE(game().waitForText("ガチャ確認"));
        game().advance(DIALOG_OPENING);
        shoot("draw-confirm");
        ASSERT_TRUE(tapTopmost(game(), "ok"));
        ASSERT_NO_FATAL_FAILURE(watchADraw(game(), [&] { shoot("draw-result"); }));
    }

    void shoot(const std::string& what) { screenshot(game(), "lottery-" + what + "-" + shots_); }

private:
    testing_support::GameDriver* driver_ = nullptr;
    std::string shots_;
};

} // namespace shell_journey
