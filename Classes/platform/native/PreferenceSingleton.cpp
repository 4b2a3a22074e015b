#include "platform/native/PreferenceSingleton.h"

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "engine/scene/Director.h"
#include "platform/Information.h"

namespace native {

const std::string PreferenceSingleton::GAME_FONT_NAME = "HiraKakuProN-W6";
const std::string PreferenceSingleton::GAME_FONT_MORISAWA = "fonts/MOT-OUDShinGoPr6N-Heavy.ttf";

namespace {

// The frame's height when its width is 9: the aspect ratio the screen types are cut by.
constexpr float RATIO_WIDTH = 9;

// One row of the screen-type table: the first row whose test holds decides. A factor of 0 takes the ratio
// itself as the factor.
struct ScreenRow {
    float from;
    float below;
    bool closedAbove;
    int32_t screenType;
    float factor;
};

constexpr float NO_LIMIT = INFINITY;
constexpr float RATIO_ITSELF = 0;
// The factor 14 above the next row's 13.86 is kept on purpose: screens in [13.75, 13.86) are laid out taller.
constexpr std::array<ScreenRow, 7> SCREEN_ROWS = {{
    {15.9875f, NO_LIMIT, false, 5, 16.0f},
    {14.5f, 15.5f, true, 6, RATIO_ITSELF},
    {15.5f, 15.9875f, false, 4, 15.975f},
    {13.86f, 14.5f, false, 2, 13.86f},
    {13.75f, 13.86f, false, 2, 14.0f},
    {13.68f, 13.75f, false, 1, 13.68f},
    {-NO_LIMIT, 13.68f, false, 1, 13.5f},
}};

bool holds(const ScreenRow& row, float ratio) {
    const bool belowTop = row.closedAbove ? ratio <= row.below : ratio < row.below;
    return ratio >= row.from && belowTop;
}

// floor(factor × width ÷ 9) in single-precision products, made even by rounding an odd result up.
float designHeightFor(float factor) {
    const float product = factor * PreferenceSingleton::Window::DESIGN_WIDTH / RATIO_WIDTH;
    auto whole = static_cast<int64_t>(std::floor(static_cast<double>(product)));
    if (whole % 2 != 0) ++whole;
    return static_cast<float>(whole);
}

// Devices whose panels look better stretched than letterboxed, by their exact model names.
constexpr std::array<std::string_view, 4> STRETCHED_MODELS = {"Nexus 5", "Nexus 6", "Nexus 7", "Nexus 10"};

bool isStretchedModel(const std::string& model) {
    for (std::string_view name : STRETCHED_MODELS)
        if (model == name) return true;
    return false;
}

std::unique_ptr<PreferenceSingleton>& instanceSlot() {
    static std::unique_ptr<PreferenceSingleton> instance;
    return instance;
}

} // namespace

void PreferenceSingleton::Window::Init() { Init(engine::Director::instance().getFrameSize()); }

void PreferenceSingleton::Window::Init(const engine::Size& pixels) {
    designWidth = DESIGN_WIDTH;
    // A frame without width would divide by zero: it counts as the squarest screen.
    const float ratio = pixels.width > 0 ? pixels.height / pixels.width * RATIO_WIDTH : 0;
    for (const ScreenRow& row : SCREEN_ROWS) {
        if (!holds(row, ratio)) continue;
        designHeight = designHeightFor(row.factor == RATIO_ITSELF ? ratio : row.factor);
        screenType = row.screenType;
        return;
    }
}

PreferenceSingleton* PreferenceSingleton::GetInstance() {
    std::unique_ptr<PreferenceSingleton>& slot = instanceSlot();
    if (!slot) slot = std::make_unique<PreferenceSingleton>();
    return slot.get();
}

void PreferenceSingleton::Reset() { instanceSlot().reset(); }

void PreferenceSingleton::Init() {
    window.Init();
    policy = isStretchedModel(platform::Information::getDeviceName()) ? POLICY_EXACT_FIT : POLICY_SHOW_ALL;
    engine::Director::instance().setDesignResolutionSize(std::trunc(window.designWidth),
                                                         std::trunc(window.designHeight),
                                                         static_cast<engine::E_ResolutionPolicy>(policy));
}

} // namespace native
