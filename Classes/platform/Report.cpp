/*
 * Accepts a format and arguments and discards them unread.
 */
#include "platform/Report.h"

namespace platform {

void Report::log(const char*, ...) {}

} // namespace platform
