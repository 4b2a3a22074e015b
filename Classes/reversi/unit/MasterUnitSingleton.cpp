/*
 * Caches unit records joined with their abilities, and answers questions about element images and
 * the advantage between two elements. A unit is loaded on its first request, which also fills the
 * ability cache. The element functions need no loaded unit: they check the element number and then
 * index fixed tables.
 */
#include "reversi/unit/MasterUnitSingleton.h"

#include <array>

#include "reversi/unit/MasterAbilitySingleton.h"

namespace reversi::unit {

namespace {

// These slots are the keys for GetMasterAbility and match the numbers of the two ability columns.
constexpr unsigned FIRST_ABILITY_SLOT = 1;
constexpr unsigned SECOND_ABILITY_SLOT = 2;
constexpr unsigned ELEMENT_COUNT = 5;

// The two icon sets, fire to dark.
constexpr std::array<const char*, ELEMENT_COUNT> ELEMENT_IMAGES = {
    "ui/SYS_UI/common/element_icon_fire.png", "ui/SYS_UI/common/element_icon_water.png",
    "ui/SYS_UI/common/element_icon_tree.png", "ui/SYS_UI/common/element_icon_light.png",
    "ui/SYS_UI/common/element_icon_dark.png"};
constexpr std::array<const char*, ELEMENT_COUNT> ELEMENT_ICON_IMAGES = {
    "ui/SYS_UI/2015/icon_element_fire.png", "ui/SYS_UI/2015/icon_element_water.png",
    "ui/SYS_UI/2015/icon_element_tree.png", "ui/SYS_UI/2015/icon_element_light.png",
    "ui/SYS_UI/2015/icon_element_dark.png"};

// Guards the table lookups, which index with element - 1: an element of 0 would wrap round to a
// huge unsigned index.
bool isElement(unsigned element) { return element >= 1 && element <= ELEMENT_COUNT; }

using E_DeadLock = MasterUnitSingleton::E_DeadLock;
// One-letter names keep the rows of the table below aligned and readable.
constexpr E_DeadLock W = E_DeadLock::Weak;
constexpr E_DeadLock N = E_DeadLock::Neutral;
constexpr E_DeadLock S = E_DeadLock::Strong;
// Rows the attacking element, columns the defending one: fire, water and tree beat each other in a
// circle; light and dark beat each other.
constexpr std::array<std::array<E_DeadLock, ELEMENT_COUNT>, ELEMENT_COUNT> DEAD_LOCK = {{
    {N, W, S, N, N},
    {S, N, W, N, N},
    {W, S, N, N, N},
    {N, N, N, N, S},
    {N, N, N, S, N},
}};

} // namespace

std::unique_ptr<MasterUnitSingleton> MasterUnitSingleton::instance_;

MasterUnitSingleton* MasterUnitSingleton::GetInstance() {
    if (!instance_) instance_.reset(new MasterUnitSingleton());
    return instance_.get();
}

// Pointers handed out by GetMasterUnit end with the instance.
void MasterUnitSingleton::Destroy() { instance_.reset(); }

bool MasterUnitSingleton::LoadDataById(unsigned id) {
    return units_.Load(id, [](MasterUnitMain& unit) {
        MasterAbilitySingleton* abilities = MasterAbilitySingleton::GetInstance();
        // A missing ability does not reject the unit: the slot then holds null and the unit is
        // still kept.
        unit.SetMasterAbility(FIRST_ABILITY_SLOT, abilities->Get(unit.getMUnitAbilityId1()));
        unit.SetMasterAbility(SECOND_ABILITY_SLOT, abilities->Get(unit.getMUnitAbilityId2()));
        return true;
    });
}

const MasterUnitMain* MasterUnitSingleton::GetMasterUnit(unsigned id) {
    return LoadDataById(id) ? units_.Find(id) : nullptr;
}

std::string MasterUnitSingleton::GetUnitImageByMUnitMainId(unsigned id, const std::string& kind) {
    if (kind != IMAGE_KIND_ELEMENT) return "";
    // An unknown unit gets the picture of the fallback unit, while an unsupported kind has already
    // returned the empty text. A known id 25 gives "unit/25/piece_element.png".
    const unsigned shown = IsExistMasterUnit(id) ? id : FALLBACK_IMAGE_UNIT_ID;
    return "unit/" + std::to_string(shown) + "/piece_element.png";
}

std::string MasterUnitSingleton::GetUnitElementImageByElementType(unsigned element) {
    if (!isElement(element)) return "";
    return ELEMENT_IMAGES[element - 1];
}

std::string MasterUnitSingleton::GetUnitElementIconImageByElementType(unsigned element) {
    if (!isElement(element)) return "";
    return ELEMENT_ICON_IMAGES[element - 1];
}

// The order of the arguments matters: fire on tree (1, 3) reads row 0, column 2 and is Strong,
// while tree on fire (3, 1) reads row 2, column 0 and is Weak. A number outside 1 to 5 on either
// side is Neutral.
MasterUnitSingleton::E_DeadLock MasterUnitSingleton::GetUnitDeadLock(unsigned attacking, unsigned defending) {
    if (!isElement(attacking) || !isElement(defending)) return E_DeadLock::Neutral;
    return DEAD_LOCK[attacking - 1][defending - 1];
}

// Fire on tree gives 1.5 and tree on fire 0.7. Light and dark give 1.5 in both directions, and an
// unknown element leaves the value unchanged at 1.0.
float MasterUnitSingleton::GetUnitDeadLockMagnification(unsigned attacking, unsigned defending) {
    switch (GetUnitDeadLock(attacking, defending)) {
    case E_DeadLock::Weak: return 0.7f;
    case E_DeadLock::Strong: return 1.5f;
    case E_DeadLock::Neutral: break;
    }
    return 1.0f;
}

} // namespace reversi::unit
