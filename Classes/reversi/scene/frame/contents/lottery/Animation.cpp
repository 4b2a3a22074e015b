/*
 * Turns the draw's reply into the state that the animation plays, and routes timeline callbacks
 * and touches to it. Entering the page reads the won units into won_ and the summary into info_,
 * prepares a hidden card and loads the sheets; the end of loading starts the first task. From then
 * on task_ decides what a touch or a timeline callback may do, and nextTask in AnimationTasks.cpp
 * carries out the move. Reading the reply has to come before the card and the sheets, since both
 * are chosen from it.
 */
#include "reversi/scene/frame/contents/lottery/Animation.h"

#include <memory>

#include "engine/actions/Sequence.h"
#include "engine/actions/Tint.h"
#include "engine/render/Sprite.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerLotteryAnimation.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"

namespace reversi::scene::frame::contents::lottery {

namespace {

using Sound = lib::extension::sound::SoundSingleton;

constexpr const char* WON_TABLE = "v_player_unit_lottery";
constexpr const char* ANIMATION_TABLE = "v_player_lottery_animation";
constexpr uint32_t NOTABLE_RARITY = 3;
constexpr uint32_t RARE_SOUND_RARITY = 4;
constexpr uint32_t ELEVEN = 11;
// The card lies above the blocker on the page, matching the touch order while it is shown: card
// -4, blocker -3, page -2.
constexpr int Z_DETAIL = 2;
constexpr int Z_BLOCKER = 1;
constexpr int TAG_BIRTH_UNIT = 300;
constexpr int TAG_RESULT_OK = 101;

constexpr engine::Color3B BLACK{0, 0, 0};
constexpr engine::Color3B DARK{25, 25, 25};
constexpr engine::Color3B DIM{51, 51, 51};
constexpr engine::Color3B WHITE{255, 255, 255};
constexpr float DARK_SECONDS = 0.1f;
constexpr float DIM_SECONDS = 0.36667f;
constexpr float WHITE_SECONDS = 0.5f;

void play(const char* name) { Sound::PlaySE(name, false, false); }

} // namespace

AnimationInterruptLayer* AnimationInterruptLayer::create(int priority) {
    return engine::makeAutoreleased<AnimationInterruptLayer>(priority);
}

Animation* Animation::create() { return engine::makeAutoreleased<Animation>(); }

Animation::~Animation() = default;

bool Animation::init() { return BaseLottery::init(); }

// The setup below the entered_ test runs on the first entry only, so entering again adds no second
// blocker or card and does not restart the tasks.
void Animation::onEnter() {
    BaseLottery::onEnter();
    if (entered_) return;
    entered_ = true;
    addCCNotification(this, ID_DETAIL, &Animation::onDetailClosed);
    loader_ = lib::extension::image::ImageAsyncLoader::create();
    detachWaitAnimation(nullptr);
    setTouchPriority(PAGE_PRIORITY);
    blocker_ = AnimationInterruptLayer::create(BLOCKER_PRIORITY);
    addChild(blocker_.get(), Z_BLOCKER);
    // createDetail needs won_ and loadTextures needs info_, and both are filled here, so this call
    // must stay ahead of them.
    readReply();
    createDetail();
    setKeypadEnabled(true);
    loadTextures();
}

void Animation::onExit() {
    removeCCNotification(this, ID_DETAIL);
    setKeypadEnabled(false);
    BaseLottery::onExit();
}

// Keeps the order of the draw. For example, masters 10, 11, 10 with rarities 5, 3, 5 give one
// entry, the first master 10: 11 is too common and the second 10 is a repeat. A draw of one unit
// skips both tests, so even a rarity 1 unit is born.
std::vector<lib::orm::VPlayerUnitLottery> Animation::GainList(const std::vector<lib::orm::VPlayerUnitLottery>& won) {
    std::vector<lib::orm::VPlayerUnitLottery> gain;
    std::map<uint32_t, bool> met;
    for (const lib::orm::VPlayerUnitLottery& unit : won) {
        if (won.size() == 1) {
            gain.push_back(unit);
            continue;
        }
        // Rarity 3 itself is left out; the first rarity that passes in a draw of several is 4.
        if (unit.getRarity() <= NOTABLE_RARITY || met.count(unit.getMUnitMainId())) continue;
        met[unit.getMUnitMainId()] = true;
        gain.push_back(unit);
    }
    return gain;
}

void Animation::readReply() {
    lib::orm::GameDataManager* data = lib::orm::GameDataManager::GetInstance();
    won_.clear();
    // Rows are copied by value, so won_ does not depend on the temporary data afterwards. A row of
    // another type is passed over and does not count towards wonCount.
    for (lib::orm::BaseOrm* row : data->GetTempOrmData(WON_TABLE))
        if (const auto* unit = dynamic_cast<const lib::orm::VPlayerUnitLottery*>(row)) won_.push_back(*unit);
    // gainUnits is a queue that showGainDetail empties from the front, while won_ keeps the whole
    // draw for the result board.
    info_.gainUnits = GainList(won_);
    for (const lib::orm::VPlayerUnitLottery& unit : info_.gainUnits) metMasters_[unit.getMUnitMainId()] = true;
    info_.wonCount = static_cast<uint32_t>(won_.size());
    const std::vector<lib::orm::BaseOrm*> rows = data->GetTempOrmData(ANIMATION_TABLE);
    // With no row, or a first row of another type, info_ keeps its defaults: no run-away and the
    // Rare machine.
    if (const auto* first =
            rows.empty() ? nullptr : dynamic_cast<const lib::orm::VPlayerLotteryAnimation*>(rows.front())) {
        info_.runaway = first->getIsRunaway() != 0;
        // Only the value 2 selects Partner; any other number falls back to Rare, so the enum holds
        // no value outside its two names.
        info_.type = first->getAnimationType() == static_cast<uint32_t>(AnimationInfo::E_LotteryType::Partner)
                         ? AnimationInfo::E_LotteryType::Partner
                         : AnimationInfo::E_LotteryType::Rare;
    }
}

// The card waits hidden on the page; each unit to show reloads it.
void Animation::createDetail() {
    if (won_.empty()) return;
    const reversi::unit::MasterUnitMain* master =
        reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(won_.front().getMUnitMainId());
    detail_ = modal::NewArrivalUnit::create();
    // A missing card or master leaves detail_ null. The tasks allow for that: showGainDetail goes
    // on to the next unit and showPickedDetail returns to the idle board.
    if (!detail_ || !master) {
        detail_ = nullptr;
        return;
    }
    auto data = std::make_unique<modal::NewArrivalUnit::PrepareData>();
    // The first won unit merely gives the card something to be prepared with; showDetail replaces
    // it before the card becomes visible.
    data->unit = reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromMasterUnit(*master);
    detail_->prepare(std::move(data));
    detail_->setParentNotificationId(ID_DETAIL);
    // Closing must leave the card on the page, because the same object serves each birth and each
    // cell opened on the board.
    detail_->setRemoveOnClose(false);
    addChild(detail_.get(), Z_DETAIL);
    detail_->setVisible(false);
    detail_->setTouchEnabled(false);
    detail_->setDetailButtonTouchEnabled(false);
    detail_->setKeypadEnabled(false);
    detail_->setTouchPriority(LOWERED_PRIORITY);
}

// The machine's sheet follows the same type and run-away choice as the file startMachine reads, so
// the two must change together.
std::vector<std::string> Animation::TextureLists(const AnimationInfo& info) {
    std::vector<std::string> lists;
    const std::string count = std::to_string(info.wonCount);
    if (info.type == AnimationInfo::E_LotteryType::Rare) {
        lists.push_back(info.runaway ? "rare_3.plist" : "rare_2.plist");
        if (info.wonCount == ELEVEN)
            lists.insert(lists.end(), {"result_rare_11.plist", "result_button_1.plist", "_result_bg_gear_rare.plist",
                                       "_bg2.plist", "_result_unit.plist", "_unit_element_back1.plist",
                                       "_unit_element_back2.plist", "_unit_element_font_new1.plist"});
    } else {
        lists.push_back("friend_1.plist");
        // The board's sheet is named by the count: 5 won units give result_friend_5.plist. A
        // single unit adds no board sheets, because chooseNext opens no board for it.
        if (info.wonCount >= 2)
            lists.insert(lists.end(), {"result_friend_" + count + ".plist", "_result_bg_gear_friend.plist", "_bg.plist",
                                       "_result_unit.plist", "_unit_element_back1.plist", "_unit_element_back2.plist",
                                       "_unit_element_font_new1.plist"});
    }
    // Any unit may be born, of any rarity, with its shine.
    lists.insert(lists.end(), {"birth_rare_1.plist", "birth_rare_2.plist", "birth_rare_3.plist", "birth_rare_4.plist",
                               "birth_rare_5.plist", "birth_rare_6.plist", "_birth_shine_loop0.plist",
                               "_birth_shine_loop1.plist", "_birth_shine_loop2.plist", "_birth_shine_loop3.plist"});
    return lists;
}

void Animation::loadTextures() {
    for (const std::string& list : TextureLists(info_)) loader_->addImageFromPlist(DIRECTORY, list);
    // If regist returns false, the finish handler is called directly, since otherwise task_ could
    // stay at None and the machine would not start.
    if (!loader_->regist(
            lib::extension::image::ImageAsyncLoader::Finished::weak(this, &Animation::onFinishedAsyncLoadTexture),
            true))
        onFinishedAsyncLoadTexture(loader_.get());
}

void Animation::onFinishedAsyncLoadTexture(engine::Ref*) {
    // Loading starts the machine only from None, so a second report cannot restart an animation
    // already under way.
    if (task_ == E_TaskId::None) nextTask(E_TaskId::Start);
}

engine::Callback<void(engine::Node*)> Animation::onResolveSelector(const std::string& name) {
    using Handler = void (Animation::*)(engine::Node*);
    // Built once, on the first lookup, and shared by every page. The keys must match the callback
    // names in the animation files exactly; an unlisted name resolves to null.
    static const std::map<std::string, Handler> handlers{
        {"play_composition", &Animation::onInvocate},
        {"play_gacha_1", &Animation::onDownLever},
        {"play_gacha_2", &Animation::onTurnOn},
        {"play_gacha_3", &Animation::onDownIndicator},
        {"play_gacha_7", &Animation::onCutIn},
        {"play_tp_tb", &Animation::onEmphasizeEyeEffect},
        {"play_gacha_5", &Animation::onEnterRunaway},
        {"play_skill_go", &Animation::onJump},
        {"runaway_end", &Animation::onFinishedRunaway},
        {"play_get_move", &Animation::onGain},
        {"play_skill_damage", &Animation::onAppearUnit},
        {"play_skill_accumulate", &Animation::onExtractUnit},
        {"setColor", &Animation::onSetColor},
        {"play_tb_excellent", &Animation::onZoomInText},
        {"play_get_unit", &Animation::onShowRarity},
    };
    const auto found = handlers.find(name);
    if (found == handlers.end()) return nullptr;
    return engine::Callback<void(engine::Node*)>::weak(this, found->second);
}

void Animation::onInvocate(engine::Node*) { play("sound/se/composition"); }
void Animation::onDownLever(engine::Node*) { play("sound/se/gacha_1"); }
void Animation::onTurnOn(engine::Node*) { play("sound/se/gacha_2"); }
void Animation::onDownIndicator(engine::Node*) { play("sound/se/gacha_3"); }
void Animation::onCutIn(engine::Node*) { play("sound/se/gacha_7"); }
void Animation::onEmphasizeEyeEffect(engine::Node*) { play("sound/se/tp_tb"); }
void Animation::onJump(engine::Node*) { play("sound/se/skill_go"); }
void Animation::onGain(engine::Node*) { play("sound/se/get_move"); }
void Animation::onAppearUnit(engine::Node*) { play("sound/se/skill_damage"); }
void Animation::onExtractUnit(engine::Node*) { play("sound/se/skill_accumulate"); }
void Animation::onZoomInText(engine::Node*) { play("sound/se/tb_excellent"); }

void Animation::onEnterRunaway(engine::Node*) {
    // The move is made from Main alone, so a late callback after a skip plays its sound but cannot
    // pull the page back.
    if (task_ == E_TaskId::Main) task_ = E_TaskId::Runaway;
    play("sound/se/gacha_5");
}

void Animation::onFinishedRunaway(engine::Node*) {
    // RunawayOver has no case in onTouchEnded, so from here on the skip button and the touch
    // particles no longer respond; the machine's end still moves the page on.
    if (task_ == E_TaskId::Runaway) task_ = E_TaskId::RunawayOver;
}

// Blackens the born unit, then lightens it in three steps: to 25 in 0.1 s, to 51 in about 0.37 s
// and to full white in 0.5 s, just under one second together. The sprite is found by the tag
// startBirth gave it; without one nothing happens.
void Animation::onSetColor(engine::Node*) {
    engine::Node* unit = gain_ ? lib::extension::util::getOffspringByTag(gain_.get(), TAG_BIRTH_UNIT) : nullptr;
    if (!unit) return;
    unit->setColor(BLACK);
    unit->runAction(engine::Sequence::create(engine::TintTo::create(DARK_SECONDS, DARK),
                                             engine::TintTo::create(DIM_SECONDS, DIM),
                                             engine::TintTo::create(WHITE_SECONDS, WHITE)));
}

void Animation::onShowRarity(engine::Node*) {
    // The unit being born is still at the front of the queue here, as showGainDetail removes it
    // later. Rarity 4 and up gets the second sound; no unit gets the first.
    const lib::orm::VPlayerUnitLottery* top = info_.GetTopGainAnimationUnit();
    play(top && top->getRarity() >= RARE_SOUND_RARITY ? "sound/se/get_unit_2" : "sound/se/get_unit_1");
}

bool Animation::onTouchBegan(engine::Touch& touch) {
    BaseLottery::onTouchBegan(touch);
    // The pick is made where the touch begins and used when it ends. Clearing it first keeps a
    // cell from an earlier touch from being opened again.
    picked_ = 0;
    if (task_ == E_TaskId::ResultIdle) pickResultUnit(touch.getLocation());
    return true;
}

void Animation::onTouchEnded(engine::Touch& touch) {
    BaseLottery::onTouchEnded(touch);
    const engine::Vec2 point = touch.getLocation();
    switch (task_) {
    // A touch during Start, Birth or another task without a case falls to the default and is
    // ignored, so it cannot cut short a step that has not finished.
    case E_TaskId::WaitFirstTouch: nextTask(E_TaskId::Main); break;
    case E_TaskId::Main:
    case E_TaskId::Runaway:
        if (inSkipButton(point)) {
            playDecisionSound();
            // The machine is taken away before the next task, which may at once start a birth or
            // the board under the same holder.
            removeMain();
            nextTask(E_TaskId::ChooseNext);
        } else if (task_ == E_TaskId::Runaway) {
            showTouchParticle(point);
        }
        break;
    case E_TaskId::AfterBirth:
        removeBirth();
        nextTask(E_TaskId::GainDetail);
        break;
    case E_TaskId::ResultIdle:
        if (picked_ != 0) {
            nextTask(E_TaskId::ResultDetail);
        } else if (engine::Node* ok = button_ ? button_->getChildByTag(TAG_RESULT_OK) : nullptr) {
            // The button's box is moved from its parent's space to world space, because the touch
            // point is compared there.
            const engine::Rect box{ok->getParent()->convertToWorldSpace(ok->getBoundingBox().origin),
                                   ok->getBoundingBox().size};
            if (box.contains(point)) {
                playDecisionSound();
                nextTask(E_TaskId::FadeOut);
            }
        }
        break;
    default: break;
    }
}

// skip_ is tested first because skipRect_ keeps its old value after removeMain has dropped the
// button.
bool Animation::inSkipButton(const engine::Vec2& point) const { return skip_ && skipRect_.contains(point); }

} // namespace reversi::scene::frame::contents::lottery
