/*
 * Plays an opening in three stages, default timeline, logo and loop, and starts the game on a
 * touch. playSequence links the stages: the completion callback of one calls the method that
 * starts the next, and phase_ records where the opening stands. A touch skips the default
 * timeline, starts the game during the loop and does nothing in the other phases. The normal run,
 * the skip and a missing animation all meet in onOpLogoInAnimationFinish, which adds the texts and
 * the sign-in button and turns on the back key.
 */
#include "reversi/scene/title/Title.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Fade.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/Information.h"
#include "platform/gpgs/NativeUtils.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/system/QuitConfirmation.h"
#include "reversi/scene/system/SceneOf.h"

namespace reversi::scene::title {

namespace {

using Answer = common::dialog::DialogOkCancel::Answer;
constexpr int Z_TEXT_LAYOUT = 1;
constexpr int Z_TOP = 2147483647;
constexpr engine::Color4B SKIP_COLOUR{0, 0, 0, 255};
constexpr uint8_t TRANSPARENT = 0;

} // namespace

Title* Title::create() { return engine::makeAutoreleased<Title>(); }

engine::Scene* Title::scene() { return system::sceneOf<Title>(); }

bool Title::init() {
    if (!AbstractTransitionFadeScene::init()) return false;
    lib::extension::sound::SoundSingleton::PlayBGM(MUSIC, true, false);
    // signIn gives no result to the button's handler, so this repeated check is what notices a
    // completed sign-in and takes the button away.
    schedule([this](float dt) { connectGameServiceSchedule(dt); }, SCHEDULE_GAME_SERVICE);
    return true;
}

void Title::onEnter() {
    AbstractTransitionFadeScene::onEnter();
    system::addTouchParticle(this);
    // Touches stay off until onCustomTransitionFadeInFinish, so that a tap during the fade neither
    // skips the opening nor starts the game.
    setTouchEnabled(false);
}

void Title::onEnterTransitionDidFinish() {
    AbstractTransitionFadeScene::onEnterTransitionDidFinish();
    onOpFadeInAnimationFinish(nullptr);
}

void Title::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    SetCustomTransitionFadeProceed(true, false);
    setTouchEnabled(true);
}

void Title::onCustomTransitionFadeOutFinish() { cleanupContents(false); }

// ---- the opening animation ----

void Title::playSequence(const char* sequence, Step next, E_Phase phase) {
    // Without a timeline nothing plays, next is not called and phase_ keeps its value, so a caller
    // that must go on regardless has to see to that itself.
    if (!opening_) return;
    engine::WeakPtr<Title> self(this);
    // Set before the sequence runs, so that its end calls this step and not the one left from the
    // sequence before. The weak pointer lets the title go away while the animation plays.
    opening_->setCompletedCallback([self, next] {
        if (Title* title = self.get()) (title->*next)(nullptr);
    });
    opening_->runAnimationsForSequenceNamed(sequence);
    phase_ = phase;
}

void Title::onOpFadeInAnimationFinish(engine::Node*) {
    engine::TimelineManager* manager = nullptr;
    engine::Node* opening =
        lib::extension::util::readCCBIWithAnimationManager(OPENING_DIRECTORY, OPENING_FILE, nullptr, &manager);
    if (opening) addChild(opening);
    opening_ = manager;
    // With no animation to wait for, the title goes straight to its final state, so the game can
    // still be started.
    if (!opening_) return onOpLogoInAnimationFinish(nullptr);
    playSequence(SEQUENCE_DEFAULT, &Title::onOpDefaultTimeAnimationFinish, E_Phase::DefaultTimeline);
}

void Title::onOpDefaultTimeAnimationFinish(engine::Node*) {
    playSequence(SEQUENCE_LOGO_IN, &Title::onOpLogoInAnimationFinish, E_Phase::LogoIn);
}

void Title::onOpLogoInAnimationFinish(engine::Node*) {
    playSequence(SEQUENCE_LOOP, &Title::onOpLoopAnimationFinish, E_Phase::Loop);
    // playSequence returns before setting the phase when there is no opening; without this line
    // touches would then do nothing.
    phase_ = E_Phase::Loop;
    addTextLayout();
    if (!platform::gpgs::NativeUtils::isSignedIn()) addSignInButton();
    setKeypadEnabled(true);
}

void Title::addTextLayout() {
    engine::Node* layout = lib::extension::util::readCCBI(OPENING_DIRECTORY, TEXT_LAYOUT_FILE);
    if (!layout) return;
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // Shown as "i 0" while there is no player row.
    const unsigned long long number = main ? static_cast<unsigned long long>(main->getUniqueId()) : 0;
    const float height = designScreenSize().height;
    // On a screen shorter than the layout the labels move down by the difference, cut to whole
    // units: 10.6 too short moves them by 10. A taller screen moves nothing.
    const float drop =
        height < TEXT_LAYOUT_HEIGHT ? static_cast<float>(static_cast<int>(TEXT_LAYOUT_HEIGHT - height)) : 0;
    const std::pair<int, std::string> texts[] = {{TAG_PLAYER_NUMBER, "i " + std::to_string(number)},
                                                 {TAG_VERSION, "v " + platform::Information::getAppVersion()}};
    for (const auto& [tag, text] : texts) {
        // A tag that is missing or belongs to something other than a label leaves out only that
        // text.
        auto* label = dynamic_cast<engine::Label*>(layout->getChildByTag(tag));
        if (!label) continue;
        label->setString(text);
        label->setPositionY(label->getPositionY() - drop);
    }
    addChild(layout, Z_TEXT_LAYOUT);
}

void Title::addSignInButton() {
    engine::Sprite* normal = engine::Sprite::create(SIGN_IN_BADGE);
    engine::Sprite* pressed = engine::Sprite::create(SIGN_IN_BADGE);
    // If the badge cannot be loaded there is no button, signIn_ stays unset and the scheduled
    // check has nothing to remove.
    if (!normal || !pressed) return;
    auto* item = engine::MenuItemSprite::create(
        normal, pressed, engine::MenuItem::Activated::weak(this, &Title::onConnectGameServiceButton));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setName(SIGN_IN_NAME);
    menu->setPosition(SIGN_IN_X, designScreenSize().height - SIGN_IN_FROM_TOP);
    addChild(menu, Z_TEXT_LAYOUT);
    signIn_ = menu;
}

void Title::onConnectGameServiceButton(engine::Ref*) { platform::gpgs::NativeUtils::signIn(); }

void Title::connectGameServiceSchedule(float) {
    engine::Menu* menu = signIn_.get();
    // Returns early while there is no button or the player is not signed in. Clearing signIn_
    // below makes later calls end here too.
    if (!menu || !platform::gpgs::NativeUtils::isSignedIn()) return;
    menu->removeFromParent();
    signIn_ = nullptr;
}

// ---- touches and the back key ----

bool Title::onTouchBegan(engine::Touch&) { return true; }

void Title::onTouchEnded(engine::Touch&) {
    switch (phase_) {
    case E_Phase::DefaultTimeline: skipOpening(); break;
    case E_Phase::Loop:
        execGameStart();
        playDecisionSound();
        break;
    case E_Phase::LogoIn:
    case E_Phase::NotStarted: break;
    }
}

// A black veil hides the jump from the opening to its loop.
void Title::skipOpening() {
    const engine::Size screen = designScreenSize();
    engine::LayerColor* veil = engine::LayerColor::create(SKIP_COLOUR, screen.width, screen.height);
    veil->setName(SKIP_COVER_NAME);
    // SKIP_COLOUR is fully opaque, so the veil is made transparent first; otherwise it would be
    // black before the fade-in begins.
    veil->setOpacity(TRANSPARENT);
    addChild(veil, Z_TOP);
    engine::WeakPtr<Title> self(this);
    // Runs strictly in order: the veil turns black, the opening jumps to its loop behind it, the
    // veil clears and then removes itself. The whole takes twice SKIP_FADE_SECONDS. The weak
    // pointer covers a title that is gone by the time of the jump.
    veil->runAction(engine::Sequence::create(engine::FadeIn::create(SKIP_FADE_SECONDS),
                                             engine::CallFunc::create([self] {
                                                 if (Title* title = self.get())
                                                     title->onOpLogoInAnimationFinish(nullptr);
                                             }),
                                             engine::FadeOut::create(SKIP_FADE_SECONDS), engine::RemoveSelf::create()));
    // No second skip while the veil falls.
    phase_ = E_Phase::LogoIn;
}

void Title::keyBackClicked() {
    // While something else is on top of the keypad stack, the key is not meant for the title and
    // no quit question opens.
    if (!isTopOfKeypadStack()) return;
    system::QuitConfirmation::show(this, this, Answer::weak(this, &Title::onFinishDialogOkButton),
                                   Answer::weak(this, &Title::onFinishDialogNgButton));
}

// Quitting ends the director directly, with no scene change or fade-out before it.
void Title::onFinishDialogOkButton() { engine::Director::instance().end(); }

} // namespace reversi::scene::title
