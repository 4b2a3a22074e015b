// Draws the gimmick views lying on a board, a way attack's lasers, an around skill's mark and an enemy skill's
// title on an off-screen surface at both design heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else
// in a folder that goes with the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/parts/EffectRig.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using look::WIDTH;
using Point = console::board::cell::Point;

constexpr unsigned kTitledSkill = 2100;
// The chosen square and the squares the world's skill turns.
const std::initializer_list<Point> kTurned = {Point(4, 4), Point(5, 4), Point(6, 4), Point(7, 4),
                                              Point(4, 5), Point(3, 3), Point(2, 2)};

// A deep-blue ground with an 8 x 8 board of squares, on which the stage draws.
class BoardOnly : public engine::ApplicationDelegate {
public:
    // The reference is to the fixture's own pointer, because the application takes this delegate
    // over and the test could not ask it for the node later. The fixture has to outlive the
    // delegate.
    explicit BoardOnly(engine::RefPtr<engine::Node>& layer) : layer_(layer) {}
    bool applicationDidFinishLaunching() override {
        // The scene and its layer are built during launch, so the fixture's layer is null until
        // launch() has returned.
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* ground = engine::Sprite::createWithTexture(engine::Texture2D::white());
        ground->setAnchorPoint({0, 0});
        // The white texture is stretched by wanted size over own size, so the result does not
        // depend on how large the texture is. A height of 2000 covers both design heights, 960 and
        // 1138.
        ground->setScaleX(WIDTH / ground->getContentSize().width);
        ground->setScaleY(2000 / ground->getContentSize().height);
        ground->setColor({13, 33, 96});
        scene->addChild(ground);
        layer_ = engine::Node::create();
        scene->addChild(layer_.get());
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x) {
                engine::Sprite* square = engine::Sprite::createWithTexture(engine::Texture2D::white());
                // Taking 4 off each side leaves a strip of the ground visible between neighbouring
                // squares, which makes the cells countable in the picture.
                square->setScaleX((FakeEffectStage::kCell.x - 4) / square->getContentSize().width);
                square->setScaleY((FakeEffectStage::kCell.y - 4) / square->getContentSize().height);
                // Squares are numbered from 1, so the index is lowered by one before it is
                // multiplied: (1, 1) lies on the board's origin and (4, 4) three cells along both
                // axes.
                square->setPosition(FakeEffectStage::kBoardOrigin +
                                    FakeEffectStage::kCell *
                                        engine::Vec2(static_cast<float>(x - 1), static_cast<float>(y - 1)));
                square->setColor((x + y) % 2 ? engine::Color3B{40, 90, 60} : engine::Color3B{30, 72, 48});
                // Order -1 keeps the squares beneath effects added to the same layer at order 0 or
                // higher.
                layer_->addChild(square, -1);
            }
        engine::Director::instance().runWithScene(scene);
        return true;
    }

private:
    engine::RefPtr<engine::Node>& layer_;
};

class SkillEffectsLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        // One built laser file stands for the whole asset set. A skip ends SetUp here, but
        // TearDown still runs, with the rig, layer and application all null.
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/effect/skill/16/Published-iOS/laser.ccbi"))
            GTEST_SKIP() << "no assets built";
        const float height = GetParam();
        look::prepareDesign(height);
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        // The display is moved into the application, so it can't be used through the local pointer
        // after this line.
        application = std::make_unique<engine::Application>(std::make_unique<BoardOnly>(layer),
                                                            engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
        // The rig draws on the layer that the delegate filled in, so it can only be made after a
        // successful launch; the ASSERT above leaves SetUp otherwise.
        rig = std::make_unique<EffectRig>(layer.get());
    }
    void TearDown() override {
        // The rig holds on to the layer, and the layer's nodes belong to the running engine, so
        // they are let go in that order before the application ends. The engine's shared state is
        // reset last.
        rig.reset();
        layer = nullptr;
        application.reset();
        look::resetEngine();
    }
    void steps(int count) {
        // Time moves only through these calls, so a picture is taken after a fixed number of steps
        // and not after a wait on the clock.
        for (int i = 0; i < count; ++i) application->step();
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "skill-fx", what, GetParam()); }
    // A gimmick of that type on a square, kept here as the battle's registry keeps it.
    void lay(uint32_t type, Point cell) {
        auto master = std::make_unique<reversi::battle::gimmick::data::master::Gimmick>();
        master->setGimmickType(type);
        // The type doubles as the animation id, so one number picks both the gimmick and its look.
        master->setAnimationId(type);
        auto source = reversi::battle::gimmick::data::GimmickSource::Create(master.get(), nullptr,
                                                                            console::board::cell::Cell::Second);
        // The square is set before the source is handed to the registry, so the gimmick already
        // has its place when it is put there.
        source->SetAttachPoint(cell);
        rig->gimmicks->put(source.get());
        // The registry and the source were given plain pointers, so the fixture keeps both
        // objects. Growing the vectors moves only the owning pointers; the objects stay at their
        // addresses.
        masters.push_back(std::move(master));
        sources.push_back(std::move(source));
    }

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
    engine::RefPtr<engine::Node> layer;
    std::unique_ptr<EffectRig> rig;
    // Declared before the sources, which point at them, so that on destruction the sources go
    // first.
    std::vector<std::unique_ptr<reversi::battle::gimmick::data::master::Gimmick>> masters;
    std::vector<std::unique_ptr<reversi::battle::gimmick::data::GimmickSource>> sources;
};

TEST_P(SkillEffectsLookTest, GimmicksOnTheBoard) {
    uint32_t column = 1;
    // Seven types go side by side along row 5: type 3 in column 1, type 4 in column 2, and so on
    // to type 14 in column 7.
    for (uint32_t type : {3u, 4u, 15u, 6u, 7u, 10u, 14u}) lay(type, Point(static_cast<int32_t>(column++), 5));
    steps(60);
    shoot("gimmicks");
    // Each gimmick laid must have a view after the 60 steps, so one that failed to load shows up
    // as a number and not only in the picture.
    EXPECT_EQ(rig->gimmicks->getViewCount(), 7u);
}

TEST_P(SkillEffectsLookTest, AWayAttackFiresItsLasers) {
    rig->withTargets(kTurned);
    rig->runPlayer(16);
    // The step count picks the moment shown in the picture; changing it changes what the viewer
    // gets to see, and no expectation would notice.
    steps(42);
    shoot("way-attack");
}

TEST_P(SkillEffectsLookTest, AnAroundSkillMarksItsSquares) {
    rig->withTargets(kTurned);
    rig->runPlayer(17);
    steps(36);
    shoot("around");
}

TEST_P(SkillEffectsLookTest, AnEnemySkillShowsItsName) {
    rig->runEnemy(20, kTitledSkill, "Powder Keg");
    steps(30);
    shoot("enemy-title");
}

INSTANTIATE_TEST_SUITE_P(Heights, SkillEffectsLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::parts::testing
