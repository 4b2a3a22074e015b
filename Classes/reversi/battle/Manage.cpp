/*
 * Runs one battle from setup to teardown: Init builds the participants, registers a normal and a
 * crazy-beat mode on top of them, restores a saved battle when one is flagged, and enters the
 * normal mode. ModeChange then moves play between the registered modes, while targeting and the
 * replacement of dead players work on the two groups the participants hold. The modes receive a
 * raw pointer to the participants, so these must be settled before the modes are created. The
 * destructor also clears the singletons that outlive the battle.
 */
#include "reversi/battle/Manage.h"

#include "lib/extension/socket/WebSocketManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/com/Manage.h"
#include "reversi/battle/effect/ManageProcessor.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/stage/DeckSingleton.h"
#include "reversi/battle/enemy/stage/UnitSingleton.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/mode/CrazyBeat.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/MultiManage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/quest/data/SaveForm.h"

namespace reversi::battle {

namespace {
using E_Player_Id = player::Object::E_Player_Id;
// Below this tutorial scene the player is still in the tutorial battle.
constexpr uint32_t kTutorialSceneEnd = 10;
// Only the starting capacity: a msgpack sbuffer grows when the state needs more.
constexpr size_t kSlotBufferSize = 8192;
// The argument the participants manager passes on without reading.
// Whether the group's member of that number is dead (or missing).
bool IsDead(const player::Group& group, int32_t number) {
    // A missing member counts as dead, so a target number that no longer leads to anyone is
    // replaced as well.
    player::Object* member = group.GetPlayer(number);
    return !member || member->IsDied();
}
} // namespace

// The participants made here are a placeholder until CreateParticipants swaps in the ones for the
// chosen play mode.
Manage::Manage() : participants(std::make_unique<player::MultiManage>()), computer(std::make_unique<com::Manage>()) {}

Manage::~Manage() {
    // The computer's worker writes into the participants: it ends before they go.
    if (computer && computer->GetBoardCom()) computer->GetBoardCom()->Join();
    participants.reset();
    computer.reset();
    sender = nullptr;
    // The socket must not call a receiver that is gone.
    if (receiver) {
        lib::extension::socket::WebSocketManager::GetInstance()->setDelegate(nullptr);
        receiver = nullptr;
    }
    // This pointer refers to an object owned by the map, so it is dropped before the map is
    // emptied.
    runningMode = nullptr;
    modes.clear();
    enemy::ComSingleton::GetInstance()->Clear();
    effect::data::master::ControllerSingleton::GetInstance()->Clear();
    enemy::stage::DeckSingleton::GetInstance()->Clear();
    enemy::stage::UnitSingleton::GetInstance()->Clear();
    gimmick::data::ControllerSingleton::GetInstance()->Destroy();
    gimmick::data::master::ControllerSingleton::GetInstance()->Destroy();
}

// The mode, type and player data are stored first because the shorter Init reads them while
// creating the participants.
bool Manage::Init(const Stage& playedStage, const Assistor& chosen, E_Quest_Play_Mode mode, E_Multi_Type type,
                  const PlayerDataMap& players) {
    questPlayMode = mode;
    multiType = type;
    playerData = players;
    return Init(playedStage, chosen);
}

// The new object replaces the old one only after its own Init succeeded; on failure the previous
// participants stay in place.
bool Manage::CreateParticipants() {
    if (IsMulti()) {
        auto multi = std::make_unique<player::MultiManage>();
        if (!multi->Init(stage, assistor, questPlayMode, multiType, GetPlayerCount(), playerData)) return false;
        participants = std::move(multi);
        return true;
    }
    auto solo = std::make_unique<player::Manage>();
    if (!solo->Init(stage, assistor, questPlayMode, GetPlayerCount(), playerData)) return false;
    participants = std::move(solo);
    return true;
}

// The order matters: participants, modes, saved mode state, hierarchy, saved participants, main
// players and targets, and only then the start of the normal mode. A false return can leave the
// earlier steps done.
bool Manage::Init(const Stage& playedStage, const Assistor& chosen) {
    stage = playedStage;
    assistor = chosen;
    if (!CreateParticipants()) return false;
    save::Battle* battle = save::ControllerSingleton::GetInstance()->GetBattle();
    if (IsSolo() && battle && !battle->HasInterruptionFileExist()) battle->SaveSoloMultiUnitPlaceholder();
    // The man moves first exactly when the draw answers -1.
    manFirst = PlayFirst::DecideFirstPlayer() == -1;

    auto normal = std::make_unique<mode::Normal>(stage, participants.get());
    mode::Normal* normalMode = normal.get();
    modes[E_Game_Mode::Normal] = std::move(normal);
    modes[E_Game_Mode::CrazyBeat] = std::make_unique<mode::CrazyBeat>(stage, participants.get());
    // The saved mode state is restored before the hierarchies are popped because the floor it
    // holds sets the number of pops below.
    if (battle && battle->restoreFlag) {
        mode::NormalState saved;
        if (!battle->Load(save::Battle::NormalMode, saved)) return false;
        normalMode->RestoreSaveState(saved);
    }

    participants->PopHierarchy(E_Player_Id::Man);
    // The computer's side is popped once per floor, so a battle at floor 3 pops it three times,
    // while the man's side is popped once.
    for (unsigned floor = 0; floor < normalMode->GetFloor(); ++floor) participants->PopHierarchy(E_Player_Id::Com);
    // A resume that cannot restore the participants must not play on half-applied.
    const bool loaded = participants->LoadFromInterruption();
    if (battle && battle->restoreFlag && !loaded) return false;
    // Main players are set after the saved participants are loaded, so the choice rests on the
    // restored members.
    participants->SetMainPlayer(E_Player_Id::Man);
    participants->SetMainPlayer(E_Player_Id::Com);
    SetDefaultTarget(participants->GetManGroup(), participants->GetComGroup());

    if (!normalMode->Init(manFirst)) return false;
    if (!ModeChange(E_Game_Mode::Normal)) return false;
    if (IsMulti()) StartMulti();
    return true;
}

// The socket gets a plain pointer while this object holds the receiver, which is why the
// destructor withdraws it from the socket.
void Manage::StartMulti() {
    receiver = multi::Adapter::create();
    sender = multi::Manager::create();
    lib::extension::socket::WebSocketManager::GetInstance()->setDelegate(receiver.get());
}

mode::AbstractMode* Manage::GetMode(E_Game_Mode id) const { return modes.at(id).get(); }

// Null while another mode is running or before the first ModeChange.
mode::Normal* Manage::GetRunningNormalMode() const { return dynamic_cast<mode::Normal*>(runningMode); }

mode::CrazyBeat* Manage::GetRunningCrazyBeatMode() const { return dynamic_cast<mode::CrazyBeat*>(runningMode); }

// Scene 9 still counts as tutorial and scene 10 does not; without a player record the answer is
// false.
bool Manage::IsTutorialPlayer() {
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    return main && main->getTutorialScene() < kTutorialSceneEnd;
}

bool Manage::ModeChange(const E_Game_Mode& id) {
    mode::AbstractMode* leaving = runningMode;
    // The acting player is read before the old mode is destroyed, because the crazy beat needs it
    // as its entrance player.
    player::Object* acting = leaving ? leaving->GetPracticePlayer() : nullptr;
    if (leaving) leaving->Destroy();
    const auto found = modes.find(id);
    if (found == modes.end()) return false;
    runningMode = found->second.get();

    bool changed = false;
    if (id == E_Game_Mode::Normal) {
        changed = runningMode->ModeChange();
        // The id follows only a successful change, unlike the mode pointer, which has already
        // moved.
        if (changed) runningModeId = id;
    } else {
        auto* beat = static_cast<mode::CrazyBeat*>(runningMode);
        // Without an acting player, or without a group for it, the beat is initialised with 0
        // players.
        const auto players = acting && acting->GetGroup() ? static_cast<int>(acting->GetGroup()->GetCount()) : 0;
        if (!beat->Init(players)) return false;
        beat->SetEntrancePlayer(acting);
        changed = beat->ModeChange();
        if (changed) runningModeId = id;
    }
    if (player::Group* men = participants->GetManGroup()) men->InitSelectPoint();
    if (player::Group* coms = participants->GetComGroup()) coms->InitSelectPoint();
    const bool tutorial = IsTutorialPlayer();
    // The tutorial flag is refreshed on all registered modes, not just the one entered.
    for (auto& [modeId, registered] : modes) registered->SetTutorial(tutorial);
    return changed;
}

// The normal mode must be running first, since the board used below is taken from it. The effects
// are told of that board last, once the man, the board and both groups have been reset.
bool Manage::Respawn() {
    if (!ModeChange(E_Game_Mode::Normal)) return false;
    player::Object* man = participants->GetManPlayer();
    man->RecoveryFullHp();
    mode::Normal* normal = GetRunningNormalMode();
    normal->GetBoard()->Respawn(man->GetState());
    if (player::Group* men = participants->GetManGroup()) men->Respawn();
    if (player::Group* coms = participants->GetComGroup()) coms->Respawn();
    effect::Manage::Environment environment;
    environment.board = normal->GetBoard();
    effect::ManageProcessor::NotifyEnvironment(environment);
    return true;
}

// True also covers the cases where nothing is to be saved. Otherwise the participants, the normal
// mode and the general information are saved in that order, and the first failure ends the run.
bool Manage::SaveInterruption() {
    // The tutorial battle and a guest's copy of a shared battle are never resumed.
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    if (!main || main->getTutorialScene() < kTutorialSceneEnd || IsMultiGuest()) return true;
    save::Battle* battle = save::ControllerSingleton::GetInstance()->GetBattle();
    if (!battle) return false;
    if (!participants->SaveInterruption()) return false;
    // The normal mode is fetched from the map rather than as the running mode, so a save during a
    // crazy beat still finds it.
    auto* normal = static_cast<mode::Normal*>(GetMode(E_Game_Mode::Normal));
    if (!normal->SaveInterruption()) return false;
    msgpack::sbuffer buffer(kSlotBufferSize);
    quest::data::saveform::Packer packer(buffer);
    normal->GetSaveState().msgpack_pack(packer);
    if (!battle->Save(save::Battle::NormalMode, buffer)) return false;
    return battle->SaveGeneralInformation();
}

bool Manage::SaveInterruptionInBackground() {
    save::Battle* battle = save::ControllerSingleton::GetInstance()->GetBattle();
    // Without a battle record there is nothing to defer, so the plain save decides the result.
    if (!battle) return SaveInterruption();
    battle->DeferWrites();
    const bool saved = SaveInterruption();
    // Nothing was handed over when the save stopped early or wrote nothing.
    battle->CancelDeferredWrites();
    return saved;
}

// The index is the position in the map's iteration order: the third entry gives 2. An unknown id
// gives 0, the same answer as the first entry.
int Manage::GetMultiPlayIndex(long long playerId) const {
    int index = 0;
    for (const auto& [number, player] : playerData) {
        if (player.tPlayerMainId == playerId) return index;
        ++index;
    }
    return 0;
}

int Manage::GetMultiPlayIndex() const {
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    return main ? GetMultiPlayIndex(main->getTPlayerMainId()) : 0;
}

// A missing constant row counts as not waiting.
bool Manage::IsMultiPlayWaitHostCommit() {
    const lib::orm::MConstMain* row =
        constant::ConstantSingleton::GetInstance()->GetMConstMainById(constant::E_ConstId::MultiPlayWaitHostCommit);
    return row && row->getConstIntValue() == 1;
}

// Every attacker is aimed at the same defender, the one the group names as its highest attacker.
void Manage::SetDefaultTarget(player::Group* attackers, player::Group* defenders) {
    if (!attackers || !defenders) return;
    const int32_t strongest = defenders->FindHighestAttackPlayerNumberOfGroup();
    for (uint32_t i = 0; i < attackers->GetCount(); ++i) attackers->GetPlayer(i)->SetTargetNumberOfGroup(strongest);
}

// Handles the man's group before the computer's, so when both main players are replaced the list
// holds Man, then Com. The two blocks are alike: opponents aiming at a dead member are redirected,
// then a dead main player gives way to the next living one.
std::vector<int32_t> Manage::CheckPlayerDiedAndReplace() {
    std::vector<int32_t> replaced;
    player::Group* men = participants->GetManGroup();
    player::Group* coms = participants->GetComGroup();
    if (!men || !coms) return replaced;
    const int32_t manTarget = men->FindHighestAttackPlayerNumberOfGroup();
    // A negative number skips the whole block, so neither targets nor main player change for that
    // side.
    if (manTarget >= 0) {
        player::Object* com = participants->GetComPlayer();
        if (com && IsDead(*men, com->GetTargetNumberOfGroup())) com->SetTargetNumberOfGroup(manTarget);
        player::Object* man = participants->GetManPlayer();
        if (man && man->IsDied()) {
            men->FindAndMoveAliveNextNumberOfGroup();
            // The group's selection moves first, then the main player is set again from it.
            participants->SetMainPlayer(E_Player_Id::Man);
            replaced.push_back(static_cast<int32_t>(E_Player_Id::Man));
        }
    }
    const int32_t comTarget = coms->FindHighestAttackPlayerNumberOfGroup();
    if (comTarget >= 0) {
        // The man is fetched again here because the block above may just have replaced him.
        player::Object* man = participants->GetManPlayer();
        if (man && IsDead(*coms, man->GetTargetNumberOfGroup())) {
            // In a multi battle the whole group shares the new target; in a solo battle only the
            // main player turns to it.
            if (IsMulti() && man->GetGroup())
                man->GetGroup()->setTargetNumberOfGroupAll(comTarget);
            else
                man->SetTargetNumberOfGroup(comTarget);
        }
        player::Object* com = participants->GetComPlayer();
        if (com && com->IsDied()) {
            coms->FindAndMoveAliveNextNumberOfGroup();
            participants->SetMainPlayer(E_Player_Id::Com);
            replaced.push_back(static_cast<int32_t>(E_Player_Id::Com));
        }
    }
    return replaced;
}

} // namespace reversi::battle
