/*
 * Adapts the shared random singleton to the book's draw interface, through one object created on
 * first use and returned by reference.
 */
#include "reversi/console/com/BookRandom.h"

#include "lib/RandomSingleton.h"

namespace reversi::console::com {

namespace {

class SharedBookRandom : public BookRandom {
public:
    int32_t Pop() override { return lib::RandomSingleton::GetInstance()->Pop(); }
};

} // namespace

BookRandom& DefaultBookRandom() {
    static SharedBookRandom random;
    return random;
}

} // namespace reversi::console::com
