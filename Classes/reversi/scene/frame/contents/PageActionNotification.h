#pragma once
// What a screen posts to the frame to open a page by action: the page to open and the one asking. Each
// page that is opened this way derives its own kind, so the frame tells them apart. And the empty payload
// of a page's posts to its owner.
#include <cstdint>

#include "engine/core/Ref.h"
#include "reversi/scene/Action.h"

namespace reversi::scene::frame::contents {

class PageActionNotification : public engine::Ref {
public:
    bool init() { return true; }
    int32_t getToAction() const { return toAction_; }
    void setToAction(int32_t action) { toAction_ = action; }
    int32_t getFromAction() const { return fromAction_; }
    void setFromAction(int32_t action) { fromAction_ = action; }

protected:
    ~PageActionNotification() override = default;

private:
    int32_t toAction_ = Action::NONE;
    int32_t fromAction_ = Action::NONE;
};

// A payload that carries nothing but its notification's id.
class PagePayload : public engine::Ref {
public:
    static PagePayload* create() { return engine::makeAutoreleased<PagePayload>(); }
    bool init() { return true; }

protected:
    ~PagePayload() override = default;
};

} // namespace reversi::scene::frame::contents
