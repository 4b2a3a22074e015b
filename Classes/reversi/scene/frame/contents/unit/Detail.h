#pragma once
// The full page of one of the player's units: the shared unit card, with the way back to the list, on to
// the fusion or evolution of the unit, and the favourite toggle. Once the page has begun to leave, further
// taps and the back key do nothing, so that one choice is posted once.
#include "reversi/scene/common/unit/Detail.h"

namespace reversi::scene::frame::contents::unit {

class Detail : public common::unit::Detail {
public:
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/unit_detail/";

    static Detail* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The pictures of the card's sheets, which the frame loads before the page shows.
    void getTexturePaths() override;
    void keyBackClicked() override;
    // The page claims every touch that begins on it; its widgets still see them.
    bool onTouchBegan(engine::Touch& touch) override;

    bool isLeaving() const { return leaving_; }
    const char* typeName() const override { return "unit::Detail"; }

protected:
    ~Detail() override = default;

private:
    void onBack(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onComposite(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onEvolution(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onFavorite(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void goBack();
    // Clears the unit's new sign and posts the move to `toAction` under `id`, after the page's fade.
    void leaveTo(int32_t id, int32_t fromAction, int32_t toAction, bool withUnit);
    unsigned unitId() const;

    bool leaving_ = false;
};

} // namespace reversi::scene::frame::contents::unit
