/*
 * Entering the scene graph starts the whole sequence: onEnter runs doProduction, which deals with
 * the battle first and then sets up the banner, the hint timer and the music. The timer leads to
 * showHintDialog, whose dialog calls callbackSelectedMenu, where the modal notifies its parent and
 * removes itself. setReversi has to come before the node enters, because the battle is looked up
 * at that moment.
 */
#include "reversi/scene/battle/modal/ResultWin.h"

#include "engine/scene/Scene.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/multi/MethodId.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const BANNER_FILE = "1.ccbi";
const char* const WIN_MUSIC = "sound/bgm/win";
const char* const ADVICE_SOUND = "sound/se/sell";
const char* const ADVICE_TITLE = "アドバイス";
constexpr int CENTRE = 1;
} // namespace

ResultWin* ResultWin::create() { return engine::makeAutoreleased<ResultWin>(); }

engine::Scene* ResultWin::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void ResultWin::onEnter() {
    TouchSwallowingModal::onEnter();
    doProduction();
}

void ResultWin::doProduction() {
    // Null when no battle scene was set, as when scene() builds the modal alone; the banner, hint
    // and music still run and only the battle steps are skipped.
    reversi::battle::Manage* manage = reversiScene_ ? reversiScene_->getManage() : nullptr;
    if (manage) {
        manage->SetFixedWin(true);
        if (manage->IsMultiHost() && manage->GetMultiPlayManager())
            manage->GetMultiPlayManager()->SendWebsocketClientSimpleMessage(
                reversi::battle::multi::E_Websocket_Method_Id::HostWin);
    }
    addCentred(lib::extension::util::readCCBI(productionDirectory("win"), BANNER_FILE));
    scheduleOnce(engine::Scheduler::Tick::weak(this, &ResultWin::showHintDialog), "hint", HINT_DELAY);
    lib::extension::sound::SoundSingleton::PlayBGM(WIN_MUSIC, false);
}

void ResultWin::showHintDialog(float /*dt*/) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(ADVICE_TITLE, "OK", false);
    reversi::battle::Manage* manage = reversiScene_ ? reversiScene_->getManage() : nullptr;
    dialog->setContentText(manage ? manage->GetStage().GetAdviceComment() : "", CENTRE);
    dialog->setCallback(common::dialog::DialogOK::Selector::weak(this, &ResultWin::callbackSelectedMenu));
    addChild(dialog);
    lib::extension::sound::SoundSingleton::PlaySE(ADVICE_SOUND);
}

void ResultWin::callbackSelectedMenu(engine::Node* /*dialog*/, void* /*data*/) {
    // Holds a reference through the calls below, since leaving the parent may release the last
    // one.
    engine::RefPtr<ResultWin> alive(this);
    leaveTouchDispatcher();
    notifyParent();
    removeFromParentAndCleanup(true);
}

} // namespace reversi::scene::battle::modal
