#pragma once
// What one player of a lockstep test does on a turn of its own, by touches where a finger would act: a plain
// put, or a skill first. A placement skill is reserved on its card and then cancelled on the card again, or
// reserved and carried by the put, after a long press on the board if asked for; a direct skill is invoked
// on its card and runs before the put. Every step waits for the screen it needs, so the script plays at any
// frame rate.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/scene/battle/parts/Board.h"

namespace reversi::scene::battle::testing {

class OwnTurnScript {
public:
    enum class E_Act { Put, CancelThenPut, PlaceThenPut, PressPlaceThenPut, DirectThenPut };

    // "put", "cancel", "place", "press", "direct"; anything else puts.
    static E_Act actOf(const std::string& name) {
        if (name == "cancel") return E_Act::CancelThenPut;
        if (name == "place") return E_Act::PlaceThenPut;
        if (name == "press") return E_Act::PressPlaceThenPut;
        if (name == "direct") return E_Act::DirectThenPut;
        return E_Act::Put;
    }

    OwnTurnScript(Reversi* scene, E_Act act) : scene_(scene), act_(act) {}

    // One frame of the script, `dt` seconds after the last; returns the event to note ("" for none). The put
    // is chosen once `done()`.
    std::string step(float dt) {
        timer_ += dt;
        if (scene_->getTaskId() == Reversi::E_TaskId::SkillCutIn) skillRan_ = true;
        switch (phase_) {
        case E_Phase::Start:
            if (!turnActive()) return {};
            if (act_ == E_Act::Put) return put("");
            unit_ = leading();
            if (!unit_ || !unit_->HasUsableSkill()) return put("no skill ready");
            return open(E_Phase::Invoke);
        case E_Phase::Invoke:
            if (!cardShown()) return {};
            tapOn(card(), card()->getInvokeButton());
            return next(E_Phase::Invoked);
        case E_Phase::Invoked: return invoked();
        case E_Phase::Cancel:
            if (!cardShown()) return {};
            tapOn(card(), card()->getBackButton());
            return next(E_Phase::Cancelled);
        case E_Phase::Cancelled:
            if (timer_ < SETTLE || !turnActive() || unit_->HasSkillTriggerReservation()) return {};
            return put("cancelled");
        case E_Phase::Pressing:
            if (timer_ < HOLD) return {};
            engine::Director::instance().getTouchDispatcher().touchEnded(0, pressedAt_);
            return next(E_Phase::Pressed, "pressed");
        case E_Phase::Pressed:
            if (timer_ < SETTLE || !turnActive()) return {};
            return put("placed");
        case E_Phase::Done: return {};
        }
        return {};
    }
    bool done() const { return phase_ == E_Phase::Done; }

private:
    enum class E_Phase { Start, Invoke, Invoked, Cancel, Cancelled, Pressing, Pressed, Done };
    // Longer than the card's fade and the dock's reactions; all steps of a turn stay well inside its time limit.
    static constexpr float SETTLE = 0.4f;
    // Longer than the board's long press.
    static constexpr float HOLD = 0.5f;

    std::string invoked() {
        if (timer_ < SETTLE) return {};

        switch (act_) {
        case E_Act::DirectThenPut:
            // The skill starts on the echo of its message, on every device alike; then the turn goes on.
            if (!skillRan_ || !turnActive()) return {};
            return put("direct");
        case E_Act::CancelThenPut:
            if (!turnActive() || !unit_->HasSkillTriggerReservation()) return {};
            return open(E_Phase::Cancel);
        case E_Act::PressPlaceThenPut: {
            if (!turnActive() || !unit_->HasSkillTriggerReservation()) return {};
            // On the first legal move, so that the guide is shown for a square the put will not take.
            const auto moves = board()->GetMovableList();
            if (moves.empty()) return put("no square to press");
            const auto index = static_cast<int32_t>(board()->GetIndexFromPoint(moves.front()));
            const auto& cells = scene_->getPartsBoard()->getCellMap();
            const auto found = cells.find(index);
            if (found == cells.end()) return put("no square to press");
            const engine::Rect& rect = found->second->rect;
            pressedAt_ = {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
            engine::Director::instance().getTouchDispatcher().touchBegan(0, pressedAt_);
            return next(E_Phase::Pressing);
        }
        default:
            if (!turnActive() || !unit_->HasSkillTriggerReservation()) return {};
            return put("placed");
        }
    }
    std::string open(E_Phase then) {
        if (!scene_->attachSkillModal(unit_, true)) return put("no skill card");
        return next(then);
    }
    std::string next(E_Phase phase, std::string event = {}) {
        phase_ = phase;
        timer_ = 0;
        return event;
    }
    // The last legal move, so that a forecast of the first one misses.
    std::string put(std::string event) {
        const auto moves = board()->GetMovableList();
        if (!moves.empty()) scene_->getNormalMode()->GetPracticePlayer()->SetSelectPoint(moves.back());
        phase_ = E_Phase::Done;
        return event;
    }
    bool turnActive() const { return scene_->getTaskId() == Reversi::E_TaskId::TurnActive; }
    const reversi::battle::board::Board* board() const { return scene_->getNormalMode()->GetBoard(); }
    reversi::battle::player::Unit* leading() const {
        const auto* practice = scene_->getNormalMode()->GetPracticePlayer();
        return practice && practice->GetDeck() ? practice->GetDeck()->TopStackUnitList() : nullptr;
    }
    modal::SkillDialog* card() const {
        return dynamic_cast<modal::SkillDialog*>(
            scene_->getChildByTag(kModalTagBase + static_cast<int>(Reversi::E_TaskId::SkillDialog)));
    }
    bool cardShown() const { return card() && timer_ >= SETTLE; }
    // A press and a release on the centre of one of the card's buttons.
    static void tapOn(modal::SkillDialog* dialog, engine::Node* button) {
        const engine::Size size = button->getContentSize();
        engine::Touch touch;
        touch.location = button->convertToWorldSpace({size.width / 2, size.height / 2});
        if (dialog->onTouchBegan(touch)) dialog->onTouchEnded(touch);
    }

    Reversi* scene_;
    E_Act act_;
    E_Phase phase_ = E_Phase::Start;
    float timer_ = 0;
    bool skillRan_ = false;
    reversi::battle::player::Unit* unit_ = nullptr;
    engine::Vec2 pressedAt_;
};

} // namespace reversi::scene::battle::testing
