// The lottery top's draws: the box and purse checks, the confirmation of each kind of draw, the request and
// its reply, and the way out of a full box.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerUnitLottery.h"
#include "platform/MetapsManager.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/ErrorDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/lottery/Top.h"
#include "reversi/scene/frame/contents/lottery/dialog/FriendLottery.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryBelow.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryConfirm.h"
#include "reversi/scene/frame/contents/lottery/dialog/UnitArrange.h"
#include "reversi/scene/frame/contents/unit/modal/Expansion.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::lottery {

namespace {

using dialog::E_Currency;
using player::data::tutorial::TutorialExperience;

constexpr const char* UNIT_TABLE = "v_player_unit";
constexpr const char* WON_TABLE = "v_player_unit_lottery";
constexpr const char* FRIEND_TITLE = "ガチャ確認";
constexpr const char* FRIEND_SINGLE = "まわす";
// Follows the number of draws directly, so a count of 7 makes the button read 7回まわす.
constexpr const char* FRIEND_MULTI = "回まわす";
constexpr uint32_t MAX_PARTNER_DRAWS = 10;

const lib::orm::VPlayerMain* playerMain() { return lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(); }

// Counts the rows of the unit table currently held by the data manager, so the box checks are only
// as fresh as the last data that reached it.
size_t ownedUnits() { return lib::orm::GameDataManager::GetInstance()->GetTempOrmData(UNIT_TABLE).size(); }

} // namespace

// The comparison is strict: 99 units in a box of 100 pass, 100 do not. Without player data the
// answer is no, which sends the tap to the arrange dialog.
bool Top::checkUnit() const {
    const lib::orm::VPlayerMain* player = playerMain();
    return player && ownedUnits() < player->getUnitCapacity();
}

// An exact balance is enough. Jewel and gold lotteries are measured against the next price,
// partner lotteries against the plain price of one draw; how many draws the points really cover is
// left to partnerDrawCount. True also guarantees that the lottery exists, which the tap handler
// relies on.
bool Top::checkLottery(uint32_t id) const {
    const lib::orm::VPlayerLottery* lottery = findLottery(id);
    const lib::orm::VPlayerMain* player = playerMain();
    if (!lottery || !player) return false;
    switch (static_cast<E_Currency>(lottery->getCurrencyType())) {
    case E_Currency::Jewel: return player->getJewel() >= lottery->getNextCurrencyNum();
    case E_Currency::Gold: return player->getGold() >= lottery->getNextCurrencyNum();
    case E_Currency::PartnerPoint: return player->getPartnerPoint() >= lottery->getCurrencyNum();
    }
    engine::log::info("Top::checkLottery critical error \n");
    return false;
}

// Takes the smallest of three limits. With 95 units in a box of 100, 700 points and a price of
// 200, the limits are 10, 5 and 3, so one go runs 3 draws.
uint32_t Top::partnerDrawCount(const lib::orm::VPlayerLottery& lottery) const {
    const lib::orm::VPlayerMain* player = playerMain();
    if (!player) return 0;
    const size_t owned = ownedUnits();
    // The test comes before the subtraction because the values are unsigned: a box holding more
    // than its capacity would otherwise wrap round to a huge number of free slots.
    const uint32_t freeSlots =
        owned < player->getUnitCapacity() ? static_cast<uint32_t>(player->getUnitCapacity() - owned) : 0;
    uint32_t count = std::min(MAX_PARTNER_DRAWS, freeSlots);
    // A free draw is bound by the ten and the box alone.
    if (lottery.getCurrencyNum() != 0) count = std::min(count, player->getPartnerPoint() / lottery.getCurrencyNum());
    return count;
}

// Decides what a tap leads to, in a fixed order: full box, then purse, then the confirmation that
// suits the currency. selectedId_ is stored first because the dialogs and the later request read
// it instead of being handed the id.
void Top::btnLotTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != TOUCH_ENDED || !button) return;
    selectedId_ = static_cast<uint32_t>(button->getTag());
    playDecisionSound();
    if (!checkUnit()) {
        showUnitArrange();
        return;
    }
    // Only the highlighted button and the arrow are taken off. The filter itself stays, because
    // showConfirm hangs its dialog on it.
    if (inLotteryTutorial())
        if (BaseFrame* frame = getFrame(); FrameFilter* filter = frame ? frame->getFrameFilter() : nullptr) {
            filter->detachWidget();
            filter->detachArrowAnimation();
        }
    const lib::orm::VPlayerLottery* lottery = findLottery(selectedId_);
    if (checkLottery(selectedId_)) {
        // Read without a null check, since checkLottery returns false for an id that is not held.
        if (static_cast<E_Currency>(lottery->getCurrencyType()) == E_Currency::PartnerPoint)
            showFriendLottery();
        else
            showConfirm();
        return;
    }
    // An id that is no longer in lotteries_ ends here without a dialog.
    if (lottery) showShortage(*lottery);
}

// A lack of jewels can be mended on the spot, so that dialog offers the way to the jewel shop.
// Other currencies get a plain error naming the currency and the price.
void Top::showShortage(const lib::orm::VPlayerLottery& lottery) {
    if (static_cast<E_Currency>(lottery.getCurrencyType()) == E_Currency::Jewel) {
        auto* below = dialog::LotteryBelow::create();
        below->show(lottery);
        below->setCallback(this, &Top::callbackGotoJewelShop);
        showDialog(below, this);
        return;
    }
    showDialog(common::dialog::ErrorDialog::GetLackOfCurrencyDialog(static_cast<int>(lottery.getCurrencyType()),
                                                                    lottery.getCurrencyNum()),
               this);
}

// Used for the draws not paid in partner points. The dialog normally goes through showDialog; in
// the tutorial it becomes a child of the filter, so that it lies above the cover that blocks the
// page.
void Top::showConfirm() {
    auto* confirm = dialog::LotteryConfirm::create();
    confirm->show(selectedId_, 0);
    confirm->setOkCallback(this, &Top::onConfirmed);
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->getFrameFilter() : nullptr;
    if (inLotteryTutorial() && filter) {
        // Over the tutorial's cover, with no way back: the tutorial's draw must be made.
        confirm->setVisibleBackground(false);
        confirm->setCancelButtonTouchEnabled(false);
        confirm->setKeypadEnabled(false);
        filter->addChild(confirm);
        return;
    }
    showDialog(confirm, this);
}

// Offers one draw or as many as fit. On the way from the tap handler the count is at least 1,
// because a free slot and the price of one draw have been checked just before.
void Top::showFriendLottery() {
    const lib::orm::VPlayerLottery* lottery = findLottery(selectedId_);
    if (!lottery) return;
    const uint32_t count = partnerDrawCount(*lottery);
    auto* dialog = dialog::FriendLottery::create();
    dialog->setView(FRIEND_TITLE, FRIEND_SINGLE, std::to_string(count) + FRIEND_MULTI, count);
    dialog->setContent(selectedId_);
    dialog->setSingleCallback(this, &Top::onFriendSingle);
    dialog->setMultiCallback(this, &Top::onFriendMulti);
    showDialog(dialog, this);
}

// The 0 leaves the number of tries to postLotteryCommit, which makes it 1 for a jewel lottery.
void Top::onConfirmed() { postLotteryCommit(0); }

// Switches to the open partner lottery of quantity 1, if there is one, before posting. Whether or
// not that changes the id, the request asks for a single try.
void Top::onFriendSingle() {
    if (const std::optional<uint32_t> single = findLotteryId(E_Kind::PartnerSingle)) selectedId_ = *single;
    postLotteryCommit(1);
}

// Here 0 stands for as many as possible; the number is worked out again when posting, from the
// same limits that labelled the button.
void Top::onFriendMulti() { postLotteryCommit(0); }

// Sends the draw for selectedId_. A count of 0 means that the method chooses the tries itself;
// another value is used as given, but only for the partner lottery.
void Top::postLotteryCommit(uint32_t count) {
    // The tutorial's page travels with the draw, so the server stores it with the draw it made.
    tutorialDraw_ = inLotteryTutorial();
    if (tutorialDraw_) {
        if (BaseFrame* frame = getFrame()) frame->detachFrameFilter();
        TutorialExperience::SetTutorialDisped(TUTORIAL_LOTTERY);
    }
    const lib::orm::VPlayerLottery* lottery = findLottery(selectedId_);
    if (!lottery) return;
    // Stays 1 unless the selected lottery is the one found as Partner. A draw of eleven is
    // therefore sent as one try, its quantity being part of the record, while a partner draw with
    // room and points for 3 is sent as 3.
    uint32_t tries = 1;
    const std::optional<uint32_t> partner = findLotteryId(E_Kind::Partner);
    if (partner && *partner == selectedId_) tries = count != 0 ? count : partnerDrawCount(*lottery);
    const std::vector<RequestData> parameters{{"m_lottery_main_id", std::to_string(selectedId_)},
                                              {"version", std::to_string(lottery->getVersion())},
                                              {"try_cnt", std::to_string(tries)}};
    attachWaitAnimation(this, true, true);
    // Set before the call, so that the reply finds it in place however soon it arrives.
    pending_ = E_Request::Draw;
    if (!lib::orm::GameDataManager::GetInstance()->AsyncOrmData(COMMIT_CATEGORY, {this, &Top::onDrawResponse},
                                                                parameters)) {
        // Nothing was sent, so each step taken for the request is undone: the wait animation, the
        // pending mark and the tutorial page that was marked as shown.
        detachWaitAnimation(this);
        pending_ = E_Request::None;
        if (tutorialDraw_) TutorialExperience::ForgetTutorialDisped(TUTORIAL_LOTTERY);
    }
}

void Top::onDrawResponse(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachWaitAnimation(this);
    // Copied before the reply is handled, because onDrawn clears tutorialDraw_ and the check below
    // needs the value the draw started with.
    const bool tutorial = tutorialDraw_;
    const int outcome =
        responseHandling(response, Selector::weak(this, &Top::lotteryCommitErrorDialogCallBack), true, false, true);
    // A draw that was not made leaves the tutorial's draw to be guided again; a retry that succeeds counts it.
    if (outcome != 0 && tutorial) TutorialExperience::ForgetTutorialDisped(TUTORIAL_LOTTERY);
}

// Finishes a successful draw: the tutorial mark, the jewels in the header, the new units, the
// spending report, then the fade to the animation. selectedId_ must still name the drawn lottery,
// as reportSpending looks it up.
void Top::onDrawn() {
    if (tutorialDraw_) TutorialExperience::SetTutorialDisped(TUTORIAL_LOTTERY);
    tutorialDraw_ = false;
    lib::orm::GameDataManager* data = lib::orm::GameDataManager::GetInstance();
    if (UpperMenu* header = getUpperMenu()) header->changeJewel(data->GetVPlayerMain());
    const std::vector<lib::orm::BaseOrm*> won = data->GetTempOrmData(WON_TABLE);
    // Only the first unit won is remembered for the tutorial. An empty result, or a row of another
    // type, leaves the stored id as it was.
    if (const auto* first = won.empty() ? nullptr : dynamic_cast<const lib::orm::VPlayerUnitLottery*>(won.front()))
        TutorialExperience::SetFirstGainedUnitId(first->getTPlayerUnitId());
    // The unit data is reloaded before the page is left, so that what follows sees the new units.
    // If that fails, the player stays here with an error and no animation is requested.
    if (!player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager()) {
        showLoadError();
        return;
    }
    reportSpending();
    fadeOutFullScreen(this, Selector::weak(this, &Top::onDrawFadeOutEnd), nullptr);
}

// The page change waits for the end of the fade, so the switch happens behind a covered screen.
// Naming the animation as the origin later is what makes onEnter fade back in.
void Top::onDrawFadeOutEnd(engine::Node*, void*) {
    postLotteryPage(Action::LOTTERY_ANIMATION, Action::LOTTERY_TOP, false);
}

// Only jewels are reported as spent jewels.
void Top::reportSpending() const {
    const lib::orm::VPlayerLottery* lottery = findLottery(selectedId_);
    if (!lottery || static_cast<E_Currency>(lottery->getCurrencyType()) != E_Currency::Jewel) return;
    using Name = platform::MetapsManager::E_Jewel_Name;
    // Quantity 1 is reported as the single draw and every other quantity as the eleven draw.
    const Name name = lottery->getQuantity() == 1 ? Name::Gacha1 : Name::Gacha11;
    platform::MetapsManager::GetInstance()->trackSpendJewel(static_cast<int32_t>(name),
                                                            static_cast<int32_t>(lottery->getCurrencyNum()));
}

void Top::lotteryCommitErrorDialogCallBack(engine::Node*, void*) {
    pending_ = E_Request::List;
    // Resent is the one result after which a reply is still to come, so only then does the connect
    // dialog go up. Any other result leaves nothing to wait for: pending_ is cleared and the load
    // error is shown.
    if (lib::orm::GameDataManager::GetInstance()->retryAsyncOrmData(LIST_CATEGORY) ==
        lib::orm::GameDataManager::E_Retry::Resent) {
        attachHttpConnectDialog(nullptr);
        return;
    }
    pending_ = E_Request::None;
    showLoadError();
}

void Top::showLoadError() { showErrorDialog(BaseFrame::LOAD_ERROR_TITLE, BaseFrame::LOAD_ERROR_TEXT); }

// Shown instead of a confirmation when the box is full. It offers three ways to make room:
// combining units, selling them or enlarging the box. The first two leave for a unit list, the
// third opens the expansion through openExpansion.
void Top::showUnitArrange() {
    auto* arrange = dialog::UnitArrange::create();
    arrange->show();
    arrange->setCompositeButtonTouchCallback(this, &Top::onArrangeComposite);
    arrange->setSaleButtonTouchCallback(this, &Top::onArrangeSale);
    arrange->setExpansionButtonTouchCallback(this, &Top::onArrangeExpansion);
    showDialog(arrange, this);
}

void Top::onArrangeComposite() { openUnitList(Action::UNIT_COMPOSITE_BASE_SELECT, Action::UNIT_MENU); }

void Top::onArrangeSale() { openUnitList(Action::UNIT_SALE_SELECT, Action::LOTTERY_TOP); }

void Top::onArrangeExpansion() { openExpansion(); }

// Leaves the lottery by posting a unit menu notification that carries the target and the origin
// action. The footer animation is started separately, and is skipped when the page has no lower
// menu.
void Top::openUnitList(int32_t toAction, int32_t fromAction) {
    auto* unit = CCNotificationUnit::create();
    unit->toAction = toAction;
    unit->fromAction = fromAction;
    unit->unitIds = {0};
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(BaseFrame::ID_UNIT_MENU, unit);
    postContentCCNotification(getPostTarget(), manager, false);
    if (LowerMenu* footer = getLowerMenu()) footer->changeLowerAnimation(LowerMenu::ANIMATION_DECK);
}

} // namespace reversi::scene::frame::contents::lottery
