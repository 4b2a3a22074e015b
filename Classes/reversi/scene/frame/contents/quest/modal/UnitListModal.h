#pragma once
// The unit list in its deck-editing mode, opened over a deck choice; when the editing ends the deck is sent
// and the opener hears of it.
#include "engine/core/RefPtr.h"
#include "reversi/scene/frame/contents/unit/List.h"

namespace reversi::scene::frame {
class BaseFrame;
}

namespace reversi::scene::frame::contents::quest::modal {

class UnitListModal : public unit::List {
public:
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/wall_painting/";
    static constexpr int Z_BACKGROUND = -100;

    static UnitListModal* create();

    void setBaseFrame(BaseFrame* frame) { baseFrame_ = frame; }
    BaseFrame* getBaseFrame() const { return baseFrame_.get(); }

    void onEnter() override;
    // The end of the editing: the unsaved edit undone, the deck sent, the opener told.
    void callbackFadeOutToDeckEdit() override;

    const char* typeName() const override { return "UnitListModal"; }

protected:
    ~UnitListModal() override = default;

private:
    engine::WeakPtr<BaseFrame> baseFrame_;
};

} // namespace reversi::scene::frame::contents::quest::modal
