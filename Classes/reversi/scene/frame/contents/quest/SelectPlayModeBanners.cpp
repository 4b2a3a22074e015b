// The quest top's moving parts: the campaign banners with their lights and carousel, the unread badges,
// the buttons' animations and the beginner mission's time left.
#include <cmath>
#include <string>

#include "engine/layout/timeline/TimelineManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MBannerMain.h"
#include "lib/orm/VBadgeInfo.h"
#include "platform/ShowBrowser.h"
#include "GameConstants.h"
#include "engine/actions/Fade.h"
#include "engine/render/Sprite.h"
#include "lib/extension/util/Maintenance.h"
#include "reversi/player/data/mission/Mission.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/SelectPlayMode.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {

using reversi::player::data::mission::Mission;
constexpr const char* MISSION_TIMER_KEY = "beginner_mission_timer";
constexpr const char* DEFAULT_TIMELINE = "Default Timeline";
constexpr float BANNER_FADE_SECONDS = 0.15f;
constexpr int Z_BANNER_COVER = 10000;

// Joins a prefix and a light's number into its widget name: "light_select_on_" and 3 give
// "light_select_on_3".
std::string lightName(const char* prefix, int32_t number) { return prefix + std::to_string(number); }

} // namespace

// Chooses the badge's width by the number of digits: 9 gives 34, 10 and 99 give 43, 100 gives 52.
// Counts of 1000 and more stay at 52.
float SelectPlayMode::BadgeWidth(int32_t count) { return count < 10 ? 34.0f : count < 100 ? 43.0f : 52.0f; }

// Fills the page view with a clone of the hidden template panel for each banner that is open now,
// then sets the lights to match. bannerCount_ counts the pages really added, so it is the modulus
// for the carousel and the arrows as well as the number of lights in use.
void SelectPlayMode::createBanners() {
    bannerCount_ = 0;
    banners_ = findWidget<engine::ui::PageView>(top_.get(), "pageview_banner");
    engine::ui::Widget* source = findWidget(top_.get(), "panel_banner");
    lights_ = findWidget(top_.get(), "slide_base");
    if (source) source->setVisible(false);
    if (banners_ && source) {
        banners_->removeAllPages();
        const int64_t now = lib::extension::chrono::GetCurrentTime();
        for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData("m_banner_main")) {
            const auto* banner = dynamic_cast<const lib::orm::MBannerMain*>(row);
            // Both ends of the opening period are inclusive: a banner opened at 100 and closed at
            // 200 is shown at 100 and at 200, but not at 201.
            if (!banner || banner->getOpenedAt() > now || now > banner->getClosedAt()) continue;
            auto* page = dynamic_cast<engine::ui::Layout*>(source->clone());
            if (!page) continue;
            // The template was hidden above, so its clone has to be made visible explicitly.
            page->setVisible(true);
            page->setPosition({0, 0});
            if (auto* button = findWidget<engine::ui::Button>(page, "button_banner")) {
                button->loadTextures(banner->getFilePath(), banner->getFilePath(), "");
                // A banner whose action type is zero or less is a plain picture: it takes no
                // touches and gets no listener.
                const bool acts = banner->getActionType() > 0;
                button->setTouchEnabled(acts);
                if (acts) {
                    // The tag carries the action type to onBanner, which learns from it alone what
                    // the touched banner should do.
                    button->setTag(banner->getActionType());
                    button->addTouchEventListener(
                        engine::ui::Widget::TouchEventListener::weak(this, &SelectPlayMode::onBanner));
                }
            }
            banners_->addPage(page);
            ++bannerCount_;
        }
        // The turning threshold is a fraction of the view's own width, so it scales with the
        // layout.
        banners_->setCustomScrollThreshold(banners_->getContentSize().width / BANNER_TURN_DIVISOR);
        banners_->addEventListenerPageView(
            engine::ui::PageView::PageViewEventListener::weak(this, &SelectPlayMode::onBannerPage));
    }
    // The lights depend on the final bannerCount_, so they are placed after the loop. This also
    // runs when the page view or the template is absent; the count is then zero and the lights are
    // hidden.
    placeLights();
    switchLight(0);
    // Without banners there is nothing to turn, so the frame updates are not requested.
    if (bannerCount_ > 0) scheduleUpdate();
}

// Hides the lights numbered above the banner count and moves the rest so that the row suits its
// length. The move is relative to the present position, so a second call on the same layout would
// shift the lights again.
void SelectPlayMode::placeLights() {
    if (!lights_) return;
    for (int32_t k = 1; k <= MAX_LIGHTS; ++k)
        for (const char* prefix : {"light_select_off_", "light_select_on_"}) {
            engine::ui::Widget* light = findWidget(lights_.get(), lightName(prefix, k));
            if (!light) continue;
            if (k > bannerCount_) {
                light->setVisible(false);
                continue;
            }
            // The offset depends on the count alone, so the lights in use all move by the same
            // amount and keep their spacing. Going from three banners to four changes the offset
            // by one LIGHT_STEP.
            light->setPositionX(light->getPositionX() + LIGHT_SHIFT - LIGHT_STEP * static_cast<float>(bannerCount_));
        }
}

// Lights the mark of the page with this zero-based index. Only the "on" images are switched; the
// "off" images stay visible as they are.
void SelectPlayMode::switchLight(int32_t index) {
    if (!lights_) return;
    for (int32_t k = 1; k <= bannerCount_ && k <= MAX_LIGHTS; ++k)
        if (engine::ui::Widget* light = findWidget(lights_.get(), lightName("light_select_on_", k)))
            light->setVisible(k == index + 1);
}

// Whether the shown page rests in place (not dragged, not sliding).
static bool pageRests(engine::ui::PageView* view) {
    // A page at rest has its x at 0. The cast drops the fraction, so 0.6 or -0.9 still counts as
    // resting while 1.2 does not. A missing page counts as not resting.
    engine::ui::Layout* page = view->getPage(view->getCurPageIndex());
    return page && static_cast<int>(page->getPositionX()) == 0;
}

// Turns the carousel by itself. The timer does not run until the menu tutorial is completed, so
// the banners stand still during it.
void SelectPlayMode::update(float dt) {
    if (!banners_ || bannerCount_ == 0) return;
    if (!player::data::tutorial::TutorialExperience::IsCompletedMenuTutorial()) return;
    bannerTimer_ += dt;
    // When the time is up but the page is being dragged or is sliding, the timer keeps its value,
    // so the turn comes on the first frame at which the page rests.
    if (bannerTimer_ <= CAROUSEL_SECONDS || !pageRests(banners_.get())) return;
    // The remainder leads from the last page back to the first: with three banners, index 2 is
    // followed by 0.
    const std::size_t next = (banners_->getCurPageIndex() + 1) % static_cast<std::size_t>(bannerCount_);
    banners_->scrollToPage(next);
    switchLight(static_cast<int32_t>(next));
    bannerTimer_ = 0;
}

// Follows a page turned by hand. Events that arrive while the page still moves are ignored, so the
// light changes once the page has settled, and the automatic turn then waits its full interval
// again.
void SelectPlayMode::onBannerPage(engine::Ref*, engine::ui::E_PageViewEventType) {
    if (!banners_ || !pageRests(banners_.get())) return;
    switchLight(static_cast<int32_t>(banners_->getCurPageIndex()));
    bannerTimer_ = 0;
}

void SelectPlayMode::onBannerArrow(int32_t step) {
    if (!banners_ || bannerCount_ == 0) return;
    const int32_t count = bannerCount_;
    // Adding the count keeps the left operand from going negative, since C++ would give a negative
    // remainder: with three banners, index 0 and step -1 give (0 - 1 + 3) % 3 = 2. This holds for
    // steps down to minus the count.
    const int32_t next = (static_cast<int32_t>(banners_->getCurPageIndex()) + step + count) % count;
    banners_->scrollToPage(static_cast<std::size_t>(next));
    switchLight(next);
    bannerTimer_ = 0;
}

// Carries out the action stored in the banner's tag. Limited areas are reported as an area choice
// and the browser action opens the product site; both return early. Any other action darkens the
// screen and is handed to the enclosing frame.
void SelectPlayMode::onBanner(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != engine::ui::E_TouchEventType::Ended || !button) return;
    playDecisionSound();
    const int32_t action = button->getTag();
    if (action == BANNER_LIMITED_AREAS) {
        reportAreaChoice(static_cast<int32_t>(Area::E_DisplayType::Limited));
        return;
    }
    if (action == BANNER_BROWSER) {
        platform::ShowBrowser::openUrl(PRODUCT_SITE_URL);
        return;
    }
    engine::Sprite* cover = engine::Sprite::create();
    const engine::Size screen = designScreenSize();
    cover->setTextureRect({{0, 0}, screen});
    cover->setColor({0, 0, 0});
    // The cover starts fully transparent, so that the fade has something to raise and the black
    // does not appear at once.
    cover->setOpacity(0);
    cover->setPosition({screen.width / 2, screen.height / 2});
    addChild(cover, Z_BANNER_COVER);
    cover->runAction(engine::FadeIn::create(BANNER_FADE_SECONDS));
    auto* data = CCNotificationData::create();
    data->bannerAction = action;
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(ID_BANNER, data);
    if (BaseFrame* frame = frame_.get()) postCCNotification(frame, ID_BANNER, manager);
}

// Sets the four badges from the first row of the badge table. All are hidden first, so a badge
// whose count has fallen to zero disappears, and without a row none is shown.
void SelectPlayMode::showBadges() {
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_badge_info");
    const auto* badges = rows.empty() ? nullptr : dynamic_cast<const lib::orm::VBadgeInfo*>(rows.front());
    for (const char* name : {"image_mailbox_badge", "image_news_badge", "image_vevurev_badge", "image_mission_badge"})
        if (engine::ui::Widget* badge = findWidget(top_.get(), name)) badge->setVisible(false);
    if (!badges) return;
    // The mailbox badge also stays hidden while the mailbox is under maintenance, even if there is
    // unread mail.
    if (badges->getMailboxUnreadCount() > 0 && !lib::extension::util::isPartsMaintenance(MAINTENANCE_MAILBOX))
        setBadgeInfo("image_mailbox_badge", "label_mailbox_num", badges->getMailboxUnreadCount());
    if (badges->getNewsUnreadCount() > 0)
        setBadgeInfo("image_news_badge", "label_news_num", badges->getNewsUnreadCount());
    // This badge is a plain flag without a number, so it is switched on directly and not through
    // setBadgeInfo.
    if (badges->isZodezerNow())
        if (engine::ui::Widget* badge = findWidget(top_.get(), "image_vevurev_badge")) badge->setVisible(true);
    if (badges->getMissionUnreceiveCount() > 0)
        setBadgeInfo("image_mission_badge", "label_mission_num", badges->getMissionUnreceiveCount());
}

// Shows a badge, fits its width to the count and writes the number. The height is kept from the
// layout: a count of 12 gives a width of 43 at the old height. A badge missing from the layout
// also leaves its label untouched.
void SelectPlayMode::setBadgeInfo(const char* badge, const char* label, int32_t count) {
    engine::ui::Widget* image = top_ ? findWidget(top_.get(), badge) : nullptr;
    if (!image) return;
    image->setVisible(true);
    image->setContentSize({BadgeWidth(count), image->getContentSize().height});
    if (auto* text = findWidget<engine::ui::Text>(top_.get(), label)) text->setText(std::to_string(count));
}

// Plays an animation file in the place of a layout widget. The placeholder is hidden but still
// supplies the size and position, so the layout decides where the animation stands.
void SelectPlayMode::createAnimation(engine::ui::Widget* root, const char* placeholder, const char* file,
                                     const engine::Vec2& anchor) {
    engine::ui::Widget* place = root ? findWidget(root, placeholder) : nullptr;
    if (!place) return;
    place->setVisible(false);
    engine::TimelineManager* manager = nullptr;
    engine::Node* animation = lib::extension::util::readCCBIWithAnimationManager(std::string(ANIMATION_DIRECTORY) + "/",
                                                                                 file, nullptr, &manager);
    if (!animation) return;
    animation->setContentSize(place->getContentSize());
    animation->setAnchorPoint(anchor);
    // The animation becomes a child of this screen and not of the placeholder's parent, so the
    // position goes through world coordinates into this node's own space.
    animation->setPosition(convertToNodeSpace(place->getWorldPosition()));
    addChild(animation);
    if (manager) manager->runAnimationsForSequenceNamed(DEFAULT_TIMELINE);
    // The list is what removeAnimations works from; an animation not entered here would stay on
    // the screen.
    animations_.emplace_back(animation);
}

void SelectPlayMode::removeAnimations() {
    // The nodes are detached before the list is cleared, since the list is what says which nodes
    // to detach.
    for (const auto& animation : animations_) animation->removeFromParent();
    animations_.clear();
}

void SelectPlayMode::setBeginnerMissionVisible(bool visible) {
    if (engine::ui::Widget* timer = top_ ? findWidget(top_.get(), "mission_timer") : nullptr)
        timer->setVisible(visible);
}

void SelectPlayMode::updateBeginnerMissionRemainingTime() {
    const lib::orm::VPlayerMission* mission = Mission::GetBeginnerMission();
    if (!mission || !top_) return;
    // Once the mission is past its limit the label shows a remaining time of zero.
    const long long remaining = Mission::IsInnerTimeLimit(mission) ? Mission::GetMissionRemainingTime(mission) : 0;
    if (auto* label = findWidget<engine::ui::Text>(top_.get(), "label_text_timer"))
        label->setText(lib::extension::chrono::ElapsedTimeToString(remaining, "h:m"));
}

// The flag keeps the timer from being scheduled twice under the same key, so callers may call this
// repeatedly.
void SelectPlayMode::scheduleBeginnerMissionRemainingTime() {
    if (missionScheduled_) return;
    missionScheduled_ = true;
    schedule(engine::Scheduler::Tick::weak(this, &SelectPlayMode::onMissionTick), MISSION_TIMER_KEY);
}

// Clears the flag along with the timer, so that a later schedule call starts it again.
void SelectPlayMode::unscheduleBeginnerMissionRemainingTime() {
    if (!missionScheduled_) return;
    missionScheduled_ = false;
    unschedule(MISSION_TIMER_KEY);
}

void SelectPlayMode::onMissionTick(float) { updateBeginnerMissionRemainingTime(); }

} // namespace reversi::scene::frame::contents::quest
