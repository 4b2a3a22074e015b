/*
 * Shows a two-level list in a single list view, refilled each time the level changes. Entry builds
 * the frame and sends the request; the response then fills the chapters from the tables held by
 * GameDataManager. Touching a chapter stores the scroll offset and swaps in its topics, and going
 * back refills the chapters and restores the offset. level_ tells the back button and the back key
 * whether to return to the chapters or to leave the page.
 */
#include "reversi/scene/frame/contents/preference/Help.h"

#include "engine/actions/CallFunc.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MHelpContent.h"
#include "lib/orm/MHelpMain.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/preference/Preference.h"

namespace reversi::scene::frame::contents::preference {

namespace {

using common::ListScrollObserverSingleton;

constexpr int LEFT = 0;
constexpr auto HELP_ACTION = Action::PREFERENCE_HELP;

// Rows of another type are skipped by the cast. The pointers still belong to GameDataManager, so
// callers use them at once and let callbacks capture only ids.
template <class Row>
std::vector<const Row*> rowsOf(const char* table) {
    std::vector<const Row*> rows;
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(table))
        if (const auto* typed = dynamic_cast<const Row*>(row)) rows.push_back(typed);
    return rows;
}

} // namespace

Help* Help::create() { return engine::makeAutoreleased<Help>(); }

bool Help::init() { return AbstractBaseScene::init(); }

void Help::onEnter() {
    AbstractBaseScene::onEnter();
    // Entering again keeps the page as it stands, with no second layout, listener or request.
    if (root_) return;
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    // The model for every row, cloned by addItem. Without it the page still opens, but its lists
    // stay empty.
    itemModel_ = engine::ui::LayoutReader::createWidgetFromFile(ITEM_LAYOUT);
    if (!root_) return;
    const engine::Size layoutSize = root_->getContentSize();
    list_ = findWidget<engine::ui::ListView>(root_.get(), "listview_help");
    slider_ = findWidget<engine::ui::Slider>(root_.get(), "slider_help");
    back_ = findWidget<engine::ui::Button>(root_.get(), "button_back");
    if (list_) {
        list_->setItemsMargin(ITEM_MARGIN);
        if (slider_) lib::extension::util::linkedScrollViewAndSlider(list_.get(), slider_.get(), false);
        sizeUpDisplaySizeDiffFull(list_.get(), layoutSize);
    }
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    if (slider_) {
        positionUpDisplaySizeDiffHalf(slider_.get(), layoutSize);
        // Hidden while the list is empty; finishList has the slider checked against the content
        // once the rows are in.
        slider_->setVisible(false);
    }
    // The way back works from entry on, also while the help cannot be had.
    if (back_) {
        back_->setTouchEnabled(true);
        // One listener serves both lists, as it reads level_ at the moment of the touch. The weak
        // pointer makes a touch that comes after the page is gone do nothing.
        back_->addTouchEventListener(
            [self = engine::WeakPtr<Help>(this)](engine::Ref*, engine::ui::E_TouchEventType type) {
                Help* alive = self.get();
                if (!alive || type != TOUCH_ENDED) return;
                if (alive->level_ == LEVEL_TOPICS) {
                    playDecisionSound();
                    alive->createMainHelpList();
                } else {
                    alive->onTouchMainBackButton();
                }
            });
    }
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    addWidget(root_.get());
    // A new visit starts at the top of the chapters.
    ListScrollObserverSingleton::GetInstance()->EraseScrollPosition(HELP_ACTION);
    setKeypadEnabled(true);
    sendRequest(CATEGORY, {}, &Help::helpHttpCallback);
}

void Help::helpHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // The connection dialog is taken down before the response is handled, whatever the outcome.
    detachHttpConnectDialog(nullptr);
    responseHandling(response, {}, true, false, true);
}

// The payload is not used: the list reads its rows from GameDataManager's tables.
void Help::responseCallback(engine::Ref*) { createMainHelpList(); }

// The touch goes to the item's "menu_panel", or to the whole item when the layout has none.
// onRelease runs only when the touch ends on it, not when it begins, moves or is cancelled.
// Returns null, adding nothing, without a model or a list.
engine::ui::Widget* Help::addItem(const std::string& title, int tag, engine::Callback<void()> onRelease) {
    if (!itemModel_ || !list_) return nullptr;
    engine::ui::Widget* item = itemModel_->clone();
    if (auto* label = findWidget<engine::ui::Text>(item, "label_menu")) label->setText(title);
    engine::ui::Widget* panel = findWidget(item, "menu_panel");
    engine::ui::Widget* touched = panel ? panel : item;
    touched->setTag(tag);
    touched->setTouchEnabled(true);
    touched->addTouchEventListener([onRelease](engine::Ref*, engine::ui::E_TouchEventType type) {
        if (type == TOUCH_ENDED) onRelease();
    });
    list_->pushBackCustomItem(item);
    return item;
}

// Called after the last row is added, since the offsets, the fonts and the slider check all
// concern the filled list.
void Help::finishList() {
    if (!list_) return;
    lib::extension::util::insertOffsetContent(list_.get(), OFFSET_TOP, OFFSET_BOTTOM);
    lib::extension::util::updateWidgetLabelFontForGame(list_.get(), false, false, false);
    list_->refreshView();
    if (slider_) lib::extension::util::checkSliderIsNeed(list_.get(), slider_.get());
}

// Serves both the first showing and the return from a chapter, so it empties the list before
// filling it.
void Help::createMainHelpList() {
    if (!list_) return;
    list_->jumpToTop();
    list_->removeAllItems();
    level_ = LEVEL_CHAPTERS;
    for (const lib::orm::MHelpMain* chapter : rowsOf<lib::orm::MHelpMain>("m_help_main")) {
        const uint32_t id = chapter->getMHelpMainId();
        // Opening the chapter removes the very row whose listener is running, so the id is passed
        // by value and only the local pointer is used afterwards.
        addItem(chapter->getTitle(), static_cast<int>(id), [self = engine::WeakPtr<Help>(this), id] {
            if (Help* alive = self.get()) {
                alive->createHelpContentList(id);
                playDecisionSound();
            }
        });
    }
    finishList();
    // Once the list has laid out, it returns to where the chapter was opened.
    runAction(engine::CallFunc::create([self = engine::WeakPtr<Help>(this)] {
        if (Help* alive = self.get()) alive->restoreOffset();
    }));
}

// The present position is handed over as the default, for a visit on which no chapter has been
// opened yet and onEnter has erased the stored one.
void Help::restoreOffset() {
    if (!list_) return;
    const engine::Vec2 top = list_->getInnerContainer()->getPosition();
    const engine::Vec2 offset = ListScrollObserverSingleton::GetInstance()->GetScrollPosition(HELP_ACTION, top);
    list_->setInnerContainerSize(list_->getInnerContainerSize());
    list_->getInnerContainer()->setPosition(offset);
}

void Help::createHelpContentList(uint32_t chapterId) {
    if (!list_) return;
    // Stored before the jump to the top, which would otherwise overwrite the offset to return to.
    ListScrollObserverSingleton::GetInstance()->SetScrollPosition(HELP_ACTION,
                                                                  list_->getInnerContainer()->getPosition());
    list_->jumpToTop();
    list_->removeAllItems();
    level_ = LEVEL_TOPICS;
    // The table holds the topics of all chapters together: with topics 1 and 3 in chapter 1 and
    // topic 2 in chapter 2, opening chapter 1 lists 1 and 3 in table order.
    for (const lib::orm::MHelpContent* topic : rowsOf<lib::orm::MHelpContent>("m_help_content")) {
        if (topic->getMHelpMainId() != chapterId) continue;
        const int32_t id = topic->getMHelpContentId();
        addItem(topic->getTitle(), id, [self = engine::WeakPtr<Help>(this), id] {
            if (Help* alive = self.get()) alive->openTopic(id);
        });
    }
    finishList();
}

// Looks the topic up again by its id, so no row pointer has to outlive the list. An id no longer
// in the table opens nothing and plays no sound.
void Help::openTopic(int32_t topicId) {
    for (const lib::orm::MHelpContent* topic : rowsOf<lib::orm::MHelpContent>("m_help_content")) {
        if (topic->getMHelpContentId() != topicId) continue;
        auto* dialog = common::dialog::DialogOK::create();
        dialog->show(topic->getTitle(), "OK", false);
        dialog->setContentText(topic->getContentText(), LEFT);
        showDialog(dialog, getDialogParent());
        playDecisionSound();
        return;
    }
}

void Help::onTouchMainBackButton() {
    // The sound is played after the removal, which may drop the last reference; this one keeps the
    // page alive until then.
    engine::RefPtr<Help> keep(this);
    postToParent(Preference::PAGE_TOP);
    removeFromParent();
    playDecisionSound();
}

void Help::keyBackClicked() {
    // Only the top entry of the keypad stack reacts, so a key press meant for something above the
    // page does not also leave it.
    if (!isTopOfKeypadStack()) return;
    if (level_ == LEVEL_TOPICS) {
        playDecisionSound();
        createMainHelpList();
    } else {
        onTouchMainBackButton();
    }
}

} // namespace reversi::scene::frame::contents::preference
