#pragma once
// The dark cover that screens fade through. Its touch layer claims every touch, so nothing below reacts
// whether the cover shows or not; a derived filter that hosts buttons of its own may let them come first.
#include "engine/core/Callback.h"
#include "engine/widgets/TouchGroup.h"
#include "reversi/util/ListeningLayer.h"

namespace engine {
class LayerColor;
}

namespace reversi::scene::common {

class Filter : public engine::ui::TouchGroup {
public:
    using Selector = engine::Callback<void(engine::Node*, void*)>;

    static constexpr engine::Color3B FILTER_COLOR{0, 0, 0};
    static constexpr uint8_t FILTER_OPACITY = 180;
    static constexpr int TOUCH_PRIORITY = -10000;

    // A layer as large as the design screen that claims each touch its filter lets it claim.
    class TouchLayer : public util::ListeningLayer {
    public:
        static TouchLayer* create();
        bool init() override;
        bool onTouchBegan(engine::Touch& touch) override;
        const char* typeName() const override { return "FilterTouchLayer"; }
        TouchLayer() = default;

    protected:
        ~TouchLayer() override = default;
    };

    static Filter* create();
    bool init() override;

    // The cover fades away over `duration`, then `callback` runs with this filter and `data`.
    void runFadeIn(Selector callback, void* data, float duration);
    // The cover darkens to its full opacity over `duration`, then the callback.
    void runFadeOut(Selector callback, void* data, float duration);
    // Whether the touch layer claims touches (always, in the base).
    virtual bool claimsTouches() const { return true; }
    engine::LayerColor* getFilterSprite() const { return cover_; }

    const char* typeName() const override { return "Filter"; }

    Filter() = default;

protected:
    ~Filter() override = default;

private:
    void fadeTo(uint8_t opacity, Selector callback, void* data, float duration);

    // Children, owned through the tree.
    engine::LayerColor* cover_ = nullptr;
    TouchLayer* touchLayer_ = nullptr;
};

} // namespace reversi::scene::common
