/*
 * Runs the end of a lost battle: banner and music, then a chain of dialogs that ends in one
 * report, CONTINUE or GIVE_UP. dialogPhase_ says which question is open and selectedButton_ how it
 * was answered; onCloseAnimationFinish reads both to choose the next step. Accepting the continue
 * dialog sends the respawn request, and declining it asks for confirmation. A shortage of jewels
 * leads through JewelShopLink to the shop, and from there back to the continue dialog.
 */
#include "reversi/scene/battle/modal/ResultLose.h"

#include "engine/core/Log.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Text.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/MetapsManager.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/JewelShopLink.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/common/dialog/DialogWideOkCancel.h"
#include "reversi/util/Acquisition.h"

namespace reversi::scene::battle::modal {

namespace {
using common::dialog::DialogOkCancel;
using lib::orm::E_ResponseType;

const char* const BANNER_FILE = "1.ccbi";
const char* const LOSE_MUSIC = "sound/bgm/lose";
const char* const CONTINUE_TITLE = "コンティニュー";
const char* const UPPER_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_continue_upper_content.json";
const char* const TREASURE_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_treasure_content.json";
const char* const JEWEL_LABEL = "label_jewel_value";
const char* const CONFIRMATION_TITLE = "ギブアップの確認";
const char* const CONFIRMATION_TEXT = "このステージで獲得したアイテムやマニー、\n"
                                      "消費したスタミナやジュエルが失われます。\n"
                                      "ギブアップしますか？";
const char* const SHORTAGE_TITLE = "ジュエル購入";
const char* const SHOP_BACKGROUND_DIRECTORY = "ui/background/wall_painting/Published-iOS/";
constexpr int CENTRE = 1;
constexpr int SHOP_BACKGROUND_Z = -1;
constexpr int BANNER_Z = -1;
// Passed to the spend tracking as the amount; it is not shown to the player or sent with the
// request.
constexpr int CONTINUE_PRICE = 1;

// Null when any link of the chain from scene to group is missing; the callers then show zeros and
// an empty item list.
reversi::battle::player::Group* manGroup(const Reversi* reversi) {
    reversi::battle::Manage* manage = reversi ? reversi->getManage() : nullptr;
    return manage && manage->GetPlayerManage() ? manage->GetPlayerManage()->GetManGroup() : nullptr;
}

std::vector<int> itemsOf(const reversi::battle::player::Group* group) {
    std::vector<int> items;
    if (group)
        for (uint32_t item : group->GetItemList()) items.push_back(static_cast<int>(item));
    return items;
}
} // namespace

ResultLose::CCNotificationData* ResultLose::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

ResultLose* ResultLose::create() { return engine::makeAutoreleased<ResultLose>(); }

engine::Scene* ResultLose::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void ResultLose::onEnter() {
    BattleModal::onEnter();
    doProduction();
}

void ResultLose::doProduction() {
    addCentred(lib::extension::util::readCCBI(productionDirectory("lose"), BANNER_FILE), BANNER_Z);
    lib::extension::sound::SoundSingleton::PlayBGM(LOSE_MUSIC, false);
    reversi::battle::Manage* manage = reversiScene_ ? reversiScene_->getManage() : nullptr;
    // A guest in a multiplayer battle gets the banner and the music but no dialog: nothing is
    // scheduled here, so the guest is never asked.
    if (manage && manage->IsMultiGuest()) return;
    scheduleOnce(engine::Scheduler::Tick::weak(this, &ResultLose::onDialogDelay), "dialog", DIALOG_DELAY);
}

void ResultLose::onDialogDelay(float /*dt*/) { showDialog(); }

// Also the way back from a declined confirmation, a failed request or the shop. Each call builds a
// new dialog and reads the jewel count again, so jewels bought meanwhile are shown.
void ResultLose::showDialog() {
    // Set together with the dialog it belongs to, as both dialogs share the same close handler.
    dialogPhase_ = PHASE_CONTINUE;
    auto* dialog = common::dialog::DialogWideOkCancel::create();
    dialog->show(CONTINUE_TITLE, "はい", "いいえ");
    if (engine::ui::Widget* upper = engine::ui::LayoutReader::createWidgetFromFile(UPPER_LAYOUT)) {
        lib::extension::util::updateWidgetLabelFontForGame(upper, false, false, false);
        const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
        if (auto* jewels = dynamic_cast<engine::ui::Text*>(engine::ui::Helper::seekWidgetByName(upper, JEWEL_LABEL)))
            jewels->setText(std::to_string(player ? player->getJewel() : 0));
        dialog->setUpperContent(upper);
    }
    const reversi::battle::player::Group* group = manGroup(reversiScene_);
    // The lower part shows what the player has gained so far and would lose by giving up.
    if (engine::ui::Widget* lower = util::Acquisition::createAcquisitionWidgetContent(
            group ? group->GetExp() : 0, group ? group->GetMoney() : 0, itemsOf(group), nullptr, TREASURE_LAYOUT))
        dialog->setLowerContent(lower);
    dialog->setOkCallback(DialogOkCancel::Answer::weak(this, &ResultLose::onTouchOkButton));
    dialog->setCancelCallback(DialogOkCancel::Answer::weak(this, &ResultLose::onTouchCancelButton));
    dialog->setAnimationEventListener(this);
    addChild(dialog);
}

// Here OK means giving up, and cancel leads back to the continue dialog.
void ResultLose::attachGiveupConfirmationDialog() {
    dialogPhase_ = PHASE_CONFIRMATION;
    auto* dialog = DialogOkCancel::create();
    dialog->show(CONFIRMATION_TITLE, "あきらめる", "戻る");
    dialog->setContentText(CONFIRMATION_TEXT, CENTRE);
    dialog->setOkCallback(DialogOkCancel::Answer::weak(this, &ResultLose::onGiveupConfirmationOK));
    dialog->setCancelCallback(DialogOkCancel::Answer::weak(this, &ResultLose::onGiveupConfirmationCancel));
    dialog->setAnimationEventListener(this);
    addChild(dialog);
}

// The four answers just record the button. The next step waits for the closing animation, so a new
// dialog does not open over one that is still closing.
void ResultLose::onTouchOkButton() { selectedButton_ = SELECTED_OK; }
void ResultLose::onTouchCancelButton() { selectedButton_ = SELECTED_CANCEL; }
void ResultLose::onGiveupConfirmationOK() { selectedButton_ = SELECTED_OK; }
void ResultLose::onGiveupConfirmationCancel() { selectedButton_ = SELECTED_CANCEL; }

void ResultLose::onCloseAnimationBegin(common::ModalBase* /*dialog*/) {}

// Combines phase and answer. OK in the continue phase sends the respawn, cancel there opens the
// confirmation; OK in the confirmation schedules the give-up report, cancel there opens the
// continue dialog again. Anything but SELECTED_OK counts as cancel.
void ResultLose::onCloseAnimationFinish(common::ModalBase* /*dialog*/) {
    const bool ok = selectedButton_ == SELECTED_OK;
    if (dialogPhase_ == PHASE_CONTINUE) {
        if (ok)
            sendRespawn();
        else
            attachGiveupConfirmationDialog();
        return;
    }
    if (ok)
        scheduleOnce(engine::Scheduler::Tick::weak(this, &ResultLose::cancelNotificationSchedule), "giveup",
                     GIVE_UP_DELAY);
    else
        showDialog();
}

void ResultLose::sendRespawn() {
    // A request the pipeline refuses leaves no answer to wait for.
    if (!sendRequest(RESPAWN_CATEGORY, {}, &ResultLose::onHttpCallbackRespawn)) showDialog();
}

void ResultLose::cancelNotificationSchedule(float /*dt*/) { report(GIVE_UP); }

void ResultLose::report(int32_t result) {
    // The parent may let go of this modal during the notification; the reference holds it until it
    // has removed itself.
    engine::RefPtr<ResultLose> alive(this);
    auto* payload = CCNotificationData::create();
    payload->loseResult = result;
    notifyParent(payload);
    removeFromParentAndCleanup(true);
}

void ResultLose::onHttpCallbackRespawn(engine::network::HttpClient* /*client*/,
                                       engine::network::HttpResponse* response) {
    engine::RefPtr<ResultLose> alive(this);
    // The kind is read up front because the code alone does not tell a bad signature from other
    // negative results, and the last check needs that difference.
    const E_ResponseType kind = lib::orm::GameDataManager::GetInstance()->validRequest(response).kind();
    const int code =
        responseHandling(response, Selector::weak(this, &ResultLose::onErrorDialogOk), false, false, false);
    // A positive code is an error from the server. A shortage of jewels opens the way to the shop;
    // any other returns to the continue dialog, so the player always has a next step.
    if (code > 0) {
        if (lib::orm::GameDataManager::GetInstance()->getLastErrorCode() == ERROR_CODE_JEWEL_SHORTAGE)
            showJewelShortage();
        else
            showDialog();
        return;
    }
    // A bad signature shows no dialog here; the failures whose dialog calls back come back through it.
    if (code < 0 && kind == E_ResponseType::BadSignature) showDialog();
}

void ResultLose::onErrorDialogOk(engine::Node* /*dialog*/, void* /*data*/) { showDialog(); }

// The success path. Touches are switched off before the report, and the extra reference is needed
// because report removes the modal while this method is still running. The spend is tracked here
// and nowhere else, so a respawn that failed is not counted.
void ResultLose::responseCallback(engine::Ref* /*payload*/) {
    engine::RefPtr<ResultLose> alive(this);
    setTouchEnabled(false);
    report(CONTINUE);
    platform::MetapsManager::GetInstance()->trackSpendJewel(
        static_cast<int32_t>(platform::MetapsManager::E_Jewel_Name::Continue), CONTINUE_PRICE);
}

void ResultLose::errorDialogCallback() { showDialog(); }

void ResultLose::showJewelShortage() {
    const JewelShopLink& link = JewelShopLink::Get();
    engine::Node* confirm = nullptr;
    if (link.jewelConfirm) {
        // The dialog comes from the shop's code and keeps these callbacks, so they hold a weak
        // pointer: once this modal is gone they do nothing.
        engine::WeakPtr<ResultLose> self(this);
        confirm = link.jewelConfirm(
            SHORTAGE_TITLE,
            [self](int ageSection) {
                if (ResultLose* lose = self.get()) lose->callbackDispJewelShop(ageSection);
            },
            [self] {
                // Declining to buy does not give up at once; the player still gets the
                // confirmation and can return from it.
                if (ResultLose* lose = self.get()) lose->attachGiveupConfirmationDialog();
            });
    }
    // Covers both an unset maker and one that returned null. The player is treated as having
    // declined, as otherwise no dialog would be left on screen.
    if (!confirm) {
        engine::log::missing("modal", "jewel shortage");
        attachGiveupConfirmationDialog();
        return;
    }
    addChild(confirm);
}

void ResultLose::callbackDispJewelShop(int ageSection) {
    const JewelShopLink& link = JewelShopLink::Get();
    engine::Node* shop = nullptr;
    if (link.jewelShop) {
        engine::WeakPtr<ResultLose> self(this);
        // Leaving the shop reopens the continue dialog, whether or not something was bought.
        shop = link.jewelShop(ageSection, JewelShopLink::FROM_BATTLE, [self] {
            if (ResultLose* lose = self.get()) lose->showDialog();
        });
    }
    // The shop is attached to this modal's parent, so without a parent it cannot be shown and the
    // continue dialog returns instead.
    if (!shop || !getParent()) {
        engine::log::missing("modal", "jewel shop");
        showDialog();
        return;
    }
    // The wall is optional decoration. Its z of -1 puts it behind the shop's own content;
    // BANNER_FILE serves here just as the file name "1.ccbi" in the wall's directory.
    if (engine::Node* wall = lib::extension::util::readCCBI(SHOP_BACKGROUND_DIRECTORY, BANNER_FILE))
        shop->addChild(wall, SHOP_BACKGROUND_Z);
    // Added beside this modal and not under it, at the z order for modals.
    getParent()->addChild(shop, zorder::kModal);
}

} // namespace reversi::scene::battle::modal
