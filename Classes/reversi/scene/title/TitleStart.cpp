// The title's start of the game: the maintenance re-check, the resumption offer and the next scene.
#include "engine/widgets/Menu.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/save/AbstractManage.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/system/normal/StartUp.h"
#include "reversi/scene/title/Opening.h"
#include "reversi/scene/title/Title.h"

namespace reversi::scene::title {

namespace {

constexpr const char* RESUME_TITLE = "中断データから始める";
constexpr const char* RESUME_TEXT =
    "中断データがあります。再開しますか？\nいいえを選択した場合は中断データが\n破棄されますのでご注意ください。";
constexpr int CENTRE = 1;
constexpr unsigned SAVE_SET = 1;
using E_SaveKind = battle::save::ControllerSingleton::E_Type;

bool maintenanceAnnounced() {
    const lib::orm::MServiceSetting* setting = lib::orm::GameDataManager::GetInstance()->GetMServiceSetting();
    return setting && setting->getMaintenanceStatus() != 0;
}

} // namespace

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

void Title::responseCallback(engine::Ref*) {
    setTouchEnabled(false);
    // The maintenance is over: the saved sets are offered as on any start.
    resumable_ = findResumable();
    if (resumable_ == E_Resumable::None) return replaceNextScene();
    setTouchEnabled(true);
    offerResumption();
}

void Title::offerResumption() {
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show(RESUME_TITLE, "はい", "いいえ");
    dialog->setContentText(RESUME_TEXT, CENTRE);
    dialog->setAnimationEventListener(this);
    dialog->setOkCallback(common::dialog::DialogOkCancel::Answer::weak(this, &Title::onInterruptionOkButton));
    dialog->setCancelCallback(common::dialog::DialogOkCancel::Answer::weak(this, &Title::onInterruptionCancelButton));
    showDialog(dialog, this);
}

Title::E_Resumable Title::findResumable() const {
    battle::save::ControllerSingleton* saves = battle::save::ControllerSingleton::GetInstance();
    for (const E_SaveKind kind : {E_SaveKind::Battle, E_SaveKind::Result}) {
        saves->Load(SAVE_SET, kind);
        const battle::save::AbstractManage* set = saves->GetCurrent();
        if (!set || !set->HasInterruptionFileExist()) continue;
        saves->Load(SAVE_SET, kind);
        return kind == E_SaveKind::Battle ? E_Resumable::Battle : E_Resumable::Result;
    }
    return E_Resumable::None;
}

void Title::onInterruptionOkButton() {
    // TODO(seam): the battle scene and the quest result scene take the saved set once they exist; until
    // then the start goes on and the sets stay on disk for them.
    goToNextScene(false);
}

void Title::onInterruptionCancelButton() { replaceNextScene(); }

void Title::discardSavedSets() {
    battle::save::ControllerSingleton* saves = battle::save::ControllerSingleton::GetInstance();
    for (const E_SaveKind kind : {E_SaveKind::Battle, E_SaveKind::Result}) {
        saves->Load(SAVE_SET, kind);
        if (battle::save::AbstractManage* set = saves->GetCurrent()) set->Delete();
    }
    // The frame and the battle write into this one.
    saves->Load(SAVE_SET, E_SaveKind::Battle);
}

void Title::replaceNextScene() { goToNextScene(true); }

void Title::goToNextScene(bool discardSaves) {
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    const bool tutorialDone = main && main->getTutorialScene() == TUTORIAL_COMPLETE;
    if (discardSaves) discardSavedSets();
    engine::Scene* next = tutorialDone ? system::normal::StartUp::scene() : Opening::scene();
    unschedule(SCHEDULE_GAME_SERVICE);
    if (engine::Menu* menu = signIn_.get()) menu->setTouchEnabled(false);
    replaceScene(next);
}

} // namespace reversi::scene::title
