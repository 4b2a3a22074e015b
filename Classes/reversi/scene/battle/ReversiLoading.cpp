// The battle scene's loading: the model is set up behind the fade's cover, the textures, sheets, fonts and the
// first tile map's textures are loaded, then every view is built in a fixed order and the start modal opens.
#include <string>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "lib/TiledMapEditor/TiledMapEditorInfo.h"
#include "lib/extension/image/ImageAsyncLoader.h"
#include "lib/extension/tmx/TmxHelper.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"

namespace reversi::scene::battle {

namespace {

// The two picture names must match what loadAsyncSystemTexture00 queues as "battle/atlas/" plus a
// file name; if they drift apart, createBatches asks for a picture that was not loaded ahead.
constexpr const char* BATTLE_SHEET = "battle/atlas/battle_1.plist";
constexpr const char* BATTLE_PICTURE = "battle/atlas/battle_1.png";
constexpr const char* ENEMY_SHEET = "battle/atlas/batte_enemy.plist";
constexpr const char* ENEMY_PICTURE = "battle/atlas/batte_enemy.png";
constexpr size_t BATCH_CAPACITY = 29;
constexpr int FONT_Z = -1;
// Drives the loop that opens "number/damage_1.fnt" to "number/damage_6.fnt". The pictures
// damage_1.png to damage_6.png are listed separately in NUMBER_IMAGES, so a further font needs an
// entry there as well.
constexpr int DAMAGE_FONTS = 6;
constexpr int ELEMENTS = 5;
constexpr int ATTACK_EFFECT_NOTIFICATION = static_cast<int>(E_CCNotification_Id::AttackEvent);
constexpr const char* LOAD_ERROR_TITLE = "エラー";
constexpr const char* LOAD_ERROR_TEXT = "バトルの準備に失敗しました。\nタイトルへ戻ります。";

constexpr const char* NUMBER_IMAGES[] = {"battle_combo.png",
                                         "damage_1.png",
                                         "damage_2.png",
                                         "damage_3.png",
                                         "damage_4.png",
                                         "damage_5.png",
                                         "damage_6.png",
                                         "gray_gradation_small.png",
                                         "green_gradation_small.png",
                                         "number_turn.png",
                                         "red_gradation_small.png",
                                         "white_medium1.png",
                                         "white_medium2.png",
                                         "white_small1.png",
                                         "yellow_gradation_small.png"};

// A directory with the plist names to load from it. The names point at string literals, so they
// stay valid after the vector that carried them is gone.
struct SheetGroup {
    const char* directory;
    std::vector<const char*> files;
};

// The effect directory of a gimmick type, as the gimmick views read it.
std::string gimmickDirectory(int type) { return "battle/gimmick/" + std::to_string(type) + "/Published-iOS/"; }

// The list is built anew and returned by value; the loading loop iterates over the temporary,
// which the range-for keeps alive until the loop ends. A new effect sheet is loaded ahead once its
// name stands here.
std::vector<SheetGroup> sheetGroups() {
    return {
        {"battle/production/technique_beat/Published-iOS/", {"1.plist", "2.plist", "3.plist", "4.plist", "5.plist"}},
        {"battle/production/enemy_defeated/Published-iOS/", {"1.plist"}},
        {"battle/production/technique_gauge_increase/Published-iOS/", {"1.plist"}},
        {"battle/production/technique_gauge_power_up/Published-iOS/", {"1.plist"}},
        {"battle/production/floor_movement/Published-iOS/", {"1.plist", "2.plist"}},
        {"battle/coin/over_turn/Published-iOS/",
         {"over_turn_black_to_white.plist", "over_turn_white_to_black.plist", "piece_rotate_black_loop.plist",
          "piece_rotate_white_loop.plist", "shock_landing.plist"}},
        {"battle/coin/skill_over_turn/Published-iOS/",
         {"over_turn1.plist", "over_turn2.plist", "over_turn3.plist", "over_turn4.plist", "over_turn5.plist"}},
        {"battle/production/win/Published-iOS/", {"1.plist"}},
        {"battle/production/lose/Published-iOS/", {"1.plist"}},
        {"battle/effect/scissors_attack/collect_power/Published-iOS/",
         {"1.plist", "2.plist", "3.plist", "4.plist", "5.plist"}},
        {"battle/effect/scissors_attack/light_pillar/Published-iOS/", {"1.plist", "light_pillar_loop.plist"}},
        {"battle/effect/scissors_attack/power_up_attack/Published-iOS/", {"arrow.plist", "particle.plist"}},
        {"battle/effect/scissors_attack/unit_waiting/Published-iOS/", {"1.plist", "light_diffuse.plist"}},
        {"battle/production/display/Published-iOS/",
         {"text_move1.plist", "text_move2.plist", "text_move3.plist", "your_turn1.plist"}},
    };
}

// The key is the gimmick type, which gimmickDirectory turns into a path: type 14 gives
// "battle/gimmick/14/Published-iOS/". A type without an entry has no sheet loaded ahead here.
std::vector<std::pair<int, std::vector<const char*>>> gimmickSheets() {
    return {
        {10, {"1.plist", "rotate.plist"}},
        {14, {"damage.plist", "launch1.plist", "square1.plist", "_square_loop1.plist"}},
        {15,
         {"1_launch.plist", "1_loop.plist", "1_particle_move.plist", "1_particle_tp_gauge.plist",
          "1_particle_tp_gauge_multi.plist", "1_run.plist"}},
        {3, {"1_launch.plist", "1_loop.plist", "1_particle_hp_gauge.plist", "1_particle_move.plist", "1_run.plist"}},
        {4, {"1_launch.plist", "1_loop.plist", "1_particle_move.plist", "1_particle_sp_unit.plist", "1_run.plist"}},
        {6,
         {"1_launch.plist", "1_loop.plist", "1_particle.plist", "1_run.plist", "2_run.plist", "3_run.plist",
          "4_run.plist"}},
        {7, {"1.plist", "loop1.plist"}},
    };
}

// The battle layout of a screen type: 1-3 the shortest screens, 4-5 the tallest, 6 between them.
std::string layoutFileForScreenType(int32_t type) {
    // Values outside 1 to 6 fall through to the last return together with 1 to 3, so an unknown
    // screen type still gets a layout. Type 5 gives 9_16, type 6 gives 9_15.2, and both 2 and 0
    // give 9_13.5.
    if (type == 4 || type == 5) return "battle/layout/9_16.plist";
    if (type == 6) return "battle/layout/9_15.2.plist";
    return "battle/layout/9_13.5.plist";
}

} // namespace

// The base class handles the end of the fade-in before loading starts, because a failed set-up
// reaches SetCustomTransitionFadeProceed within this same call.
void Reversi::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    loadAsyncSystemTexture00();
}

// First loading step: it fills the model from the prepare data, queues the pictures and passes
// control to loadAsyncSystemTexture01, by callback or by a direct call. The model has to come
// first because the man group's unit list decides which unit pictures are queued.
void Reversi::loadAsyncSystemTexture00() {
    const auto* input = getPrepareDataAs<PrepareData>();
    // Stands in when the scene was given no PrepareData; Init then decides whether the default
    // values are enough. It has to live as long as data, which may refer to it.
    const PrepareData empty;
    const PrepareData& data = input ? *input : empty;
    const bool ready = manage_->Init(
        data.stage, data.assistor, static_cast<reversi::battle::Manage::E_Quest_Play_Mode>(data.questPlayMode),
        static_cast<reversi::battle::Manage::E_Multi_Type>(data.multiPlayType), data.players);
    // Returns before the connect dialog is attached and before a picture is queued. No view is
    // built and booted_ is not set on this path.
    if (!ready) {
        leaveWithLoadError("the battle model could not be set up");
        return;
    }
    // The dialog stays up across the loading steps until onAsyncFunctionFinished or
    // leaveWithLoadError detaches it. A new way out of the loading chain has to detach it too.
    attachHttpConnectDialog(nullptr);
    lib::extension::image::ImageAsyncLoader* loader = imageLoader_.get();
    loader->addImageFromPath("battle/atlas/", "battle_1.png");
    loader->addImageFromPath("battle/atlas/", "batte_enemy.png");
    for (const char* image : NUMBER_IMAGES) loader->addImageFromPath("number/", image);
    // A unit with master id 120 queues "waiting.png" from "unit/120/", and two units with the same
    // id queue it twice. Without a man group no unit picture is queued and loading goes on.
    if (reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup())
        for (const reversi::battle::player::Unit* unit : group->GetUnitList())
            loader->addImageFromPath("unit/" + std::to_string(unit->GetMasterUnitId()) + "/", "waiting.png");
    // Elements are numbered from 1 and the number is the directory name: element 3 loads "1.plist"
    // from both "battle/effect/normal_attack/3/top/Published-iOS/" and its "under" neighbour.
    for (int element = 1; element <= ELEMENTS; ++element) {
        const std::string base = "battle/effect/normal_attack/" + std::to_string(element);
        loader->addImageFromPlist(base + "/top/Published-iOS/", "1.plist");
        loader->addImageFromPlist(base + "/under/Published-iOS/", "1.plist");
    }
    for (const SheetGroup& group : sheetGroups())
        for (const char* file : group.files) loader->addImageFromPlist(group.directory, file);
    for (const auto& [type, files] : gimmickSheets())
        for (const char* file : files) loader->addImageFromPlist(gimmickDirectory(type), file);
    // A loader with nothing to load never calls back: go straight on.
    if (!loader->regist(
            lib::extension::image::ImageAsyncLoader::Finished::weak(this, &Reversi::loadAsyncSystemTexture01), true))
        loadAsyncSystemTexture01(loader);
}

// Second loading step. The parameter is there for the callback's signature and is not used. The
// map's textures depend on the area, stage number, floor and board layout held by the model, so
// this step needs a successful Init before it.
void Reversi::loadAsyncSystemTexture01(engine::Ref*) {
    for (int n = 1; n <= DAMAGE_FONTS; ++n) {
        engine::Label* label =
            engine::Label::createWithBMFont("number/damage_" + std::to_string(n) + ".fnt", "+0123456789");
        // A font that cannot be created is skipped and the others still load; it does not count as
        // a load error.
        if (!label) continue;
        // Only the glyph tables are wanted: a drawn label would show through the beat mode's breathing ground.
        label->setVisible(false);
        // As a child of the scene the label outlives this loop, which keeps its font in use while
        // the battle runs.
        addChild(label, FONT_Z);
    }
    // Held in a member because the load goes on after this function returns;
    // onLoadAsyncSystemTextureFinish lets go of it.
    mapLoader_ = lib::extension::image::ImageAsyncLoader::create();
    // Without a normal mode or a board nothing is queued, regist reports false and the chain goes
    // straight on to onBoot, which deals with a missing mode itself.
    reversi::battle::mode::Normal* normal = getNormalMode();
    if (normal && normal->GetBoard()) {
        const auto& stage = normal->GetStageData().mStageMain;
        const std::string component = lib::TiledMapEditor::TiledMapEditorInfo::GetMapComponentFilePath(
            engine::FileUtils::getInstance().getWritablePath() + reversi::battle::board::Board::kQuestTilemapPath,
            static_cast<int>(stage.getMAreaMainId()), static_cast<int>(stage.getStageNoOfArea()),
            static_cast<int>(normal->GetFloor()));
        // Area, stage number and floor pick the component file, and the board's pattern picks the
        // map within it: pattern 7 asks for "7.tmx".
        const std::string map = std::to_string(normal->GetBoard()->GetLayoutPatternId()) + ".tmx";
        for (const std::string& path : lib::extension::tmx::TmxHelper::getTexturePathListFromPlist(component, map))
            mapLoader_->addImageFromPath(path);
    }
    if (!mapLoader_->regist(
            lib::extension::image::ImageAsyncLoader::Finished::weak(this, &Reversi::onLoadAsyncSystemTextureFinish),
            false))
        onLoadAsyncSystemTextureFinish(mapLoader_.get());
}

void Reversi::onLoadAsyncSystemTextureFinish(engine::Ref*) {
    // The argument may be this very loader, so it must not be used after this line.
    mapLoader_ = nullptr;
    onBoot();
}

// Turns the loaded model into a visible battle. Boot runs first because the views read the model;
// layout_ is filled before createViews hands it to the parts; the batches exist before
// parts::Battle is given one of them. Moving a step up leaves a part with empty or old data.
void Reversi::onBoot() {
    reversi::battle::mode::Normal* normal = getNormalMode();
    if (!normal || !normal->Boot()) {
        leaveWithLoadError("the first sheet could not be laid");
        return;
    }
    const engine::Value layout =
        engine::plist::readFile(layoutFileForScreenType(native::PreferenceSingleton::GetInstance()->window.screenType));
    // A file that does not read as a map leaves layout_ as it was, and the scene boots all the
    // same.
    if (layout.getType() == engine::Value::E_Type::Map) layout_ = layout.asValueMap();
    createBatches();
    createViews();
    createTechnicBeats();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile(BATTLE_SHEET);
    frames.addSpriteFramesWithFile(ENEMY_SHEET);
    // Set once the views and gauges are built; both load errors return before this point.
    booted_ = true;
    execAsyncFunction();
}

// Common way out of a failed load: the reason goes to the log, the player sees the fixed text. It
// is reached both before and after attachHttpConnectDialog, so the detach can run without an
// attach from this loading.
void Reversi::leaveWithLoadError(const char* why) {
    engine::log::warning("Reversi: {}", why);
    SetCustomTransitionFadeProceed(true, true);
    detachHttpConnectDialog(nullptr);
    showErrorDialog(LOAD_ERROR_TITLE, LOAD_ERROR_TEXT);
}

// Nothing is left for this step: the pictures came through the two loaders and onBoot has already
// built the views.
void Reversi::onAsyncFunction() {}

// Counterpart of leaveWithLoadError for a successful load. Frame updates and key input are
// switched on last, after the start modal is attached, so neither reaches a half-built scene from
// here.
void Reversi::onAsyncFunctionFinished() {
    SetCustomTransitionFadeProceed(true, true);
    detachHttpConnectDialog(nullptr);
    attachBattleTitleModal();
    scheduleUpdate();
    setKeypadEnabled(true);
}

void Reversi::createBatches() {
    enemyBatch_ = engine::SpriteBatchNode::create(ENEMY_PICTURE, BATCH_CAPACITY);
    // A batch that cannot be created stays null and is left out of the scene, so whoever takes a
    // batch has to allow for null.
    if (enemyBatch_) addChild(enemyBatch_, zorder::kEnemyBatch);
    battleBatches_[0] = engine::SpriteBatchNode::create(BATTLE_PICTURE, BATCH_CAPACITY);
    if (battleBatches_[0]) addChild(battleBatches_[0], zorder::kFirstBattleBatch);
    // Slot 0 belongs to kFirstBattleBatch, so entry i of kBattleBatches goes to slot i + 1: entry
    // 0 lands in slot 1. battleBatches_ therefore needs one slot more than that table has entries.
    for (size_t i = 0; i < std::size(zorder::kBattleBatches); ++i) {
        battleBatches_[i + 1] = engine::SpriteBatchNode::create(BATTLE_PICTURE, BATCH_CAPACITY);
        if (battleBatches_[i + 1]) addChild(battleBatches_[i + 1], zorder::kBattleBatches[i]);
    }
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    // Registered before createViews runs, so that the parts can find frames by name while they are
    // being built.
    frames.addSpriteFramesWithFile(BATTLE_SHEET);
    frames.addSpriteFramesWithFile(ENEMY_SHEET);
}

// Builds the parts in an order that follows their needs: a part whose pointer is handed on exists
// before the part that receives it. The create calls may give null, so their results are tested
// before a method is called on them here.
void Reversi::createViews() {
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    Views& v = *views_;
    v.board = parts::Board::create(this);
    v.combo = parts::Combo::create(this, this);
    v.conditionIconMan = parts::ConditionIconMan::create(this);
    if (v.conditionIconMan) v.conditionIconMan->setTargetPlayer(players->GetManPlayer());
    v.gimmick = parts::Gimmick::create(this);
    v.damage = parts::Damage::create(this, layout_);
    v.statusBackground = std::make_unique<parts::StatusBackground>(this);
    v.statusBackground->attachStatusBackground(getCenterPositionForKey("deck_base"), zorder::kStatusBackground);
    reversi::battle::player::Group* group = players->GetManGroup();
    // Position 0 is the player that hostPlayerId takes for the host. It is null without a man
    // group, and the dock is created even then.
    reversi::battle::player::Object* first = group ? group->GetPlayer(0) : nullptr;
    v.dock = parts::Dock::create(this, first, getCenterPositionForKey("dock"), players);
    refreshSkillPoints();
    v.attack = parts::Attack::create(this, ATTACK_EFFECT_NOTIFICATION);
    v.background = parts::Background::create(this);
    if (v.background) v.background->attach(static_cast<int>(getStage().mStageMain.getBackgroundType()));
    v.battle = parts::Battle::create(this, getBattleBatchNode(), layout_);
    // The new view is given the group's money, treasure and hit points as the model holds them.
    // For treasure the number of items in the list is passed.
    if (v.battle && group) {
        v.battle->addMoneyValue(group->GetMoney());
        v.battle->addTreasureValue(static_cast<unsigned>(group->GetTreasureList().size()));
        v.battle->obtainHitPoint(players->GetManPlayer());
        if (isTutorial() && v.battle->getMenu()) v.battle->getMenu()->setTouchEnabled(false);
    }
    v.enemies = parts::Enemies::create(this, layout_);
    v.skill = parts::Skill::create(this);
    v.skillEnemy = parts::SkillEnemy::create(this);
    // The attack view is created before the enemies, so it gets its partners afterwards in one
    // Stage. Filling the Stage earlier would hand over a null enemies view. manage goes in as a
    // plain pointer while manage_ keeps the ownership, so the model has to outlive the attack
    // view.
    if (v.attack) {
        parts::Attack::Stage stage;
        stage.manage = manage_.get();
        stage.enemies = v.enemies;
        stage.damage = v.damage;
        stage.combo = v.combo;
        // The dock is held weakly because the callback may be asked after the dock is gone. It
        // then answers null, as it does when the dock could not be created.
        stage.dockView = [dock = engine::WeakPtr<parts::Dock>(v.dock.get())](Unit* unit) -> engine::Node* {
            parts::Dock* shown = dock.get();
            return shown ? shown->getUnit(unit) : nullptr;
        };
        stage.layout = layout_;
        v.attack->setStage(stage);
    }
    if (v.board) v.board->runUserStateOfHitPointAnimation();
    // Created without a parent, unlike the parts above, so the node to draw under and the z order
    // are handed over separately below.
    v.itemDrop = parts::ItemDrop::create();
    if (v.itemDrop) {
        v.itemDrop->setLayout(layout_);
        v.itemDrop->setParentNode(this, zorder::kItemDrop);
        v.itemDrop->setNotificationId(static_cast<int32_t>(E_CCNotification_Id::ItemDropped));
    }
    v.arrowGuide = std::make_unique<parts::ArrowGuide>(this);
    v.swipeNavi = std::make_unique<parts::SwipeNavi>(this);
}

// Gauges are stored in queue order because handMembersToHost finds a member's gauge by the
// member's queue index. Points the model already holds are added before the animation starts, so
// that it starts from the current amount.
void Reversi::createTechnicBeats() {
    reversi::battle::player::Group* group = manage_->GetPlayerManage()->GetManGroup();
    if (!group) return;
    for (reversi::battle::player::Object* member : group->GetQueueList()) {
        parts::TechnicBeat* gauge = parts::TechnicBeat::create(this, layout_, member, manage_.get());
        if (!gauge) continue;
        gauge->addPoint(member->GetTechnicManage()->GetTechnicPoint());
        gauge->startGaugeAnimation();
        views_->technicBeats.emplace_back(gauge);
    }
}

// Takes the parts down while the objects they rely on still exist: the countdown is stopped
// through the dock before the dock is dropped. Assigning an empty Views releases the parts, but
// views_ itself stays allocated, so later tests such as views_->dock read null and not a stale
// pointer.
void Reversi::destroyViews() {
    Views& v = *views_;
    if (v.dock) v.dock->deatachTurnLimitCountDown();
    // Only this kind of entrance has its button destroyed here. A dynamic_cast of null gives null,
    // so having no entrance needs no test of its own, and the button goes before its entrance
    // leaves the scene.
    if (auto* entrance = dynamic_cast<modal::CrazyBeatEntrance*>(beatEntrance_.get())) entrance->destroyButton();
    if (beatEntrance_) beatEntrance_->removeFromParent();
    beatEntrance_ = nullptr;
    v = Views();
}

} // namespace reversi::scene::battle
