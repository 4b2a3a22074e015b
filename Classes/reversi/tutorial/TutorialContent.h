#pragma once
// One picture page of a menu tutorial. The content id is one bit of the player's tutorial progress, which the
// calling screen sets once its pages were shown.
#include <cstdint>
#include <string>

namespace reversi::tutorial {

struct TutorialContent {
    uint32_t contentId = 0;
    std::string title; // handed to the dialog, which hides it
    std::string imagePath;
    uint32_t page = 0; // 1-based within its content id
};

} // namespace reversi::tutorial
