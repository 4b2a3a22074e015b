// The tutorial battle's guidance: the observer's dialogs at task changes and after each closed dialog, the
// emphasis between two dialogs, the put constraints they bring, their special effects and the guides left
// behind when a sequence ends.
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/ConstraintBehaviorPutUnitPiece.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/battle/tutorial/Observer.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/scene/battle/modal/TutorialDialog.h"
#include "reversi/scene/common/ModalBase.h"

namespace reversi::scene::battle {

namespace {

using Condition = reversi::battle::tutorial::TutorialDialogCondition;

// Time between the task change that calls for a dialog and the dialog itself.
constexpr float DIALOG_DELAY = 1.0f;
constexpr float EMPHASIS_SECONDS = 3.0f;
// About 8 ms, shorter than one frame at 60 frames per second, so the darkening appears practically
// at once.
constexpr float GUIDE_BLACKOUT_SECONDS = 1.0f / 120;
constexpr double TUTORIAL_TECHNIC_POINTS = 100;
constexpr const char* DIALOG_SOUND = "sound/se/combo_16";
constexpr const char* DIALOG_DELAY_KEY = "tutorial_dialog";
// The tutorial's skill-point gimmick master.
constexpr unsigned SKILL_POINT_GIMMICK = 4;
constexpr uint32_t PUT_UNIT_PIECE = 1;

// An earlier use of the skill may still hold its effects, and a second grant of a kind that keeps the first is
// refused: the skill the guide waits for could not start, and the board stays closed until it has run. The run
// itself removes those effects before granting its own, so they go now, as the guide readies the skill.
void clearEarlierSkillEffects(reversi::battle::mode::Normal& normal, reversi::battle::player::Unit* leading) {
    using SkillCompute = reversi::battle::compute::skill::Unit;
    auto* compute = dynamic_cast<SkillCompute*>(normal.GetCompute(reversi::battle::mode::Normal::SkillUnit));
    // Without the skill compute or a skill there is nothing to test, and the effects stay as they
    // are.
    if (!compute || !leading->GetSkill()) return;
    compute->Destroy();
    auto data = std::make_unique<SkillCompute::PracticeData>();
    data->unit = leading;
    // This is a trial set-up of the skill, with no cell given. A Check of 0 is the same answer on
    // which runSkill gives up, so earlier effects are removed only when the skill could not start.
    if (compute->Init(normal.GetBoard(), normal.GetPracticePlayer(), normal.GetTargetPlayer(), std::move(data)) &&
        compute->Check() == 0)
        compute->RemoveSimilarEffect(leading, compute->CheckEffectOccurrenceCondition(leading->GetSkill(), false),
                                     reversi::battle::effect::data::EffectSource::TakeSkill);
    // The trial's data must not stay behind in the compute, which runSkill uses as well.
    compute->Destroy();
}

} // namespace

// Asks the observer whether this task change calls for a dialog; the computer's turns never do.
void Reversi::askTutorialDialog(E_TaskId id, E_TaskId old) {
    if (!tutorialObserver_) return;
    const reversi::battle::mode::Normal* normal = getNormalMode();
    const Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice || practice->IsCom()) return;
    const Condition* condition = tutorialObserver_->OnTaskChange(static_cast<uint32_t>(id), static_cast<uint32_t>(old));
    if (!condition) return;
    tutorialDialogShown_ = true;
    // The constraint applies at once and not after the delay, so the player cannot put a wrong
    // cell before the dialog has appeared.
    setPlayerTutorialConstraintBehavior(condition->putConstraint, condition->constraintTermType,
                                        condition->constraintTermValue, condition->constraintDissolutionType,
                                        normal->GetTurn());
    scheduleOnce([this, condition](float) { execTutorial(condition); }, DIALOG_DELAY_KEY, DIALOG_DELAY);
}

// Pauses the scene once for the whole sequence. Later dialogs are shown through showTutorialDialog
// without another pause, and finishTutorialDialog resumes the scene at the end.
void Reversi::execTutorial(const Condition* condition) {
    pause();
    showTutorialDialog(condition);
}

// Shows one dialog together with its special effect, put constraint and sound. The condition
// travels through the dialog as its user data and comes back in the button callbacks, which is how
// they know which dialog was closed.
void Reversi::showTutorialDialog(const Condition* condition) {
    if (!condition) return;
    // The buttons hold the scene weakly, so a press that arrives after the scene has gone does
    // nothing.
    engine::WeakPtr<Reversi> self(this);
    auto ok = [self](engine::Node*, void* data) {
        if (Reversi* scene = self.get()) scene->callbackTutorialDialogOk(static_cast<const Condition*>(data));
    };
    auto cancel = [self](engine::Node*, void* data) {
        if (Reversi* scene = self.get()) scene->callbackTutorialDialogCancel(static_cast<const Condition*>(data));
    };
    common::ModalBase* dialog = modal::TutorialDialog::CreateTutorialDialog(condition, Selector(ok), Selector(cancel),
                                                                            const_cast<Condition*>(condition));
    if (dialog) addChild(dialog, zorder::kTutorialDialog);
    execSpecialEffect(condition->specialEffect);
    const reversi::battle::mode::Normal* normal = getNormalMode();
    setPlayerTutorialConstraintBehavior(condition->putConstraint, condition->constraintTermType,
                                        condition->constraintTermValue, condition->constraintDissolutionType,
                                        normal ? normal->GetTurn() : 0);
    lib::extension::sound::SoundSingleton::PlaySE(DIALOG_SOUND);
    if (tutorialDialogListener_) tutorialDialogListener_(*condition);
}

// Moves the sequence on after a closed dialog: with no next dialog it ends, without an emphasis
// target the next one opens at once, and otherwise the target is emphasised for three seconds
// first.
void Reversi::callbackTutorialDialogOk(const Condition* condition) {
    if (!tutorialObserver_ || !condition) return;
    const auto task = static_cast<uint32_t>(taskId_);
    // No task has changed here, so the current task is passed as both the new and the old one.
    const Condition* next = tutorialObserver_->OnFinishedDialog(task, task);
    if (!next) {
        finishTutorialDialog(condition);
        return;
    }
    // The emphasis belongs to the dialog just closed, not to the one that follows.
    if (condition->emphasisTarget == Condition::EmphasisNone) {
        showTutorialDialog(next);
        return;
    }
    emphasizeBattleObject(condition->emphasisTarget);
    // The scene stays paused between two dialogs: the delay runs on a node of its own.
    if (tutorialTimer_) tutorialTimer_->removeFromParent();
    tutorialTimer_ = engine::Node::create();
    addChild(tutorialTimer_.get());
    engine::WeakPtr<Reversi> self(this);
    // The emphasis is taken off before the next dialog opens. The scene may be gone by then, hence
    // the weak pointer.
    auto showNext = [self, next] {
        Reversi* scene = self.get();
        if (!scene) return;
        scene->normalizeBattleObject();
        scene->showTutorialDialog(next);
    };
    tutorialTimer_->runAction(engine::Sequence::create(engine::DelayTime::create(EMPHASIS_SECONDS),
                                                       engine::CallFunc::create(engine::Callback<void()>(showNext))));
}

void Reversi::callbackTutorialDialogCancel(const Condition*) {}

// Ends the sequence: the put guide held back at the start of the turn is shown, and the pause from
// execTutorial is lifted. A null condition still resumes the scene and only leaves out the closing
// guide.
void Reversi::finishTutorialDialog(const Condition* condition) {
    tutorialDialogShown_ = false;
    Views& v = *views_;
    if (v.board && getNormalMode()) v.board->visiblePutCellGuide(getNormalMode()->GetBoard()->GetCurrentState(), true);
    resume();
    if (!condition) return;
    switch (condition->guide) {
    case Condition::GuideNone: break;
    case Condition::GuideSwipe:
        if (v.swipeNavi) v.swipeNavi->attachSwipeNavi();
        break;
    // Every other guide value is a target for the arrow. The dock item also darkens the board,
    // until the skill dialog's invoke button brings it back in onTutorialSkillDialogButton.
    default:
        if (v.arrowGuide) v.arrowGuide->attachArrowGuide(condition->guide);
        // Only a move's darkening reports its end, which starts the attack: the guide's must not.
        if (condition->guide == Condition::GuideDockItem && v.board)
            v.board->runBlackout(GUIDE_BLACKOUT_SECONDS, nullptr);
        break;
    }
}

// The target is remembered only if it is one of the four known ones; an unknown value returns
// before the last line.
void Reversi::emphasizeBattleObject(unsigned target) {
    Views& v = *views_;
    switch (target) {
    case Condition::EmphasisBoard:
        if (v.board) v.board->emphasizeAnimation();
        break;
    case Condition::EmphasisHitPoint:
        if (v.battle) v.battle->emphasizeHPAnimation();
        break;
    case Condition::EmphasisDock:
        if (v.dock) v.dock->emphasizeUnitAnimation();
        break;
    case Condition::EmphasisEnemy:
        if (v.enemies) v.enemies->emphasizeEnemiesAnimation();
        break;
    default: return;
    }
    emphasizedObject_ = target;
}

// Takes the emphasis off all four views without looking at the remembered target, so it can be
// called whichever one was emphasised.
void Reversi::normalizeBattleObject() {
    Views& v = *views_;
    if (v.board) v.board->detachEmphasizeAnimation();
    if (v.battle) v.battle->detachEmphasizeHPAnimation();
    if (v.dock) v.dock->detachEmphasizeUnitAnimation();
    if (v.enemies) v.enemies->detachEmphasizeAnimation();
    emphasizedObject_ = 0;
}

// Applies the change to the battle that a dialog brings with it, for the player whose turn it is.
// Unknown values do nothing.
void Reversi::execSpecialEffect(unsigned effect) {
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice) return;
    Views& v = *views_;
    switch (effect) {
    case Condition::SpecialSkillReady: recoverCurrentUnitSP(); break;
    case Condition::SpecialSkillPointGimmick:
        // The board places the gimmicks in the battle data and returns them; each one must also be
        // given to the view, or it would not be seen.
        for (auto* gimmick : normal->GetBoard()->SetGimmickManually(SKILL_POINT_GIMMICK))
            if (v.gimmick) v.gimmick->put(gimmick);
        break;
    case Condition::SpecialTechnicPoint:
        // The points are kept twice, in the player's technic data and in the gauge views, so both
        // are raised by the same 100.
        practice->GetTechnicManage()->AddTechnicPoint(TUTORIAL_TECHNIC_POINTS);
        for (const auto& gauge : v.technicBeats) {
            gauge->addPoint(TUTORIAL_TECHNIC_POINTS);
            gauge->startGaugeAnimation();
        }
        switchCrazyBeatButton(true);
        break;
    default: break;
    }
}

// Makes the leading unit's skill ready for the guide: the counter is run down, effects in the way
// are removed, and then the displays are brought up to date.
void Reversi::recoverCurrentUnitSP() {
    reversi::battle::mode::Normal* normal = getNormalMode();
    const Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    Unit* leading = practice && practice->GetDeck() ? practice->GetDeck()->TopStackUnitList() : nullptr;
    if (!leading) return;
    // Takes off exactly what the counter still shows: a counter of 12 is reduced by 12.
    leading->SubSkillPoint(leading->GetSkillCounter());
    clearEarlierSkillEffects(*normal, leading);
    refreshSkillPoints();
    // The dock's state comes from the mode's own check and is not assumed to be ready; the check
    // comes after the earlier effects have been cleared.
    if (views_->dock)
        views_->dock->changeState(leading,
                                  normal->HasUsableSkill(leading) ? parts::Dock::Ready : parts::Dock::NotReady);
}

// Gives the human to move a put constraint. A flag of 0 means that the dialog brings none, and any
// other value leads to the same kind. The term and dissolution numbers are cast unchecked, so the
// values in the conditions have to match the two enums.
void Reversi::setPlayerTutorialConstraintBehavior(unsigned flag, unsigned termType, unsigned termValue,
                                                  unsigned dissolutionType, unsigned turn) {
    const reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice || practice->IsCom() || flag == 0) return;
    using reversi::battle::player::E_Constraint_Behavior_Dissolution_Type;
    using reversi::battle::player::E_Constraint_Behavior_Term_Type;
    practice->AppendConstraintBehavior(std::make_unique<reversi::battle::player::ConstraintBehaviorPutUnitPiece>(
        static_cast<E_Constraint_Behavior_Term_Type>(termType), termValue,
        static_cast<E_Constraint_Behavior_Dissolution_Type>(dissolutionType), turn));
}

void Reversi::dropTutorialPutConstraints() {
    // The beat mode's put constraint has no term: it would outlive the beat mode and lock the board.
    if (!tutorialObserver_) return;
    if (Object* man = manage_->GetPlayerManage()->GetManPlayer()) man->RemoveConstraintBehavior(PUT_UNIT_PIECE);
}

// True only on a human's turn in the tutorial with the technic points at their maximum.
bool Reversi::isTutorialCrazyBeatIdle() const {
    if (!isTutorial()) return false;
    const reversi::battle::mode::Normal* normal = getNormalMode();
    const Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    return practice && !practice->IsCom() && practice->GetTechnicManage()->IsTechnicPointMax();
}

// Puts the question as a change from TurnChanging to the current task, so the task must already be
// the new one when this is called. The answer only decides whether the put guide is held back; the
// dialog itself is scheduled by askTutorialDialog.
bool Reversi::isExistTutorialDialogOnTurnStarted() const {
    return tutorialObserver_ && tutorialObserver_->OnTaskChange(static_cast<uint32_t>(taskId_),
                                                                static_cast<uint32_t>(E_TaskId::TurnChanging));
}

void Reversi::onTutorialSkillDialogShown(engine::Ref* object) {
    if (!isTutorial() || !views_->arrowGuide) return;
    // The arrow needs a node to point at; any other object is ignored.
    if (auto* button = dynamic_cast<engine::Node*>(object)) views_->arrowGuide->attachArrowGuide(button);
}

void Reversi::onTutorialSkillDialogButton(engine::Ref* object) {
    if (!isTutorial()) return;
    auto* data = dynamic_cast<modal::SkillDialog::CCNotificationData*>(object);
    // Only the invoke button ends the guidance. After any other button the arrow and the darkened
    // board stay, as the player still has to start the skill.
    if (!data || data->buttonType != modal::SkillDialog::INVOKE) return;
    if (views_->arrowGuide) views_->arrowGuide->detachArrowGuide();
    if (views_->board) views_->board->runBlackoutBack(GUIDE_BLACKOUT_SECONDS);
}

} // namespace reversi::scene::battle
