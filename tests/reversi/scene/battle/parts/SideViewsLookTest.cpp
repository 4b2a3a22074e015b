// Draws the player's side of the battle (stage background, dock plate, dock, technic gauge, status display
// and condition icons) on an off-screen surface at both design heights and saves each as a PNG, to be looked
// at: in MQ_SCREENSHOT_DIR when set, else in a temporary folder that goes with the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/parts/Background.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/ConditionIconMan.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/SideViewStage.h"
#include "reversi/scene/battle/parts/StatusBackground.h"
#include "reversi/scene/battle/parts/TechnicBeat.h"
#include "reversi/scene/battle/parts/TechnicBeatNames.h"
#include "support/LogCapture.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using look::WIDTH;
constexpr float BOARD_HEIGHT = 576;

// The battle layout of the screen height, as the scene reads it.
engine::ValueMap sideLayout(float height) {
    // The two design heights fall on either side of the 1000 limit: 960 reads the 9_13.5 layout
    // and 1138 the 9_16 one.
    const std::string file = height > 1000 ? "battle/layout/9_16.plist" : "battle/layout/9_13.5.plist";
    engine::Value read = engine::plist::readFile(file);
    // A layout that could not be read as a map comes back empty, so each test asserts that it is
    // not empty before building any view from it.
    if (read.getType() != engine::Value::E_Type::Map) return {};
    engine::ValueMap layout = read.asValueMap();
    // The money counts right-aligned to the centre of "money_value", and the hit-point bar and value hang on the
    // "y" of their entries: those are the counter's right end and the bar's middle line.
    const auto place = [&layout](const char* key, const char* field, double value) {
        // Values are edited by copy: the entry is taken out, one field is set, and the whole entry
        // is stored again, which keeps its other fields. A key that is absent, or that is no map,
        // starts from an empty entry and ends up holding just the given field.
        engine::ValueMap entry =
            layout[key].getType() == engine::Value::E_Type::Map ? layout[key].asValueMap() : engine::ValueMap{};
        entry[field] = engine::Value(value);
        layout[key] = engine::Value(entry);
    };
    // These three values are the same for both heights. The bar and its number share y 732, so
    // they stay on one line, and moving one means moving the other.
    place("money_value", "cx", 158);
    place("gauge_bar_man", "y", 732);
    place("hp_value_man", "y", 732);
    return layout;
}

// Gives the application its scene at launch. The host does not exist before
// applicationDidFinishLaunching has run, so tests may reach for it only after launch() has
// succeeded.
class Stage : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        host = Host::create();
        scene->addChild(host.get());
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    // A counted reference, so the host stays valid for the tests independently of the scene that
    // also has it as a child.
    engine::RefPtr<Host> host;
};

// Runs a whole off-screen application per test, with the design height as the parameter. SetUp
// leaves an empty host on a running scene; each test builds a layout, a group and its views on it,
// advances frames by hand and then checks or saves what is drawn.
class SideViewsLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        // Checked before the engine is touched. Googletest still calls TearDown after a skip in
        // SetUp, so TearDown has to cope with an application, views and group that were never
        // made; resetting null pointers does.
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/atlas/battle_1.plist"))
            GTEST_SKIP() << "no assets built";
        const float height = GetParam();
        look::prepareDesign(height);
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        // The raw pointer is taken before ownership moves into the application. It is therefore
        // valid only while the application lives, and must not be used once TearDown has reset it.
        auto game = std::make_unique<Stage>();
        stage = game.get();
        application =
            std::make_unique<engine::Application>(std::move(game), engine::E_RunMode::Offscreen, std::move(display));
        // A fatal failure here keeps the test body from running, which matters because the body
        // reads stage->host without a null check.
        ASSERT_TRUE(application->launch());
        // The sheet goes in after the launch and before any test builds a view, since the views
        // take their pictures from its frames.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("battle/atlas/battle_1.plist");
    }
    // The order counts. Views go first, because they were built on the host and the players; the
    // application follows, then the group with its players and their effects, and last the records
    // those effects were made from. Left to the destructor, the records would go first, being the
    // member declared last.
    void TearDown() override {
        views.reset();
        application.reset();
        group.reset();
        records.clear();
        look::resetEngine();
    }
    // Time moves only through this call, so the frame counts in the tests decide how far each
    // animation has come when it is checked.
    void steps(int count) {
        for (int i = 0; i < count; ++i) application->step();
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "side-views", what, GetParam()); }

    // A player on deck 1 whose slots hold units with these skill counters.
    static std::unique_ptr<Object> playerWithCounters(const std::map<int32_t, uint32_t>& counters) {
        // The units are given the player's raw address as their owner. Returning the unique_ptr,
        // and later moving it into a group, leaves the object where it is, so that address stays
        // good.
        auto owned = std::make_unique<Object>(Object::E_Player_Id::Man);
        Object* player = owned.get();
        player->SetDeckNumber(1);
        // A slot not in the map gets no unit: {{1, 4}, {2, 12}, {4, 0}} fills slots 1, 2 and 4 and
        // leaves slot 3 empty. The slot number also serves as unit id and element, so each unit
        // looks different.
        for (const auto& [slot, counter] : counters) {
            unit::MasterUnitMain master;
            master.setMUnitMainId(static_cast<uint32_t>(slot));
            master.setElement(static_cast<uint32_t>(slot));
            master.setMUnitSkillId(900);
            auto unit = std::make_unique<Unit>(master, player, slot);
            unit->SetSkillCounter(counter);
            // Deck 1 here must match the SetDeckNumber(1) above, as well as the GetDeckSlot(1,
            // ...) calls in the tests.
            player->GetDeck()->SetUnit(1, slot, std::move(unit));
        }
        return owned;
    }
    // The status plate under the dock, where the battle lays it.
    void attachPlate(Host* host, const engine::ValueMap& layout) {
        // The result is kept in views, so the test must have created views before calling this or
        // attachDock.
        views->plate = std::make_unique<StatusBackground>(host);
        views->plate->attachStatusBackground(lib::extension::util::getCenterPositionForKeyByLayout("deck_base", layout),
                                             400);
    }
    // The player's dock with its skill points counted, where the battle lays it.
    void attachDock(Host* host, const engine::ValueMap& layout, Object* player) {
        views->dock =
            Dock::create(host, player, lib::extension::util::getCenterPositionForKeyByLayout("dock", layout), nullptr);
        // The second test makes the same three calls in the same order for its own dock; a change
        // to the sequence belongs in both places.
        views->dock->updateSPValues();
        views->dock->attachReservationSPFullAnimation();
        views->dock->recordUnitsSP();
    }

    // Holds whatever views a test builds, so that TearDown can drop them together ahead of the
    // application. Tests fill in just the ones they need and the rest stay null.
    struct Views {
        engine::RefPtr<Background> background;
        std::unique_ptr<StatusBackground> plate;
        engine::RefPtr<Dock> dock;
        engine::RefPtr<TechnicBeat> gauge;
        engine::RefPtr<Battle> status;
        engine::RefPtr<ConditionIconMan> icons;
    };

    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
    // Borrowed from the application, which owns the delegate.
    Stage* stage = nullptr;
    // Owns the players once they are added; the tests go on using raw pointers to them, which end
    // with the group.
    std::unique_ptr<Group> group;
    std::unique_ptr<Views> views;
    // Keeps the effect data alive for the effect sources, which are handed plain pointers to it.
    // Growing the vector moves the unique_ptrs but not the data they own.
    std::vector<std::unique_ptr<EffectData>> records;
};

TEST_P(SideViewsLookTest, ThePlayersSideInTheMiddleOfATurn) {
    const float height = GetParam();
    Host* host = stage->host.get();
    const engine::ValueMap layout = sideLayout(height);
    ASSERT_FALSE(layout.empty());
    // The board's place, which another view fills.
    engine::LayerColor* board = engine::LayerColor::create({8, 16, 48, 255}, WIDTH, BOARD_HEIGHT);
    host->addChild(board, 1);

    // Three units with different counters, 4, 12 and 0, let one picture show the dock's different
    // states side by side, next to an empty slot 3.
    group = std::make_unique<Group>(0);
    std::unique_ptr<Object> owned = playerWithCounters({{1, 4}, {2, 12}, {4, 0}});
    Object* player = owned.get();
    player->SetMaxHp(1000, true);
    group->Add(std::move(owned));
    group->InitGroupPlayer(true);
    // Set after the group is initialised, so that the status display is handed a player with 640
    // of 1000 hit points, a bar neither full nor empty.
    player->SetHp(640, false);

    // Capturing starts before the first view is made, because a missing picture or font is
    // reported while views are built as well as while they run. It sits in a unique_ptr so that it
    // can be ended before the picture is saved.
    auto log = std::make_unique<testing_support::LogCapture>();
    views = std::make_unique<Views>();
    views->background = engine::makeAutoreleasedFrom<Background>(nullptr, host, layout);
    views->background->attach(1);
    // Fatal, since the next lines go through the container. The stage is expected to put exactly
    // one node in the back container and one in the front.
    ASSERT_NE(views->background->getBackContainer(), nullptr);
    EXPECT_EQ(views->background->getBackContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(views->background->getFrontContainer()->getChildrenCount(), 1u);
    attachPlate(host, layout);
    attachDock(host, layout, player);
    // Raises the unit of slot 1, the one with counter 4, so the picture shows a picked piece.
    views->dock->updatePickingItem(player->GetDeck()->GetDeckSlot(1, 1));
    views->gauge = TechnicBeat::create(host, layout, player, nullptr);
    views->gauge->addPoint(60);
    views->gauge->startGaugeAnimation();
    views->status = Battle::create(host, nullptr, layout);
    views->status->obtainHitPoint(player);
    views->status->addMoneyValue(1250);
    views->status->addTreasureValue(3);
    views->status->runActiveTurnNotification(player);
    views->icons = engine::makeAutoreleasedFrom<ConditionIconMan>(nullptr, host, layout);
    views->icons->setTargetPlayer(player);
    views->icons->refresh();
    // Enough frames for the opening animations and the money count to finish; the final check on
    // "1250" relies on it.
    steps(100);
    // Sounds come with the downloaded contents; every picture, font and timeline is packaged.
    for (const std::string& line : log->lines())
        if (line.find("missing") != std::string::npos) {
            // A line that mentions "missing" passes only if it says "missing sound"; anything else
            // missing fails and prints the line.
            EXPECT_NE(line.find("missing sound"), std::string::npos) << line;
        }
    log.reset();
    shoot("turn");
    // Read after the frames have run, so it proves that the counter arrived at the full sum and
    // shows it without a thousands separator.
    EXPECT_EQ(views->status->getMoneyValue()->getString(), "1250");
}

TEST_P(SideViewsLookTest, AGroupOfFourWithBuffsAndFewHitPoints) {
    Host* host = stage->host.get();
    const engine::ValueMap layout = sideLayout(GetParam());
    ASSERT_FALSE(layout.empty());
    engine::LayerColor* board = engine::LayerColor::create({8, 16, 48, 255}, WIDTH, BOARD_HEIGHT);
    host->addChild(board, 1);
    group = std::make_unique<Group>(0);
    std::vector<Object*> members;
    const char* names[] = {"Mirelle", "Ost", "Quillbern", "Aya"};
    // The members differ in everything the picture shows. Index 2, for example, is "Quillbern"
    // with player id 102, a unit of id and element 4, and a skill counter of 10.
    for (int index = 0; index < 4; ++index) {
        auto member = std::make_unique<Object>(Object::E_Player_Id::Man);
        member->SetDeckNumber(1);
        member->SetPlayerName(names[index]);
        member->SetControlTPlayerMainId(100 + index);
        unit::MasterUnitMain master;
        master.setMUnitMainId(static_cast<uint32_t>(index + 2));
        master.setElement(static_cast<uint32_t>(index + 2));
        master.setMUnitSkillId(900);
        auto unit = std::make_unique<Unit>(master, member.get(), 1);
        unit->SetSkillCounter(static_cast<uint32_t>(index * 5));
        member->GetDeck()->SetUnit(1, 1, std::move(unit));
        member->SetMaxHp(500, true);
        // The pointer is stored before the next line moves the member away; afterwards the local
        // unique_ptr is null.
        members.push_back(member.get());
        group->Add(std::move(member));
    }
    group->InitGroupPlayer(true);
    // The first member drops to 120 of 500, or 24 percent, to show the display with few hit points
    // left.
    members[0]->SetHp(120, false);

    auto log = std::make_unique<testing_support::LogCapture>();
    views = std::make_unique<Views>();
    attachPlate(host, layout);
    views->dock =
        Dock::create(host, members[0], lib::extension::util::getCenterPositionForKeyByLayout("dock", layout), nullptr);
    views->dock->updateSPValues();
    views->dock->attachReservationSPFullAnimation();
    views->dock->recordUnitsSP();
    // The dock was created for the first member, yet the reserved unit belongs to the second and
    // the picked one to the third: in a group, one dock is addressed with the units of other
    // members too.
    views->dock->changeState(members[1]->GetDeck()->GetDeckSlot(1, 1), Dock::Reserved);
    views->dock->updatePickingItem(members[2]->GetDeck()->GetDeckSlot(1, 1));
    // These gauges live in the test body, not in views, so they are released when the test ends
    // and before TearDown starts.
    std::vector<engine::RefPtr<TechnicBeat>> gauges;
    for (Object* member : members) {
        gauges.push_back(TechnicBeat::create(host, layout, member, nullptr));
        // Each gauge gets a different fill from its member's group number: number 2 gives 2 * 5 +
        // 5 = 15 points.
        gauges.back()->addPoint(static_cast<double>(member->GetNumberOfGroup() * 5 + 5));
        gauges.back()->startGaugeAnimation();
    }
    views->status = Battle::create(host, nullptr, layout);
    views->status->obtainHitPoint(members[0]);
    views->status->runMultiInActiveTurnNotification();
    // The two buffs differ in type and in scope value: attack up with value 3, and defence up with
    // the default value 1. That is why two icon groups are expected at the end.
    Buff attack;
    attack.scopeValue = 3;
    Buff defence;
    defence.type = EffectData::DefenseUp;
    for (const Buff& buff : {attack, defence}) {
        auto data = std::make_unique<EffectData>();
        data->setMUnitBattleEffectId(static_cast<uint32_t>(records.size() + 1));
        data->setEffectType(buff.type);
        data->setOverrideType(EffectData::OverrideStack);
        data->setContinuousTurn(buff.turns);
        data->setTargetScopeType(buff.scopeType);
        data->setTargetScopeValue(buff.scopeValue);
        // Stored before the effect source is created, because the source is built from the pointer
        // that records.back() gives.
        records.push_back(std::move(data));
        members[0]->GetEffectManage()->Add(
            std::make_unique<EffectSource>(records.back().get(), console::board::cell::Cell::First, buff.take, nullptr),
            true);
    }
    views->icons = engine::makeAutoreleasedFrom<ConditionIconMan>(nullptr, host, layout);
    // The target has to be set and the buffs already added when refresh runs, as refresh is the
    // call that turns them into icons.
    views->icons->setTargetPlayer(members[0]);
    views->icons->refresh();
    steps(150);
    for (const std::string& line : log->lines())
        if (line.find("missing") != std::string::npos) {
            EXPECT_NE(line.find("missing sound"), std::string::npos) << line;
        }
    log.reset();
    shoot("group");
    // The nine letters of "Quillbern" are cut to four, followed by a single ellipsis character
    // rather than three dots. The index is that of the third member.
    EXPECT_EQ(gauges[2]->getNameLabel()->getString(), "Quil…");
    EXPECT_EQ(views->icons->getIconGroups().size(), 2u);
}

// The box of `node` on the screen.
engine::Rect screenBox(const engine::Node* node) {
    // Converts two opposite corners and puts them in order, so a node mirrored by a negative scale
    // still yields a positive size. Corners at (30, 10) and (10, 20) give a box at (10, 10) that
    // is 20 wide and 10 high.
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::abs(high.x - low.x), std::abs(high.y - low.y)}};
}

TEST_P(SideViewsLookTest, AFullGaugesRiseStaysClearOfItsReadyBanner) {
    Host* host = stage->host.get();
    const engine::ValueMap layout = sideLayout(GetParam());
    ASSERT_FALSE(layout.empty());
    group = std::make_unique<Group>(0);
    std::unique_ptr<Object> owned = playerWithCounters({});
    Object* player = owned.get();
    group->Add(std::move(owned));
    group->InitGroupPlayer(true);
    views = std::make_unique<Views>();
    attachPlate(host, layout);
    views->gauge = TechnicBeat::create(host, layout, player, nullptr);
    // Filling the gauge to its maximum in one go brings on the ready banner and the rising number
    // together, the one moment when they could cover each other.
    views->gauge->addPoint(technic_beat::GAUGE_MAXIMUM);
    views->gauge->startGaugeAnimation();
    bool shot = false;
    for (int frame = 0; frame < 240; ++frame) {
        steps(1);
        // Banner, word and label are fetched anew each frame, since any of them may be absent at a
        // given moment.
        engine::Node* banner = views->gauge->getReadyEffect();
        engine::Node* word = banner ? banner->getChildByName("word") : nullptr;
        engine::Label* rise = views->gauge->getValueLabel();
        // Frames where one of the two is absent or fully transparent prove nothing and are passed
        // over.
        if (!word || word->getOpacity() == 0 || !rise || rise->getOpacity() == 0) continue;
        ASSERT_FALSE(screenBox(word).intersects(screenBox(rise)))
            << "frame " << frame << ": \"" << rise->getString() << "\" under the banner";
        // Saves one picture only, at the first shared frame in which the word has grown to at
        // least 0.8 of its size.
        if (!shot && word->getScale() >= 0.8f) {
            shot = true;
            shoot("beat-ready");
        }
    }
    // Without this the test would pass even if the banner and the number never appeared together,
    // as the loop would then have compared nothing.
    EXPECT_TRUE(shot) << "the banner and the rise were seen together";
}

// The raised piece stands at full size at the top of the plate: its badge, its points and its "MAX" stay below
// the technic gauge drawn over the dock, at the top of their pulse too.
TEST_P(SideViewsLookTest, TheRaisedPiecesBadgesStandClearOfTheGauge) {
    Host* host = stage->host.get();
    const engine::ValueMap layout = sideLayout(GetParam());
    ASSERT_FALSE(layout.empty());
    group = std::make_unique<Group>(0);
    // Slot 1 is ready ("MAX"), slot 2 needs 12 points (the large badge).
    const std::map<int32_t, uint32_t> counters{{1, 0}, {2, 12}};
    std::unique_ptr<Object> owned = playerWithCounters(counters);
    Object* player = owned.get();
    group->Add(std::move(owned));
    group->InitGroupPlayer(true);
    views = std::make_unique<Views>();
    attachPlate(host, layout);
    attachDock(host, layout, player);
    views->gauge = TechnicBeat::create(host, layout, player, nullptr);
    // The lower edge of the gauge frame is the limit. Heights grow upwards here, so a badge is
    // clear while its upper edge is no greater than this value.
    const float gaugeBottom = layout.at("tp_gauge_frame").asValueMap().at("y").asFloat();
    for (const auto& [slot, counter] : counters) {
        views->dock->updatePickingItem(player->GetDeck()->GetDeckSlot(1, slot));
        // The raise and its two jumps are over.
        steps(40);
        engine::Sprite* piece = views->dock->getCurrentPickedUnit();
        ASSERT_NE(piece, nullptr);
        float top = 0;
        std::string highest;
        // The badges pulse, so a single frame could catch them small. The highest edge over 60
        // frames is what counts.
        for (int frame = 0; frame < 60; ++frame) {
            steps(1);
            // The badge, its points and the ready and reserved signs lie above the piece; shadow, focus ring and
            // the ready glow behind it.
            for (const auto& child : piece->getChildren()) {
                // Children at or below zero are drawn behind the piece and may reach under the
                // gauge.
                if (child->getLocalZOrder() <= 0) continue;
                for (engine::Node* node : testing_support::inDrawingOrder(child.get())) {
                    const engine::Rect box = screenBox(node);
                    // Hidden and zero-width nodes cover nothing, and a box no higher than the best
                    // so far changes nothing.
                    if (!testing_support::isShown(*node) || box.size.width <= 0 || box.maxY() <= top) continue;
                    top = box.maxY();
                    // Kept as text, not as a pointer, so the failure message can still name the
                    // node if a later frame has removed it.
                    highest = testing_support::describeTree(node);
                }
            }
        }
        // The search starts from 0, so a value still at 0 means no visible badge was found, and
        // the upper limit alone would have passed.
        EXPECT_GT(top, 0) << "slot " << slot << " shows its badge";
        EXPECT_LE(top, gaugeBottom) << "slot " << slot << ": " << highest;
    }
}

// One height for each layout file, so each of the four tests runs once per layout.
INSTANTIATE_TEST_SUITE_P(Heights, SideViewsLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::parts::testing
