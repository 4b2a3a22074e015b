// The title's start of the game: the maintenance re-check, the resumption offer and the next scene.
#include "engine/widgets/Menu.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/save/AbstractManage.h"
#include "reversi/battle/save/Battle.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/battle/save/Result.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/quest/StageFinish.h"
#include "reversi/scene/system/normal/StartUp.h"
#include "reversi/scene/title/Opening.h"
#include "reversi/scene/title/Title.h"

namespace reversi::scene::title {

namespace {

constexpr const char* RESUME_TITLE = "中断データから始める";
// The text warns that answering no throws the data away, and onInterruptionCancelButton does so;
// keep the wording in step with that path.
constexpr const char* RESUME_TEXT =
    "中断データがあります。再開しますか？\nいいえを選択した場合は中断データが\n破棄されますのでご注意ください。";
constexpr int CENTRE = 1;
// findResumable and discardSavedSets both use this set number; if they differed, the set offered
// would not be the one deleted.
constexpr unsigned SAVE_SET = 1;
using E_SaveKind = reversi::battle::save::ControllerSingleton::E_Type;

// A missing setting record counts as no maintenance, so the start goes on without the extra
// request.
bool maintenanceAnnounced() {
    const lib::orm::MServiceSetting* setting = lib::orm::GameDataManager::GetInstance()->GetMServiceSetting();
    return setting && setting->getMaintenanceStatus() != 0;
}

} // namespace

// Without announced maintenance this decides at once between the offer and the next scene.
// Otherwise it sends the request and ends, and responseCallback makes the same decision later.
void Title::execGameStart() {
    if (maintenanceAnnounced()) {
        // Whether the maintenance is over: a success goes on to the offer below, through responseCallback.
        lib::orm::GameDataManager::GetInstance()->AsyncOrmData(
            lib::orm::GameDataManager::START_CATEGORY,
            lib::orm::GameDataManager::Handler(this, &Title::onMaintenanceCheckCallbackAreaList), {});
        return;
    }
    resumable_ = findResumable();
    if (resumable_ == E_Resumable::None) return replaceNextScene();
    offerResumption();
}

void Title::onMaintenanceCheckCallbackAreaList(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    responseHandling(response, nullptr, false, false, true);
}

// Touches stay off while the saves are looked up and come back on just for the dialog, which needs
// an answer; replaceNextScene leaves them off for the scene change.
void Title::responseCallback(engine::Ref*) {
    setTouchEnabled(false);
    // The maintenance is over: the saved sets are offered as on any start.
    resumable_ = findResumable();
    if (resumable_ == E_Resumable::None) return replaceNextScene();
    setTouchEnabled(true);
    offerResumption();
}

// resumable_ must already be Battle or Result here, because onInterruptionOkButton picks the scene
// from it. The start goes on from the two answer callbacks, as the title's close-animation
// handlers are empty.
void Title::offerResumption() {
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show(RESUME_TITLE, "はい", "いいえ");
    dialog->setContentText(RESUME_TEXT, CENTRE);
    dialog->setAnimationEventListener(this);
    dialog->setOkCallback(common::dialog::DialogOkCancel::Answer::weak(this, &Title::onInterruptionOkButton));
    dialog->setCancelCallback(common::dialog::DialogOkCancel::Answer::weak(this, &Title::onInterruptionCancelButton));
    showDialog(dialog, this);
}

// Battle is tried before Result, so with both on disk the battle is the one offered. A kind whose
// set is null or has no interruption file is skipped.
Title::E_Resumable Title::findResumable() const {
    reversi::battle::save::ControllerSingleton* saves = reversi::battle::save::ControllerSingleton::GetInstance();
    for (const E_SaveKind kind : {E_SaveKind::Battle, E_SaveKind::Result}) {
        saves->Load(SAVE_SET, kind);
        const reversi::battle::save::AbstractManage* set = saves->GetCurrent();
        if (!set || !set->HasInterruptionFileExist()) continue;
        saves->Load(SAVE_SET, kind);
        return kind == E_SaveKind::Battle ? E_Resumable::Battle : E_Resumable::Result;
    }
    return E_Resumable::None;
}

// Everything but Battle takes the result path, which is why the offer is made for a found set
// alone. When the set cannot be read, the fallback through replaceNextScene deletes both kinds, so
// a failed resumption is not offered again.
void Title::onInterruptionOkButton() {
    engine::Scene* resumed = resumable_ == E_Resumable::Battle ? resumeBattle() : resumeResult();
    if (!resumed) return replaceNextScene();
    setTouchEnabled(false);
    unschedule(SCHEDULE_GAME_SERVICE);
    if (engine::Menu* menu = signIn_.get()) menu->setTouchEnabled(false);
    replaceScene(resumed);
}

// The scene is created last, once the input, the deck and the units have all been restored; a
// failure in one of them gives null and no scene. The scene then takes over the input.
engine::Scene* Title::resumeBattle() const {
    auto* set = reversi::battle::save::ControllerSingleton::GetInstance()->GetBattle();
    if (!set) return nullptr;
    set->restoreFlag = true;
    auto input = std::make_unique<battle::Reversi::PrepareData>();
    // Reading the assistor looks its skill and leader skill up again.
    if (!set->Load(reversi::battle::save::Battle::PrepareData, *input)) return nullptr;
    if (!player::data::deck::DeckSingleton::GetInstance()->LoadFromSaveCache() ||
        !player::data::unit::UnitSingleton::GetInstance()->LoadFromSaveCache())
        return nullptr;
    return battle::Reversi::scene(std::move(input));
}

engine::Scene* Title::resumeResult() const {
    auto* set = reversi::battle::save::ControllerSingleton::GetInstance()->GetResult();
    if (!set) return nullptr;
    set->restoreFlag = true;
    auto input = std::make_unique<quest::StageFinish::PrepareData>();
    if (!set->Load(reversi::battle::save::Result::StageFinishData, *input)) return nullptr;
    // Set after the load, since the load fills this same object.
    input->restoreFlag = true;
    return quest::StageFinish::scene(std::move(input));
}

// Answering no takes the same way as having nothing saved, including the deletion.
void Title::onInterruptionCancelButton() { replaceNextScene(); }

void Title::discardSavedSets() {
    reversi::battle::save::ControllerSingleton* saves = reversi::battle::save::ControllerSingleton::GetInstance();
    // Delete works on the current set, so each kind is made current first. The loop ends on
    // Result, hence the load of Battle after it.
    for (const E_SaveKind kind : {E_SaveKind::Battle, E_SaveKind::Result}) {
        saves->Load(SAVE_SET, kind);
        if (reversi::battle::save::AbstractManage* set = saves->GetCurrent()) set->Delete();
    }
    // The frame and the battle write into this one.
    saves->Load(SAVE_SET, E_SaveKind::Battle);
}

void Title::replaceNextScene() { goToNextScene(true); }

void Title::goToNextScene(bool discardSaves) {
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // Just the exact value 10 counts as done: with 9, or with no player record, the player gets
    // Opening instead of StartUp.
    const bool tutorialDone = main && main->getTutorialScene() == TUTORIAL_COMPLETE;
    if (discardSaves) discardSavedSets();
    engine::Scene* next = tutorialDone ? system::normal::StartUp::scene() : Opening::scene();
    setTouchEnabled(false);
    unschedule(SCHEDULE_GAME_SERVICE);
    // The menu is held weakly and may already be gone, so it is checked before use.
    if (engine::Menu* menu = signIn_.get()) menu->setTouchEnabled(false);
    replaceScene(next);
}

} // namespace reversi::scene::title
