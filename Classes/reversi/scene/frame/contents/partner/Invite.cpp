/*
 * Shows the player's invite id, the rewards for invited players, and buttons that copy the id or
 * send an invitation by LINE, Twitter or mail. The fixed frame is built on first entry and the
 * rewards are requested after it. The answer then builds a separate scrolling layer, which a later
 * answer replaces as a whole. Reward panels are laid out in a grid, and the layer grows to fit
 * them before the scroll view takes over its size.
 */
#include "reversi/scene/frame/contents/partner/Invite.h"

#include "engine/actions/Fade.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/VInviteRewardInviter.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/ClipBoard.h"
#include "platform/SNSManager.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/partner/InviteText.h"
#include "reversi/scene/frame/contents/partner/PartnerBack.h"

namespace reversi::scene::frame::contents::partners {

namespace {
constexpr int CENTRED = 1;
constexpr const char* REWARD_TABLE = "v_invite_reward_inviter";
// The status value that counts as achieved in fillRewards.
constexpr uint32_t REACHED = 1;

// Gives 0 while there is no player row, so callers need no null check.
int64_t ownUniqueId() {
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    return player ? player->getUniqueId() : 0;
}
} // namespace

Invite* Invite::create() { return engine::makeAutoreleased<Invite>(); }

void Invite::getTexturePaths() { addLayoutTextures({LAYOUT, ITEM_LAYOUT, LAYER_LAYOUT}); }

void Invite::onEnter() {
    BaseContent::onEnter();
    // root_ doubles as the mark that the page is built: buildPage always sets it, so entering
    // again neither builds nor requests anything.
    if (root_) return;
    buildPage();
    // The way back works from the start, also when the rewards cannot be had.
    wireButton(root_.get(), "button_back", this, &Invite::onBack);
    setKeypadEnabled(true);
    requestRewards();
}

void Invite::buildPage() {
    engine::RefPtr<engine::ui::Widget> top = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    root_ = top ? top->clone() : nullptr;
    // An empty widget stands in when the layout cannot be loaded. The searches below then find
    // nothing and are skipped, and root_ is still not null for later calls.
    if (!root_) root_ = engine::ui::Widget::create();
    addWidget(root_.get());
    // Taken before any resizing, as the base for fitting the parts to the display.
    const engine::Size layoutSize = root_->getContentSize();
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    if (engine::ui::Widget* slider = findWidget(root_.get(), "slider_invite"))
        positionUpDisplaySizeDiffHalf(slider, layoutSize);
    if (engine::ui::Widget* scroll = findWidget(root_.get(), "scrollview_invite"))
        sizeUpDisplaySizeDiffFull(scroll, layoutSize);
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
}

void Invite::requestRewards() { sendRequest(LIST_CATEGORY, {}, &Invite::inviteListHttpCallback); }

void Invite::inviteListHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    responseHandling(response, {}, true, false, true);
}

// Builds everything that depends on the answer. The order matters: the layer is added and filled
// first, because fillRewards changes the height that the scroll view is given afterwards.
void Invite::responseCallback(engine::Ref*) {
    auto* scroll = findWidget<engine::ui::ScrollView>(root_.get(), "scrollview_invite");
    if (!scroll) return;
    // A retried answer replaces what an earlier one built.
    if (layer_) layer_->removeFromParent();
    layer_ = engine::ui::LayoutReader::createWidgetFromFile(LAYER_LAYOUT);
    if (!layer_) return;
    scroll->addChild(layer_.get());
    if (auto* id = findWidget<engine::ui::Text>(layer_.get(), "label_uniqid"))
        id->setText(std::to_string(ownUniqueId()));
    fillRewards();
    // Has to follow fillRewards; the earlier, smaller height would leave part of the content out
    // of reach.
    scroll->setInnerContainerSize(layer_->getContentSize());
    scroll->jumpToTop();
    if (auto* slider = findWidget<engine::ui::Slider>(root_.get(), "slider_invite"))
        lib::extension::util::linkedScrollViewAndSlider(scroll, slider, false);
    lib::extension::util::updateWidgetLabelFontForGame(layer_.get(), false, false, false);
    // These buttons belong to the layer, so they are wired anew each time it is replaced.
    wireButton(layer_.get(), "button_copy", this, &Invite::onCopy);
    wireButton(layer_.get(), "icon_line", this, &Invite::onLine);
    wireButton(layer_.get(), "icon_twitter", this, &Invite::onTwitter);
    wireButton(layer_.get(), "icon_mail", this, &Invite::onMail);
}

// Adds one panel per reward, then stretches the layer by the height of the rows and moves its
// parts up to match.
void Invite::fillRewards() {
    engine::ui::Widget* panel = findWidget(layer_.get(), "panel_reward");
    if (!panel) return;
    // Loaded once and cloned for each reward. If it cannot be loaded, all rows are skipped and the
    // count stays at 0.
    engine::RefPtr<engine::ui::Widget> item = engine::ui::LayoutReader::createWidgetFromFile(ITEM_LAYOUT);
    int reached = 0;
    int count = 0;
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(REWARD_TABLE)) {
        const auto* reward = dynamic_cast<const lib::orm::VInviteRewardInviter*>(row);
        if (!reward || !item) continue;
        const bool achieved = reward->getStatus() == REACHED;
        engine::ui::Widget* clone = item->clone();
        // The picture name is put together from the reward's number and state: number 5 gives
        // "invite_panel_5.png", or "invite_panel_5_achieved.png" once reached.
        if (auto* image = findWidget<engine::ui::ImageView>(clone, "invite_panel"))
            image->loadTexture("ui/SYS_UI/2015/invite_panel_" + std::to_string(reward->getObjectNum1()) +
                               (achieved ? "_achieved" : "") + ".png");
        if (auto* needed = findWidget<engine::ui::Text>(clone, "label_complete_num"))
            needed->setText(std::to_string(reward->getInviteCount()) + "人");
        clone->setAnchorPoint({0, 0});
        // The remainder gives the column, the whole division the row. If REWARDS_PER_ROW were 3,
        // count 4 would land in the second column of the second row. Y is reduced per row because
        // it grows upwards.
        clone->setPosition({REWARD_FIRST_X + REWARD_COLUMN_WIDTH * static_cast<float>(count % REWARDS_PER_ROW),
                            REWARD_FIRST_Y - REWARD_ROW_HEIGHT * static_cast<float>(count / REWARDS_PER_ROW)});
        panel->addChild(clone);
        reached += achieved ? 1 : 0;
        // Counts only the panels really added, so a skipped row leaves no gap in the grid.
        ++count;
    }
    if (auto* text = findWidget<engine::ui::Text>(panel, "label_text"))
        text->setText("招待成功人数 " + std::to_string(reached) + "/" + std::to_string(count));
    // Truncating division: no rewards still take one row.
    const float grown = static_cast<float>((count - 1) / REWARDS_PER_ROW + 1) * REWARD_ROW_HEIGHT;
    // The panel lies inside the layer, so both must grow by the same height.
    for (engine::ui::Widget* widget : {panel, layer_.get()}) {
        const engine::Size size = widget->getContentSize();
        widget->setContentSize({size.width, size.height + grown});
    }
    // Positions are measured from the bottom, so the added height appears at the top. Moving both
    // parts up by it keeps their distance from the layer's top edge.
    panel->setPosition(panel->getPosition() + engine::Vec2{0, grown});
    if (engine::ui::Widget* invite = findWidget(layer_.get(), "panel_invite"))
        invite->setPosition(invite->getPosition() + engine::Vec2{0, grown});
}

// The text comes from the constant table by id, and the player's own id is passed along to be
// filled in. A missing row counts as an empty text.
std::string Invite::createInviteText(uint32_t id) const {
    const lib::orm::MConstMain* row = constant::ConstantSingleton::GetInstance()->GetMConstMainById(id);
    return FillInviteText(row ? row->getConstStrValue() : "", ownUniqueId());
}

void Invite::onCopy() {
    if (engine::ui::Widget* copied = engine::ui::LayoutReader::createWidgetFromFile(COPIED_LAYOUT)) {
        // The notice must not catch touches meant for the page while it fades.
        copied->setTouchEnabled(false);
        copied->setPosition({0, designScreenSize().height / 2});
        // The removal comes after the fade in the sequence, so the notice cleans itself up when it
        // can no longer be seen.
        copied->runAction(
            engine::Sequence::create(engine::FadeOut::create(COPIED_FADE_SECONDS), engine::RemoveSelf::create()));
        addChild(copied);
    }
    // Stands outside the condition: the id is copied even if the notice cannot be loaded.
    platform::ClipBoard::cb_copy(std::to_string(ownUniqueId()));
}

void Invite::onLine() { platform::SNSManager::sendLine(createInviteText(TEXT_LINE)); }

// No callback is passed, because sharing an invitation needs no follow-up here.
void Invite::onTwitter() { platform::SNSManager::sendTwitter(createInviteText(TEXT_TWITTER), {}); }

void Invite::onMail() {
    // The callback is the one that tells the player that mail could not be started; it is held
    // weakly in case the page has gone by then.
    platform::SNSManager::sendEmail(MAIL_SUBJECT, createInviteText(TEXT_MAIL),
                                    engine::Callback<void()>::weak(this, &Invite::onStartupErrorMail));
}

void Invite::onStartupErrorMail() {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show("メール起動エラー", "OK", false);
    dialog->setContentText("メール設定がされておりません。", CENTRED);
    showDialog(dialog, getDialogParent());
}

void Invite::onBack() { postPartnerBack(this); }

} // namespace reversi::scene::frame::contents::partners
