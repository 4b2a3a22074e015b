/*
 * Shows the battle menu as a list dialog and turns one touch into one report to the parent.
 * onEnter builds the list and tags each button with its entry; a touch stores that tag and starts
 * the closing animation. When the animation ends, the stored entry goes out as the payload and the
 * menu removes itself. A list closed without a choice reports NOTHING, the initial value of
 * selectedButton_.
 */
#include "reversi/scene/battle/modal/Menu.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const MENU_TITLE = "メニュー";
// The menu's buttons by the entry they choose.
const struct {
    const char* name;
    int entry;
} MENU_BUTTONS[] = {{"button_give_up", Menu::GIVE_UP},
                    {"button_sound", Menu::SOUND},
                    {"button_help", Menu::HELP},
                    {"button_get_treasure", Menu::TREASURE}};

void setText(engine::ui::Widget* root, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(engine::ui::Helper::seekWidgetByName(root, name)))
        label->setText(text);
}
} // namespace

Menu::CCNotificationData* Menu::CCNotificationData::create() { return engine::makeAutoreleased<CCNotificationData>(); }

Menu* Menu::create() { return engine::makeAutoreleased<Menu>(); }

engine::Scene* Menu::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// Takes the current floor first, whereas PrepareData's constructor takes the number of floors
// first. Floor 2 of 5 ends in "2/5".
std::string Menu::floorText(int currentFloor, int maxFloor) {
    return "BATTLE　　" + std::to_string(currentFloor) + "/" + std::to_string(maxFloor);
}

void Menu::onEnter() {
    BattleModal::onEnter();
    menuList_ = common::dialog::DialogList::create();
    menuList_->show(MENU_TITLE, true);
    // The menu listens to the list's animation, because the report is sent from
    // onCloseAnimationFinish and not from the touch.
    menuList_->setAnimationEventListener(this);
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT)) {
        lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
        for (const auto& button : MENU_BUTTONS) {
            engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(content, button.name);
            // A button the layout lacks is passed over; the others still work.
            if (!widget) continue;
            // The tag carries the entry to onMenuItemTouched, so one handler serves all the
            // buttons.
            widget->setTag(button.entry);
            widget->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Menu::onMenuItemTouched));
        }
        menuList_->swapContent(content);
    }
    if (engine::ui::Widget* header = engine::ui::LayoutReader::createWidgetFromFile(HEADER_LAYOUT)) {
        lib::extension::util::updateWidgetLabelFontForGame(header, false, false, false);
        // Without prepare data the header still appears, with both labels empty.
        const auto* input = getPrepareDataAs<PrepareData>();
        setText(header, "label_text_1", input ? input->stageName : "");
        setText(header, "label_text_2", input ? floorText(input->currentFloor, input->maxFloor) : "");
        menuList_->addWidget(header);
        positionUpDisplaySizeDiffHalf(header, header->getContentSize());
    }
    addChild(menuList_);
}

void Menu::onMenuItemTouched(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // The choice counts when the finger lifts, and the first one wins: closing_ blocks a second
    // button during the animation.
    if (type != engine::ui::E_TouchEventType::Ended || !button || closing_) return;
    closing_ = true;
    selectedButton_ = button->getTag();
    playDecisionSound();
    menuList_->setTouchEnabled(false);
    menuList_->runCloseAnimation();
}

// Also reached when the list closes without an entry being touched; from then on a late touch can
// no longer change the result.
void Menu::onCloseAnimationBegin(common::ModalBase* /*dialog*/) { closing_ = true; }

void Menu::onCloseAnimationFinish(common::ModalBase* /*dialog*/) {
    // The parent may drop the menu while it handles the report, so this reference keeps the object
    // alive until the removal below is done.
    engine::RefPtr<Menu> alive(this);
    auto* payload = CCNotificationData::create();
    // The payload must be written even when nothing was chosen: its own default is 0, which means
    // GIVE_UP.
    payload->menuItem = selectedButton_;
    notifyParent(payload);
    removeFromParentAndCleanup(true);
}

void Menu::onCCNotificationEvent(engine::Ref* payload) {
    if (auto* notification = dynamic_cast<util::CCNotificationManager*>(payload))
        removeCCNotification(this, notification->getCCNotificationId());
}

} // namespace reversi::scene::battle::modal
