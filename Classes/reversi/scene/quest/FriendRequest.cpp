/*
 * Shows the players who assisted in a stage as cards and sends a partner request when a card's
 * button is tapped. `buildScreen` runs once, on the first entry, and fills the layout from the
 * input handed to the scene. Each active request button carries its row's index as its tag, so the
 * input's list must keep its order while the screen lives. A tap sends the request, dims the
 * button and remembers it with its old text; the answer then either leaves it dimmed or puts it
 * back.
 */
#include "reversi/scene/quest/FriendRequest.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/GameFont.h"
#include "platform/KamcordManager.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/system/SceneOf.h"
#include "reversi/scene/system/WallPainting.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::quest {

namespace {

constexpr int Z_WALL_PAINTING = -1000;
// The two request wordings differ in origin: `REQUESTED_TEXT` is for a row that already arrives as
// `Requested`, `ASKED_TEXT` for a request just sent from this screen.
constexpr const char* FRIEND_TEXT = "フレンド状態";
constexpr const char* REQUESTED_TEXT = "申請中";
constexpr const char* ASKED_TEXT = "申請済み";

// The first number is the size of the card set, the second the card within it: `cardName(3, 2)`
// gives "image_friend_3_2", the second of three cards.
std::string cardName(size_t variant, size_t card) {
    return "image_friend_" + std::to_string(variant) + "_" + std::to_string(card);
}

void setText(engine::ui::Widget* root, const char* name, const std::string& text) {
    engine::ui::Widget* widget = findWidget(root, name);
    // The layout may use either label class for a text, so both casts are tried. A missing widget
    // or one of another class fails both and is left alone.
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget)) label->setText(text);
    if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(widget)) label->setText(text);
}

// May return null; callers test it, since a button can work without its label.
engine::ui::Text* friendLabel(engine::ui::Widget* button) {
    return findWidget<engine::ui::Text>(button, "label_friend");
}

// A button that shows its state and takes no touch.
void dim(engine::ui::Button* button) {
    button->setBright(false);
    button->setTouchEnabled(false);
}

} // namespace

FriendRequest* FriendRequest::create() { return engine::makeAutoreleased<FriendRequest>(); }

engine::Scene* FriendRequest::scene() { return system::sceneOf<FriendRequest>(); }

engine::Scene* FriendRequest::scene(std::unique_ptr<PrepareData> input) {
    return system::sceneOf<FriendRequest>(std::move(input));
}

bool FriendRequest::init() { return AbstractTransitionFadeScene::init(); }

FriendRequest::~FriendRequest() {
    cleanupContents(false);
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
}

void FriendRequest::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    // A scene can enter more than once, and a second build would add another layout over the
    // first.
    if (built_) return;
    built_ = true;
    buildScreen();
}

// Built as it enters, so the covering fade may lift at once.
void FriendRequest::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    SetCustomTransitionFadeProceed(true, false);
}

void FriendRequest::buildScreen() {
    layout_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (engine::Node* painting = system::WallPainting::create()) addChild(painting, Z_WALL_PAINTING);
    system::addTouchParticle(this);
    // All the steps below look up widgets in the layout, so without one the screen keeps just its
    // background and touch effect.
    if (!layout_) return;
    lib::extension::util::updateWidgetLabelFontForGame(layout_.get(), false, false, false);
    addChild(layout_.get());
    const auto* input = getPrepareDataAs<PrepareData>();
    // Stands in when no input was handed over: its empty list hides all the cards and its zero
    // jewels hide the bonus dialog.
    const PrepareData empty;
    setAssistorCards(input ? input->assistors : empty.assistors);
    setBonus(input ? *input : empty);
    setSharing();
    wireButton(layout_.get(), "button_quest_top", this, &FriendRequest::onQuestTop);
    positionUpDisplaySizeDiffFull(findWidget(layout_.get(), "image_title"), layout_->getContentSize());
}

// The layout holds a separate set of cards for each possible count, 1 + 2 + 3 = 6 cards in all.
// With two assistors, cards 2_1 and 2_2 are shown and filled from rows 0 and 1, and the other four
// are hidden. A count of 0 or above `MAX_ASSISTORS` matches no set, so every card is hidden.
void FriendRequest::setAssistorCards(const std::vector<lib::orm::VAssistorMain>& assistors) {
    const size_t count = assistors.size();
    for (size_t variant = 1; variant <= MAX_ASSISTORS; ++variant) {
        for (size_t card = 1; card <= variant; ++card) {
            engine::ui::Widget* widget = findWidget(layout_.get(), cardName(variant, card));
            if (!widget) continue;
            if (variant == count) {
                widget->setVisible(true);
                // Cards count from 1 and rows from 0, hence the subtraction; the same index
                // becomes the button's tag.
                setAssistorWidget(widget, assistors[card - 1], static_cast<int>(card - 1));
                positionUpDisplaySizeDiffHalf(widget, layout_->getContentSize());
                continue;
            }
            widget->setVisible(false);
            // Touch is switched off on the card and on its button separately, so that a hidden set
            // cannot take a tap meant for the visible one.
            widget->setTouchEnabled(false);
            if (engine::ui::Widget* button = findWidget(widget, "button_friend_request"))
                button->setTouchEnabled(false);
        }
    }
}

void FriendRequest::setAssistorWidget(engine::ui::Widget* card, const lib::orm::VAssistorMain& row, int index) {
    unit::MasterUnitSingleton* units = unit::MasterUnitSingleton::GetInstance();
    if (auto* image = findWidget<engine::ui::ImageView>(card, "image_unit"))
        image->loadTexture(
            units->GetUnitImageByMUnitMainId(row.getMUnitMainId(), unit::MasterUnitSingleton::IMAGE_KIND_ELEMENT));
    const unit::MasterUnitMain* master = units->GetMasterUnit(row.getMUnitMainId());
    // A unit without master data has no known maximum, so its level is written as a plain number,
    // such as "l50".
    const bool atMax = master && row.getLevel() >= master->getLevelMax();
    setText(card, "label_unit_level", atMax ? "lm" : "l" + std::to_string(row.getLevel()));
    setText(card, "label_nick_name", row.getNickName());
    setText(card, "label_user_level", std::to_string(row.getPlayerLevel()));
    auto* button = findWidget<engine::ui::Button>(card, "button_friend_request");
    if (!button) return;
    engine::ui::Text* label = friendLabel(button);
    // Nothing is left to ask of these players, so the button turns into a mere state label and
    // gets no listener.
    if (row.getPlayerType() == Partner || row.getPlayerType() == Requested) {
        dim(button);
        if (label) label->setText(row.getPlayerType() == Partner ? FRIEND_TEXT : REQUESTED_TEXT);
        return;
    }
    // `onToutchFriendRequest` finds the row again by this tag.
    button->setTag(index);
    button->setTouchEnabled(true);
    // The scene owns the layout and thereby the button, so the listener holds the scene weakly to
    // avoid a cycle.
    button->addTouchEventListener(
        engine::ui::Widget::TouchEventListener::weak(this, &FriendRequest::onToutchFriendRequest));
}

void FriendRequest::onToutchFriendRequest(engine::Ref* sender, engine::ui::E_TouchEventType event) {
    if (event != TOUCH_ENDED) return;
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    const auto* input = getPrepareDataAs<PrepareData>();
    // The tag is checked against the list before it is used as an index, and a missing input ends
    // the test before its list is read.
    if (!button || !input || button->getTag() < 0 || static_cast<size_t>(button->getTag()) >= input->assistors.size())
        return;
    const lib::orm::VAssistorMain& row = input->assistors[static_cast<size_t>(button->getTag())];
    // The id goes through an unsigned 64-bit type, so its text never has a minus sign.
    const std::string uniqueId = std::to_string(static_cast<uint64_t>(row.getUniqueId()));
    // Sending comes before any change to the card: if the request does not go out, the button
    // stays as it was and can be tapped again.
    if (!sendRequest(CATEGORY, {{"unique_id", uniqueId}}, &FriendRequest::onPartnerRequestAnswer)) return;
    dim(button);
    engine::ui::Text* label = friendLabel(button);
    asking_ = button;
    // Must be read before the next line overwrites the text, because `onPartnerRequestAnswer` puts
    // it back.
    askingLabel_ = label ? label->getStringValue() : "";
    if (label) label->setText(ASKED_TEXT);
    playDecisionSound();
}

// A refused or lost request leaves the card as it was, so that the player can ask again.
void FriendRequest::onPartnerRequestAnswer(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // Holds the scene until the end of this method, as members are still read after
    // `responseHandling`, which might drop the last other reference.
    engine::RefPtr<FriendRequest> alive(this);
    engine::ui::Button* button = asking_.get();
    asking_ = nullptr;
    // Zero is the result that leaves the button dimmed with its new text. The button may also be
    // gone by now, as `asking_` holds it weakly.
    if (responseHandling(response, nullptr, false, false, true) == 0 || !button) return;
    button->setBright(true);
    button->setTouchEnabled(true);
    if (engine::ui::Text* label = friendLabel(button)) label->setText(askingLabel_);
}

void FriendRequest::setBonus(const PrepareData& input) {
    engine::ui::Widget* bonus = findWidget(layout_.get(), "image_bonus_dialog");
    if (!bonus) return;
    // The dialog depends on the jewels alone: with `getJewel` at 5 it shows and both values are
    // filled in, while at 0 or below it is hidden and its labels are not touched.
    bonus->setVisible(input.getJewel > 0);
    if (input.getJewel <= 0) return;
    setText(bonus, "label_player_value", std::to_string(input.firstMulti));
    setText(bonus, "label_jewel_value", std::to_string(input.getJewel));
}

void FriendRequest::setSharing() {
    const bool recordable = option::ControllerSingleton::GetInstance()->graphic.IsPlayMovieRecordable();
    // The layout has one panel for each case. Only the unwanted one is changed, so the wanted one
    // relies on being visible in the layout already.
    engine::ui::Widget* shown = findWidget(layout_.get(), recordable ? "share_panel" : "share_panel_off");
    engine::ui::Widget* hidden = findWidget(layout_.get(), recordable ? "share_panel_off" : "share_panel");
    if (hidden) {
        hidden->setVisible(false);
        if (engine::ui::Widget* button = findWidget(hidden, "button_share_movie")) button->setTouchEnabled(false);
    }
    // With recording unavailable, the panel shown is the "off" one, and its button is not wired.
    if (shown && recordable) wireButton(shown, "button_share_movie", this, &FriendRequest::onShareMovie);
}

void FriendRequest::onShareMovie() { platform::KamcordManager::showView(); }

void FriendRequest::onQuestTop() { replaceScene(frame::BaseFrame::scene()); }

} // namespace reversi::scene::quest
