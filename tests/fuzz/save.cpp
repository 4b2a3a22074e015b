// The interrupted battle and the stored result: any bytes in the list file, or in a slot file that
// matches its listed digest, resume whole or not at all, never a crash. The first byte picks the file; each
// slot is read by the reader that the resume reads it with.
#include <memory>

#include "FuzzSupport.h"
#include "engine/files/FileUtils.h"
#include "lib/extension/MD5.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VPlayerMultiplayUnit.h"
#include "reversi/battle/mode/NormalState.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/battle/save/Result.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/quest/StageFinish.h"

namespace {

using reversi::battle::save::Battle;
using reversi::battle::save::ControllerSingleton;

constexpr unsigned SET_NUMBER = 1;
// The setting row and the result's Init both take this number, the latter as the text "3".
constexpr unsigned SAVE_VERSION = 3;
// The list file is written here directly, so this must stay the folder that Load opens for
// SET_NUMBER and a battle.
constexpr const char* BATTLE_SET = "cache/data/1/1/";
constexpr const char* RESULT_SET = "cache/data/1/2/";

// The first byte modulo Count picks the entry, so Count stays last: byte 9 gives 9 % 7 = 2, Decks.
// Reordering the entries sends stored inputs to other readers.
enum class E_File : unsigned { List, Prepare, Decks, Units, MultiUnits, NormalMode, Result, Count };

// Destroys the singleton first, so that each input loads its set anew instead of meeting the state
// the input before left. The result can be null, and callers test for it.
Battle* openBattle() {
    ControllerSingleton::Destroy();
    ControllerSingleton::GetInstance()->Load(SET_NUMBER, ControllerSingleton::E_Type::Battle);
    Battle* battle = ControllerSingleton::GetInstance()->GetBattle();
    if (battle) battle->restoreFlag = true;
    return battle;
}

void readList(const std::string& bytes) {
    // Must come before openBattle, whose Load would otherwise miss this input's list. The file
    // goes by the MD5 of the list's name.
    fuzz::writeFile(fuzz::folder() + BATTLE_SET + lib::extension::md5(Battle::LIST_FILE_NAME), bytes);
    if (Battle* battle = openBattle()) battle->HasInterruptionFileExist();
}

template <class T>
void readSlot(Battle& battle, int slot, const std::string& bytes) {
    // Saving through the battle, not by a plain write, keeps the listed digest in step with the
    // bytes; after a failed save there is nothing to read back.
    if (!battle.Save(slot, bytes)) return;
    T read;
    battle.Load(slot, read);
}

void readResult(const std::string& bytes) {
    reversi::battle::save::Result result(RESULT_SET);
    if (!result.Init(std::to_string(SAVE_VERSION)) ||
        !result.Save(reversi::battle::save::Result::StageFinishData, bytes))
        return;
    result.restoreFlag = true;
    reversi::scene::quest::StageFinish::PrepareData read;
    result.Load(reversi::battle::save::Result::StageFinishData, read);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startInFolder();
    auto setting = std::make_unique<lib::orm::MServiceSetting>();
    setting->setBattleSavedataVersion(SAVE_VERSION);
    lib::orm::GameDataManager::Rows rows;
    rows.push_back(std::move(setting));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", std::move(rows));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Picked input = fuzz::pick(data, size);
    // An empty input gives choice 0 and an empty rest, so it writes an empty list file.
    const auto file = static_cast<E_File>(input.choice % static_cast<unsigned>(E_File::Count));
    if (file == E_File::List) {
        readList(input.rest);
    } else if (file == E_File::Result) {
        readResult(input.rest);
    } else if (Battle* battle = openBattle()) {
        switch (file) {
        case E_File::Prepare:
            readSlot<reversi::scene::battle::Reversi::PrepareData>(*battle, Battle::PrepareData, input.rest);
            break;
        case E_File::Decks:
            // Decks and units are read back by their singletons, which are handed neither battle
            // nor slot, so the bytes must be saved before LoadFromSaveCache runs.
            if (battle->Save(Battle::Deck, input.rest))
                reversi::player::data::deck::DeckSingleton::GetInstance()->LoadFromSaveCache();
            break;
        case E_File::Units:
            if (battle->Save(Battle::Unit, input.rest))
                reversi::player::data::unit::UnitSingleton::GetInstance()->LoadFromSaveCache();
            break;
        case E_File::MultiUnits:
            readSlot<std::vector<lib::orm::VPlayerMultiplayUnit>>(*battle, Battle::MultiUnit, input.rest);
            break;
        case E_File::NormalMode:
            readSlot<reversi::battle::mode::NormalState>(*battle, Battle::NormalMode, input.rest);
            break;
        // Not reached: List and Result are taken above, and a remainder of Count is below Count.
        case E_File::List:
        case E_File::Result:
        case E_File::Count: break;
        }
    }
    fuzz::endFrame();
    return 0;
}
