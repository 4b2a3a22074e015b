/*
 * Plays the result of a draw as a chain of steps, one won unit at a time, with index_ marking the
 * unit whose turn it is. A plain coin turns over and passes straight to the next; a new arrival
 * goes on to the birth animation, waits for a touch, shows its card, and moves on when the card
 * closes. Both ways meet in nextUnitOpen, which advances the index and either schedules the next
 * coin or ends the chain. mode_ decides what a touch does meanwhile. A draw of one unit skips the
 * coins and starts at the card.
 */
#include "reversi/scene/frame/contents/lottery/Result.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Boxed.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/ui/UILoader.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/util/Acquisition.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::lottery {

namespace {

using NodeCallback = lib::extension::util::CCBICallback;

constexpr const char* WON_TABLE = "v_player_unit_lottery";
constexpr const char* OBJECT_TABLE = "v_object_lottery";
constexpr const char* COMA_SHEET = "production/lottery/animation/Published-iOS/gacha_coma.plist";
// Up to ten units use the ten-coin panel; eleven or more use the other.
constexpr size_t FULL_PANEL_FROM = 11;
constexpr uint32_t TOP_RARITY = 6;
constexpr uint32_t RARE_SOUND_FROM = 4;
constexpr int TAG_COIN_BACK = 1;
constexpr int TAG_COIN_FRONT = 2;
constexpr int TAG_MARK = 3;
constexpr int TAG_UNIT = 200;
constexpr int FIRST_COMA_TAG = 100;
constexpr int LAST_COMA_TAG = 102;
// The coin animations lie on the page at 10, below holder_ at 12 and the card at 13. Within
// holder_ the caption at 11 covers the birth animation at 10.
constexpr int Z_REVEAL = 10;
constexpr int Z_HOLDER = 12;
constexpr int Z_CAPTION = 11;

} // namespace

Result* Result::create() { return engine::makeAutoreleased<Result>(); }

// The draw's object rows live in the manager only as long as this page needs them; the won rows
// are not cleared here.
Result::~Result() { lib::orm::GameDataManager::GetInstance()->ClearTempOrmData(OBJECT_TABLE); }

bool Result::init() { return BaseLottery::init(); }

std::string Result::CoinTexture(uint32_t rarity) {
    if (rarity == 1 || rarity == 2) return "ui/SYS_UI/dialog_battle/coin_copper.png";
    if (rarity == 3) return "ui/SYS_UI/dialog_battle/coin_silver.png";
    if (rarity >= 4 && rarity <= TOP_RARITY) return "ui/SYS_UI/dialog_battle/coin_gold.png";
    return "";
}

// The digit picks both the coin animation and the gacha_coma picture; 0 means there is no
// animation, and the coin is then opened directly.
int Result::CoinDigit(uint32_t rarity) {
    if (rarity == 1 || rarity == 2) return 3;
    if (rarity == 3) return 2;
    if (rarity >= 4 && rarity <= TOP_RARITY) return 1;
    return 0;
}

std::string Result::RarityCaption(uint32_t rarity) {
    if (rarity == 3) return "rarity_visual_rare.ccbi";
    if (rarity == 4) return "rarity_visual_geki_rare.ccbi";
    if (rarity == 5 || rarity == TOP_RARITY) return "rarity_visual_chou_geki_rare.ccbi";
    return "";
}

void Result::prepare() {
    BaseLottery::prepare();
    // A second call would append the same units again and play each reveal twice.
    if (prepared_) return;
    prepared_ = true;
    lib::orm::GameDataManager* data = lib::orm::GameDataManager::GetInstance();
    std::map<uint32_t, bool> met;
    for (lib::orm::BaseOrm* row : data->GetTempOrmData(WON_TABLE)) {
        const auto* unit = dynamic_cast<const lib::orm::VPlayerUnitLottery*>(row);
        if (!unit) continue;
        won_.push_back(*unit);
        // Only the first row of a master unit can be a new arrival. If unit 10 is won twice and
        // both rows are flagged new, the first enters the list and the second turns over as a
        // plain coin.
        if (unit->isNew() && !met.count(unit->getMUnitMainId())) newArrivals_.push_back(unit->getTPlayerUnitId());
        met[unit->getMUnitMainId()] = true;
    }
    for (lib::orm::BaseOrm* row : data->GetTempOrmData(OBJECT_TABLE))
        if (const auto* object = dynamic_cast<const lib::orm::VObjectLottery*>(row)) objects_.push_back(*object);
    holder_ = engine::Node::create();
    holder_->setPosition({0, IsShortScreen() ? -SHORT_SCREEN_OFFSET : 0});
    // Above the coins' layout, which covers the page.
    addChild(holder_.get(), Z_HOLDER);
    // unitGetPlay picks the gacha_coma pictures by frame name, so their sheet has to be in the
    // cache before the first birth.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(COMA_SHEET);
}

void Result::getTexturePaths() {
    for (const std::string& texture : lib::extension::ui::UILoader::GetUITexturePaths(LAYOUT)) addTexturePath(texture);
}

void Result::onEnter() {
    BaseLottery::onEnter();
    // Registered on each entry and removed on each exit, whereas the reveal below starts only on
    // the first entry.
    addCCNotification(this, ID_NEW_UNIT, &Result::onNewUnitClosed);
    if (entered_) return;
    entered_ = true;
    if (won_.size() == 1) {
        // The card stays the page's until it closes: a touch under it must not leave as well.
        createNewArrivalUnit();
    } else if (won_.empty()) {
        // With nothing to reveal, the page just waits for a touch to leave.
        mode_ = E_Mode::AllOpen;
    } else {
        showCoins();
        scheduleReveal();
    }
}

void Result::onExit() {
    removeCCNotification(this, ID_NEW_UNIT);
    BaseLottery::onExit();
}

void Result::showCoins() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    // Without the layout coins_ stays empty; the reveal checks its size and still runs through all
    // units.
    if (!root_) return;
    const engine::Size layoutSize = root_->getContentSize();
    engine::ui::Widget* panel =
        findWidget(root_.get(), won_.size() < FULL_PANEL_FROM ? "panel_result_10" : "panel_result_11");
    if (panel) panel->setVisible(true);
    // The layout numbers its coins from 1, so coin_1 belongs to won_[0].
    for (size_t k = 1; k <= won_.size(); ++k) {
        auto* coin = panel ? findWidget<engine::ui::ImageView>(panel, "coin_" + std::to_string(k)) : nullptr;
        if (coin) {
            const std::string texture = CoinTexture(won_[k - 1].getRarity());
            if (!texture.empty()) coin->loadTexture(texture);
            coin->setVisible(true);
        }
        // A missing coin is stored as null rather than skipped, so that coins_[i] keeps matching
        // won_[i].
        coins_.emplace_back(coin);
    }
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    addWidget(root_.get());
}

void Result::scheduleReveal() {
    // Touches are ignored from here until the chain reaches a step that waits for one.
    mode_ = E_Mode::Modal;
    runAction(engine::Sequence::create(engine::DelayTime::create(REVEAL_DELAY),
                                       engine::CallFunc::create(this, &Result::runGetAnimation)));
}

bool Result::isNewArrival(const lib::orm::VPlayerUnitLottery& unit) const {
    // Compared by the player's own unit id, not by the row's new flag, so a second copy of the
    // same master unit does not count.
    return std::find(newArrivals_.begin(), newArrivals_.end(), unit.getTPlayerUnitId()) != newArrivals_.end();
}

void Result::runGetAnimation() {
    if (index_ >= won_.size()) return;
    const lib::orm::VPlayerUnitLottery& unit = won_[index_];
    engine::ui::ImageView* coin = index_ < coins_.size() ? coins_[index_].get() : nullptr;
    const int digit = CoinDigit(unit.getRarity());
    const bool isNew = isNewArrival(unit);
    // The name joins the kind and the coin's digit: a new unit of rarity 3 plays 3_3_2.ccbi, a
    // known one of rarity 5 plays 3_2_1.ccbi. The callback at its end decides whether the birth
    // follows or the next coin.
    engine::Node* node =
        digit == 0 ? nullptr
                   : lib::extension::util::readCCBIOnce(
                         COIN_DIRECTORY, std::string(isNew ? "3_3_" : "3_2_") + std::to_string(digit) + ".ccbi",
                         NodeCallback::weak(this, isNew ? &Result::onNewCoinOpened : &Result::onCoinOpened));
    if (!node) {
        // No animation means no callback, so the chain has to be moved on here or the page would
        // stay deaf to touches.
        nextUnitOpen();
        return;
    }
    if (coin) {
        // The animation takes the place of the layout's coin, which stays hidden until
        // nextUnitOpen shows it face up. The position goes through world space because the two
        // have different parents.
        coin->setVisible(false);
        node->setPosition(convertToNodeSpace(coin->getParent()->convertToWorldSpace(coin->getPosition())));
    }
    node->setTag(static_cast<int>(index_));
    if (engine::Node* mark = node->getChildByTag(TAG_MARK)) mark->setVisible(false);
    // A known unit's animation is dressed with its own coin picture and front; a new arrival's
    // keeps the pictures it was made with.
    if (!isNew) {
        if (auto* back = dynamic_cast<engine::Sprite*>(node->getChildByTag(TAG_COIN_BACK)))
            back->setTexture(CoinTexture(unit.getRarity()));
        if (auto* front = dynamic_cast<engine::Sprite*>(node->getChildByTag(TAG_COIN_FRONT)))
            util::Acquisition::changeCoinNodeToFront(front, unit.getMUnitMainId());
    }
    addChild(node, Z_REVEAL);
}

void Result::onCoinOpened(engine::Node*) { nextUnitOpen(); }

// The next coin waits: the chain continues only after the birth, a touch and the card.
void Result::onNewCoinOpened(engine::Node*) { unitGetPlay(); }

void Result::unitGetPlay() {
    const lib::orm::VPlayerUnitLottery& unit = won_[index_];
    reveal_ = lib::extension::util::readCCBI(UNIT_GET_DIRECTORY, "unit_get.ccbi",
                                             NodeCallback::weak(this, &Result::onUnitGetFinished));
    if (!reveal_) {
        // Without the birth animation a touch still leads on to the card.
        mode_ = E_Mode::WaitTouch;
        return;
    }
    reveal_->setTag(static_cast<int>(index_));
    const std::string id = std::to_string(unit.getMUnitMainId());
    // The unit's sheet must be loaded before its frame is asked for by name.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("unit/" + id + "/waiting.plist");
    const std::string frame = "unit/" + id + "_01.png";
    if (auto* picture = dynamic_cast<engine::Sprite*>(reveal_->getChildByTag(TAG_UNIT))) {
        picture->setSpriteFrame(frame);
        if (engine::Sprite* copy = engine::Sprite::createWithSpriteFrameName(frame)) {
            // The copy is a child of the picture, so half the picture's size puts it at the
            // centre.
            copy->setPosition({picture->getContentSize().width / 2, picture->getContentSize().height / 2});
            picture->addChild(copy);
        }
    }
    // Rarity 4 has digit 1 and gives gacha_coma_01.png, set on all three sprites tagged 100 to
    // 102.
    const std::string coma = "gacha_coma_0" + std::to_string(CoinDigit(unit.getRarity())) + ".png";
    for (int tag = FIRST_COMA_TAG; tag <= LAST_COMA_TAG; ++tag)
        if (auto* sprite = dynamic_cast<engine::Sprite*>(reveal_->getChildByTag(tag))) sprite->setSpriteFrame(coma);
    holder_->addChild(reveal_.get(), Z_REVEAL);
    const bool rare = unit.getRarity() >= RARE_SOUND_FROM;
    // Sound and caption run on timers of the page, timed to the birth animation but not tied to
    // its end. The lambda takes a copy of the flag, as the local reference is gone when it runs.
    runAction(engine::Sequence::create(engine::DelayTime::create(UNIT_SOUND_DELAY), engine::CallFunc::create([rare] {
                                           lib::extension::sound::SoundSingleton::PlaySE(
                                               rare ? "sound/se/get_unit_2" : "sound/se/get_unit_1", false, false);
                                       })));
    runAction(engine::Sequence::create(engine::DelayTime::create(CAPTION_DELAY),
                                       engine::CallFunc::create(this, &Result::addRarityCaption)));
}

void Result::onUnitGetFinished(engine::Node*) {
    // Only Modal gives way to WaitTouch, so a late callback cannot undo AllOpen.
    if (mode_ == E_Mode::Modal) mode_ = E_Mode::WaitTouch;
}

void Result::addRarityCaption() {
    // The timer may fire after a touch has already cleared the birth; the caption is then left
    // out.
    if (!reveal_ || index_ >= won_.size()) return;
    const std::string file = RarityCaption(won_[index_].getRarity());
    if (file.empty()) return;
    caption_ = lib::extension::util::readCCBI(UNIT_GET_DIRECTORY, file);
    if (caption_) holder_->addChild(caption_.get(), Z_CAPTION);
}

void Result::createNewArrivalUnit() {
    mode_ = E_Mode::Modal;
    // In a draw of several units only new arrivals get a card, while a single unit gets one even
    // if the player had it before.
    if (won_.size() >= 2 && newArrivals_.empty()) {
        nextUnitOpen();
        return;
    }
    // The list follows the order of won_ and loses an id when its card closes, so its front is the
    // earliest arrival still to be shown.
    const uint32_t id = newArrivals_.empty() ? won_.front().getTPlayerUnitId() : newArrivals_.front();
    const player::data::unit::UserUnit* unit = player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(id);
    auto* card = unit ? modal::NewArrivalUnit::create() : nullptr;
    if (!card) {
        // A card that cannot be made counts as closed, which keeps the chain going.
        onNewUnitClosed(nullptr);
        return;
    }
    // The page takes the whole screen: the menus it hides stay hidden when the card closes.
    UpperMenu* header = getUpperMenu();
    LowerMenu* footer = getLowerMenu();
    // A menu is handed to the card only if it is visible now.
    card->generalPrepare(unit, header && header->isVisible() ? header : nullptr,
                         footer && footer->isVisible() ? footer : nullptr);
    // The card reports its closing under this id; onNewUnitClosed is registered for it in onEnter.
    card->setParentNotificationId(ID_NEW_UNIT);
    addChild(card, Z_HOLDER + 1);
}

void Result::onNewUnitClosed(engine::Ref*) {
    // Only a new arrival's card takes its id off the list.
    if (!newArrivals_.empty() && index_ < won_.size() && newArrivals_.front() == won_[index_].getTPlayerUnitId())
        newArrivals_.erase(newArrivals_.begin());
    nextUnitOpen();
}

void Result::nextUnitOpen() {
    // A single draw has no coins, and a coin may be null, hence the checks before it is turned
    // face up.
    if (index_ < won_.size() && index_ < coins_.size() && coins_[index_]) {
        util::Acquisition::changeCoinNodeToFront(coins_[index_].get(), won_[index_].getMUnitMainId());
        coins_[index_]->setVisible(true);
    }
    // With three units the index goes 0, 1, 2 and schedules a reveal for 1 and 2; at 3 the chain
    // is over.
    ++index_;
    if (index_ < won_.size()) {
        scheduleReveal();
        return;
    }
    // Closing the card of a single draw already was the player's answer, so no further touch is
    // awaited.
    if (won_.size() == 1) {
        leave();
        return;
    }
    mode_ = E_Mode::AllOpen;
}

bool Result::onTouchBegan(engine::Touch& touch) {
    BaseLottery::onTouchBegan(touch);
    // Answers true whatever the base returned, so that the end of the touch arrives here too.
    return true;
}

void Result::onTouchEnded(engine::Touch& touch) {
    BaseLottery::onTouchEnded(touch);
    switch (mode_) {
    case E_Mode::WaitTouch:
        // The birth is cleared before the card opens; the null pointers also tell a pending
        // caption timer to do nothing.
        if (caption_) caption_->removeFromParent();
        if (reveal_) reveal_->removeFromParent();
        caption_ = nullptr;
        reveal_ = nullptr;
        createNewArrivalUnit();
        break;
    case E_Mode::AllOpen: leave(); break;
    case E_Mode::Modal: break;
    }
}

void Result::leave() {
    // The page stays touchable while it fades out, and a second touch must not post the request
    // again.
    if (leaving_) return;
    leaving_ = true;
    // Drops any reveal, sound or caption still waiting on a timer.
    stopAllActions();
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    // The way back goes through the footer's lottery entry, not through postLotteryPage.
    notification->setCCNotificationData(BaseFrame::ID_FOOTER, engine::Integer::create(LowerMenu::FRAME_LOTTERY));
    postContentCCNotification(getPostTarget(), notification, true);
}

} // namespace reversi::scene::frame::contents::lottery
