/*
 * Builds the footer from a layout file, lays an animated icon over each button and turns finished
 * touches into requests to the current page. The section listeners all end in onButton, which
 * packs the frame's item into a notification and lets the page accept or refuse it. The running
 * icon and the lit slot are separate states, changed by changeLowerAnimation and setSoleFocus.
 * Widgets are found by name under root_, so lookups give null until init has loaded the layout.
 */
#include "reversi/scene/frame/LowerMenu.h"

#include "engine/core/Boxed.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageView.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame {

namespace {
// Where each icon sits over its button.
constexpr std::array<engine::Vec2, LowerMenu::BUTTON_COUNT> ICON_POSITIONS{
    engine::Vec2{69, 49}, engine::Vec2{196, 49}, engine::Vec2{321, 49}, engine::Vec2{446, 49}, engine::Vec2{572, 49}};
const engine::Color3B ENABLED_TINT{255, 255, 255};
const engine::Color3B DISABLED_TINT{150, 150, 150};
// The selected button's ground.
constexpr const char* SLOT_NORMAL = "footer_slot_normal.png";
constexpr const char* SLOT_LIT = "footer_slot_lit.png";
// The sheet the slot pictures come from, as the layout names it.
constexpr const char* SLOT_SHEET = "ui/SYS_UI/frame/frame.plist";
constexpr const char* SEQUENCE_RUN = "run";
constexpr const char* SEQUENCE_OFF = "off";
constexpr int Z_ICON = 1;
// A page whose background differs empties the cache of unused frames; the sheet is read again then.
void showSlot(engine::ui::ImageView* image, const char* picture) {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SLOT_SHEET);
    image->loadTexture(picture);
}

} // namespace

LowerMenu* LowerMenu::create() { return engine::makeAutoreleased<LowerMenu>(); }

engine::Scene* LowerMenu::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be created, the caller still gets a scene, only an empty one.
    if (LowerMenu* layer = create()) scene->addChild(layer);
    return scene;
}

LowerMenu::~LowerMenu() { cleanupContents(true); }

bool LowerMenu::init() {
    if (!AbstractBaseScene::init()) return false;
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (!root_) return false;
    addWidget(root_.get());
    using Listener = void (LowerMenu::*)(engine::Ref*, engine::ui::E_TouchEventType);
    // The order must match BUTTON_NAMES, since both are read with the same index: entry 1 pairs
    // "deck" with the deck listener. The battle has a listener but no button here.
    constexpr std::array<Listener, BUTTON_COUNT> listeners{
        &LowerMenu::questTouchEventListener, &LowerMenu::deckTouchEventListener, &LowerMenu::gachaTouchEventListener,
        &LowerMenu::friendTouchEventListener, &LowerMenu::preferenceTouchEventListener};
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        engine::ui::Widget* button = getButtonWidget(BUTTON_NAMES[i]);
        // A button absent from the layout is skipped, and the others still work.
        if (!button) continue;
        button->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, listeners[i]));
        button->setTouchEnabled(true);
    }
    loadIcons();
    // This must follow loadIcons, which fills iconManagers_. It gives changeLowerAnimation a
    // manager to start from, and that call then sets runningIndex_ to 0.
    runningManager_ = iconManagers_[0];
    changeLowerAnimation(ANIMATION_QUEST);
    return true;
}

void LowerMenu::loadIcons() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        engine::TimelineManager* manager = nullptr;
        // The manager comes back through the last argument. It starts as null on each pass, so an
        // icon that sets none leaves a null entry, which changeLowerAnimation tolerates. Index 0,
        // "quest", reads "1.ccbi".
        icons_[i] = lib::extension::util::readCCBIWithAnimationManager(
            ICON_DIRECTORY, getLowerMenuCCBIFileName(BUTTON_NAMES[i]), nullptr, &manager);
        iconManagers_[i] = manager;
        if (!icons_[i]) continue;
        icons_[i]->setPosition(ICON_POSITIONS[i]);
        addChild(icons_[i], Z_ICON);
    }
}

// The three numbers are separate codes and must not be swapped: a deck press carries
// FRAME_UNIT_MENU (3) for the frame, DECK (2) for the page and ANIMATION_DECK (1) for the icon.
void LowerMenu::onButton(engine::Ref* sender, engine::ui::E_TouchEventType type, int32_t frameItem, int32_t item,
                         int32_t animation) {
    // Events before the end of the touch only move the lit slot; the page is not asked yet.
    if (type != TOUCH_ENDED) {
        setSoleFocus(sender);
        return;
    }
    // Holds a reference to the footer across the page's handler, because members are still used
    // after it returns and the handler may take the footer off the screen.
    engine::RefPtr<LowerMenu> keep(this);
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationId(NOTIFICATION_ID);
    // The battle carries no boxed integer, and its notification id is 0 instead of
    // NOTIFICATION_ID.
    if (frameItem != FRAME_BATTLE)
        notification->setCCNotificationObject(engine::Integer::create(frameItem));
    else
        notification->setCCNotificationId(0);
    contents::BaseContent* content = content_.get();
    // Without a page, or when it refuses, the icon that was running goes on.
    if (!content || !content->onTouchLowerMenuItem(getParent(), notification, item, sender)) return;
    // The battle passes -1, which leaves the running icon as it is.
    if (animation >= 0) changeLowerAnimation(animation);
    // After a real touch the slot is usually lit already and this returns early; it matters for
    // goToQuest, which sends no earlier touch events.
    setSoleFocus(sender);
}

void LowerMenu::questTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    onButton(sender, type, FRAME_QUEST, QUEST, ANIMATION_QUEST);
}

void LowerMenu::battleTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    onButton(sender, type, FRAME_BATTLE, BATTLE, -1);
}

void LowerMenu::deckTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    onButton(sender, type, FRAME_UNIT_MENU, DECK, ANIMATION_DECK);
}

void LowerMenu::gachaTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    onButton(sender, type, FRAME_LOTTERY, GACHA, ANIMATION_GACHA);
}

void LowerMenu::friendTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    onButton(sender, type, FRAME_PARTNER_MENU, FRIEND, ANIMATION_FRIEND);
}

void LowerMenu::preferenceTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    onButton(sender, type, FRAME_PREFERENCE, PREFERENCE, ANIMATION_PREFERENCE);
}

// Replays a finished press on the quest button, so the page can still refuse it. If the button is
// missing the sender is null, and an accepted press then leaves no slot lit.
void LowerMenu::goToQuest() { questTouchEventListener(getButtonWidget(BUTTON_NAMES[0]), TOUCH_ENDED); }

// Plays "off" on the icon that was running, then "run" on the chosen one. An index outside 0 to 4
// keeps the current manager, so the same icon simply restarts.
void LowerMenu::changeLowerAnimation(int32_t animation) {
    if (runningManager_) runningManager_->runAnimationsForSequenceNamed(SEQUENCE_OFF);
    if (animation >= 0 && animation < BUTTON_COUNT) {
        runningManager_ = iconManagers_[animation];
        runningIndex_ = animation;
    }
    if (runningManager_) runningManager_->runAnimationsForSequenceNamed(SEQUENCE_RUN);
}

// The focus shown is the footer's own: the engine's focus flag follows the finger and ends with the touch.
void LowerMenu::makeAllButtonUnfocused() {
    // Cleared before the lookup, so the focus is forgotten even when the layout has no
    // "footer_base".
    focused_ = nullptr;
    engine::ui::Widget* base = getButtonWidget("footer_base");
    if (!base) return;
    for (const engine::RefPtr<engine::Node>& child : base->getChildren())
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(child.get())) showSlot(image, SLOT_NORMAL);
}

void LowerMenu::setSoleFocus(engine::Ref* sender) {
    auto* image = dynamic_cast<engine::ui::ImageView*>(sender);
    // Touch events repeat while the finger moves; a slot that is already lit is not loaded again.
    if (image && focused_.get() == image) return;
    makeAllButtonUnfocused();
    // A sender that is null or not an image ends here, with every slot back to normal.
    if (!image) return;
    showSlot(image, SLOT_LIT);
    // Set last, because makeAllButtonUnfocused clears it.
    focused_ = image;
}

std::string LowerMenu::getFocusedButtonName() const { return focused_ ? focused_->getName() : ""; }

void LowerMenu::setEnable(bool enabled) {
    const engine::Color3B tint = enabled ? ENABLED_TINT : DISABLED_TINT;
    // Only the base and the buttons are given the tint. The icons are children of the footer
    // itself, so their colour is not set here.
    if (engine::ui::Widget* base = getButtonWidget("footer_base")) base->setColor(tint);
    for (const char* name : BUTTON_NAMES)
        if (engine::ui::Widget* button = getButtonWidget(name)) button->setColor(tint);
    setTouchEnabled(enabled);
}

engine::ui::Widget* LowerMenu::getButtonWidget(const std::string& name) const {
    return root_ ? findWidget(root_.get(), name) : nullptr;
}

engine::Size LowerMenu::getLowerMenuSize() const {
    engine::ui::Widget* root = getButtonWidget("root");
    return root ? root->getContentSize() : engine::Size{};
}

std::string LowerMenu::getLowerMenuCCBIFileName(const std::string& name) {
    for (int i = 0; i < BUTTON_COUNT; ++i)
        if (name == BUTTON_NAMES[i]) return std::to_string(i + 1) + ".ccbi";
    return "";
}

} // namespace reversi::scene::frame
