/*
 * Pins the exact numbers of the random source in its two modes: a queue filled from lrand48, and a
 * xorshift generator that SetXorSeed switches on. The source is one shared object, so its mode,
 * pop count and last value outlive a call and are dropped only by Destroy. Queue mode also shares
 * the process-wide lrand48 state, so expected values are drawn before the source is seeded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "lib/RandomSingleton.h"

namespace {

using lib::RandomSingleton;

class RandomSingletonTest : public ::testing::Test {
protected:
    void TearDown() override { RandomSingleton::Destroy(); }
    RandomSingleton& random() { return *RandomSingleton::GetInstance(); }
};

constexpr int SEED[4] = {123456789, 362436069, 521288629, 88675123};

TEST_F(RandomSingletonTest, ReferenceSeedGivesThePublishedXorshiftSequence) {
    XOR128 generator(SEED[0], SEED[1], SEED[2], SEED[3]);
    const uint32_t expected[] = {3701687786u, 458299110u, 2500872618u, 3633119408u, 516391518u};
    for (uint32_t value : expected) EXPECT_EQ(generator.next(), value);

    XOR128 dice(SEED[0], SEED[1], SEED[2], SEED[3]);
    // The faces are the outputs scaled to the range, not remainders: 3701687786 / 2^32 * 6 is
    // about 5.17, which gives 6, where a remainder would give 3.
    for (int face : {6, 1, 4, 6, 1}) EXPECT_EQ(dice.random(6), face);
    XOR128 one(SEED[0], SEED[1], SEED[2], SEED[3]);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(one.random(1), 1);

    random().SetXorSeed(SEED[0], SEED[1], SEED[2], SEED[3]);
    const int peeked = random().Peek();
    // Pop gives the upper 31 bits of an output: 3701687786 / 2 = 1850843893. The Peek before it
    // neither consumes the value nor counts as a pop.
    EXPECT_EQ(random().Pop(), 1850843893);
    EXPECT_EQ(peeked, 1850843893);
    EXPECT_EQ(random().Pop(), 229149555);
    EXPECT_EQ(random().Pop(), 1250436309);
    EXPECT_EQ(random().GetPopCount(), 3);
    EXPECT_EQ(random().GetLastPopValue(), 1250436309);
}

TEST_F(RandomSingletonTest, QueueModeReplaysLrand48HoweverManyPops) {
    constexpr unsigned seed = 20261228;
    // The system generator is process-wide: draw the expected values before the source does.
    srand48(seed);
    std::vector<long> expected;
    for (int i = 0; i < 3000; ++i) expected.push_back(lrand48());
    random().SetSeed(seed);
    // 3000 pops run past a queue of 1024 more than once, so the joins between refills are tested
    // too.
    random().Init(1024);
    // The queue has drawn ahead; the sequence must still be lrand48's own from the seed.
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(random().Pop(), expected[static_cast<std::size_t>(i)]) << "pop " << i;
    EXPECT_EQ(random().GetPopCount(), 3000);
}

TEST_F(RandomSingletonTest, SetSeedAfterXorSeedKeepsXorshiftModeAndState) {
    random().SetXorSeed(SEED[0], SEED[1], SEED[2], SEED[3]);
    random().Pop();
    random().SetSeed(7);
    random().Init(1024);
    EXPECT_EQ(random().GetPopCount(), 0);
    // This is the second xorshift value: SetSeed and Init set the count back to 0 but neither
    // rewind the sequence nor leave the mode.
    EXPECT_EQ(random().Pop(), 229149555) << "the shared sequence goes on";
    const int last = random().GetLastPopValue();
    const int count = random().GetPopCount();
    // PopXor1ToMax stays outside the bookkeeping: count and last value remain those of the Pop
    // above.
    EXPECT_GE(random().PopXor1ToMax(10), 1);
    EXPECT_EQ(random().GetPopCount(), count);
    EXPECT_EQ(random().GetLastPopValue(), last);
    for (int i = 0; i < 1000; ++i) {
        // The argument runs from 1 to 7 and the result stays below it: i = 6 asks for 7 and may
        // get 0 to 6.
        const int n = random().RandomShuffleGenerator(i % 7 + 1);
        ASSERT_TRUE(n >= 0 && n <= i % 7);
    }
}

TEST_F(RandomSingletonTest, DestroyReturnsToQueueMode) {
    random().SetXorSeed(SEED[0], SEED[1], SEED[2], SEED[3]);
    // Without this the xorshift mode would survive SetSeed and Init, and the pop would not match
    // lrand48.
    RandomSingleton::Destroy();
    srand48(1);
    const long first = lrand48();
    random().SetSeed(1);
    random().Init(4);
    EXPECT_EQ(random().Pop(), first);
}

TEST_F(RandomSingletonTest, APreviewDrawsFromACopyInBothModes) {
    const auto draws = [this](int count) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) values.push_back(random().Pop());
        return values;
    };
    for (const bool xorMode : {false, true}) {
        RandomSingleton::Destroy();
        random().SetSeed(3);
        random().Init(4); // shorter than the preview: it refills from lrand48 too
        if (xorMode) random().SetXorSeed(SEED[0], SEED[1], SEED[2], SEED[3]);
        // Moves the source off its start, so that the count and last value to be restored are not
        // the initial ones.
        draws(2);
        const int count = random().GetPopCount();
        const int last = random().GetLastPopValue();
        std::vector<int> previewed;
        {
            // The preview lasts as long as this object, so the inner block must end before the
            // source is checked.
            const RandomSingleton::ScopedPreview preview;
            previewed = draws(9);
        }
        EXPECT_EQ(random().GetPopCount(), count) << xorMode;
        EXPECT_EQ(random().GetLastPopValue(), last) << xorMode;
        EXPECT_EQ(draws(9), previewed) << xorMode << ": the source goes on as if nothing was drawn";
    }
}

} // namespace
