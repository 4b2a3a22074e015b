#pragma once
// XML property lists: sprite sheets, particles and plain dictionaries.
#include <string>
#include <string_view>

#include "engine/files/Value.h"

namespace engine::plist {

// The top value of a property-list text, or a null value and one log line naming `source`.
Value parse(std::string_view xml, const std::string& source);
// Reads a file through the search paths; a missing file is logged as missing.
Value readFile(const std::string& name);
// The XML text of a value (dictionaries, lists, texts, numbers and flags).
std::string write(const Value& value);

} // namespace engine::plist
