#pragma once
// Plays the forced menu tutorial of a named player by touches: the guided rare draw and its machine, the
// deck edit that puts the drawn unit in, the quest button, the beginner mission's pages, the day's login
// bonus and the announcements. It notes every tutorial page asked for and takes screenshots on the way.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "LotteryPlay.h"
#include "ShellJourney.h"
#include "device/webview/DesktopWebView.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/ScreenLinks.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/contents/lottery/Top.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/modal/LoginBonus.h"
#include "reversi/scene/frame/contents/unit/Deck.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"

namespace shell_journey {

// Frames a menu screen may take to come.
inline constexpr int MENU_FRAMES = 3600;

class MenuTutorialPlay {
public:
    using BaseFrame = reversi::scene::frame::BaseFrame;
    using FrameFilter = reversi::scene::frame::FrameFilter;
    using Top = reversi::scene::frame::contents::lottery::Top;
    using Deck = reversi::scene::frame::contents::unit::Deck;
    using List = reversi::scene::frame::contents::unit::List;
    using TutorialExperience = reversi::player::data::tutorial::TutorialExperience;

    // What the tutorial has shown lives in the process: each journey starts, and leaves, with none.
    MenuTutorialPlay() { TutorialExperience::Reset(); }
    ~MenuTutorialPlay() { TutorialExperience::Reset(); }
    MenuTutorialPlay(const MenuTutorialPlay&) = delete;
    MenuTutorialPlay& operator=(const MenuTutorialPlay&) = delete;

    // Plays on `driver`; screenshots end in `shots`.
    void attach(testing_support::GameDriver& driver, std::string shots) {
        driver_ = &driver;
        shots_ = std::move(shots);
    }
    testing_support::GameDriver& game() const { return *driver_; }

    // Every tutorial page asked for is noted as "id/page".
    void recordTutorialPages() {
        auto& links = reversi::scene::ScreenLinks::Get();
        auto real = links.tutorialPage;
        ASSERT_TRUE(real);
        links.tutorialPage = [this, real](int id, int page) {
            pages.push_back(std::to_string(id) + "/" + std::to_string(page));
            return real(id, page);
        };
    }

    // The frame's visible page of type `T`, or null.
    template <class T>
    T* page() const {
        if (!frame) return nullptr;
        for (const auto& child : frame->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get()); found && found->isVisible()) return found;
        return nullptr;
    }
    template <class T>
    ::testing::AssertionResult waitForPage(const char* what) {
        return game().settle([&] { return page<T>() != nullptr; }, std::chrono::seconds(60))
                   ? ::testing::AssertionSuccess()
                   : game().failure(std::string("never came: ") + what);
    }
    ::testing::AssertionResult settleFor(const std::string& what, const std::function<bool()>& condition) {
        if (game().settle(condition, std::chrono::seconds(60))) return ::testing::AssertionSuccess();
        return game().failure("never came: " + what);
    }
    reversi::scene::common::dialog::TutorialDialog* shownTutorialPage() {
        reversi::scene::common::dialog::TutorialDialog* found = nullptr;
        for (engine::Node* node : testing_support::inDrawingOrder(game().scene()))
            if (auto* dialog = dynamic_cast<reversi::scene::common::dialog::TutorialDialog*>(node);
                dialog && dialog->isRunning())
                found = dialog;
        return found;
    }

    // Waits for the tutorial page `id/page`, looks at it, and closes it with its OK.
    void readTutorialPage(const std::string& which) {
        ASSERT_TRUE(settleFor("the tutorial page " + which, [&] {
            return !pages.empty() && pages.back() == which && shownTutorialPage() != nullptr;
        }));
        game().advance(DIALOG_OPENING);
        std::string shot = which;
        std::replace(shot.begin(), shot.end(), '/', '-');
        shoot("page-" + shot);
        auto* dialog = shownTutorialPage();
        engine::Node* ok = testing_support::findByName(dialog, "ok");
        ASSERT_TRUE(ok) << which;
        engine::RefPtr<engine::Node> keep(dialog);
        ASSERT_TRUE(game().tap(ok)) << which;
        game().advance(DIALOG_OPENING);
    }
    // Taps the highlighted copy `name` on the frame's cover, once it stands there.
    void tapOnCover(const std::string& name) {
        engine::Node* copy = nullptr;
        ASSERT_TRUE(settleFor("the copy of " + name + " on the cover", [&] {
            FrameFilter* filter = frame->getFrameFilter();
            copy = filter ? testing_support::findByName(filter, name) : nullptr;
            return copy && filter->getArrowAnimation() && copy->isRunning();
        }));
        game().advance(0.3);
        shoot("cover-" + name);
        ASSERT_TRUE(game().tap(copy)) << name;
    }
    // The cover's copy that is a unit's icon (it has no name), tapped.
    void tapUnitOnCover(const std::string& what) {
        engine::Node* copy = nullptr;
        ASSERT_TRUE(settleFor(what + " on the cover", [&] {
            FrameFilter* filter = frame->getFrameFilter();
            copy = filter ? filter->getAttachedWidget() : nullptr;
            return copy && filter->getArrowAnimation() && copy->getName() != "button_ok";
        }));
        game().advance(0.3);
        shoot("cover-" + what);
        ASSERT_TRUE(game().tap(copy)) << what;
    }

    // From the frame's first page through the guided draw to the lottery top's deck guide.
    void drawUnderTheGuide() {
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("32/1"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("gacha"));
        ASSERT_TRUE(waitForPage<Top>("the lottery top"));
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("32/2"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("button_rare_lottery"));
        ASSERT_TRUE(game().waitForText("ガチャ確認"));
        game().advance(DIALOG_OPENING);
        shoot("draw-confirm");
    }
    // The draw's machine, the birth and the unit card, each by a tap, back to the lottery top.
    void watchTheDraw() {
        ASSERT_NO_FATAL_FAILURE(watchADraw(game(), [&] { shoot("unit-card"); }));
    }
    // From the lottery's deck guide through the deck edit to the quests.
    void editTheDeckUnderTheGuide() {
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("32/3"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("deck"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("menu_panel_edit_deck"));
        ASSERT_TRUE(waitForPage<Deck>("the deck pages"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("button_bulk_select"));
        ASSERT_TRUE(waitForPage<List>("the deck's unit list"));
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("64/1"));
        ASSERT_NO_FATAL_FAILURE(tapUnitOnCover("leader"));
        ASSERT_NO_FATAL_FAILURE(tapUnitOnCover("new-unit"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("button_ok"));
        ASSERT_TRUE(waitForPage<Deck>("the deck pages again"));
        EXPECT_FALSE(TutorialExperience::IsFirstExperience(List::DECK_TUTORIAL));
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("64/2"));
        ASSERT_NO_FATAL_FAILURE(tapOnCover("quest"));
        ASSERT_TRUE(waitForPage<reversi::scene::frame::contents::quest::Quest>("the quests"));
    }
    // The beginner mission's pages, the day's login bonus and the announcements, each closed.
    void finishAtTheQuestTop() {
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("128/1"));
        ASSERT_NO_FATAL_FAILURE(readTutorialPage("128/2"));
        ASSERT_NO_FATAL_FAILURE(takeTheLoginBonus());
        ASSERT_NO_FATAL_FAILURE(closeTheAnnouncements());
    }
    bool loginCardShown() {
        for (engine::Node* node : testing_support::inDrawingOrder(game().scene()))
            if (dynamic_cast<reversi::scene::frame::contents::quest::modal::LoginBonus*>(node)) return true;
        return false;
    }
    void takeTheLoginBonus() {
        ASSERT_TRUE(game().waitForText("ログイン1日目ボーナス", MENU_FRAMES));
        game().advance(DIALOG_OPENING);
        shoot("login-bonus");
        // The reward's dialog closes by its close button, and the card with it.
        engine::Node* close = nullptr;
        for (engine::Node* node : testing_support::inDrawingOrder(game().scene()))
            if (node->getName() == "button_close" && node->isRunning() && testing_support::isShown(*node)) close = node;
        ASSERT_TRUE(close);
        ASSERT_TRUE(game().tap(close));
        ASSERT_TRUE(game().waitUntil("the card closed", [&] { return !loginCardShown(); }));
    }
    void closeTheAnnouncements() {
        device::webview::DesktopWebView& web = device::webview::DesktopWebView::instance();
        ASSERT_TRUE(game().waitUntil(
            "the announcements", [&] { return web.isShown(); }, MENU_FRAMES));
        ASSERT_TRUE(game().waitForText("Close"));
        game().advance(DIALOG_OPENING);
        shoot("announcements");
        web.tapLink("native://close");
        ASSERT_TRUE(game().waitUntil("the announcements closed", [&] { return !web.isShown(); }));
        game().advance(1.0);
    }
    // The menu is free: no cover, and the footer's lottery button opens the lottery.
    void footerAnswers() {
        EXPECT_EQ(frame->getFrameFilter(), nullptr) << "no cover is left";
        ASSERT_TRUE(game().waitForNode("button_play_solo"));
        shoot("quest-top");
        ASSERT_TRUE(game().tap("gacha"));
        ASSERT_TRUE(waitForPage<Top>("the lottery by the footer"));
    }

    void shoot(const std::string& what) { screenshot(game(), "menu-tutorial-" + what + "-" + shots_); }

    std::vector<std::string> pages;
    BaseFrame* frame = nullptr;

private:
    testing_support::GameDriver* driver_ = nullptr;
    std::string shots_;
};

} // namespace shell_journey
