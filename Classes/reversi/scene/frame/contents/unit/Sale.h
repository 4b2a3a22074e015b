#pragma once
// The sale box: up to ten units waiting to be sold, the price they fetch, and the sale itself. A tap on a
// slot leads to the unit list in its sale mode with the box's units chosen; a slot held for half a second
// lifts its unit, and letting it go outside the slot takes the unit out of the box.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/unit/BaseUnit.h"

namespace reversi::scene::frame::contents::unit {

class Sale : public BaseUnit {
public:
    class PrepareData : public scene::PrepareData {
    public:
        int32_t action = Action::NONE;
        int32_t fromAction = Action::NONE;
        std::vector<uint32_t> unitIds;
    };

    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_sale.json";
    static constexpr const char* CONFIRM_CONTENT = "ui/SYS_UI/SYS_UI_dialog_sale_confirm_content.json";
    static constexpr const char* WARNING_CONTENT = "ui/SYS_UI/SYS_UI_dialog_sale_warning_content.json";
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/unit_detail/";
    static constexpr int32_t SLOTS = 10;
    static constexpr float LIFT_SECONDS = 0.5f;
    static constexpr uint8_t DRAG_OPACITY = 125;
    static constexpr float DRAG_SCALE = 1.2f;
    // Units above this rarity are warned about before the sale.
    static constexpr unsigned WARNING_RARITY = 2;
    static constexpr float PICTURE_STEP = 105;
    static constexpr int32_t PER_ROW = 5;
    static inline const engine::Color3B ENABLED_COLOR{255, 255, 255};
    static inline const engine::Color3B DISABLED_COLOR{120, 120, 120};

    static Sale* create();
    bool init() override;
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using BaseUnit::prepare;
    void getTexturePaths() override;
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void keyBackClicked() override;
    void update(float dt) override;
    void responseCallback(engine::Ref* payload) override;
    void onSaleResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);

    // State, for the tests.
    const std::vector<uint32_t>& getSaleList() const { return saleList_; }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    engine::Sprite* getDragSprite() const { return drag_.get(); }
    bool isLeaving() const { return leaving_; }

protected:
    ~Sale() override = default;

private:
    // The slots and their touches, in SaleSlots.cpp.
    void writePanel();
    void writeSaleButton();
    void onSlotTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void dropDrag();
    void clearPress();

    void onBack();
    void onSale();
    void showConfirmation();
    void postSale();
    void leaveTo(int32_t toAction, bool fade);
    // The pictures of `ids` in rows of five, for a dialog content `width` wide.
    engine::ui::Widget* createPicturePanel(const std::vector<uint32_t>& ids, float width) const;

    std::vector<uint32_t> saleList_;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::Sprite> drag_;
    int32_t pressedSlot_ = 0;
    float pressSeconds_ = 0;
    bool pressing_ = false;
    bool leaving_ = false;
    bool requesting_ = false;
};

} // namespace reversi::scene::frame::contents::unit
