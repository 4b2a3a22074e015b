#include "reversi/console/com/BookRandom.h"

#include <cstdlib>

namespace reversi::console::com {

namespace {

class SystemBookRandom : public BookRandom {
public:
    int32_t Pop() override { return static_cast<int32_t>(lrand48()); }
};

} // namespace

BookRandom& DefaultBookRandom() {
    static SystemBookRandom random;
    return random;
}

} // namespace reversi::console::com
