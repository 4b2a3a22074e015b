/*
 * Turns game progress and spending into analytics calls on the activity object. The numeric track
 * methods first translate a step, level or kind into a fixed event name, then use the general
 * category methods, which pass through report. The single instance sends the application id when
 * it is built, so that call comes before the other reports.
 */
#include "platform/MetapsManager.h"

#include <array>
#include <utility>

#include "GameConstants.h"
#include "platform/DeviceClasses.h"
#include "platform/JniUtil.h"

namespace platform {

namespace {

using namespace device_class;

// JNI signature for two strings and an int, in the order the arguments are passed.
constexpr const char* TEXT_TEXT_INT = "(Ljava/lang/String;Ljava/lang/String;I)V";
constexpr std::size_t ANDROID_PRODUCTION_APP_ID = 0;

// The order must follow E_Tutorial_Name, since the value is the index: 7 (Gacha) gives
// \"08_gacha\", whose prefix is one higher.
const std::array<const char*, 10> TUTORIAL_NAMES = {
    "01_create_player",  "02_resource_downloaded", "03_battle1_floor1", "04_battle1_floor2", "05_battle1_floor3",
    "06_battle1_floor4", "07_name_change",         "08_gacha",          "09_edit_party",     "10_tutorial_complete"};
// Indexed by E_Jewel_Name, so 3 (Gacha1) gives \"gacha_1\"; a new entry must take the same place
// in both.
const std::array<const char*, 5> JEWEL_NAMES = {"charge_energy", "continue", "expand_folder", "gacha_1", "gacha_11"};
// Each number is the one level that triggers the report; the range in the name is only a label.
const std::array<std::pair<int32_t, const char*>, 10> LEVEL_NAMES = {{{1, "tu_before"},
                                                                      {2, "tu_after"},
                                                                      {3, "3-5"},
                                                                      {6, "6-10"},
                                                                      {11, "11-20"},
                                                                      {21, "21-30"},
                                                                      {31, "31-50"},
                                                                      {51, "51-100"},
                                                                      {101, "101-200"},
                                                                      {201, "201-500"}}};

// The sign is tested before the cast, as a negative index would become a huge unsigned one. With
// five names, 4 gives the last, while 5 and -1 give an empty text.
template <std::size_t N>
std::string nameAt(const std::array<const char*, N>& names, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "";
}

// The signature must agree with the argument types in number and order, because JNI does not check
// them: int32_t is I, bool is Z, double is D.
template <class... Args>
void report(const char* method, const char* signature, const Args&... args) {
    JniUtil::callActivityVoid(ACTIVITY, ACTIVITY_GETTER, method, signature, args...);
}

} // namespace

MetapsManager::MetapsManager() {
    report("initialize", "(Ljava/lang/String;)V", ANALYTICS_APP_IDS[ANDROID_PRODUCTION_APP_ID]);
}

MetapsManager* MetapsManager::GetInstance() {
    // Built once, on the first call, so \"initialize\" is sent once however often the instance is
    // requested.
    static MetapsManager instance;
    return &instance;
}

void MetapsManager::start() { report("start", "()V"); }

void MetapsManager::stop() { report("stop", "()V"); }

void MetapsManager::setLogMode(bool enabled) { report("setMetapsLogMode", "(Z)V", enabled); }

void MetapsManager::trackEventWithCategory(const std::string& category, const std::string& name, int32_t value) {
    report("trackEventWithCategory", TEXT_TEXT_INT, category, name, value);
}

void MetapsManager::trackSpendWithCategory(const std::string& category, const std::string& name, int32_t value) {
    report("trackSpendWithCategory", TEXT_TEXT_INT, category, name, value);
}

void MetapsManager::trackPurchase(const std::string& productId, double price, const std::string& currency) {
    report("trackPurchase", "(Ljava/lang/String;DLjava/lang/String;)V", productId, price, currency);
}

void MetapsManager::trackTutorial(int32_t step) { trackEventWithCategory("tutorial", getTutorialName(step), 1); }

// Level 6 reports \"6-10\", but level 7 has no name and sends nothing, so a player climbing one
// level at a time reports each range once.
void MetapsManager::trackLevel(int32_t level) {
    const std::string name = getLevelName(level);
    if (!name.empty()) trackEventWithCategory("level", name, 1);
}

void MetapsManager::trackSpendJewel(int32_t kind, int32_t count) {
    trackSpendWithCategory("jewel", getJewelName(kind), count);
}

std::string MetapsManager::getTutorialName(int32_t step) { return nameAt(TUTORIAL_NAMES, step); }

std::string MetapsManager::getJewelName(int32_t kind) { return nameAt(JEWEL_NAMES, kind); }

std::string MetapsManager::getLevelName(int32_t level) {
    // Compares for equality, not for falling within a range.
    for (const auto& [start, name] : LEVEL_NAMES)
        if (start == level) return name;
    return "";
}

} // namespace platform
