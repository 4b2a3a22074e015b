/*
 * Loads particle systems from a property list file or from a dictionary altered by the test, then
 * checks their settings, picture, lifetime, randomness and drawn geometry. Behaviour over time is
 * tested by adding a system to the fixture's scene and stepping frames. Geometry is read by
 * visiting the system with a renderer that records vertices, so positions can be compared as
 * numbers. Log captures check that failures are reported and that the embedded picture loads
 * without a complaint.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RecordingRenderer.h"
#include "engine/files/PropertyList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/timeline/TimelineStage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::StageTest {
protected:
    // Returned by value, so a test can change keys in its own map without affecting another.
    ValueMap spark() { return plist::readFile("particles/spark.plist").asValueMap(); }
    // Returns the vertices of the first draw call only, or an empty vector when nothing was drawn;
    // check for that before indexing the result.
    std::vector<Vertex> drawn(ParticleSystem& particles) {
        testing::RecordingRenderer renderer;
        particles.visit(renderer, Mat4(1.0f), 255, colors::White);
        return renderer.calls.empty() ? std::vector<Vertex>() : renderer.calls[0].vertices;
    }
};

TEST_F(ParticleSystemTest, ReadsTheEditorsKeys) {
    RefPtr<ParticleSystem> particles = ParticleSystem::create("particles/spark.plist");
    ASSERT_TRUE(particles);
    const ParticleConfig& config = particles->getConfig();
    EXPECT_EQ(config.maxParticles, 20);
    EXPECT_FLOAT_EQ(config.duration, 0.5f);
    EXPECT_EQ(config.gravity, Vec2(0, -100));
    EXPECT_FLOAT_EQ(config.lifespan.value, 0.4f);
    EXPECT_FLOAT_EQ(config.startColor.value.g, 0.8f);
    EXPECT_FLOAT_EQ(config.finishSize.value, 4.0f);
    EXPECT_EQ(config.sourceVariance, Vec2(10, 0));
    EXPECT_EQ(particles->getBlendFunc(), BlendFunc::ALPHA_ADDITIVE);
    EXPECT_EQ(config.texturePath, "particles/spark.png") << "beside its file";
    EXPECT_TRUE(particles->isActive());
}

TEST_F(ParticleSystemTest, UsesThePictureBesideItsFileOrTheOneItEmbeds) {
    RefPtr<ParticleSystem> beside = ParticleSystem::create("particles/spark.plist");
    ASSERT_TRUE(beside);
    ASSERT_NE(beside->getTexture(), nullptr);
    EXPECT_EQ(beside->getTexture()->getPixelsWide(), 4);

    ValueMap embedded = spark();
    embedded["textureFileName"] = Value("embedded-red.png"); // no such file: the embedded copy is used
    embedded["textureImageData"] = Value("H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0kxAzMzBBiR3vrrXCKQEPV0cQyrmJP84f+"
                                         "CDfIukgQTDwkrur75HZrEDJRk8Xf1c1jklNAEA0IYZZ0oAAAA=");
    // Stays in place for the rest of the test, so its count is cumulative: 0 after the good
    // picture and 1 after the broken one.
    testing_support::LogCapture log;
    RefPtr<ParticleSystem> inside = ParticleSystem::createWithDictionary(embedded);
    ASSERT_TRUE(inside);
    ASSERT_NE(inside->getTexture(), nullptr);
    // The file's own picture is 4 pixels wide, so a size of 2 x 3 shows that the embedded one was
    // used.
    EXPECT_EQ(inside->getTexture()->getPixelsWide(), 2);
    EXPECT_EQ(inside->getTexture()->getPixelsHigh(), 3);
    EXPECT_EQ(log.problems(), 0u);

    // A name not used above, so a texture already held under the earlier name cannot satisfy this
    // case.
    embedded["textureFileName"] = Value("embedded-broken.png");
    embedded["textureImageData"] = Value("H4sIAAAA*broken");
    RefPtr<ParticleSystem> broken = ParticleSystem::createWithDictionary(embedded);
    ASSERT_TRUE(broken) << "a bad picture leaves plain sparks";
    EXPECT_EQ(broken->getTexture(), nullptr);
    EXPECT_EQ(log.problems(), 1u);
}

TEST_F(ParticleSystemTest, StopsEmittingAfterItsDurationAndRemovesItselfOnceEmpty) {
    // Held weakly so that the test does not keep the system alive itself; the final check for its
    // release depends on this.
    WeakPtr<ParticleSystem> particles = ParticleSystem::create("particles/spark.plist");
    particles->setAutoRemoveOnFinish(true);
    scene->addChild(particles.get());
    step(10);
    EXPECT_GT(particles->getParticleCount(), 0u);
    const int emitting = stepUntil([&] { return !particles->isActive(); });
    // The 10 frames already stepped count too. The tolerance accepts 30 to 32 frames, about half a
    // second at 60 frames a second.
    EXPECT_NEAR(10 + emitting, 31, 1) << "half a second of emission";
    EXPECT_GT(particles->getParticleCount(), 0u) << "the last sparks live on";
    EXPECT_EQ(particles->getParent(), scene.get());
    // The handle is tested first because the system may already be freed when it leaves the scene,
    // and then there is no parent to ask for.
    const int dying = stepUntil([&] { return !particles || particles->getParent() == nullptr; });
    EXPECT_LE(dying, 31) << "gone within the longest lifespan";
    step(1);
    EXPECT_FALSE(particles) << "removed and freed";
}

TEST_F(ParticleSystemTest, EndlessEmittersRunUntilStoppedAndRestartOnReset) {
    RefPtr<ParticleSystem> particles = ParticleSystem::createWithDictionary(spark());
    // Overrides the half second of duration that the file gives.
    particles->setDuration(ParticleConfig::DURATION_INFINITY);
    scene->addChild(particles);
    step(600);
    EXPECT_TRUE(particles->isActive());
    EXPECT_GT(particles->getParticleCount(), 10u);
    EXPECT_LE(particles->getParticleCount(), 20u) << "never more than maxParticles";
    particles->stopSystem();
    // Sixty frames outlast the longest lifespan, which the previous test bounds at 31 frames, so
    // every spark has died and no new one was born.
    step(60);
    EXPECT_EQ(particles->getParticleCount(), 0u);
    EXPECT_EQ(particles->getParent(), scene.get()) << "no auto-removal unless asked";
    particles->resetSystem();
    EXPECT_TRUE(particles->isActive());
    step(5);
    EXPECT_GT(particles->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, SameSeedSameSparksAndTheGamesRandomIsUntouched) {
    // Seeding twice with 7 yields the same sequence twice. The first value is noted here, and the
    // same value must come out after the particles have run; a single draw from this generator by
    // the particle code would shift it.
    srand48(7);
    const long expected = lrand48();
    srand48(7);
    RefPtr<ParticleSystem> a = ParticleSystem::createWithDictionary(spark());
    RefPtr<ParticleSystem> b = ParticleSystem::createWithDictionary(spark());
    scene->addChild(a);
    scene->addChild(b);
    step(12);
    const std::vector<Vertex> first = drawn(*a), second = drawn(*b);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position);
    EXPECT_EQ(lrand48(), expected);
    b->setRandomSeed(99);
    b->resetSystem();
    // Both systems restart together, so after twelve frames they have the same age and the seed is
    // what sets them apart.
    a->resetSystem();
    step(12);
    EXPECT_NE(drawn(*a)[0].position, drawn(*b)[0].position);
}

TEST_F(ParticleSystemTest, GroupedSparksMoveWithTheEmitterAndFreeOnesStayPut) {
    // Without gravity, speed or spread a spark stays where it was born, so a shift seen below
    // comes from moving the emitter.
    ValueMap still = spark();
    still["gravityy"] = Value(0.0);
    still["speed"] = Value(0.0);
    still["speedVariance"] = Value(0.0);
    still["sourcePositionVariancex"] = Value(0.0);
    // Ten seconds of life over 20 particles gives the half second between births, so 35 frames,
    // slightly more than that, contain one birth.
    still["particleLifespan"] = Value(10.0);
    for (const E_PositionType type : {E_PositionType::Grouped, E_PositionType::Free, E_PositionType::Relative}) {
        SCOPED_TRACE(static_cast<int>(type));
        RefPtr<ParticleSystem> particles = ParticleSystem::createWithDictionary(still);
        particles->setPositionType(type);
        particles->setPosition(100, 100);
        scene->addChild(particles);
        step(35); // one birth every half second
        ASSERT_EQ(particles->getParticleCount(), 1u);
        const Vec2 before = drawn(*particles)[0].position;
        particles->setPosition(150, 100);
        // No frame is stepped between the two drawings, so the difference shows how the position
        // type treats the move alone: 150 - 100 = 50 for Grouped, 0 for the other two.
        const Vec2 after = drawn(*particles)[0].position;
        EXPECT_FLOAT_EQ(after.x - before.x, type == E_PositionType::Grouped ? 50.0f : 0.0f);
        // Takes the system out of the shared scene before the next position type is tried.
        particles->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, BadParticleFilesGiveNullAndOneLogLine) {
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"not XML", "particles"},
        {"truncated", "<plist><dict><key>maxParticles</key><integer>3</inte"},
        {"not a dictionary", "<plist><array/></plist>"},
        {"no maxParticles", "<plist><dict><key>duration</key><real>1</real></dict></plist>"},
        {"too many particles", "<plist><dict><key>maxParticles</key><integer>100000000</integer></dict></plist>"},
        {"negative count", "<plist><dict><key>maxParticles</key><integer>-1</integer></dict></plist>"},
        {"unknown emitter",
         "<plist><dict><key>maxParticles</key><integer>3</integer><key>emitterType</key><integer>4</integer></dict>"
         "</plist>"},
    };
    const std::string path = ::testing::TempDir() + "bad-particles.plist";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FileUtils::writeFileAtomically(path, c.xml));
        // Created anew for each case and after the file is written, so it counts only what loading
        // logs.
        testing_support::LogCapture log;
        EXPECT_EQ(ParticleSystem::create(path), nullptr);
        // Together the two counts say that there is a single line and that it is a problem, with
        // no extra chatter around it.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.problems(), 1u);
    }
    FileUtils::removeFile(path);
    testing_support::LogCapture log;
    EXPECT_EQ(ParticleSystem::create("particles/absent.plist"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    // The message must name the file, so that a missing one can be found from the log.
    EXPECT_TRUE(log.contains("particles/absent.plist"));
}

} // namespace
} // namespace engine
