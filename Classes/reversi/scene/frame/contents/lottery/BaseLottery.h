#pragma once
// The base of the lottery pages (top, draw animation, draw result): they stand on the painted wall, and tell
// the frame which lottery page comes next with a NotificationLottery under the frame's lottery id.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::scene::frame::contents::lottery {

class BaseLottery : public BaseContent {
public:
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/wall_painting/";

    // What a lottery page posts to the frame: the page to open (to-action: top, animation or result) and the
    // page asking (the top fades in from the full-screen cover when the animation asks).
    class NotificationLottery : public engine::Ref {
    public:
        static NotificationLottery* create() { return engine::makeAutoreleased<NotificationLottery>(); }
        bool init() { return true; }

        uint32_t getLotteryId() const { return lotteryId_; }
        void setLotteryId(uint32_t id) { lotteryId_ = id; }
        Action::E_Action getToAction() const { return toAction_; }
        void setToAction(Action::E_Action action) { toAction_ = action; }
        Action::E_Action getFromAction() const { return fromAction_; }
        void setFromAction(Action::E_Action action) { fromAction_ = action; }

    protected:
        ~NotificationLottery() override = default;

    private:
        uint32_t lotteryId_ = 0;
        Action::E_Action toAction_ = Action::NONE;
        Action::E_Action fromAction_ = Action::NONE;
    };

    // The full-screen lottery pages stand this much lower on the shorter screens, whose design is cut at the top.
    static constexpr float SHORT_SCREEN_OFFSET = 88;

    bool init() override;
    const char* typeName() const override { return "BaseLottery"; }

    // Whether the display is one of the shorter screen types (1 to 3).
    static bool IsShortScreen();
    // Asks the frame, under its lottery id, for the lottery page `to`, naming this one `from`; with `fade` the
    // page fades out first.
    void postLotteryPage(Action::E_Action to, Action::E_Action from, bool fade);

protected:
    ~BaseLottery() override = default;
};

} // namespace reversi::scene::frame::contents::lottery
