// The treasure coins: a grid of coin backs, ten to a page, opened one by one; a known unit's coin turns
// to its element, a new unit is born on screen first. The page scrolls on after every tenth coin.
#include <cmath>

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/quest/StageFinish.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"
#include "reversi/util/Acquisition.h"

namespace reversi::scene::quest {

namespace {

using Sound = lib::extension::sound::SoundSingleton;
using frame::contents::lottery::modal::NewArrivalUnit;

constexpr int COINS_PER_PAGE = 10;
constexpr int COINS_PER_ROW = 5;
constexpr float COIN_GAP = 14;
constexpr float GRID_LEFT = 33;
constexpr float GRID_TOP = 120;
constexpr float SCROLL_SECONDS = 1.0f;
constexpr float MASK_ALPHA_THRESHOLD = 0.01f;
// Tall screens fit the whole birth animation; lower ones centre it.
constexpr float BIRTH_FULL_HEIGHT = 1136;
constexpr int Z_BACKGROUND = 502;
constexpr int Z_MASK = 503;
constexpr int Z_FRONT = 504;
constexpr int Z_BIRTH = 505;
constexpr int Z_NEW_ARRIVAL = 10000;
constexpr int Z_COIN_OPEN = 502;
// Each tag is looked up under its own animation's root, so the page and a coin's back can both use
// 1 without a clash.
constexpr int TAG_PAGE = 1;
constexpr int TAG_COIN_BACK = 1;
constexpr int TAG_COIN_FRONT = 2;
constexpr int TAG_MULTI_MARK = 3;
constexpr int TAG_UNIT_PICTURE = 200;
constexpr unsigned REWARD_TYPE_MULTI = 6;
constexpr unsigned RARITY_RARE_SOUND = 3;
constexpr const char* MULTI_ICON = "result/icon_multi.png";
constexpr const char* SPRITE_SHEET = "sprite.plist";
constexpr engine::Vec2 MULTI_ICON_POSITION{55, 26};
constexpr const char* SE_UNIT = "sound/se/get_unit_1";
constexpr const char* SE_RARE_UNIT = "sound/se/get_unit_2";

// The coin animations' digit: gold 1, silver 2, copper 3, and copper for any other kind.
int coinDigit(unsigned effectType) {
    switch (effectType) {
    case 9: return 1;
    case 8: return 2;
    default: return 3;
    }
}

} // namespace

// The finish callback of the background animation opens the first coin, so the same call that
// loads the background also lays out the grid and fills coins_.
void StageFinish::startTreasures() {
    setTask(E_Task_Id::Treasure);
    rewardUnits_ = reply_.GetNormalRewardUnitList();
    engine::Node* area = content();
    if (rewardUnits_.empty() || !area) {
        showOkButton();
        return;
    }
    // Both animations become children of this scene and not of the area's parent, so the area's
    // position has to be turned into world space first.
    const engine::Vec2 place = area->getParent()->convertToWorldSpace(area->getPosition());
    // The page stays under the grid after its timeline has run.
    engine::Node* background = lib::extension::util::readCCBI(
        ANIMATION_DIRECTORY, "3_1_2.ccbi", Animation::weak(this, &StageFinish::onTreasureBackgroundFinish));
    engine::Node* front = lib::extension::util::readCCBI(ANIMATION_DIRECTORY, "3_1_1.ccbi");
    // Only the background is required, because its finish callback drives everything that follows.
    // Without it no coin would ever open, so the OK button is shown at once; a missing front is
    // simply left out.
    if (!background) {
        showOkButton();
        return;
    }
    background->setPosition(place);
    addChild(background, Z_BACKGROUND);
    if (front) {
        front->setPosition(place);
        addChild(front, Z_FRONT);
    }
    // If the page node is missing, coins_ stays empty and onTreasureBackgroundFinish shows the OK
    // button.
    engine::Node* page = background->getChildByTag(TAG_PAGE);
    if (page) placeCoins(page, rewardUnits_.size());
}

// Builds one tall container holding all pages, puts it in a scroll view the size of one page, and
// clips that to the mask. The coins enter coins_ in the order of rewardUnits_, which is also the
// order of opening.
void StageFinish::placeCoins(engine::Node* page, size_t count) {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(std::string(ANIMATION_DIRECTORY) + SPRITE_SHEET);
    const engine::Size pageSize = page->getContentSize();
    // The cast to float keeps the part page: 23 rewards give 2.3, rounded up to 3 pages, where an
    // integer division would give 2 and leave the last three coins outside the container.
    const auto pages = static_cast<int>(std::ceil(static_cast<float>(count) / COINS_PER_PAGE));
    engine::Node* container = engine::Node::create();
    container->setContentSize({pageSize.width, pageSize.height * static_cast<float>(pages)});
    for (size_t i = 0; i < count; ++i) {
        const lib::orm::VStageReward& reward = rewardUnits_[i];
        engine::Sprite* coin = engine::Sprite::create();
        util::Acquisition::changeCoinNodeToBack(coin, static_cast<int>(reward.getEffectType()));
        // The tag is the coin's index in rewardUnits_. Later steps find the reward through it,
        // since a coin's place in coins_ shifts as opened coins leave the front.
        coin->setTag(static_cast<int>(i));
        if (reward.getRewardType() == REWARD_TYPE_MULTI) {
            engine::Sprite* mark = engine::Sprite::createWithImage(MULTI_ICON);
            mark->setPosition(MULTI_ICON_POSITION);
            coin->addChild(mark);
        }
        const engine::Size coinSize = coin->getContentSize();
        const int index = static_cast<int>(i);
        const int column = index % COINS_PER_ROW;
        // For index 17 the column is 17 % 5 = 2, the row is (17 % 10) / 5 = 1, and the page is 17
        // / 10 = 1, the second one.
        const int row = (index % COINS_PER_PAGE) / COINS_PER_ROW;
        // Heights count upward, so the first page sits at the top of the container. With three
        // pages 400 high, the page tops are 1200, 800 and 400.
        const float pageTop =
            container->getContentSize().height - static_cast<float>(index / COINS_PER_PAGE) * pageSize.height;
        // Half a coin is added so that margins run to the coin's edge and not its centre. A coin
        // 100 wide in column 2 gets x = 50 + 33 + 2 * 114 = 311.
        coin->setPosition(
            {coinSize.width / 2 + GRID_LEFT + static_cast<float>(column) * (coinSize.width + COIN_GAP),
             pageTop - GRID_TOP - static_cast<float>(row) * (coinSize.height + COIN_GAP) - coinSize.height / 2});
        container->addChild(coin);
        coins_.emplace_back(coin);
    }
    treasureScroll_ = engine::ext::ScrollView::create(pageSize, container);
    // The player cannot drag the grid; openNextCoinOrScroll turns the pages, and the delegate call
    // tells this scene of the movement.
    treasureScroll_->setTouchEnabled(false);
    treasureScroll_->setDelegate(this);
    // The lowest offset shows the container's top, which is the first page. With a view 400 high
    // and three pages, that is 400 - 1200 = -800.
    treasureScroll_->setContentOffset(treasureScroll_->minContainerOffset());
    // From the page's centre: the page may still be scaled by its opening timeline.
    const engine::Vec2 centre = page->getParent()->convertToWorldSpace(page->getPosition());
    treasureScroll_->setPosition({centre.x - pageSize.width / 2, centre.y - pageSize.height / 2});
    // The grid shows only inside the page's window.
    engine::ui::Widget* mask = layout_ ? findWidget(layout_.get(), "content_mask") : nullptr;
    engine::Sprite* stencil = nullptr;
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(mask)) {
        stencil = engine::Sprite::createWithImage(image->getTextureFile());
        stencil->setPosition(mask->getParent()->convertToWorldSpace(mask->getPosition()));
        stencil->setAnchorPoint(mask->getAnchorPoint());
        // The layout's mask picture only lends its shape and place to the stencil, so the picture
        // itself is hidden. Without such a picture the clipper is made with no stencil.
        mask->setVisible(false);
    }
    engine::ClippingNode* clipper = stencil ? engine::ClippingNode::create(stencil) : engine::ClippingNode::create();
    clipper->setAlphaThreshold(MASK_ALPHA_THRESHOLD);
    clipper->setInverted(false);
    clipper->addChild(treasureScroll_.get());
    addChild(clipper, Z_MASK);
}

void StageFinish::onTreasureBackgroundFinish(engine::Node*) {
    if (coins_.empty()) {
        showOkButton();
        return;
    }
    runTreasureCoinOpenAnimation(coins_.front()->getTag());
}

// Hides the front coin and plays an opening animation in its place. The tag must be that of
// coins_.front(), as the callers here pass it: the coin comes from the queue but the reward from
// the tag.
void StageFinish::runTreasureCoinOpenAnimation(int tag) {
    setTask(E_Task_Id::CoinOpen);
    if (coins_.empty() || tag < 0 || static_cast<size_t>(tag) >= rewardUnits_.size()) return;
    engine::Sprite* coin = coins_.front().get();
    const lib::orm::VStageReward& reward = rewardUnits_[static_cast<size_t>(tag)];
    coin->setVisible(false);
    const bool isNew = reward.isNew();
    // A new unit with effect type 9 plays "3_3_1.ccbi"; a known unit with effect type 8 plays
    // "3_2_2.ccbi".
    const std::string file =
        std::string(isNew ? "3_3_" : "3_2_") + std::to_string(coinDigit(reward.getEffectType())) + ".ccbi";
    const Animation done = isNew ? Animation::weak(this, &StageFinish::onTreasureNewGetAnimationFinish)
                                 : Animation::weak(this, &StageFinish::onTreasureCoinOpenAnimationFinish);
    engine::Node* opening = lib::extension::util::readCCBIOnce(ANIMATION_DIRECTORY, file, done);
    // Counted before the load is checked, so a coin whose animation is missing still counts
    // towards its page and the page turns stay in step with the grid.
    ++openedCoins_;
    if (!opening) {
        continueCoins();
        return;
    }
    // The finish callback receives only the node, so the tag carries the reward's index over to
    // onTreasureNewGetAnimationFinish.
    opening->setTag(tag);
    opening->setPosition(coin->getPosition());
    if (engine::Node* mark = opening->getChildByTag(TAG_MULTI_MARK))
        mark->setVisible(reward.getRewardType() == REWARD_TYPE_MULTI);
    // Only a known unit's animation gets its two coin faces set here. A new unit's picture is set
    // later, on the birth animation.
    if (!isNew) {
        if (auto* back = dynamic_cast<engine::Sprite*>(opening->getChildByTag(TAG_COIN_BACK)))
            util::Acquisition::changeCoinNodeToBack(back, static_cast<int>(reward.getEffectType()));
        if (auto* front = dynamic_cast<engine::Sprite*>(opening->getChildByTag(TAG_COIN_FRONT)))
            util::Acquisition::changeCoinNodeToFront(front, reward.getObjectId());
    }
    // Added beside the coin in the scrolling container, so the coin's own position fits unchanged
    // and the animation is clipped and scrolled with the grid.
    coin->getParent()->addChild(opening, Z_COIN_OPEN);
}

void StageFinish::onTreasureCoinOpenAnimationFinish(engine::Node*) { continueCoins(); }

// Plays the birth of the unit whose index the node's tag carries. A null node gives -1, which
// fails the range check, and the sequence goes on with the next coin.
void StageFinish::onTreasureNewGetAnimationFinish(engine::Node* node) {
    const int tag = node ? node->getTag() : -1;
    if (tag < 0 || static_cast<size_t>(tag) >= rewardUnits_.size()) {
        continueCoins();
        return;
    }
    const unsigned masterId = rewardUnits_[static_cast<size_t>(tag)].getObjectId();
    const unit::MasterUnitMain* master = unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(masterId);
    // A unit without master data is treated as rarity 1, so a birth still plays; openNewArrival
    // then skips its card.
    const unsigned rarity = master ? master->getRarity() : 1;
    // The unit stays on screen until the player has seen it.
    engine::Node* birth =
        lib::extension::util::readCCBI(BIRTH_DIRECTORY, "birth_rare_" + std::to_string(rarity) + ".ccbi",
                                       Animation::weak(this, &StageFinish::onBirthAnimationFinish));
    if (!birth) {
        continueCoins();
        return;
    }
    const engine::Size screen = designScreenSize();
    birth->setTag(tag);
    // On a screen 960 high, an animation 1136 high is placed at (960 - 1136) / 2 = -88, losing the
    // same amount at top and bottom.
    if (screen.height < BIRTH_FULL_HEIGHT) birth->setPositionY((screen.height - birth->getContentSize().height) / 2);
    const std::string key = std::to_string(masterId);
    // The sheet must be loaded before setSpriteFrame, which looks the frame up by name in the
    // cache.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("unit/" + key + "/waiting.plist");
    if (auto* picture = dynamic_cast<engine::Sprite*>(birth->getChildByTag(TAG_UNIT_PICTURE)))
        picture->setSpriteFrame("unit/" + key + "_01.png");
    addChild(birth, Z_BIRTH);
    // Kept so that openNewArrival can read the reward's index from its tag and continueCoins can
    // take it off the screen.
    birth_ = birth;
    // The comparison is strict: rarity 3 still has the ordinary sound, and 4 is the first with the
    // rare one.
    Sound::PlaySE(rarity > RARITY_RARE_SOUND ? SE_RARE_UNIT : SE_UNIT, false, true);
}

void StageFinish::onBirthAnimationFinish(engine::Node*) { setTask(E_Task_Id::NewUnit); }

void StageFinish::openNewArrival() {
    // One card at a time: the touches that reach the scene while it is open change nothing.
    if (newArrival_) return;
    const int tag = birth_ ? birth_->getTag() : -1;
    const unit::MasterUnitMain* master = tag < 0 || static_cast<size_t>(tag) >= rewardUnits_.size()
                                             ? nullptr
                                             : unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(
                                                   rewardUnits_[static_cast<size_t>(tag)].getObjectId());
    // A lost birth node, a tag out of range, missing master data or a failed create all end in a
    // null card, and the coins then go on without one.
    auto* card = master ? NewArrivalUnit::create() : nullptr;
    if (!card) {
        continueCoins();
        return;
    }
    auto data = std::make_unique<NewArrivalUnit::PrepareData>();
    data->unit = unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromMasterUnit(*master);
    card->prepare(std::move(data));
    card->setParentNotificationId(NewArrival);
    addChild(card, Z_NEW_ARRIVAL);
    newArrival_ = card;
}

// The opened coin shows its unit, and the next coin (or the way on) follows.
void StageFinish::continueCoins() {
    // Set only after a new unit's birth; a known unit's coin arrives here with nothing to remove.
    if (birth_) {
        birth_->removeFromParent();
        birth_ = nullptr;
    }
    if (!coins_.empty()) {
        engine::Sprite* coin = coins_.front().get();
        const int tag = coin->getTag();
        if (tag >= 0 && static_cast<size_t>(tag) < rewardUnits_.size())
            util::Acquisition::changeCoinNodeToFront(coin, rewardUnits_[static_cast<size_t>(tag)].getObjectId());
        coin->setVisible(true);
        // Leaving the queue does not take the coin off the grid, as the container still holds it
        // as a child.
        coins_.pop_front();
    }
    openNextCoinOrScroll();
}

void StageFinish::openNextCoinOrScroll() {
    // Tested before the page turn, so exactly ten rewards end with the OK button and no scroll to
    // a second page.
    if (coins_.empty()) {
        showOkButton();
        return;
    }
    if (openedCoins_ % COINS_PER_PAGE != 0 || !treasureScroll_) {
        runTreasureCoinOpenAnimation(coins_.front()->getTag());
        return;
    }
    const engine::Size page = treasureScroll_->getViewSize();
    engine::Vec2 offset = treasureScroll_->getContentOffset();
    const engine::Vec2 lowest = treasureScroll_->minContainerOffset();
    const engine::Vec2 highest = treasureScroll_->maxContainerOffset();
    // Raising the offset by one page height shows the next page down: with three pages 400 high it
    // runs from -800 to -400 to 0. The clamp keeps it from passing the last page.
    offset.y = std::clamp(offset.y + page.height, lowest.y, highest.y);
    task_ = E_Task_Id::CoinOpen;
    // Must be set before the scroll starts, because scrollViewDidScroll ignores movement while it
    // is off.
    scrollPending_ = true;
    treasureScroll_->setContentOffsetInDuration(offset, SCROLL_SECONDS);
}

// A scroll can report many movements. The first one after a page turn clears the flag, so the next
// coin is opened once and not again for each report.
void StageFinish::scrollViewDidScroll(engine::ext::ScrollView*) {
    if (!scrollPending_ || coins_.empty()) return;
    scrollPending_ = false;
    runTreasureCoinOpenAnimation(coins_.front()->getTag());
}

} // namespace reversi::scene::quest
