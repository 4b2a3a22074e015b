#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Boxed.h"
// After Boxed.h on purpose: the value types share names with the boxes and must compile beside them.
#include "engine/files/Value.h"

namespace engine {
namespace {

TEST(Boxed, HoldsItsValueAndLivesUntilTheFrameEnds) {
    const int before = Ref::liveCount();
    Integer* number = Integer::create(-7);
    Bool* flag = Bool::create(true);
    RefPtr<String> text(String::create("勝利"));
    EXPECT_EQ(number->getValue(), -7);
    EXPECT_TRUE(flag->getValue());
    EXPECT_EQ(text->getValue(), "勝利");
    AutoreleasePool::current().clear();
    EXPECT_EQ(Ref::liveCount(), before + 1) << "only the kept one survives the frame";
    text.reset();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(Boxed, UnboxesIntoAValueOfTheSameKind) {
    EXPECT_EQ(Value(Integer::create(12)->getValue()).getType(), Value::E_Type::Integer);
    EXPECT_EQ(Value(String::create("勝利")->getValue()).asString(), "勝利");
    AutoreleasePool::current().clear();
}

} // namespace
} // namespace engine
