// The cost of drawing frames: one atlas in one draw call, no allocation in a steady frame, no label painted
// again while its text stays, and a cost that grows in step with the number of nodes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace engine::bench {
namespace {

constexpr float FRAME = 1 / 60.0f;
constexpr int SURFACE = 512;
constexpr int MOVING_SPRITES = 2000;
constexpr int ATLAS_SIDE = 64;
constexpr int FRAMES = 4;
constexpr int FRAME_SIDE = ATLAS_SIDE / 2;
constexpr int LABELS = 20;
constexpr float LABEL_FONT_SIZE = 24;
constexpr int LABEL_SPACING = 24;

// An atlas of four coloured frames, made in memory.
std::vector<SpriteFrame*> makeAtlas() {
    std::vector<uint8_t> pixels(ATLAS_SIDE * ATLAS_SIDE * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
    Texture2D* texture = Texture2D::createWithPixels(pixels.data(), ATLAS_SIDE, ATLAS_SIDE);
    std::vector<SpriteFrame*> frames;
    for (int f = 0; f < FRAMES; ++f) {
        const Rect rect{{static_cast<float>(f % 2 * FRAME_SIDE), static_cast<float>(f / 2 * FRAME_SIDE)},
                        {FRAME_SIDE, FRAME_SIDE}};
        frames.push_back(SpriteFrame::createWithTexture(texture, rect));
    }
    return frames;
}

// A running scene of `count` sprites cut from one sheet, drawn off-screen.
class SpriteStage {
public:
    explicit SpriteStage(int count) {
        context_ = GLContext::createOffscreen(Size{SURFACE, SURFACE});
        if (!context_) return;
        context_->makeCurrent();
        renderer_ = std::make_unique<GLRenderer>();
        Director& director = Director::instance();
        director.setRenderer(renderer_.get());
        const std::vector<SpriteFrame*> frames = makeAtlas();
        Scene* scene = Scene::create();
        for (int i = 0; i < count; ++i) {
            Sprite* sprite = Sprite::createWithSpriteFrame(frames[static_cast<std::size_t>(i % FRAMES)]);
            sprite->setPosition(static_cast<float>(i % SURFACE), static_cast<float>(i / SURFACE));
            scene->addChild(sprite);
            sprites_.push_back(sprite);
        }
        director.runWithScene(scene);
        director.mainLoop(FRAME);
    }
    ~SpriteStage() {
        sprites_.clear();
        Director::instance().setRenderer(nullptr);
        Director::reset();
        renderer_.reset();
        context_.reset();
    }
    SpriteStage(const SpriteStage&) = delete;
    SpriteStage& operator=(const SpriteStage&) = delete;

    bool ready() const { return renderer_ && renderer_->isValid(); }
    // Moves every sprite a little and draws a frame.
    void frame() {
        ++tick_;
        for (std::size_t i = 0; i < sprites_.size(); ++i) {
            Sprite* sprite = sprites_[i];
            sprite->setPosition(std::fmod(sprite->getPositionX() + 1, SURFACE), sprite->getPositionY());
            sprite->setRotation(static_cast<float>((tick_ + i) % 360));
        }
        Director::instance().mainLoop(FRAME);
    }
    std::size_t drawCalls() const { return renderer_->drawCalls(); }
    // Waits for the GPU, so that the time measured includes its part.
    void finish() { context_->swap(); }

private:
    std::unique_ptr<GLContext> context_;
    std::unique_ptr<GLRenderer> renderer_;
    std::vector<Sprite*> sprites_; // owned by the scene
    std::size_t tick_ = 0;
};

// False, and the bench skipped, when no off-screen GL context could be made.
bool readyOrSkip(const SpriteStage& stage, benchmark::State& state) {
    if (!stage.ready()) state.SkipWithError("no off-screen GL context");
    return stage.ready();
}

void MovingSpritesOfOneAtlas(benchmark::State& state) {
    SpriteStage stage(MOVING_SPRITES);
    if (!readyOrSkip(stage, state)) return;
    for (auto _ : state) {
        stage.frame();
        stage.finish();
    }
    state.counters["sprites"] = MOVING_SPRITES;
    state.counters["draw_calls"] = static_cast<double>(stage.drawCalls());
    if (stage.drawCalls() != 1) state.SkipWithError("one atlas took more than one draw call");
}
BENCHMARK(MovingSpritesOfOneAtlas)->Unit(benchmark::kMicrosecond);

void SteadyFrameAllocations(benchmark::State& state) {
    SpriteStage stage(MOVING_SPRITES);
    if (!readyOrSkip(stage, state)) return;
    // The first frames size the batch buffers; after them nothing may allocate.
    for (int warm = 0; warm < 3; ++warm) stage.frame();
    uint64_t allocations = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench_support::allocationCount();
        stage.frame();
        allocations += bench_support::allocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (allocations != 0) state.SkipWithError("a frame in which nothing is created allocated");
}
BENCHMARK(SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

// Labels moved and given their own text again every frame, over the moving sprites: none is painted again.
void UnchangedLabelsAreNotRepainted(benchmark::State& state) {
    SpriteStage stage(MOVING_SPRITES);
    if (!readyOrSkip(stage, state)) return;
    std::vector<Label*> labels; // owned by the scene
    for (int i = 0; i < LABELS; ++i) {
        Label* label = Label::createWithTTF("HP " + std::to_string(i * 100), "", LABEL_FONT_SIZE);
        if (!label) {
            state.SkipWithError("no font for the labels");
            return;
        }
        label->setPosition(static_cast<float>(i * LABEL_SPACING % SURFACE), static_cast<float>(i * LABEL_SPACING));
        Director::instance().getRunningScene()->addChild(label);
        labels.push_back(label);
    }
    stage.frame();
    const uint64_t before = Label::totalRasterizations();
    for (auto _ : state) {
        for (Label* label : labels) {
            label->setString(std::string(label->getString()));
            label->setPosition(std::fmod(label->getPositionX() + 1, SURFACE), label->getPositionY());
        }
        stage.frame();
        stage.finish();
    }
    const uint64_t repaints = Label::totalRasterizations() - before;
    state.counters["labels"] = LABELS;
    state.counters["repaints_per_frame"] = static_cast<double>(repaints) / static_cast<double>(state.iterations());
    if (repaints != 0) state.SkipWithError("a label whose text stayed was painted again");
}
BENCHMARK(UnchangedLabelsAreNotRepainted)->Unit(benchmark::kMicrosecond);

void FrameCostByNodes(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    SpriteStage stage(nodes);
    if (!readyOrSkip(stage, state)) return;
    for (auto _ : state) {
        stage.frame();
        stage.finish();
    }
    state.SetComplexityN(nodes);
    state.counters["cpu_per_1000_nodes"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * nodes / 1000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameCostByNodes)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(7000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine::bench
