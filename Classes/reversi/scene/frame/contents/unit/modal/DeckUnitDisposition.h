#pragma once
// The overlay that reorders the units of one deck: the deck's three unit pictures over a dimmed screen, in
// their places on the page. Dragging a picture onto another swaps the two slots in the deck cache; the page
// below is told after every change (notification 0) and when the overlay closes (1).
#include <map>
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/PrepareData.h"

namespace reversi::scene::frame::contents::unit::modal {

class DeckUnitDisposition : public AbstractBaseScene {
public:
    static constexpr uint8_t DIM_OPACITY = 180;
    static constexpr float DRAG_DELAY_SECONDS = 0.05f;
    static constexpr uint8_t DRAG_OPACITY = 120;
    static constexpr float DRAG_SCALE = 1.2f;
    enum E_Notification : int32_t { NOTIFY_SLOT_CHANGED = 0, NOTIFY_CLOSED = 1 };

    // The deck and clones of the page's slot pictures (slots 1..3) and of its reorder button, each at its
    // world position.
    class PrepareData : public scene::PrepareData {
    public:
        unsigned deckId = 0;
        std::vector<engine::RefPtr<engine::ui::Widget>> slotPictures;
        engine::RefPtr<engine::ui::Widget> button;
    };

    static DeckUnitDisposition* create();
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using AbstractBaseScene::prepare;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    int32_t getDraggedSlot() const { return draggedSlot_; }
    bool isDragSpriteShown() const { return dragSprite_ != nullptr; }
    // The picture of `slot` (1..3), or null.
    engine::ui::Widget* getSlotPicture(int32_t slot) const;
    const char* typeName() const override { return "DeckUnitDisposition"; }

protected:
    ~DeckUnitDisposition() override = default;

private:
    // The slot whose picture holds `point` (world), 0 for none.
    int32_t slotAt(const engine::Vec2& point) const;
    void onPressTick(float dt);
    void drop(const engine::Vec2& point);
    // Shows the deck's unit of `slot` in its picture (nothing, and hidden, when the slot is empty).
    void rewrite(int32_t slot);
    // Posts `id` to the page below under that id.
    void tell(int32_t id);
    void onClose(engine::Ref* sender, engine::ui::E_TouchEventType type);

    unsigned deckId_ = 0;
    int32_t draggedSlot_ = 0;
    float pressSeconds_ = 0;
    engine::Vec2 touchStart_;
    engine::RefPtr<engine::Node> dragSprite_;
    std::map<int32_t, engine::RefPtr<engine::ui::Widget>> slots_;
};

} // namespace reversi::scene::frame::contents::unit::modal
