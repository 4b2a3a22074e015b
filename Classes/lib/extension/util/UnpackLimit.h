#pragma once
// Limits for unpacking MessagePack that came from outside (answers, downloaded records, saves). The
// library makes room for every element a container announces before it reads them, so five bytes could
// ask for a hundred gigabytes: no container may announce more elements than the bytes hold, and nothing is
// deeper than the forms the game reads.
#include <msgpack.hpp>

#include <cstddef>

namespace lib::extension::util {

inline constexpr std::size_t UNPACK_MAX_DEPTH = 32;

// The limits for `size` bytes.
inline msgpack::unpack_limit unpackLimit(std::size_t size, std::size_t depth = UNPACK_MAX_DEPTH) {
    return msgpack::unpack_limit(size, size, size, size, size, depth);
}

} // namespace lib::extension::util
