// The cost of a scrolling frame of the unit list, its update and its draw list (into a renderer that only
// collects the vertices): the grid builds only the rows in sight, so a box of 1,000 units should cost about
// what a box of 50 does. One run scrolls through the whole grid (a box of 50 spends part of it on the empty
// rows at either end); the other moves the same distance over the same rows of units whatever the box holds,
// so that only what the number of units itself costs tells them apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/TPlayerDeck.h"
#include "lib/orm/VPlayerUnit.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/DataFixture.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "support/DrawList.h"

namespace reversi::scene::frame::contents::unit::bench {
namespace {

constexpr float FRAME = 1 / 60.0f;
constexpr unsigned MASTERS = 30;
constexpr float SCROLL_STEP = 9;
// The stretch of the grid the second run scrolls over, from the top: five rows, within a box of 50 as well.
constexpr float SAME_BAND = 5 * List::CELL_SIZE;

// The packaged assets beside the build: <build>/assets for <build>/bench/mq-bench.
std::string assetsFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return (exe.parent_path().parent_path() / "assets").string();
}

// A list of `count` units on a running scene, scrolled a little every frame.
class ListStage {
public:
    explicit ListStage(unsigned count) {
        folder_ = std::filesystem::temp_directory_path() / ("mq-list-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::FileUtils::getInstance().setWritablePath(folder_.string() + "/");
        engine::FileUtils::getInstance().setSearchPaths({assetsFolder() + "/"});
        native::PreferenceSingleton::GetInstance()->window.designHeight = 960;
        engine::Director::reset();
        storeUnits(count);
        scene_ = engine::Scene::create();
        engine::Director::instance().setRenderer(&drawList_);
        engine::Director::instance().runWithScene(scene_.get());
        auto data = std::make_unique<List::ListPrepareData>();
        data->action = Action::UNIT_LIST;
        list_ = List::create();
        list_->prepare(std::move(data));
        scene_->addChild(list_.get());
        engine::Director::instance().mainLoop(FRAME);
    }
    ~ListStage() {
        list_ = nullptr;
        scene_ = nullptr;
        engine::Director::instance().setRenderer(nullptr);
        engine::Director::reset();
        engine::TextureCache::reset();
        player::data::unit::UnitSingleton::Destroy();
        player::data::deck::DeckSingleton::Destroy();
        reversi::unit::MasterUnitSingleton::Destroy();
        common::ListScrollObserverSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        native::PreferenceSingleton::Reset();
        engine::UserDefault::reset();
        engine::FileUtils::reset();
        std::filesystem::remove_all(folder_);
    }
    ListStage(const ListStage&) = delete;
    ListStage& operator=(const ListStage&) = delete;

    bool ready() const { return list_ && list_->getCustomTableView(); }
    // Scrolls the grid one step, back and forth through its whole height (or the first `band` points of it),
    // and runs a frame.
    void frame(float band = 0) {
        lib::extension::view::CustomTableView* table = list_->getCustomTableView();
        // Offsets are negative: the lowest shows the top of the grid.
        const float lowest = table->getViewSize().height - table->getContentSize().height;
        const float highest = band > 0 ? std::min(lowest + band, 0.0f) : 0.0f;
        engine::Vec2 offset = table->getContentOffset();
        offset.y += direction_ * SCROLL_STEP;
        if (offset.y > highest || offset.y < lowest) {
            direction_ = -direction_;
            offset.y = std::clamp(offset.y, lowest, highest);
        }
        table->setContentOffset(offset);
        engine::Director::instance().mainLoop(FRAME);
    }

private:
    void storeUnits(unsigned count) {
        for (unsigned id = 1; id <= MASTERS; ++id) {
            lib::orm::MUnitMain master;
            master.setMUnitMainId(id);
            master.setLevelMax(50);
            master.setLevelFactor(100);
            master.setGrowthFactor(1000);
            master.setPrice(100);
            reversi_test::writeMaster(folder_.string(), master, id);
        }
        lib::orm::GameDataManager::Rows units;
        for (unsigned n = 1; n <= count; ++n) {
            auto unit = std::make_unique<lib::orm::VPlayerUnit>();
            unit->setTPlayerUnitId(n);
            unit->setMUnitMainId(1 + n % MASTERS);
            unit->setLevel(1 + n % 50);
            unit->setCreatedAt(n);
            units.push_back(std::move(unit));
        }
        lib::orm::GameDataManager::Rows decks;
        for (unsigned id = 1; id <= 5; ++id) {
            auto deck = std::make_unique<lib::orm::TPlayerDeck>();
            deck->setDeckId(id);
            deck->setTPlayerUnitId1(id);
            decks.push_back(std::move(deck));
        }
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(units));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("t_player_deck", std::move(decks));
        player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager();
        player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager();
    }

    std::filesystem::path folder_;
    bench_support::DrawList drawList_;
    engine::RefPtr<engine::Scene> scene_;
    engine::RefPtr<List> list_;
    float direction_ = 1;
};

void BM_UnitListScrollingFrame(benchmark::State& state) {
    ListStage stage(static_cast<unsigned>(state.range(0)));
    if (!stage.ready()) {
        state.SkipWithError("no list layout among the assets");
        return;
    }
    for (auto _ : state) stage.frame();
    state.counters["units"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UnitListScrollingFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_UnitListScrollingFrameSameRows(benchmark::State& state) {
    ListStage stage(static_cast<unsigned>(state.range(0)));
    if (!stage.ready()) {
        state.SkipWithError("no list layout among the assets");
        return;
    }
    for (auto _ : state) stage.frame(SAME_BAND);
    state.counters["units"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UnitListScrollingFrameSameRows)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace reversi::scene::frame::contents::unit::bench
