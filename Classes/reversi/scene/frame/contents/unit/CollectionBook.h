#pragma once
// The collection book: for now a title and a way back to the unit sub-menu; it shows no data and asks the
// server for nothing.
#include "engine/widgets/Widget.h"
#include "reversi/scene/frame/contents/unit/BaseUnit.h"

namespace reversi::scene::frame::contents::unit {

class CollectionBook : public BaseUnit {
public:
    static constexpr const char* BACK_IMAGE = "unit/button_back.png";
    static constexpr const char* TITLE = "キャラ図鑑";
    static constexpr const char* TITLE_FONT = "Arial";
    static constexpr float TITLE_SIZE = 50;
    static constexpr float ROW_Y = 800;
    static constexpr float BACK_X = 70;
    static constexpr float TITLE_X = 320;

    // Null when the page cannot be built.
    static CollectionBook* create();
    bool init() override;
    void getTexturePaths() override {}
    void postHttp() override { finishPostHttp(true); }
    void keyBackClicked() override;

    const char* typeName() const override { return "CollectionBook"; }

protected:
    ~CollectionBook() override = default;

private:
    void onBackTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    // Shows the unit sub-menu again.
    void back();
};

} // namespace reversi::scene::frame::contents::unit
