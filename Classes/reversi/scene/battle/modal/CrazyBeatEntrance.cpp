/*
 * Runs the entrance as a chain of steps, each started by a touch or by the end of an animation. A
 * touch on the button starts the guide and a looping sound, and letting go early undoes both. A
 * long enough swipe sets opened, hides the button and plays the guide's exit, whose end clears the
 * button and guide and starts the first wipe. The end of that wipe is reported as entered, then
 * the owner must call swapCrazyBeatEntranceAnimation to play the second wipe, whose end is
 * reported as starting. The flags guideActive and opened decide which touches and callbacks count.
 */
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"

#include "engine/audio/AudioEngine.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/widgets/Button.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::modal {

namespace {
using Done = engine::Callback<void(engine::Node*)>;
constexpr const char* kDisappear = "disappear";
} // namespace

CrazyBeatEntrance::CCNotificationData*
CrazyBeatEntrance::CCNotificationData::create(E_CrazyBeat_Entrance_Animation kind) {
    // Autoreleased, so a receiver that wants the kind later has to retain the object.
    auto* data = engine::makeAutoreleasedFrom<CCNotificationData>();
    data->kind = kind;
    return data;
}

CrazyBeatEntrance* CrazyBeatEntrance::create() { return engine::makeAutoreleased<CrazyBeatEntrance>(); }

// The looping sounds are played by the audio engine and not by a child node, so they must be
// stopped by id here or they could outlast the entrance.
CrazyBeatEntrance::~CrazyBeatEntrance() {
    destroyGuide();
    destroyEntrance();
    destroyButton();
    stopLoopingSounds();
}

bool CrazyBeatEntrance::init() {
    if (!AbstractBaseScene::init()) return false;
    // Done in init and not in the constructor, so that a subclass's override of this virtual
    // method is the one that runs. A timeline that cannot be read does not make init fail.
    attachCrazyBeatButton();
    return true;
}

void CrazyBeatEntrance::attachCrazyBeatButton() {
    shine = lib::extension::util::readCCBI(GAUGE_DIRECTORY, "shine1.ccbi");
    if (shine) addChild(shine.get());
    buttonAnimation = lib::extension::util::readCCBI(GAUGE_DIRECTORY, "ok.ccbi");
    // Without the button animation there is no hit node, so button stays null and onTouchBegan
    // turns every touch down.
    if (!buttonAnimation) return;
    addChild(buttonAnimation.get());
    attachButtonWidget(buttonAnimation.get());
    // The sprite's world point is used as a position inside this node, so the two agree only while
    // this node sits unscaled at the world origin.
    if (engine::Node* ok = getOKButton(); ok && shine) shine->setPosition(ok->convertToWorldSpaceAR({0, 0}));
}

void CrazyBeatEntrance::attachButtonWidget(engine::Node* animation) {
    engine::Node* hit = lib::extension::util::getOffspringByTag(animation, TAG_OK_HIT);
    if (!hit) return;
    button = engine::ui::Button::create();
    button->setContentSize(hit->getContentSize());
    button->setPosition(hit->convertToWorldSpaceAR({0, 0}));
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    addWidget(button.get());
    // The widget has the hit node's unscaled size, so its scale is applied here. With a 100 by 60
    // hit node scaled by 1.5 and a widget at (200, 40), w is 150 and h is 90, and the rectangle
    // runs from (125, 40) to (275, 130).
    const float w = button->getContentSize().width * hit->getScaleX();
    const float h = button->getContentSize().height * hit->getScaleY();
    // The rectangle starts at the widget's own y, as the button's hit node is anchored at its bottom.
    touchRect = {{button->getPositionX() - w / 2, button->getPositionY()}, {w, h}};
}

void CrazyBeatEntrance::destroyButton() {
    if (button) removeWidget(button.get());
    button = nullptr;
    // The shine is a child of the entrance, not of the button animation, so each is removed on its
    // own. Going through pointers to the members lets the loop clear the members themselves, which
    // makes a second call harmless.
    for (engine::RefPtr<engine::Node>* node : {&buttonAnimation, &shine}) {
        if (*node) (*node)->removeFromParent();
        *node = nullptr;
    }
}

engine::Node* CrazyBeatEntrance::getOKButton() const {
    return buttonAnimation ? lib::extension::util::getOffspringByTag(buttonAnimation.get(), TAG_OK_SPRITE) : nullptr;
}

engine::Vec2 CrazyBeatEntrance::getOKButtonWorldPosition() const {
    engine::Node* ok = getOKButton();
    return ok ? ok->convertToWorldSpaceAR({0, 0}) : engine::Vec2{};
}

// Touch follows visibility, so a hidden entrance cannot start a hold.
void CrazyBeatEntrance::setVisible(bool visible) {
    AbstractBaseScene::setVisible(visible);
    setTouchEnabled(visible);
}

void CrazyBeatEntrance::attachCrazyBeatNaviAnimation() { createCrazyBeatNaviAnimation(); }

void CrazyBeatEntrance::createCrazyBeatNaviAnimation() {
    engine::TimelineReader* reader = nullptr;
    guide = lib::extension::util::readCCBI(ARROW_DIRECTORY, "1.ccbi",
                                           Done::weak(this, &CrazyBeatEntrance::onFinishedCrazyBeatNaviAnimation), true,
                                           &reader);
    guideReader = reader;
    if (guide) addChild(guide.get());
    // Set even when the guide could not be read, because this flag, not the node, marks a hold in
    // progress for the touch handlers.
    guideActive = true;
}

bool CrazyBeatEntrance::onTouchBegan(engine::Touch& touch) {
    AbstractBaseScene::onTouchBegan(touch);
    if (!button) return false;
    touchStart = touch.getLocation();
    // A hold starts only when none is running, so a second touch cannot stack another guide or
    // another looping sound.
    if (!guideActive && touchRect.contains(touchStart)) {
        attachCrazyBeatNaviAnimation();
        report(ID_SWITCHED, CCNotificationData::create(E_CrazyBeat_Entrance_Animation::Held));
        loopingSounds.push_back(lib::extension::sound::SoundSingleton::PlaySE(HOLD_SOUND, true));
        return true;
    }
    // During a hold, touches outside the rectangle are claimed too; with no hold they are refused
    // and left to others.
    return guideActive;
}

void CrazyBeatEntrance::onTouchMoved(engine::Touch& touch) {
    AbstractBaseScene::onTouchMoved(touch);
    if (!guideActive || opened) return;
    // Only upward travel from touchStart counts. From y 100, a move to 149 gives 49 and is
    // ignored, while 150 gives 50 and opens; a downward move is negative and never passes.
    if (touch.getLocation().y - touchStart.y < CRAZYBEAT_SWIPE_THRESHOLD) return;
    moveCrazyBeatNaviAnimation();
    opened = true;
    if (button) button->setVisible(false);
    notifyOpenEntranceCrazyBeat();
}

void CrazyBeatEntrance::onTouchEnded(engine::Touch& touch) {
    AbstractBaseScene::onTouchEnded(touch);
    // Once opened, lifting the finger must not remove the guide, since the end of its exit
    // animation is what leads on to the wipe.
    if (opened) return;
    releaseGuide();
}

void CrazyBeatEntrance::onTouchCancelled(engine::Touch& touch) {
    AbstractBaseScene::onTouchCancelled(touch);
    if (opened) return;
    releaseGuide();
}

// Undoes a hold that did not open: guide gone, sound stopped, Released reported. The check keeps a
// touch that ends without a hold from sending a Released with no Held before it.
void CrazyBeatEntrance::releaseGuide() {
    if (!guideActive) return;
    destroyGuide();
    stopLoopingSounds();
    report(ID_SWITCHED, CCNotificationData::create(E_CrazyBeat_Entrance_Animation::Released));
}

void CrazyBeatEntrance::moveCrazyBeatNaviAnimation() {
    if (!guide) {
        onFinishedCrazyBeatNaviAnimation(nullptr);
        return;
    }
    if (engine::TimelineManager* manager = guideReader ? guideReader->getTimelineManager() : nullptr)
        manager->runAnimationsForSequenceNamed(kDisappear);
}

void CrazyBeatEntrance::onFinishedCrazyBeatNaviAnimation(engine::Node* /*node*/) {
    // The guide's own loop also ends runs; only its exit leads on.
    if (!opened) return;
    destroyButton();
    destroyGuide();
    createCrazyBeatEntranceAnimation("1.ccbi",
                                     Done::weak(this, &CrazyBeatEntrance::onFinishedCrazyBeatEntranceAnimation));
}

// Plays one wipe at a time, replacing any earlier one. If the file cannot be read, done is never
// called, so the matching report is sent at once: entered for "1.ccbi", starting for any other
// name. A new first wipe under another name would therefore report the wrong step.
void CrazyBeatEntrance::createCrazyBeatEntranceAnimation(const std::string& file, Done done) {
    destroyEntrance();
    engine::TimelineReader* reader = nullptr;
    wipe = lib::extension::util::readCCBI(wipeDirectory(), file, std::move(done), true, &reader);
    wipeReader = reader;
    if (wipe)
        addChild(wipe.get(), Z_WIPE);
    else
        (file == "1.ccbi" ? notifyEntranceCrazyBeat() : notifyStartingCrazyBeat());
}

void CrazyBeatEntrance::onFinishedCrazyBeatEntranceAnimation(engine::Node* /*node*/) { notifyEntranceCrazyBeat(); }

void CrazyBeatEntrance::swapCrazyBeatEntranceAnimation() {
    destroyEntrance();
    createCrazyBeatEntranceAnimation("2.ccbi", Done::weak(this, &CrazyBeatEntrance::onFinishedCrazyBeatSwapAnimation));
}

void CrazyBeatEntrance::onFinishedCrazyBeatSwapAnimation(engine::Node* /*node*/) { notifyStartingCrazyBeat(); }

void CrazyBeatEntrance::notifyOpenEntranceCrazyBeat() {
    stopLoopingSounds();
    lib::extension::sound::SoundSingleton::PlaySE(OPEN_SOUND);
    report(ID_OPENED, nullptr);
}

void CrazyBeatEntrance::notifyEntranceCrazyBeat() { report(ID_ENTERED, nullptr); }

void CrazyBeatEntrance::notifyStartingCrazyBeat() { report(ID_STARTING, nullptr); }

// Only ID_SWITCHED carries data, the Held or Released kind; the other ids pass null.
void CrazyBeatEntrance::report(int id, engine::Ref* data) {
    // The battle scene reads the payload's own id as the notification id.
    util::CCNotificationManager* payload = util::CCNotificationManager::create();
    payload->setCCNotificationData(id, data);
    postCCNotification(getPostTarget(), id, payload);
}

void CrazyBeatEntrance::stopLoopingSounds() {
    for (unsigned id : loopingSounds) engine::AudioEngine::getInstance().stopEffect(id);
    // Forgetting the ids keeps a later call, such as the destructor's, from stopping the same
    // effects again.
    loopingSounds.clear();
}

void CrazyBeatEntrance::destroyGuide() {
    if (guide) guide->removeFromParent();
    guide = nullptr;
    guideReader = nullptr;
    // Clearing the flag is what allows the next touch on the button to start a new hold.
    guideActive = false;
}

void CrazyBeatEntrance::destroyEntrance() {
    if (wipe) wipe->removeFromParent();
    wipe = nullptr;
    wipeReader = nullptr;
}

} // namespace reversi::scene::battle::modal
