// Draws the fusion page with its preview, the fusion result's final window, the evolution page, the
// evolution animation and the sale box at both design heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else in
// a folder that goes with the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MUnitEvolutionMain.h"
#include "lib/orm/MUnitEvolutionMaterial.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerUnit.h"
#include "lib/orm/VUnitEvolutionMainIndex.h"
#include "lib/orm/VUnitEvolutionMaterialIndex.h"
#include "reversi/evolution/data/EvolutionMainIndexSingleton.h"
#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/evolution/data/MaterialIndexSingleton.h"
#include "reversi/evolution/data/MaterialSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/frame/contents/unit/Composite.h"
#include "reversi/scene/frame/contents/unit/Evolution.h"
#include "reversi/scene/frame/contents/unit/Sale.h"
#include "reversi/scene/frame/contents/unit/modal/EvolutionAnimation.h"
#include "reversi/scene/frame/contents/unit/parts/CompositeAnimation.h"
#include "UnitPageFixtures.h"

namespace reversi::scene::frame::contents::unit {
namespace {

// Picks the one thing ForgeOnly puts on its scene. EvolutionAnimation serves two tests, which
// differ only in how many frames they let it run.
enum class E_Screen { Composite, CompositeResult, Evolution, EvolutionAnimation, Sale };

// Ids of units the player owns, a separate range from the master ids 101, 107 and 102 below. SetUp
// makes the matching rows: BASE, SAME and SPARE are of BASE_MASTER, OTHER is of MATERIAL_MASTER,
// and a fifth unit of MATERIAL_MASTER goes by the bare id 5.
constexpr unsigned BASE = 1;
constexpr unsigned SAME = 2;
constexpr unsigned OTHER = 3;
constexpr unsigned SPARE = 4;
constexpr unsigned BASE_MASTER = 101;
constexpr unsigned MATERIAL_MASTER = 107;
constexpr unsigned EVOLVED_MASTER = 102;

// Builds an owned unit whose stats follow from its level, so a picture can be checked by hand:
// level 10 gives 300 + 100 = 400 HP, 120 + 50 = 170 attack and 50 recovery. The experience is not
// derived from the level, so the caller must pass a total that fits it.
std::unique_ptr<lib::orm::VPlayerUnit> playerUnit(unsigned id, unsigned master, unsigned level, long long exp) {
    auto unit = std::make_unique<lib::orm::VPlayerUnit>();
    unit->setTPlayerUnitId(id);
    unit->setMUnitMainId(master);
    unit->setLevel(level);
    unit->setExp(exp);
    // Element and rarity repeat what SetUp stores in the master record of the same unit; change
    // both places together.
    unit->setElement(master == MATERIAL_MASTER ? 2 : 1);
    unit->setRarity(master == MATERIAL_MASTER ? 1 : 2);
    unit->setHp(300 + level * 10);
    unit->setAttack(120 + level * 5);
    unit->setRecovery(40 + level);
    unit->setCost(4);
    unit->setLevelFactor(100);
    return unit;
}

// A minimal game that shows a single page built from local data, with no server behind it. The
// pages read the records and singletons that ForgeLookTest::SetUp fills, so it must be launched
// after that.
class ForgeOnly : public engine::ApplicationDelegate {
public:
    explicit ForgeOnly(E_Screen screen) : screen_(screen) {}
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        switch (screen_) {
        case E_Screen::Composite: scene->addChild(composite()); break;
        case E_Screen::CompositeResult: scene->addChild(result()); break;
        case E_Screen::Evolution: scene->addChild(evolution()); break;
        case E_Screen::EvolutionAnimation: scene->addChild(evolutionAnimation()); break;
        case E_Screen::Sale: scene->addChild(sale()); break;
        }
        engine::Director::instance().runWithScene(scene);
        return true;
    }

private:
    // Previews a fusion of three units that SetUp has given the player. The page takes over the
    // prepared data, as the other builders here also do.
    static Composite* composite() {
        Composite* page = Composite::create();
        auto data = std::make_unique<Composite::CompositePrepareData>();
        data->unitIds = {BASE, SAME, OTHER};
        page->prepare(std::move(data));
        return page;
    }
    // Stands in for a server's answer with made-up figures that have to agree with each other: the
    // totals 1050 and 1900 must lie within levels 10 and 12 of the status rows built below.
    static parts::CompositeAnimation* result() {
        auto data = std::make_unique<parts::CompositeAnimation::CompositePrepareData>();
        data->baseId = BASE;
        data->composite.setBeforeLevel(10);
        data->composite.setAfterLevel(12);
        data->composite.setBeforeTotalExp(1050);
        data->composite.setAfterTotalExp(1900);
        data->composite.setBeforeSkillLevel(1);
        data->composite.setAfterSkillLevel(1);
        data->composite.setSuccessType(parts::CompositeAnimation::GREAT_SUCCESS);
        // Runs one level past the level reached. With a threshold of level cubed, level 10 spans
        // 1000 to 1331 and level 12 spans 1728 to 2197, so 1050 and 1900 fall inside them; without
        // row 13 nothing would give the upper end of level 12.
        for (unsigned level = 10; level <= 13; ++level) {
            lib::orm::VUnitCompositeUnitStatus row;
            row.setLevel(level);
            // The same formulas as in playerUnit(), so the result window agrees with the unit it
            // is about.
            row.setHp(300 + level * 10);
            row.setAtk(static_cast<int>(120 + level * 5));
            row.setRecover(static_cast<int>(40 + level));
            row.setExp(level * level * level);
            data->statuses.push_back(row);
        }
        auto* animation = parts::CompositeAnimation::create();
        animation->prepare(std::move(data));
        // The animation is started here, after its data is in and before the caller adds it to the
        // scene.
        animation->startAnimation();
        return animation;
    }
    // Uses SPARE, the level 50 unit of BASE_MASTER. Its evolution asks for two units of
    // MATERIAL_MASTER, and the player owns exactly two, OTHER and 5; the 5000 gold covers the
    // price of 3000.
    static Evolution* evolution() {
        Evolution* page = Evolution::create();
        auto data = std::make_unique<Evolution::PrepareData>();
        data->baseId = SPARE;
        page->prepare(std::move(data));
        return page;
    }
    static Sale* sale() {
        Sale* page = Sale::create();
        auto data = std::make_unique<Sale::PrepareData>();
        data->unitIds = {SAME, OTHER, 5};
        page->prepare(std::move(data));
        return page;
    }
    // The ids here are master ids, unlike the owned-unit ids given to the pages. The material's
    // master stands twice in the list, once for each copy used up.
    static modal::EvolutionAnimation* evolutionAnimation() {
        auto* animation = modal::EvolutionAnimation::create();
        modal::EvolutionAnimationInfo info;
        info.baseUnitId = BASE_MASTER;
        info.evolvedUnitId = EVOLVED_MASTER;
        info.evolvedRarity = 3;
        info.baseSize = 3;
        info.evolvedSize = 4;
        info.materialUnitIds = {MATERIAL_MASTER, MATERIAL_MASTER};
        animation->startAnimation(info);
        return animation;
    }

    E_Screen screen_;
};

class ForgeLookTest : public look::ScreenLook {
protected:
    void SetUp() override {
        prepare(Composite::LAYOUT_FILE);
        // A skip inside prepare() only leaves prepare(), so SetUp has to stop by itself. TearDown
        // still runs after a skip and must cope with masters that were never opened.
        if (IsSkipped()) return;
        masters.open();
        for (unsigned master : {BASE_MASTER, MATERIAL_MASTER, EVOLVED_MASTER})
            masters.storeUnit(master, {.rarity = master == MATERIAL_MASTER ? 1u : 2u,
                                       .element = master == MATERIAL_MASTER ? 2u : 1u});
        // The evolution is found by a chain of ids: unit 101 leads to evolution 501 through the
        // first index row below, 501 names material group 90, and the second index row leads from
        // 90 to materials 71 and 72. A changed id must be changed at both ends of its link.
        lib::orm::MUnitEvolutionMain evolution;
        evolution.setMUnitEvolutionMainId(501);
        evolution.setEvolutionType(1);
        evolution.setMUnitMainId(BASE_MASTER);
        evolution.setEvolvedUnitId(EVOLVED_MASTER);
        evolution.setGold(3000);
        evolution.setMaterialGroupId(90);
        masters.storeMaster(evolution, 501);
        for (unsigned id : {71u, 72u}) {
            lib::orm::MUnitEvolutionMaterial material;
            material.setMUnitEvolutionMaterialId(id);
            material.setMaterialGroupId(90);
            material.setObjectType(1);
            material.setObjectId(MATERIAL_MASTER);
            material.setObjectNum(1);
            masters.storeMaster(material, id);
        }
        // Index, player and unit rows are handed straight to the data manager under their table
        // names, since no request is made in these tests.
        lib::orm::GameDataManager* data = lib::orm::GameDataManager::GetInstance();
        auto index = std::make_unique<lib::orm::VUnitEvolutionMainIndex>();
        index->setMUnitMainId(BASE_MASTER);
        index->setMUnitEvolutionMainIdList({501});
        lib::orm::GameDataManager::Rows evolutions;
        evolutions.push_back(std::move(index));
        data->SetTempOrmData("v_unit_evolution_main_index", std::move(evolutions));
        auto group = std::make_unique<lib::orm::VUnitEvolutionMaterialIndex>();
        group->setMaterialGroupId(90);
        group->setMUnitEvolutionMaterialIdList({71, 72});
        lib::orm::GameDataManager::Rows groups;
        groups.push_back(std::move(group));
        data->SetTempOrmData("v_unit_evolution_material_index", std::move(groups));
        auto player = std::make_unique<lib::orm::VPlayerMain>();
        player->setGold(5000);
        lib::orm::GameDataManager::Rows players;
        players.push_back(std::move(player));
        data->SetTempOrmData("v_player_main", std::move(players));
        lib::orm::GameDataManager::Rows units;
        units.push_back(playerUnit(BASE, BASE_MASTER, 10, 1050));
        units.push_back(playerUnit(SAME, BASE_MASTER, 10, 1000));
        units.push_back(playerUnit(OTHER, MATERIAL_MASTER, 5, 125));
        units.push_back(playerUnit(SPARE, BASE_MASTER, 50, 125000));
        units.push_back(playerUnit(5, MATERIAL_MASTER, 1, 0));
        data->SetTempOrmData("v_player_unit", std::move(units));
        // Comes last because the unit singleton is filled from the rows set just above.
        ASSERT_TRUE(player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());
    }
    void TearDown() override {
        // The game goes first, so that no page is left that could still use the singletons
        // destroyed after it. They would otherwise carry this test's records into the next one.
        application.reset();
        player::data::unit::UnitSingleton::Destroy();
        evolution::data::EvolutionMainIndexSingleton::Destroy();
        evolution::data::EvolutionMainSingleton::Destroy();
        evolution::data::MaterialIndexSingleton::Destroy();
        evolution::data::MaterialSingleton::Destroy();
        masters.close();
        ScreenLook::TearDown();
    }
    // Starts a fresh game for each picture; the name has to differ between tests, because "forge"
    // is common to all of them.
    void shoot(E_Screen screen, const std::string& what, int frames) {
        shootGame(std::make_unique<ForgeOnly>(screen), "forge", what, frames);
    }

    fixtures::MasterUnits masters;
};

TEST_P(ForgeLookTest, TheFusionPage) { shoot(E_Screen::Composite, "fusion", 30); }

TEST_P(ForgeLookTest, TheFusionResult) { shoot(E_Screen::CompositeResult, "fusion-result", 400); }

TEST_P(ForgeLookTest, TheEvolutionPage) { shoot(E_Screen::Evolution, "evolution", 30); }

TEST_P(ForgeLookTest, TheEvolutionAnimation) { shoot(E_Screen::EvolutionAnimation, "evolution-animation", 120); }

TEST_P(ForgeLookTest, TheSaleBox) { shoot(E_Screen::Sale, "sale", 30); }

// The same animation as in TheEvolutionAnimation, left running for 260 frames instead of 120 to
// reach its later part.
TEST_P(ForgeLookTest, TheEvolvedUnit) { shoot(E_Screen::EvolutionAnimation, "evolved", 260); }

// Each test above runs once per design height, so the six tests make twelve runs.
INSTANTIATE_TEST_SUITE_P(Heights, ForgeLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::unit
