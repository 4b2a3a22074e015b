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

// The draw used when the search is given none.
// TODO(seam): draw from lib::RandomSingleton::GetInstance()->Pop() once the shared random source exists; until
// then this draws from the system's 48-bit generator, as the shared source does in a solo battle.
BookRandom& DefaultBookRandom();

} // namespace reversi::console::com
