// The draw animation's tasks: what each one starts, and how the page moves from one to the next.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "lib/extension/particle/CustomParticleSystem.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/lottery/Animation.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::lottery {

namespace {

using Sound = lib::extension::sound::SoundSingleton;
using NodeCallback = lib::extension::util::CCBICallback;

constexpr const char* MAIN_SEQUENCE = "main";
constexpr const char* WAIT_SEQUENCE = "wait";
constexpr int Z_BIRTH = 1;
constexpr int Z_BOARD = 2;
constexpr int Z_BUTTON = 1;
constexpr int TAG_BIRTH_HOLDER = 200;
// Must equal the constant of the same name in Animation.cpp, where onSetColor looks up the sprite
// tagged here.
constexpr int TAG_BIRTH_UNIT = 300;
// The cell of unit k is tagged k + 10, so unit 3 has tag 13; addResultCells sets it and
// pickResultUnit searches by it.
constexpr int TAG_CELL_OFFSET = 10;
constexpr int TAG_CELL_ELEMENT = 1;
constexpr int TAG_CELL_NEW = 2;
constexpr int TAG_CELL_STAR_LOW = 3;
constexpr int TAG_CELL_STAR_MID = 4;
constexpr int TAG_CELL_STAR_HIGH = 5;
constexpr uint32_t TOP_RARITY_FROM = 5;
constexpr uint32_t MID_RARITY = 4;

} // namespace

void Animation::nextTask(E_TaskId task) {
    // Set before the switch because a started task may itself move on. If startBirth finds no
    // animation it sets AfterBirth, and an assignment after the switch would overwrite that. Tasks
    // without a case here have nothing to start.
    task_ = task;
    switch (task) {
    case E_TaskId::Start: startMachine(); break;
    case E_TaskId::Main: runMain(); break;
    case E_TaskId::ChooseNext: chooseNext(); break;
    case E_TaskId::Birth: startBirth(); break;
    case E_TaskId::GainDetail: showGainDetail(); break;
    case E_TaskId::ResultBoard: startResultBoard(); break;
    case E_TaskId::ResultDetail: showPickedDetail(); break;
    case E_TaskId::FadeOut: startFadeOut(); break;
    case E_TaskId::Finish: finish(); break;
    default: break;
    }
}

void Animation::startMachine() {
    holder_ = engine::Node::create();
    // On a short screen the holder is shifted down, and with it the machine, the births and the
    // board. The result button and the card hang on the page itself and do not shift.
    holder_->setPosition({0, IsShortScreen() ? -SHORT_SCREEN_OFFSET : 0});
    addChild(holder_.get());
    const bool rare = info_.type == AnimationInfo::E_LotteryType::Rare;
    const std::string file = rare ? (info_.runaway ? "rare_3.ccbi" : "rare_2.ccbi") : "friend_1.ccbi";
    main_ = lib::extension::util::readCCBIWithOwner(DIRECTORY, file, this,
                                                    NodeCallback::weak(this, &Animation::onMainTimelineEnd));
    if (main_) {
        mainManager_ = engine::TimelineManager::forNode(main_.get());
        holder_->addChild(main_.get());
    }
    // The machine is held still until the fade-in is over, so that its opening is not played
    // unseen; onMachineFadedIn resumes it.
    holder_->pauseRecursively();
    BaseFrame* frame = getFrame();
    // Without a frame or a filter there is nothing to fade, so the callback is called directly;
    // otherwise the holder would stay paused.
    if (!frame || !frame->getFrameFilter()) {
        onMachineFadedIn(nullptr, nullptr);
        return;
    }
    fadeInFullScreen(this, Selector::weak(this, &Animation::onMachineFadedIn), nullptr);
}

void Animation::onMachineFadedIn(engine::Node*, void*) {
    if (BaseFrame* frame = getFrame()) frame->detachFrameFilter();
    if (holder_) holder_->resumeRecursively();
    // Touches begin to count here: until now the task was Start, for which onTouchEnded does
    // nothing.
    task_ = E_TaskId::WaitFirstTouch;
}

void Animation::runMain() {
    Sound::PlaySE("sound/se/gacha_1", false, false);
    // With no machine there is no timeline whose end could move the page on, so the page goes
    // straight to the births.
    if (!main_ || !mainManager_) {
        nextTask(E_TaskId::ChooseNext);
        return;
    }
    mainManager_->runAnimationsForSequenceNamed(MAIN_SEQUENCE);
    engine::Sprite* skip = engine::Sprite::createWithImage(SKIP_BUTTON);
    // A missing button image costs only the skip; the timeline already runs and its end still
    // leads on.
    if (!skip) return;
    skip_ = skip;
    skip->setAnchorPoint({0, 0});
    // The button is a child of the machine, which sits in the lowered holder. Adding the offset
    // cancels that shift, and taking off the button's height puts its upper edge at the top.
    const float top = designScreenSize().height + (IsShortScreen() ? SHORT_SCREEN_OFFSET : 0);
    skip->setPosition({SKIP_X, top - skip->getContentSize().height});
    main_->addChild(skip);
    const engine::Rect box = skip->getBoundingBox();
    // Stored in world space, so inSkipButton can test a touch location without converting it each
    // time.
    skipRect_ = {main_->convertToWorldSpace(box.origin), box.size};
}

void Animation::onMainTimelineEnd(engine::Node*) {
    // The callback is bound to the whole file, so the name is checked: the end of any sequence but
    // main leaves the task alone.
    if (mainManager_ && mainManager_->getLastCompletedSequenceName() == MAIN_SEQUENCE) onAnimationFinishedMain();
}

// The end of the machine's run moves on from the run-away as well.
void Animation::onAnimationFinishedMain() {
    // A machine that ends after a skip finds a later task here and is ignored, so chooseNext is
    // not run twice.
    if (task_ != E_TaskId::Main && task_ != E_TaskId::Runaway && task_ != E_TaskId::RunawayOver) return;
    removeMain();
    nextTask(E_TaskId::ChooseNext);
}

// Each pointer is tested, so a second call does no harm. The skip button leaves with its parent,
// and clearing skip_ also switches off its touch area.
void Animation::removeMain() {
    if (mainManager_) mainManager_->stopAnimations();
    if (main_) main_->removeFromParent();
    main_ = nullptr;
    mainManager_ = nullptr;
    skip_ = nullptr;
}

// Reached after the machine and again after each card. A draw of 11 with two units to be born goes
// through birth and card twice, then to the board; a single unit gets its birth and card, then the
// fade-out. An empty draw fades out at once.
void Animation::chooseNext() {
    // Must come first: it gives the page back its touch priority, which the touch that ends a
    // birth relies on.
    hideDetail();
    if (!info_.gainUnits.empty())
        nextTask(E_TaskId::Birth);
    else if (info_.wonCount == 1)
        nextTask(E_TaskId::FadeOut);
    else if (info_.wonCount > 1)
        nextTask(E_TaskId::ResultBoard);
    else
        nextTask(E_TaskId::FadeOut);
}

void Animation::startBirth() {
    const lib::orm::VPlayerUnitLottery* unit = info_.GetTopGainAnimationUnit();
    if (!unit || !holder_) return;
    // The rarity picks the file, so rarity 5 plays birth_rare_5.ccbi; TextureLists loads sheets
    // for 1 to 6.
    const std::string file = "birth_rare_" + std::to_string(unit->getRarity()) + ".ccbi";
    gain_ = lib::extension::util::readCCBIWithOwner(DIRECTORY, file, this,
                                                    NodeCallback::weak(this, &Animation::onAnimationGainUnitFinished));
    Sound::PlaySE("sound/se/get_move", false, false);
    // No animation means no end callback, so the task is advanced by hand and the next touch leads
    // to the card.
    if (!gain_) {
        task_ = E_TaskId::AfterBirth;
        return;
    }
    holder_->addChild(gain_.get(), Z_BIRTH);
    const std::string id = std::to_string(unit->getMUnitMainId());
    // The frames must be in the cache before the sprite is created from one of them by name below.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("unit/" + id + "/waiting.plist");
    engine::Node* place = gain_->getChildByTag(TAG_BIRTH_HOLDER);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("unit/" + id + "_01.png");
    if (place && picture) {
        picture->setPosition({place->getContentSize().width / 2, place->getContentSize().height / 2});
        picture->setTag(TAG_BIRTH_UNIT);
        place->addChild(picture);
    }
}

void Animation::onAnimationGainUnitFinished(engine::Node*) {
    // Until this change a touch does nothing, so a birth cannot be cut short.
    if (task_ == E_TaskId::Birth) task_ = E_TaskId::AfterBirth;
}

void Animation::removeBirth() {
    if (gain_) gain_->removeFromParent();
    gain_ = nullptr;
}

// Shows the front unit of the queue and removes it. The player's own unit is preferred; if it is
// not found, the card is built from the master unit.
void Animation::showGainDetail() {
    const lib::orm::VPlayerUnitLottery* unit = info_.GetTopGainAnimationUnit();
    if (!unit) {
        nextTask(E_TaskId::ChooseNext);
        return;
    }
    const player::data::unit::UserUnit* owned =
        player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(unit->getTPlayerUnitId());
    const reversi::unit::MasterUnitMain* master =
        owned ? nullptr : reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(unit->getMUnitMainId());
    std::unique_ptr<reversi::unit::ViewUnit> view =
        owned    ? reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromUserUnit(*owned)
        : master ? reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromMasterUnit(*master)
                 : nullptr;
    // Removed before either way out, since chooseNext would otherwise find the same unit and
    // repeat its birth. The view is built first because unit points into this vector and is
    // invalid after the erase.
    info_.gainUnits.erase(info_.gainUnits.begin());
    if (!view || !detail_) {
        nextTask(E_TaskId::ChooseNext);
        return;
    }
    showDetail(std::move(view));
}

// Both callers have checked detail_, which is used here without a test. The card takes the page's
// place at -4 and the page drops to -2, below the blocker at -3, so touches the card leaves do not
// reach the page.
void Animation::showDetail(std::unique_ptr<reversi::unit::ViewUnit> unit) {
    auto data = std::make_unique<modal::NewArrivalUnit::PrepareData>();
    data->unit = std::move(unit);
    detail_->ReloadUnit(std::move(data));
    detail_->setRemoveOnClose(false);
    detail_->setVisible(true);
    // A reused card takes touches again on every showing.
    detail_->setTouchEnabled(true);
    detail_->setDetailButtonTouchEnabled(true);
    detail_->setTouchPriority(PAGE_PRIORITY);
    detail_->setKeypadEnabled(false);
    setTouchPriority(LOWERED_PRIORITY);
}

// Reverses the priority swap of showDetail. It is also called when no card was shown, where it
// simply sets the resting state again.
void Animation::hideDetail() {
    if (!detail_) return;
    detail_->setVisible(false);
    detail_->setDetailButtonTouchEnabled(false);
    detail_->setTouchPriority(LOWERED_PRIORITY);
    setTouchPriority(PAGE_PRIORITY);
}

void Animation::onDetailClosed(engine::Ref*) {
    // After a birth, chooseNext hides the card itself. On the board no task is started, so the
    // card is hidden here and the board becomes idle again.
    if (task_ == E_TaskId::GainDetail) {
        nextTask(E_TaskId::ChooseNext);
    } else if (task_ == E_TaskId::ResultDetail) {
        hideDetail();
        task_ = E_TaskId::ResultIdle;
    }
}

void Animation::startResultBoard() {
    const bool rare = info_.type == AnimationInfo::E_LotteryType::Rare;
    // Type and count form the name: a partner draw of 5 reads result_friend_5.ccbi.
    const std::string file =
        std::string("result_") + (rare ? "rare" : "friend") + "_" + std::to_string(info_.wonCount) + ".ccbi";
    board_ = holder_ ? lib::extension::util::readCCBIWithOwner(
                           DIRECTORY, file, this, NodeCallback::weak(this, &Animation::onAnimationResultFinished))
                     : nullptr;
    if (board_) {
        addResultCells(board_.get());
        holder_->addChild(board_.get(), Z_BOARD);
    }
    button_ = lib::extension::util::readCCBIWithOwner(DIRECTORY, "result_button_1.ccbi", this, nullptr);
    if (button_) {
        buttonManager_ = engine::TimelineManager::forNode(button_.get());
        addChild(button_.get(), Z_BUTTON);
    }
    Sound::PlaySE("sound/se/skill_damage", false, false);
    // Without a board no end callback would come, so it is called directly; the page then becomes
    // idle and the OK button can still close it.
    if (!board_) onAnimationResultFinished(nullptr);
}

void Animation::addResultCells(engine::Node* board) {
    // Cells are gathered first and attached after the loop. Their own children carry tags 1 to 5,
    // so a cell already on the board could answer the search for a later place: the badge in cell
    // 1 has tag 2, just like the second place.
    std::vector<std::pair<engine::Node*, engine::RefPtr<engine::Node>>> cells;
    for (size_t k = 1; k <= won_.size(); ++k) {
        const lib::orm::VPlayerUnitLottery& unit = won_[k - 1];
        engine::Node* place = lib::extension::util::getOffspringByTag(board, static_cast<int>(k));
        engine::RefPtr<engine::Node> cell = lib::extension::util::readCCBI(DIRECTORY, "_result_unit.ccbi");
        if (!place || !cell) continue;
        cell->setTag(static_cast<int>(k) + TAG_CELL_OFFSET);
        if (engine::Node* badge = cell->getChildByTag(TAG_CELL_NEW)) badge->setVisible(unit.isNew());
        // Rarity 5 and up keeps all three star nodes, rarity 4 keeps only the middle one, and
        // rarity 3 or less hides all three.
        if (unit.getRarity() < TOP_RARITY_FROM) {
            for (int tag : {TAG_CELL_STAR_LOW, TAG_CELL_STAR_HIGH})
                if (engine::Node* star = cell->getChildByTag(tag)) star->setVisible(false);
            if (unit.getRarity() < MID_RARITY)
                if (engine::Node* star = cell->getChildByTag(TAG_CELL_STAR_MID)) star->setVisible(false);
        }
        if (auto* element = dynamic_cast<engine::Sprite*>(cell->getChildByTag(TAG_CELL_ELEMENT)))
            element->setTexture(reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
                unit.getMUnitMainId(), "element"));
        cells.emplace_back(place, cell);
    }
    for (auto& [place, cell] : cells) place->addChild(cell.get());
}

void Animation::onAnimationResultFinished(engine::Node*) {
    // Cells and the OK button respond only in ResultIdle, so touches are ignored until the board
    // has finished appearing.
    if (task_ != E_TaskId::ResultBoard) return;
    task_ = E_TaskId::ResultIdle;
    if (buttonManager_) buttonManager_->runAnimationsForSequenceNamed(WAIT_SEQUENCE);
}

void Animation::pickResultUnit(const engine::Vec2& point) {
    if (won_.size() <= 1 || !board_) return;
    // Counts from 1, leaving 0 in picked_ to mean no cell. The first cell hit wins, and a unit
    // whose cell was not built is passed over.
    for (size_t k = 1; k <= won_.size(); ++k) {
        engine::Node* cell =
            lib::extension::util::getOffspringByTag(board_.get(), static_cast<int>(k) + TAG_CELL_OFFSET);
        engine::Node* sprite = cell ? cell->getChildByTag(TAG_CELL_ELEMENT) : nullptr;
        if (!sprite) continue;
        const engine::Vec2 centre = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
        const engine::Size size = sprite->getContentSize();
        // The sprite's position is taken as its centre: a centre of (100, 200) and a size of 80 by
        // 60 give a box starting at (60, 170).
        const engine::Rect box{{centre.x - size.width / 2, centre.y - size.height / 2}, size};
        if (box.contains(point)) {
            picked_ = k;
            return;
        }
    }
}

void Animation::showPickedDetail() {
    const size_t index = picked_;
    // Cleared at once, so the pick is spent whether or not the card opens. The local copy counts
    // from 1, so a pick of 3 reads won_[2].
    picked_ = 0;
    const reversi::unit::MasterUnitMain* master =
        index == 0 || index > won_.size()
            ? nullptr
            : reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(won_[index - 1].getMUnitMainId());
    if (!master || !detail_) {
        // With nothing to show, the board goes back to idle; staying in ResultDetail would wait
        // for a card that cannot close.
        task_ = E_TaskId::ResultIdle;
        return;
    }
    showDetail(reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromMasterUnit(*master));
}

void Animation::showTouchParticle(const engine::Vec2& point) {
    bool rare = false;
    // One unit of rarity 5 or more anywhere in the draw is enough for the rare particle, whichever
    // unit is born first.
    for (const lib::orm::VPlayerUnitLottery& unit : won_) rare = rare || unit.getRarity() > MID_RARITY;
    if (auto* particle = lib::extension::CustomParticleSystem::create(rare ? RARE_TOUCH_PARTICLE : TOUCH_PARTICLE)) {
        particle->setPosition(convertToNodeSpace(point));
        addChild(particle, Z_BOARD + 1);
    }
    Sound::PlaySE("sound/se/gacha_6", false, false);
}

void Animation::startFadeOut() {
    BaseFrame* frame = getFrame();
    // Without a frame the fade is left out and the page finishes directly.
    if (!frame) {
        nextTask(E_TaskId::Finish);
        return;
    }
    fadeOutFullScreen(this, Selector::weak(this, &Animation::onFadedOut), nullptr);
}

void Animation::onFadedOut(engine::Node*, void*) {
    // The task is checked so that the fade's end can lead to finish only while the page is still
    // fading out.
    if (task_ == E_TaskId::FadeOut) nextTask(E_TaskId::Finish);
}

void Animation::finish() {
    // Holds the page until this method returns, even if removing the card or asking for the next
    // page drops the last other reference.
    engine::RefPtr<Animation> alive(this);
    if (detail_) detail_->removeFromParent();
    detail_ = nullptr;
    postLotteryPage(Action::LOTTERY_TOP, Action::LOTTERY_ANIMATION, false);
}

} // namespace reversi::scene::frame::contents::lottery
