#pragma once
// Where the opening book draws its choice between continuations. In a battle every draw comes from the shared
// random source, so that all peers pick the same line.
#include <cstdint>

namespace reversi::console::com {

class BookRandom {
public:
    virtual ~BookRandom() = default;
    // The next value of the sequence, never negative; every call is one draw.
    virtual int32_t Pop() = 0;
};

// The draw used when the search is given none: the battle's shared random source.
BookRandom& DefaultBookRandom();

} // namespace reversi::console::com
