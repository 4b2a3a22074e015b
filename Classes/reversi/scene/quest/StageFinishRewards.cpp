// The won screen, the money and experience count-ups, and the panels for a level gained, an area cleared
// and a multiplayer reward.
#include <algorithm>
#include <array>

#include "engine/actions/Sequence.h"
#include "engine/actions/Tint.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/image/ImageAsyncLoader.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/MAreaClearReward.h"
#include "platform/MetapsManager.h"
#include "reversi/player/data/level/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/quest/StageFinish.h"
#include "reversi/scene/system/WallPainting.h"
#include "reversi/unit/NewUnitSingleton.h"

namespace reversi::scene::quest {

namespace {

using Sound = lib::extension::sound::SoundSingleton;

// Each count-up takes two seconds.
constexpr float COUNT_UP_RATE = 0.5f;
// Ratios here run from 0 to 1 while the gauge takes percent, so 0.5 becomes 50.
constexpr float FULL_PERCENT = 100;
constexpr int Z_WALL_PAINTING = -1000;
// Above the layout, which is added at the default depth, and below the modals at 1000.
constexpr int Z_PANEL_ANIMATION = 502;
// A stamina line moves up into the place of a cost line that is not shown.
constexpr float STAMINA_MOVE_UP = 48;
constexpr unsigned REWARD_TYPE_MULTI = 6;
constexpr unsigned OBJECT_TYPE_UNIT = 1;
constexpr unsigned OBJECT_TYPE_JEWEL = 3;
constexpr const char* SE_LEVEL_UP = "sound/se/player_levelup";
constexpr const char* SE_AREA_CLEAR = "sound/se/tb_good";
// Must match the sequence name inside the panels' timeline files, otherwise runPanelOut skips the
// closing animation.
constexpr const char* SEQUENCE_OUT = "out";
constexpr const char* SELECTOR_SET_COLOR = "setColor";
constexpr int TAG_TINTED = 300;

// Names without their extension, which loadTextures appends. Keep the count in step with the list:
// a larger count would leave null entries, and building a string from one is undefined.
constexpr std::array<const char*, 15> RESULT_TEXTURE_LISTS = {
    "3_1_1",      "3_1_2",    "3_2_1",       "3_2_2",       "3_2_3",       "3_3_1",       "3_3_2",       "3_3_3",
    "area_clear", "level_up", "multi_play1", "multi_play2", "multi_play3", "multi_play4", "shine_rotate"};
constexpr const char* UNIT_GET_TEXTURE_LIST = "unit_get.plist";

// Widgets moved up by the extra height of a tall screen. The content area is among them, so
// everything placed inside it moves along.
const char* const RAISED_WIDGETS[] = {"image_title", "title_bar", "result_base", "treasure_get_animation_content",
                                      "content_mask"};

} // namespace

// ---- the screen ----

void StageFinish::buildScreen() {
    unit::NewUnitSingleton::GetInstance()->Remove();
    if (engine::Node* painting = system::WallPainting::create()) addChild(painting, Z_WALL_PAINTING);
    layout_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    // Without a layout okButton_ stays empty, and setLabel and content() both check for the
    // missing layout.
    if (!layout_) return;
    layoutSize_ = layout_->getContentSize();
    lib::extension::util::updateWidgetLabelFontForGame(layout_.get(), false, false, false);
    addChild(layout_.get());
    for (const char* name : RAISED_WIDGETS) positionUpDisplaySizeDiffFull(findWidget(layout_.get(), name), layoutSize_);
    const auto* input = getPrepareDataAs<PrepareData>();
    const lib::orm::MStageMain& stage = input->stage.mStageMain;
    setLabel("label_stage", "ステージ " + std::to_string(stage.getStageNoOfArea()) + " : " + stage.getName());
    for (const char* name : {"label_money", "label_exp", "next_level_up_exp"}) setLabel(name, "0");
    if (auto* gauge = findWidget<engine::ui::LoadingBar>(layout_.get(), "gauge")) gauge->setPercent(0);
    // Both mode images start hidden; startRewards shows the one that fits the server's result.
    for (const char* name : {"image_solo", "image_multi"})
        if (engine::ui::Widget* image = findWidget(layout_.get(), name)) image->setVisible(false);
    okButton_ = findWidget<engine::ui::Button>(layout_.get(), "btn_ok");
    // The button must not show or react before the rewards have played; showOkButton turns it on.
    if (okButton_) {
        okButton_->setVisible(false);
        okButton_->setTouchEnabled(false);
    }
    Sound::PlayBGM(MUSIC, true, true);
}

void StageFinish::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    loadTextures();
}

void StageFinish::loadTextures() {
    // Kept in a member so the loader outlives this call while it works in the background.
    loader_ = lib::extension::image::ImageAsyncLoader::create();
    for (const char* list : RESULT_TEXTURE_LISTS)
        loader_->addImageFromPlist(ANIMATION_DIRECTORY, std::string(list) + ".plist");
    loader_->addImageFromPlist(BIRTH_DIRECTORY, UNIT_GET_TEXTURE_LIST);
    // With nothing to load the loader never calls back, so the screen goes on at once.
    if (!loader_->regist(lib::extension::image::ImageAsyncLoader::Finished::weak(this, &StageFinish::onTexturesLoaded),
                         true))
        SetCustomTransitionFadeProceed(true, false);
}

// Same signal as the branch with nothing to load, so the fade goes on either way.
void StageFinish::onTexturesLoaded(engine::Ref*) { SetCustomTransitionFadeProceed(true, false); }

// A widget can be one of two text kinds, so both casts are tried and at most the matching one
// writes. A missing widget fails both casts and is ignored.
void StageFinish::setLabel(const char* name, const std::string& text) {
    engine::ui::Widget* widget = layout_ ? findWidget(layout_.get(), name) : nullptr;
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget)) label->setText(text);
    if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(widget)) label->setText(text);
}

engine::Node* StageFinish::content() const {
    return layout_ ? findWidget(layout_.get(), "treasure_get_animation_content") : nullptr;
}

// Empties the content area only. A panel's animation is a child of the scene, so runPanelOut has
// to remove it separately.
void StageFinish::clearContent() {
    if (engine::Node* area = content()) area->removeAllChildren();
}

// The listed tasks begin with an empty content area. The others keep what is there, for example
// LevelUp, which follows Exp and adds its panel to an area already cleared.
void StageFinish::setTask(E_Task_Id task) {
    task_ = task;
    switch (task) {
    case E_Task_Id::Initial:
    case E_Task_Id::Money:
    case E_Task_Id::Exp:
    case E_Task_Id::Treasure:
    case E_Task_Id::AreaClear:
    case E_Task_Id::MultiReward: clearContent(); break;
    default: break;
    }
}

void StageFinish::startRewards() {
    const lib::orm::VPlayerResult& result = reply_.vPlayerResult;
    // The level rows have to be loaded before the lookups below and before BuildExpSegments, which
    // reads them from the same singleton.
    player::data::level::ControllerSingleton::GetInstance()->Load(result.getBeforeLevel(), result.getNextLevel());
    if (const lib::orm::MPlayerLevel* next =
            player::data::level::ControllerSingleton::GetInstance()->Get(result.getNextLevel()))
        setLabel("next_level_up_exp", std::to_string(next->getExp() - result.getBeforeTotalExp()));
    float gaugeRatio = 0;
    expSegments_ = BuildExpSegments(result, gaugeRatio);
    if (auto* gauge = findWidget<engine::ui::LoadingBar>(layout_.get(), "gauge"))
        gauge->setPercent(gaugeRatio * FULL_PERCENT);
    if (engine::ui::Widget* image = findWidget(layout_.get(), result.isMulti() ? "image_multi" : "image_solo"))
        image->setVisible(true);
    moneyProgress_ = 0;
    moneySkip_ = false;
    setTask(E_Task_Id::Money);
    // Starts the per-frame update that drives both count-ups. It keeps running from money into
    // experience and is stopped whenever the sequence waits for a touch.
    scheduleUpdate();
}

void StageFinish::update(float dt) {
    if (task_ == E_Task_Id::Money)
        updateMoney(dt);
    else if (task_ == E_Task_Id::Exp)
        updateExp(dt);
}

// ---- money ----

void StageFinish::updateMoney(float dt) {
    // At half a unit per second, a frame of 0.1 seconds adds 0.05, so 1000 gold shows 50 after the
    // first such frame. A skip takes effect here, on the update after the touch.
    moneyProgress_ = moneySkip_ ? 1.0f : std::min(1.0f, moneyProgress_ + dt * COUNT_UP_RATE);
    setLabel("label_money", std::to_string(static_cast<int64_t>(reply_.vPlayerResult.getGold() * moneyProgress_)));
    if (moneyProgress_ < 1.0f) return;
    // The update stays scheduled, so the experience starts counting on the next frame unless
    // startExp finds nothing to count.
    startExp();
}

// ---- experience ----

std::deque<StageFinish::ExpAnimationData> StageFinish::BuildExpSegments(const lib::orm::VPlayerResult& result,
                                                                        float& gaugeRatio) {
    // Takes the level thresholds from the level before the battle to the next one to reach and
    // cuts the gained experience at each. With thresholds 200, 300 and 500 for levels 3, 4 and 5,
    // a total of 250 and a gain of 200, the first segment starts at 0.5, gains 50 and fills the
    // gauge; the second starts at 0 and gains 150 of 200, stopping at 0.75.
    std::deque<ExpAnimationData> segments;
    const auto* levels = player::data::level::ControllerSingleton::GetInstance();
    std::vector<const lib::orm::MPlayerLevel*> rows;
    for (unsigned level = result.getBeforeLevel(); level <= result.getNextLevel(); ++level) {
        const lib::orm::MPlayerLevel* row = levels->Get(level);
        if (!row) {
            // Without the level table the experience is still counted, on a gauge that stays where it is.
            gaugeRatio = 0;
            segments.push_back({result.getBeforeLevel(), 0, 0, 0, result.getExp(), 0});
            return segments;
        }
        rows.push_back(row);
    }
    // Two thresholds are needed to form a span. A level span of 0 in the segment also keeps
    // updateExp from announcing a level.
    if (rows.size() < 2) {
        // At the last level: a full gauge that gains nothing, and the experience counted beside it.
        gaugeRatio = 1;
        segments.push_back({result.getAfterLevel(), 0, 1.0f, 0, std::max<int64_t>(0, result.getExp()), 0});
        return segments;
    }
    int64_t remaining = result.getExp();
    int64_t total = result.getBeforeTotalExp();
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const int64_t from = rows[i]->getExp();
        const int64_t to = rows[i + 1]->getExp();
        const int64_t span = to - from;
        ExpAnimationData segment{rows[i]->getLevel(), span, 0, 0, 0, 0};
        // Equal or falling thresholds give no segment, which also keeps the divisions below from
        // dividing by zero.
        if (span <= 0) continue;
        // Only the level held before the battle can start partway; later ones start with an empty
        // gauge.
        if (rows[i]->getLevel() == result.getBeforeLevel()) {
            segment.startRatio = static_cast<float>(total - from) / static_cast<float>(span);
            segment.startWithinLevel = total - from;
        }
        // The comparison is strict, so landing exactly on a threshold fills the gauge and counts
        // as a level gained. From 250, a gain of 50 reaches 300 and takes the other branch.
        if (total + remaining < to) {
            segment.ratioGain =
                static_cast<float>(total + remaining - from) / static_cast<float>(span) - segment.startRatio;
            segment.gained = remaining;
        } else {
            segment.ratioGain = 1.0f - segment.startRatio;
            segment.gained = to - total;
        }
        // After a filled segment the total sits exactly on the next row's threshold, so the next
        // segment measures from there. With nothing remaining, that segment gains 0.
        remaining -= segment.gained;
        total += segment.gained;
        segments.push_back(segment);
    }
    // Before the count-up the gauge shows where the first segment starts.
    gaugeRatio = segments.empty() ? 0 : segments.front().startRatio;
    return segments;
}

void StageFinish::startExp() {
    setTask(E_Task_Id::Exp);
    expProgress_ = 0;
    expSkip_ = false;
    const lib::orm::VPlayerResult& result = reply_.vPlayerResult;
    // Nothing gained means nothing to animate. The check for an empty list also matters because
    // updateExp reads the front segment without asking. The update still running from the money is
    // stopped, and ExpFinished waits for a touch.
    if (result.getAfterTotalExp() <= result.getBeforeTotalExp() || expSegments_.empty()) {
        unscheduleUpdate();
        setTask(E_Task_Id::ExpFinished);
    }
}

// Advances the front segment only; callers must make sure there is one, as startExp and
// runPanelOut do. A touch therefore skips to the end of one segment, not of the whole count-up.
void StageFinish::updateExp(float dt) {
    const ExpAnimationData& segment = expSegments_.front();
    // Progress is clamped and, like its skip flag, starts again with every segment.
    expProgress_ = expSkip_ ? 1.0f : std::min(1.0f, expProgress_ + dt * COUNT_UP_RATE);
    // Calculated in double because a float cannot hold large experience values exactly.
    const auto shown = static_cast<int64_t>(static_cast<double>(segment.gained) * expProgress_);
    // The finished segments' sum plus the current share: with 50 counted and half of 150 shown,
    // the label reads 125.
    setLabel("label_exp", std::to_string(expCounted_ + shown));
    setLabel("next_level_up_exp",
             std::to_string(std::max<int64_t>(0, segment.levelSpan - segment.startWithinLevel - shown)));
    const float ratio = segment.startRatio + segment.ratioGain * expProgress_;
    if (auto* gauge = findWidget<engine::ui::LoadingBar>(layout_.get(), "gauge"))
        gauge->setPercent(ratio * FULL_PERCENT);
    // A level is reached only where there is a level above to reach.
    if (segment.levelSpan > 0 && ratio >= 1.0f) {
        expCounted_ += shown;
        // The update rests while the panel is open; runPanelOut schedules it again if segments
        // remain.
        unscheduleUpdate();
        // The level is copied because segment refers to the front element, which pop_front
        // destroys.
        const uint32_t level = segment.level;
        expSegments_.pop_front();
        setTask(E_Task_Id::LevelUp);
        attachLevelUpComponent(level);
        return;
    }
    if (expProgress_ < 1.0f) return;
    // The last segment ends below the next level, so there is no panel and the next touch leads to
    // the area clear.
    expCounted_ += shown;
    unscheduleUpdate();
    setTask(E_Task_Id::ExpFinished);
}

engine::Node* StageFinish::attachPanelAnimation(engine::ui::Widget* panel, const char* anchor,
                                                const std::string& file) {
    // Passing the scene as owner lets the timeline find setColor through onResolveSelector. The
    // manager is kept for runPanelOut, which plays the closing sequence with it.
    engine::TimelineReader* reader = nullptr;
    engine::Node* animation =
        lib::extension::util::readCCBIWithOwner(ANIMATION_DIRECTORY, file, this, nullptr, &reader);
    panelManager_ = reader ? reader->getTimelineManager() : nullptr;
    if (!animation) return nullptr;
    // The anchor sits in the content area, which has already been raised by the screen's extra height.
    if (engine::ui::Widget* place = findWidget(panel, anchor))
        animation->setPosition(place->getParent()->convertToWorldSpace(place->getPosition()));
    // Added to the scene rather than to the panel, hence the conversion to world coordinates and
    // the reference in panel_, through which runPanelOut removes it.
    addChild(animation, Z_PANEL_ANIMATION);
    panel_ = animation;
    return animation;
}

// Takes the level just completed, so the panel shows the step from it to the one above, such as 3
// to 4.
void StageFinish::attachLevelUpComponent(uint32_t level) {
    engine::Node* area = content();
    engine::ui::Widget* panel = engine::ui::LayoutReader::createWidgetFromFile(LEVEL_UP_LAYOUT);
    // The task is already LevelUp, so even without a panel the next touch moves the sequence on.
    if (!area || !panel) return;
    lib::extension::util::updateWidgetLabelFontForGame(panel, false, false, false);
    area->addChild(panel);
    const auto* levels = player::data::level::ControllerSingleton::GetInstance();
    const lib::orm::MPlayerLevel* before = levels->Get(level);
    const lib::orm::MPlayerLevel* after = levels->Get(level + 1);
    const auto text = [&](const char* name, const std::string& value) {
        if (auto* label = findWidget<engine::ui::Text>(panel, name)) label->setText(value);
    };
    text("label_before_level_value", std::to_string(level));
    text("label_after_level_value", std::to_string(level + 1));
    engine::ui::Widget* costPanel = findWidget(panel, "panel_cost_up");
    engine::ui::Widget* staminaPanel = findWidget(panel, "panel_stamina_up");
    // A line is shown only if its value differs between the two levels. If either level row is
    // missing, both lines are hidden.
    const bool costUp = before && after && before->getBaseCostCapacity() != after->getBaseCostCapacity();
    const bool staminaUp = before && after && before->getBaseLifePoint() != after->getBaseLifePoint();
    if (costUp) {
        // Widened to 64 bits before subtracting, so a value that falls gives a negative number and
        // does not wrap around.
        text("label_cost_up_value",
             std::to_string(int64_t{after->getBaseCostCapacity()} - before->getBaseCostCapacity()));
        text("label_cost_value", std::to_string(after->getBaseCostCapacity()));
    } else if (costPanel) {
        costPanel->setVisible(false);
    }
    if (staminaUp) {
        text("label_stamina_up_value", std::to_string(int64_t{after->getBaseLifePoint()} - before->getBaseLifePoint()));
        text("label_stamina_value", std::to_string(after->getBaseLifePoint()));
        if (!costUp && staminaPanel) staminaPanel->setPositionY(staminaPanel->getPositionY() + STAMINA_MOVE_UP);
    } else if (staminaPanel) {
        staminaPanel->setVisible(false);
    }
    attachPanelAnimation(panel, "level_up_animation_anchor", "level_up.ccbi");
    Sound::PlaySE(SE_LEVEL_UP, false, true);
    // The level reported is the one reached, not the one left.
    platform::MetapsManager::GetInstance()->trackLevel(static_cast<int32_t>(level + 1));
}

// The callback is weak, so a timeline that outlives the scene does not call into it. Names other
// than "setColor" are left unresolved.
engine::Callback<void(engine::Node*)> StageFinish::onResolveSelector(const std::string& name) {
    if (name == SELECTOR_SET_COLOR) return engine::Callback<void(engine::Node*)>::weak(this, &StageFinish::setColor);
    return nullptr;
}

void StageFinish::setColor(engine::Node* root) {
    auto* sprite = root ? dynamic_cast<engine::Sprite*>(root->getChildByTag(TAG_TINTED)) : nullptr;
    if (!sprite) return;
    sprite->setColor({0, 0, 0});
    // Three steps of about 0.97 seconds together: slowly to a dark grey of 25 and then 51, then
    // quickly up to full colour.
    sprite->runAction(engine::Sequence::create(engine::TintTo::create(0.1f, 25, 25, 25),
                                               engine::TintTo::create(0.36666667f, 51, 51, 51),
                                               engine::TintTo::create(0.5f, 255, 255, 255)));
}

// The panel's "out" sequence, then the panel goes and the sequence moves on.
void StageFinish::runPanelOut(E_Task_Id next) {
    // A reference of its own, because finish clears panelManager_ and may run inside this very
    // call.
    engine::RefPtr<engine::TimelineManager> manager = panelManager_;
    // Runs when the closing sequence ends, or at once if there is none. The scene is held weakly
    // since it may be replaced while the animation still plays.
    const auto finish = [self = engine::WeakPtr<StageFinish>(this), next] {
        StageFinish* scene = self.get();
        if (!scene) return;
        if (scene->panel_) scene->panel_->removeFromParent();
        scene->panel_ = nullptr;
        scene->panelManager_ = nullptr;
        scene->clearContent();
        // The completed segment was removed before the panel opened, so the count-up restarts from
        // zero progress on the next one. With none left the experience is finished.
        if (next == E_Task_Id::Exp) {
            scene->setTask(E_Task_Id::Exp);
            scene->expProgress_ = 0;
            scene->expSkip_ = false;
            if (scene->expSegments_.empty())
                scene->setTask(E_Task_Id::ExpFinished);
            else
                scene->scheduleUpdate();
        } else if (next == E_Task_Id::MultiReward) {
            scene->startMultiReward();
        } else {
            // Any value other than Exp or MultiReward leads here.
            scene->startTreasures();
        }
    };
    // A negative duration is taken to mean that the timeline has no "out" sequence. Waiting for
    // its end would then stall the rewards.
    if (!manager || manager->getSequenceDuration(SEQUENCE_OUT) < 0) {
        finish();
        return;
    }
    // Set before the sequence starts, so its end cannot be missed.
    manager->setCompletedCallback(finish);
    manager->runAnimationsForSequenceNamed(SEQUENCE_OUT);
}

// ---- area clear and multiplayer reward ----

void StageFinish::startAreaClear() {
    // The task is set first, then given up again if there is nothing to show: control falls
    // through to startMultiReward and from there possibly to startTreasures, so a single touch
    // after the experience can reach the treasures directly.
    setTask(E_Task_Id::AreaClear);
    const lib::orm::VPlayerArea& area = reply_.vPlayerArea;
    const unsigned rewardId = area.getMAreaClearRewardId();
    // The record is looked up only for a first clear that names a reward; id 0 means there is
    // none.
    const bool wanted = area.isAreaClearFirst() && rewardId != 0;
    const lib::orm::MAreaClearReward reward =
        wanted ? lib::orm::MAreaClearReward(rewardId) : lib::orm::MAreaClearReward();
    // A record that did not load keeps its default id.
    const bool shown = wanted && reward.getMAreaClearRewardId() == rewardId;
    engine::ui::Widget* panel = shown ? engine::ui::LayoutReader::createWidgetFromFile(AREA_CLEAR_LAYOUT) : nullptr;
    if (!panel || !content()) {
        startMultiReward();
        return;
    }
    lib::extension::util::updateWidgetLabelFontForGame(panel, false, false, false);
    content()->addChild(panel);
    if (auto* label = findWidget<engine::ui::Text>(panel, "label_get_num"))
        label->setText(std::to_string(reward.getObjectNum()));
    attachPanelAnimation(panel, "reword_get_animation_anchor", "area_clear.ccbi");
    Sound::PlaySE(SE_AREA_CLEAR, false, true);
}

void StageFinish::startMultiReward() {
    setTask(E_Task_Id::MultiReward);
    const auto found =
        std::find_if(reply_.vStageRewardList.begin(), reply_.vStageRewardList.end(),
                     [](const lib::orm::VStageReward& reward) { return reward.getRewardType() == REWARD_TYPE_MULTI; });
    // Picks the number in the animation's file name, with 0 for no animation. A jewel gives 4; a
    // unit with effect type 7, 8 or 9 gives 3, 2 or 1.
    int digit = 0;
    if (found != reply_.vStageRewardList.end()) {
        if (found->getObjectType() == OBJECT_TYPE_JEWEL)
            digit = 4;
        else if (found->getObjectType() == OBJECT_TYPE_UNIT && found->getEffectType() >= 7 &&
                 found->getEffectType() <= 9)
            digit = static_cast<int>(10 - found->getEffectType());
    }
    // A reward of a kind that has no animation is not shown: the sequence would wait for it for ever.
    engine::ui::Widget* panel =
        digit != 0 ? engine::ui::LayoutReader::createWidgetFromFile(MULTI_REWARD_LAYOUT) : nullptr;
    if (!panel || !content()) {
        startTreasures();
        return;
    }
    lib::extension::util::updateWidgetLabelFontForGame(panel, false, false, false);
    content()->addChild(panel);
    // Digits 1 to 4 match the multi_play texture lists that loadTextures has loaded, so a new
    // digit needs its list there too.
    attachPanelAnimation(panel, "multi_reward_animation_anchor", "multi_play" + std::to_string(digit) + ".ccbi");
}

} // namespace reversi::scene::quest
