#include "engine/widgets/DragLayout.h"

namespace engine::ui {

bool DragLayout::init() {
    if (!Layout::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    return true;
}

void DragLayout::onEnter() {
    Layout::onEnter();
    // Drags that go on after the finger lifts (springing back, turning pages) step every frame.
    scheduleUpdate();
}

void DragLayout::handlePress(const Vec2& location) { drag_.begin(location); }

void DragLayout::handleMove(Touch& touch, Widget* sender) {
    if (!drag_.move(touch.getLocation())) return;
    if (sender) {
        sender->setFocused(false);
        sender->setHighlighted(false);
    }
    handleDrag(touch.getDelta());
}

void DragLayout::finish() {
    const bool dragged = drag_.isDragging();
    drag_.end();
    handleRelease(dragged);
}

bool DragLayout::onTouchBegan(Touch& touch) {
    RefPtr<DragLayout> keep(this);
    if (!Layout::onTouchBegan(touch)) return false;
    handlePress(touch.getLocation());
    return true;
}

void DragLayout::onTouchMoved(Touch& touch) {
    RefPtr<DragLayout> keep(this);
    Layout::onTouchMoved(touch);
    handleMove(touch, nullptr);
}

void DragLayout::onTouchEnded(Touch& touch) {
    RefPtr<DragLayout> keep(this);
    Layout::onTouchEnded(touch);
    finish();
}

void DragLayout::onTouchCancelled(Touch& touch) {
    RefPtr<DragLayout> keep(this);
    Layout::onTouchCancelled(touch);
    finish();
}

void DragLayout::interceptTouchEvent(E_TouchEventType phase, Widget* sender, Touch& touch) {
    RefPtr<DragLayout> keep(this);
    switch (phase) {
    case E_TouchEventType::Began: handlePress(touch.getLocation()); break;
    case E_TouchEventType::Moved: handleMove(touch, sender); break;
    case E_TouchEventType::Ended:
    case E_TouchEventType::Canceled: finish(); break;
    }
}

} // namespace engine::ui
