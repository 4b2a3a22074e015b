#pragma once
// One unit shown full screen on the common unit card: the unit a draw brought, or a unit another screen wants
// to show with the header and footer out of the way. A touch anywhere but its buttons closes it and, when
// asked to, tells the opener.
#include <memory>

#include "engine/core/RefPtr.h"
#include "reversi/scene/common/unit/Detail.h"

namespace reversi::player::data::unit {
class UserUnit;
}
namespace reversi::scene::frame {
class LowerMenu;
class UpperMenu;
} // namespace reversi::scene::frame

namespace reversi::scene::frame::contents::lottery::modal {

class NewArrivalUnit : public common::unit::Detail {
public:
    // Owns the view unit it carries, as the card's own input does.
    class PrepareData : public common::unit::Detail::DetailPrepareData {};

    static constexpr int32_t NO_NOTIFICATION = -1;
    static constexpr int Z_BACKGROUND = -1200;
    static constexpr float CLOSE_FADE_SECONDS = 0.3f;

    static NewArrivalUnit* create();
    bool init() override;

    // Shows a unit of the player's own; the header and the footer hide until the modal closes or leaves.
    void generalPrepare(const player::data::unit::UserUnit* unit, UpperMenu* upper, LowerMenu* lower);
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using Detail::prepare;

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    // Posts the close to the opener when asked, shows the menus again and, unless kept, removes the modal.
    void closeThisContent();
    // The lottery keeps its modal for the next unit.
    void setRemoveOnClose(bool remove) { removeOnClose_ = remove; }

    const char* typeName() const override { return "NewArrivalUnit"; }

protected:
    ~NewArrivalUnit() override = default;

private:
    bool isPlayersUnit() const;
    void onTouchFavorite(engine::Ref* sender, engine::ui::E_TouchEventType type);
    // Closes unless the point lies on a button or the description is open.
    void closeAt(const engine::Vec2& point);
    void showMenus();

    engine::WeakPtr<UpperMenu> upper_;
    engine::WeakPtr<LowerMenu> lower_;
    bool removeOnClose_ = true;
    bool closing_ = false;
};

} // namespace reversi::scene::frame::contents::lottery::modal
