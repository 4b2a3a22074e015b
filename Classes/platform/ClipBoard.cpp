/*
 * Passes text to the device's clipboard class through one static call taking a string.
 */
#include "platform/ClipBoard.h"

#include "platform/DeviceClasses.h"
#include "platform/JniUtil.h"

namespace platform {

using namespace device_class;

void ClipBoard::cb_copy(const std::string& text) { jniCommonVoidCall("cbCopy", CLIP_BOARD, text); }

} // namespace platform
