/*
 * Runs the draw dialog from loading its panel to handing the answer back. setView has to come
 * first: it loads panel_, which the widget lookups and the text placement work on, and it connects
 * the buttons. setContent then takes its wording from LotteryConfirm, so both dialogs describe a
 * draw alike. The two draw buttons go through choose and the close button through onClose; they
 * share closing_, so the first answer shuts out the rest.
 */
#include "reversi/scene/frame/contents/lottery/dialog/FriendLottery.h"

#include <optional>

#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogLayout.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryConfirm.h"

namespace reversi::scene::frame::contents::lottery::dialog {

namespace {

using common::dialog::DialogLayout;

constexpr const char* SINGLE = "single";
constexpr const char* MULTI = "multi";
constexpr int CENTRED = 1;

// A null widget or one that is not a Text fails the cast and is skipped, so a layout without a
// label does no harm.
void setText(engine::ui::Widget* widget, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget)) label->setText(text);
}

} // namespace

FriendLottery* FriendLottery::create() { return engine::makeAutoreleased<FriendLottery>(); }

engine::ui::Widget* FriendLottery::widget(const char* name) const {
    return panel_ ? findWidget(panel_, name) : nullptr;
}

void FriendLottery::setView(const std::string& title, const std::string& singleLabel, const std::string& multiLabel,
                            uint32_t count) {
    ModalBase::show(true);
    panel_ = DialogLayout::loadPanel(this, LAYOUT);
    setTouchPriority(DIALOG_TOUCH_PRIORITY);
    if (!panel_) return;
    setText(widget(DialogLayout::TITLE), title.empty() ? UNSET_TITLE : title);
    setText(widget("label_single"), singleLabel);
    setText(widget("label_multi"), multiLabel);
    using Listener = engine::ui::Widget::TouchEventListener;
    engine::ui::Widget* single = widget(SINGLE);
    engine::ui::Widget* multi = widget(MULTI);
    if (single) single->addTouchEventListener(Listener::weak(this, &FriendLottery::onSingle));
    if (multi) multi->addTouchEventListener(Listener::weak(this, &FriendLottery::onMulti));
    if (engine::ui::Widget* close = widget(DialogLayout::CLOSE))
        close->addTouchEventListener(Listener::weak(this, &FriendLottery::onClose));
    // The multi button is hidden and also stops taking touches, so it cannot answer unseen. The
    // single one moves to the middle: on a panel 600 wide its x becomes 300.
    if (count == 1 && multi) {
        multi->setVisible(false);
        multi->setTouchEnabled(false);
        if (single) single->setPositionX(panel_->getContentSize().width / 2);
    }
    DialogLayout::centre(panel_);
}

void FriendLottery::setContent(uint32_t lotteryId) {
    const std::optional<lib::orm::VPlayerLottery> lottery = LotteryConfirm::FindLottery(lotteryId);
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    if (!lottery || !player) return;
    const size_t owned = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_unit").size();
    const uint32_t capacity = player->getUnitCapacity();
    // The comparison comes first because the subtraction is unsigned: 97 units in a box of 100
    // leave 3 slots, while 105 in 100 would wrap to a huge number and give 0 instead.
    const uint32_t freeSlots = owned < capacity ? static_cast<uint32_t>(capacity - owned) : 0;
    setContentText(LotteryConfirm::ContentText(*lottery, *player, freeSlots), CENTRED);
}

void FriendLottery::setContentText(const std::string& text, int alignment) {
    DialogLayout::placeContentText(this, panel_, text, alignment, true);
}

void FriendLottery::onSingle(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type == TOUCH_ENDED) choose(single_);
}

void FriendLottery::onMulti(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type == TOUCH_ENDED) choose(multi_);
}

void FriendLottery::onClose(engine::Ref*, engine::ui::E_TouchEventType type) {
    // Closing without a draw runs neither callback.
    if (type != TOUCH_ENDED || closing_) return;
    closing_ = true;
    setTouchEnabled(false);
    runCloseAnimation();
    playDecisionSound();
}

// One answer per dialog: the touches stop at once and the callback runs before the close.
void FriendLottery::choose(Choice& callback) {
    if (closing_) return;
    closing_ = true;
    // The callback may remove the dialog from its parent, so a reference is held until the close
    // calls below are done.
    engine::RefPtr<FriendLottery> alive(this);
    setTouchEnabled(false);
    // Moved to a local, so the callback no longer depends on the member while it runs.
    Choice chosen = std::move(callback);
    if (chosen) chosen();
    runCloseAnimation();
    playDecisionSound();
}

} // namespace reversi::scene::frame::contents::lottery::dialog
