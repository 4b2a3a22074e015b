#pragma once
// The spinning activity indicator of the connect dialog and the wait overlay: the frames of its sprite
// sheet in order, each for a short moment, for ever.
#include <string>

namespace engine {
class Action;
class Sprite;
namespace ui {
class ImageView;
}
} // namespace engine

namespace reversi::util {

class ActivityIndicator {
public:
    static constexpr const char* SHEET = "ui/activity_indicator/ccactivityindicator.plist";
    static constexpr const char* FRAME_PREFIX = "ccactivityindicator_";
    static constexpr float FRAME_SECONDS = 0.08f;

    // The frame name of number `n` (from 1): two digits, zero-filled.
    static std::string frameName(int n);
    // The repeating animation over the frames 01, 02, ... up to the first missing number; null when the
    // sheet has no first frame.
    static engine::Action* createActivityIndicatorAction();
    // An image view whose picture runs the animation.
    static engine::ui::ImageView* createActivityIndicatorImageView();
    // A plain sprite running it.
    static engine::Sprite* createActivityIndicatorSprite();
};

} // namespace reversi::util
