#pragma once
// Moves a slider with the scroll position of a list, as a scroll-position bar.
#include "engine/core/Ref.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"

namespace lib::extension::util {

class scrollSliderHelper : public engine::Ref {
public:
    static scrollSliderHelper* create(engine::ui::Slider* slider);
    bool init(engine::ui::Slider* slider);

    // Sets the slider from the scroll view's position, 0 at the top and 100 at the bottom. A list standing
    // at either end leaves the slider at 0 until it has been scrolled once.
    void moveScrollEventCallback(engine::Ref* sender, engine::ui::E_ScrollviewEventType type);
    bool hasMovedOnce() const { return movedOnce_; }

protected:
    ~scrollSliderHelper() override = default;

private:
    engine::RefPtr<engine::ui::Slider> slider_;
    bool movedOnce_ = false;
};

} // namespace lib::extension::util
