// The design area and screen type chosen from the frame's aspect ratio, and the fitting policy chosen
// from the device model.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "platform/native/PreferenceSingleton.h"
#include "support/InProcessDevice.h"

namespace native {
namespace {

struct ScreenCase {
    float width, height;
    int32_t screenType;
    float designHeight;
};

// Frames at each row of the table and on its boundaries (ratio = height ÷ width × 9).
const ScreenCase SCREEN_CASES[] = {
    {720, 1280, 5, 1138},  // 16
    {1080, 1920, 5, 1138}, // 16
    {640, 1137, 5, 1138},  // 15.9890…, just above the type-5 boundary
    {480, 800, 6, 1066},   // 15, the ratio itself is the factor
    {600, 1024, 6, 1092},  // 15.36
    {9, 15.5f, 6, 1102},   // 15.5 exactly still type 6
    {9, 14.5f, 6, 1032},   // 14.5 exactly too
    {540, 958, 4, 1136},   // 15.9667
    {800, 1280, 2, 986},   // 14.4
    {900, 1386, 2, 986},   // 13.86, the lower factor's row
    {900, 1380, 2, 996},   // 13.8, the taller factor 14 kept below 13.86
    {900, 1375, 2, 996},   // 13.75
    {900, 1370, 1, 972},   // 13.7
    {768, 1024, 1, 960},   // 12
    {640, 960, 1, 960},    // 13.5
};

TEST(PreferenceSingletonTest, TheAspectRatioChoosesTheDesignHeightAndScreenType) {
    for (const ScreenCase& screen : SCREEN_CASES) {
        PreferenceSingleton::Window window;
        window.Init({screen.width, screen.height});
        EXPECT_EQ(window.designWidth, 640) << screen.width << "x" << screen.height;
        EXPECT_EQ(window.screenType, screen.screenType) << screen.width << "x" << screen.height;
        EXPECT_EQ(window.designHeight, screen.designHeight) << screen.width << "x" << screen.height;
    }
}

TEST(PreferenceSingletonTest, NoFrameGivesTheSmallestDesignInsteadOfDividingByZero) {
    PreferenceSingleton::Window window;
    window.Init({0, 0});
    EXPECT_EQ(window.screenType, 1);
    EXPECT_EQ(window.designHeight, 960);
}

TEST(PreferenceSingletonTest, ResetStartsZeroFilled) {
    PreferenceSingleton::GetInstance()->policy = PreferenceSingleton::POLICY_SHOW_ALL;
    PreferenceSingleton::Reset();
    EXPECT_EQ(PreferenceSingleton::GetInstance()->policy, 0);
    EXPECT_EQ(PreferenceSingleton::GetInstance()->window.designHeight, 0);
}

class PreferencePolicyTest : public testing_support::InProcessDeviceTest {
protected:
    void TearDown() override {
        PreferenceSingleton::Reset();
        engine::Director::reset();
        InProcessDeviceTest::TearDown();
    }
    // The device reports `model`; the preference is fixed for a 720 × 1280 frame.
    void initOn(const std::string& model) {
        vm().registerInstance(BRIDGE, "getModelName", "()Ljava/lang/String;", [model](JNIEnv*, jobject, const jvalue*) {
            return device::jni::object(device::jni::InProcessVm::instance().newString(model));
        });
        PreferenceSingleton::Reset();
        engine::Director::instance().setFrameSize({720, 1280});
        PreferenceSingleton::GetInstance()->Init();
    }
    static constexpr const char* BRIDGE = "jp/co/quillbern/JniBridge";
};

TEST_F(PreferencePolicyTest, OnlyTheExactNexusNamesStretchTheDesign) {
    const struct {
        const char* model;
        engine::E_ResolutionPolicy policy;
    } cases[] = {
        {"Nexus 5", engine::E_ResolutionPolicy::ExactFit}, {"Nexus 10", engine::E_ResolutionPolicy::ExactFit},
        {"Nexus 7", engine::E_ResolutionPolicy::ExactFit}, {"nexus 7", engine::E_ResolutionPolicy::ShowAll},
        {"Nexus 7 ", engine::E_ResolutionPolicy::ShowAll}, {"Nexus 1", engine::E_ResolutionPolicy::ShowAll},
        {"Desk 9", engine::E_ResolutionPolicy::ShowAll},
    };
    for (const auto& device : cases) {
        initOn(device.model);
        const engine::Director& director = engine::Director::instance();
        EXPECT_EQ(director.getResolutionPolicy(), device.policy) << device.model;
        EXPECT_EQ(director.getDesignResolutionSize(), (engine::Size{640, 1138})) << device.model;
    }
}

} // namespace
} // namespace native
