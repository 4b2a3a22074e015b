/*
 * Converts a coordinate from and to short text such as "c4" for (3, 4), and reads it from a
 * MessagePack array; text that is too short or an object of another type throws.
 */
#include "reversi/console/board/cell/Point.h"

#include <msgpack.hpp>

#include <stdexcept>

namespace reversi::console::board::cell {

namespace {
constexpr size_t kTextLength = 2;
}

Point::Point(const std::string& text) {
    if (text.size() < kTextLength) throw std::invalid_argument("The argument must be Reversi style coordinates");
    x = text[0] - 'a' + 1;
    y = text[1] - '0';
}

Point::operator std::string() const { return std::string{static_cast<char>('a' + x - 1), static_cast<char>('0' + y)}; }

void Point::msgpack_unpack(const msgpack::object& object) {
    // Checked first because via is a union whose array member holds only for this type.
    if (object.type != msgpack::type::ARRAY) throw msgpack::type_error();
    const auto& array = object.via.array;
    if (array.size > 0) x = array.ptr[0].as<int32_t>();
    if (array.size > 1) y = array.ptr[1].as<int32_t>();
}

} // namespace reversi::console::board::cell
