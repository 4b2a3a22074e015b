#pragma once
// The engine's stepped stage with the loaders' test data on the search path, ahead of the engine's.
#include <string>

#include "../../../engine/timeline/TimelineStage.h"

namespace lib::testing {

inline const std::string LOADER_DATA = std::string(MQ_TEST_DATA_DIR) + "/lib/loaders/";

class LoaderStage : public engine::testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({LOADER_DATA, engine::testing::TEST_DATA});
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds / FRAME + 0.5f)); }
};

} // namespace lib::testing
