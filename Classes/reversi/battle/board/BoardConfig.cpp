/*
 * Reads the board's layout choice back from its MessagePack array, so that [3] sets the floor to 3
 * and leaves the pattern and the first side as they were.
 */
#include "reversi/battle/board/BoardConfig.h"

#include <msgpack.hpp>

namespace reversi::battle::board {

void BoardConfig::msgpack_unpack(const msgpack::object& object) {
    if (object.type != msgpack::type::ARRAY) throw msgpack::type_error();
    const auto& array = object.via.array;
    if (array.size > 0) floor = array.ptr[0].as<uint32_t>();
    if (array.size > 1) patternId = array.ptr[1].as<uint32_t>();
    if (array.size > 2) {
        if (array.ptr[2].type != msgpack::type::BOOLEAN) throw msgpack::type_error();
        manFirst = array.ptr[2].via.boolean;
    }
}

} // namespace reversi::battle::board
