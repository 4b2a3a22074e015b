/*
 * Offers the clipboard copy as a static call without an object.
 */
#pragma once
#include <string>

namespace platform {

class ClipBoard {
public:
    static void cb_copy(const std::string& text);
};

} // namespace platform
