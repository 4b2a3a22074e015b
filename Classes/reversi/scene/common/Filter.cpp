/*
 * Puts a black cover and a touch layer, both the size of the design screen, into one group and
 * fades the cover between clear and its resting opacity. The cover is built by init, so a fade
 * needs an initialised filter. Both public fades run through one helper, and touches are decided
 * apart from the cover's opacity.
 */
#include "reversi/scene/common/Filter.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Sequence.h"
#include "engine/render/LayerColor.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::common {

namespace {
constexpr uint8_t TRANSPARENT = 0;
}

Filter::TouchLayer* Filter::TouchLayer::create() { return engine::makeAutoreleased<TouchLayer>(); }

bool Filter::TouchLayer::init() {
    if (!ListeningLayer::init(E_Mode::OneByOne, TOUCH_PRIORITY)) return false;
    setContentSize(designScreenSize());
    return true;
}

bool Filter::TouchLayer::onTouchBegan(engine::Touch&) {
    auto* filter = dynamic_cast<Filter*>(getParent());
    // A layer whose parent is not a Filter claims the touch too.
    return !filter || filter->claimsTouches();
}

Filter* Filter::create() { return engine::makeAutoreleased<Filter>(); }

bool Filter::init() {
    if (!TouchGroup::init()) return false;
    const engine::Size screen = designScreenSize();
    touchLayer_ = TouchLayer::create();
    addChild(touchLayer_);
    cover_ = engine::LayerColor::create(engine::toColor4B(FILTER_COLOR, 255), screen.width, screen.height);
    cover_->setOpacity(FILTER_OPACITY);
    // At z -1 the cover draws behind the filter's other children, such as buttons a derived filter
    // adds.
    addChild(cover_, -1);
    setTouchEnabled(true);
    setContentSize(screen);
    return true;
}

void Filter::fadeTo(uint8_t opacity, Selector callback, void* data, float duration) {
    // A new fade replaces the running one, whose callback then never runs.
    cover_->stopAllActions();
    cover_->runAction(engine::Sequence::create(
        engine::FadeTo::create(duration, opacity),
        engine::CallFunc::create([self = engine::WeakPtr<Filter>(this), callback = std::move(callback), data] {
            // The weak pointer skips the callback if the filter has died by then; `data` is handed
            // on as is, so the caller must keep it valid until the fade ends.
            if (Filter* filter = self.get()) callback(filter, data);
        })));
}

void Filter::runFadeIn(Selector callback, void* data, float duration) {
    fadeTo(TRANSPARENT, std::move(callback), data, duration);
}

void Filter::runFadeOut(Selector callback, void* data, float duration) {
    fadeTo(FILTER_OPACITY, std::move(callback), data, duration);
}

} // namespace reversi::scene::common
