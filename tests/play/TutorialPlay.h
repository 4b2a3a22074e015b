#pragma once
// Plays the tutorial battle the way a new player does, by touches only: it closes each tutorial dialog with
// its OK, puts a disc on a legal square (the first or the last the board offers), taps the leading unit and
// its card's use button when the skill guide stands, swipes the beat entrance open, leaves the beat mode to
// run out, and taps through the result's rewards. It takes screenshots of the guides as they appear. An eager
// player also uses the leading unit's skill whenever it is ready, before any guide asks for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShellJourney.h"
#include "engine/text/Label.h"
#include "engine/scene/Node.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/tutorial/TutorialDialogCondition.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/quest/StageFinish.h"
#include "reversi/scene/title/Opening.h"
#include "support/GameDriver.h"

namespace shell_journey {

// The pictures of the tutorial battle's dialogs, in the order a player meets them.
inline std::vector<std::string> scriptImages() {
    std::vector<std::string> images;
    for (const char* name : {"tutorial_2", "tutorial_3", "tutorial_4", "tutorial_5", "tutorial_6", "tutorial_8",
                             "tutorial_9", "tutorial_10", "tutorial_11", "tutorial_12", "tutorial_13", "tutorial_14",
                             "tutorial_15", "tutorial_another_battle2"})
        images.push_back(std::string("ui/SYS_UI/2015/") + name + ".png");
    return images;
}

// A new install through splash, logo and registration to the terms, then agreed: the title. Screenshots are
// named after `shots`.
inline void launchToTheTitle(testing_support::GameDriver& driver, const std::string& shots) {
    ASSERT_TRUE(driver.waitForScene("Splash", 1));
    screenshot(driver, shots + "-splash");
    ASSERT_TRUE(driver.waitForScene("Logo", BOOT_FRAMES));
    driver.advance(1.2);
    screenshot(driver, shots + "-logo");
    ASSERT_TRUE(driver.waitForScene("TermsOfService", BOOT_FRAMES));
    ASSERT_TRUE(driver.waitForNode("button_agree"));
    driver.advance(DIALOG_OPENING);
    screenshot(driver, shots + "-terms");
    ASSERT_TRUE(driver.tap("button_agree"));
    ASSERT_TRUE(driver.waitForScene("Title"));
}

// From a new install through the comic into the tutorial battle, once the battle has booted. Every dialog
// the battle shows is recorded in `shown`, by its picture; `beforeTheStart` runs just before the start
// button is touched.
inline void enterTheTutorialBattle(testing_support::GameDriver& driver, reversi::scene::battle::Reversi*& battle,
                                   std::vector<std::string>& shown, const std::function<void()>& beforeTheStart = {}) {
    using reversi::scene::title::Opening;
    ASSERT_NO_FATAL_FAILURE(launchToTheTitle(driver, "tutorial"));
    ASSERT_TRUE(waitForTheTitleLoop(driver));
    ASSERT_TRUE(driver.tapAt({320, 480}));
    ASSERT_TRUE(driver.waitForScene("Opening"));
    Opening* opening = layerAs<Opening>(driver);
    ASSERT_TRUE(opening);
    ASSERT_TRUE(driver.waitUntil("the start button", [&] { return opening->getTask() == Opening::E_TaskId::Ready; }));
    driver.advance(0.5);
    if (beforeTheStart) beforeTheStart();
    ASSERT_TRUE(driver.tap("btn_Mx"));
    ASSERT_TRUE(driver.waitUntil(
        "the battle", [&] { return (battle = layerAs<reversi::scene::battle::Reversi>(driver)); }, BOOT_FRAMES));
    EXPECT_TRUE(battle->isTutorial());
    battle->setTutorialDialogListener(
        [&shown](const reversi::battle::tutorial::TutorialDialogCondition& row) { shown.push_back(row.imagePath); });
}

class TutorialPlay {
public:
    using Reversi = reversi::scene::battle::Reversi;
    using Task = reversi::scene::battle::E_TaskId;
    enum E_Pick { FIRST, LAST };
    // A generous bound on the battle's length in frames (eight minutes of game time).
    static constexpr int BATTLE_FRAMES = 60 * 60 * 8;
    static constexpr double DIALOG_OPENING_SECONDS = 0.5;

    TutorialPlay(testing_support::GameDriver& driver, std::string shots) : driver_(driver), shots_(std::move(shots)) {}

    // Plays until the battle hands over to the result scene.
    void toTheEnd(Reversi* battle, E_Pick pick) {
        engine::RefPtr<Reversi> keep(battle);
        for (int frame = 0; frame < BATTLE_FRAMES; ++frame) {
            if (layerAs<reversi::scene::quest::StageFinish>(driver_)) return;
            if (!battle->getParent()) {
                driver_.step();
                continue;
            }
            act(battle, pick);
            driver_.step();
        }
        FAIL() << driver_
                      .failure("the tutorial battle did not end, task " +
                               std::to_string(static_cast<int>(battle->getTaskId())))
                      .message();
    }

    // Taps through the rewards to the OK button, then OK: the closing page of the tutorial.
    void throughTheResult() {
        using StageFinish = reversi::scene::quest::StageFinish;
        ASSERT_TRUE(driver_.waitUntil(
            "the result's OK button",
            [&] {
                StageFinish* finish = layerAs<StageFinish>(driver_);
                if (!finish) return false;
                if (finish->getTask() == StageFinish::E_Task_Id::Next) return true;
                driver_.tapAt({320, 480});
                return false;
            },
            60 * 120));
        driver_.advance(0.5);
        ASSERT_TRUE(driver_.tap("btn_ok"));
        ASSERT_TRUE(driver_.waitForNode("ok"));
        driver_.advance(DIALOG_OPENING_SECONDS);
        // The script's closing page: its title stands behind the picture.
        EXPECT_TRUE(findText(driver_.scene(), "チュートリアルクリア")) << "the closing page of the tutorial";
    }

    bool refusedWhileConstrained = false;
    int unansweredTaps = 0;
    // A player who uses the leading unit's skill whenever it is ready, before any guide asks for it.
    bool eagerSkill = false;
    int eagerSkills = 0;

private:
    reversi::battle::player::Object* man(Reversi* battle) const {
        return battle->getManage()->GetPlayerManage()->GetManPlayer();
    }

    void act(Reversi* battle, E_Pick pick) {
        reversi::battle::mode::Normal* normal = battle->getNormalMode();
        if (battle->isTutorialDialogShown()) {
            closeDialog(battle);
            return;
        }
        if (engine::Node* win = findTyped(battle, "battle::modal::ResultWin")) {
            closeWin(win);
            return;
        }
        if (battle->getTaskId() == Task::SkillDialog) {
            useSkill(battle);
            return;
        }
        if (battle->getTaskId() != Task::TurnActive || !normal || normal->GetPracticePlayer() != man(battle)) return;
        reversi::scene::battle::parts::Board* board = battle->getPartsBoard();
        if (!board || !board->isTouchEnabled()) return;
        if (eagerSkill && !man(battle)->IsExistConstraintBehavior(1) && useTheReadySkill(battle)) return;
        if (man(battle)->IsExistConstraintBehavior(1)) {
            if (battle->getBeatEntrance()) {
                openBeatMode(battle);
                return;
            }
            tapTheLeadingUnit(battle);
            return;
        }
        const std::vector<engine::Vec2> squares = board->getMovablePointsWorldPosition(battle->getManage());
        if (squares.empty()) return;
        const engine::Vec2 square = pick == FIRST ? squares.front() : squares.back();
        ASSERT_TRUE(driver_.tapAt(square));
        // The put starts within a few frames.
        for (int frame = 0; frame < 60 && battle->getTaskId() == Task::TurnActive; ++frame) driver_.step();
        if (battle->getTaskId() == Task::TurnActive) {
            ++unansweredTaps;
            ADD_FAILURE() << "no put at (" << square.x << ", " << square.y << ") after a tap, task "
                          << static_cast<int>(battle->getTaskId()) << ", board touchable "
                          << battle->getPartsBoard()->isTouchEnabled();
        }
    }

    // The dialog's OK, once the dialog has opened.
    static engine::Node* findNamed(engine::Node* node, const std::string& name) {
        if (node->getName() == name) return node;
        for (const auto& child : node->getChildren())
            if (engine::Node* found = findNamed(child.get(), name)) return found;
        return nullptr;
    }
    static bool findText(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) return true;
        for (const auto& child : node->getChildren())
            if (findText(child.get(), text)) return true;
        return false;
    }
    static engine::Node* findTyped(engine::Node* node, const std::string& type) {
        if (type == node->typeName()) return node;
        for (const auto& child : node->getChildren())
            if (engine::Node* found = findTyped(child.get(), type)) return found;
        return nullptr;
    }
    // The win: its banner, then the stage's advice with its OK.
    void closeWin(engine::Node* win) {
        engine::RefPtr<engine::Node> keep(win);
        engine::Node* ok = findNamed(win, "ok");
        if (!ok) return;
        driver_.advance(DIALOG_OPENING_SECONDS);
        shot("win");
        ASSERT_TRUE(driver_.tap(ok));
        driver_.advance(DIALOG_OPENING_SECONDS);
    }
    void closeDialog(Reversi* battle) {
        engine::Node* dialog = nullptr;
        for (const auto& child : battle->getChildren())
            if (child->getLocalZOrder() == reversi::scene::battle::zorder::kTutorialDialog) dialog = child.get();
        if (!dialog) return;
        engine::RefPtr<engine::Node> keep(dialog);
        driver_.advance(DIALOG_OPENING_SECONDS);
        shot("dialog-" + std::to_string(++dialogs_));
        engine::Node* ok = findNamed(dialog, "ok");
        ASSERT_TRUE(ok);
        ASSERT_TRUE(driver_.tap(ok));
        driver_.advance(DIALOG_OPENING_SECONDS);
    }

    // The skill guide: a put is refused, then the leading unit is tapped.
    void tapTheLeadingUnit(Reversi* battle) {
        driver_.advance(0.5);
        if (!guideShot_) {
            guideShot_ = true;
            shot("skill-guide");
        }
        const std::vector<engine::Vec2> squares =
            battle->getPartsBoard()->getMovablePointsWorldPosition(battle->getManage());
        if (!squares.empty() && !refusedWhileConstrained) {
            ASSERT_TRUE(driver_.tapAt(squares.front()));
            driver_.advance(0.5);
            ASSERT_EQ(battle->getTaskId(), Task::TurnActive) << "no put while constrained";
            refusedWhileConstrained = true;
        }
        engine::Node* piece = battle->getPartsDock() ? battle->getPartsDock()->getCurrentPickedUnit() : nullptr;
        ASSERT_TRUE(piece);
        ASSERT_TRUE(driver_.tap(piece));
        ASSERT_TRUE(driver_.waitUntil(
            "the skill card", [&] { return battle->getTaskId() == Task::SkillDialog; }, 60));
    }

    // Taps the leading unit when its skill is ready, once a turn; true when its card opened.
    bool useTheReadySkill(Reversi* battle) {
        reversi::battle::player::Object* self = man(battle);
        reversi::battle::player::Unit* leading = self->GetDeck() ? self->GetDeck()->TopStackUnitList() : nullptr;
        if (!leading || !battle->getNormalMode()->HasUsableSkill(leading)) return false;
        const auto turn = battle->getNormalMode()->GetTurn();
        if (turn == eagerTurn_) return false;
        eagerTurn_ = turn;
        engine::Node* piece = battle->getPartsDock() ? battle->getPartsDock()->getCurrentPickedUnit() : nullptr;
        if (!piece) return false;
        driver_.advance(0.5);
        if (!driver_.tap(piece)) return false;
        const bool opened = driver_.waitUntil(
            "the skill card", [&] { return battle->getTaskId() == Task::SkillDialog; }, 60);
        if (opened) ++eagerSkills;
        return opened;
    }

    void useSkill(Reversi* battle) {
        auto* card = dynamic_cast<reversi::scene::battle::modal::SkillDialog*>(
            battle->getChildByTag(reversi::scene::battle::kModalTagBase + static_cast<int32_t>(Task::SkillDialog)));
        ASSERT_TRUE(card);
        driver_.advance(1.0);
        shot("skill-card");
        ASSERT_TRUE(driver_.tap(card->getInvokeButton()));
        ASSERT_TRUE(driver_.waitUntil(
            "the skill", [&] { return battle->getTaskId() != Task::SkillDialog; }, 120));
    }

    // The beat entrance: held, swiped up, and the beat mode left to run out.
    void openBeatMode(Reversi* battle) {
        driver_.advance(1.0);
        shot("beat-entrance");
        auto* entrance = battle->getBeatEntrance();
        const engine::Vec2 from = entrance->getOKButtonWorldPosition();
        ASSERT_TRUE(driver_.dragBetween(from, {from.x, from.y + 120}));
        ASSERT_TRUE(driver_.waitUntil(
            "the beat mode", [&] { return battle->isInCrazyBeat(); }, 600));
    }

    void shot(const std::string& what) { screenshot(driver_, shots_ + "-tutorial-" + what); }

    testing_support::GameDriver& driver_;
    std::string shots_;
    int dialogs_ = 0;
    bool guideShot_ = false;
    uint32_t eagerTurn_ = 0;
};

} // namespace shell_journey
