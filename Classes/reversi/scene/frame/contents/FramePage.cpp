/*
 * Builds a plain page from a layout file on first entering the scene, fits it into the frame's
 * content area and fills in the title of the requested page. The request given at creation
 * supplies both the title and the optional input record. The back button posts a footer
 * notification for the quests through the base page's pending-notification path.
 */
#include "reversi/scene/frame/contents/FramePage.h"

#include "engine/core/Boxed.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents {

FramePage* FramePage::create(const PageRequest& request) { return engine::makeAutoreleased<FramePage>(request); }

bool FramePage::init(const PageRequest& request) {
    if (!BaseContent::init()) return false;
    request_ = request;
    // Only the two actions go into the record; the request's other fields stay readable through
    // getRequest.
    if (request.withInput) prepare(std::make_unique<PrepareData>(request.toAction, request.fromAction));
    return true;
}

void FramePage::onEnter() {
    BaseContent::onEnter();
    // The layout is kept once built, so entering again neither loads it twice nor adds a second
    // copy.
    if (root_) return;
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (!root_) return;
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), true, true, false);
    // A page outside the frame keeps the position and size from its layout. In a frame area of 640
    // by 800 the panel is placed at (320, 400).
    if (BaseFrame* frame = getFrame()) {
        // Between the footer and the header, whatever the screen's height.
        const engine::Size area = frame->getFrameContentSize();
        root_->setPosition(frame->getFrameContentPosition());
        root_->setContentSize(area);
        if (engine::ui::Widget* panel = findWidget(root_.get(), "panel_page"))
            panel->setPosition({area.width / 2, area.height / 2});
    }
    addWidget(root_.get());
    if (auto* title = findWidget<engine::ui::Text>(root_.get(), "label_title"))
        title->setText(PageMaker::Title(request_.page));
    engine::ui::Button* back = wireButton(root_.get(), "button_back", this, &FramePage::onBack);
    // The quests are where the way back leads; their own page needs none.
    if (back && request_.page == E_Page::QUEST) back->setVisible(false);
}

void FramePage::onBack() {
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_FOOTER, engine::Integer::create(LowerMenu::FRAME_QUEST));
    // No footer button was touched on this way back, so the footer's quest animation has to be
    // started here.
    if (LowerMenu* footer = getLowerMenu()) footer->changeLowerAnimation(LowerMenu::ANIMATION_QUEST);
    postContentCCNotification(getPostTarget(), notification, true);
}

} // namespace reversi::scene::frame::contents
