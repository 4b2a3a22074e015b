// The evolution page against the local server, driven by touches: evolving a deck member brings the deck,
// the gold and the unit list along; slots need copies of their own; a refused commit leaves the page working.
#include "reversi/scene/frame/contents/unit/Evolution.h"

#include <algorithm>
#include <vector>

#include "ForgeStage.h"
#include "engine/widgets/Text.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/unit/modal/EvolutionAnimation.h"
#include "reversi/scene/frame/contents/unit/parts/UnitPiece.h"

namespace reversi::scene::frame::contents::unit {
namespace {

using fixtures::BASE_MASTER;
using fixtures::EVOLUTION_GOLD;
using fixtures::EVOLVED_MASTER;
using fixtures::MATERIAL_MASTER;
using player::data::unit::UnitSingleton;

constexpr unsigned TOP_LEVEL = 30;
// How long the animation may take to finish once its files are read: 10 s in steps of a tenth.
constexpr int MAX_FINISH_STEPS = 100;
constexpr float FINISH_STEP_SECONDS = 0.1f;

class EvolutionJourneyTest : public fixtures::ForgeStage {
protected:
    void SetUp() override {
        ForgeStage::SetUp();
        if (IsSkipped()) return;
        if (!hasAsset(Evolution::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
    }
    void TearDown() override {
        page = nullptr;
        UpperMenu::Destroy();
        ForgeStage::TearDown();
    }
    void open(unsigned baseId) {
        PageRequest request;
        request.page = E_Page::UNIT_EVOLUTION;
        request.toAction = Action::UNIT_EVOLUTION;
        request.fromAction = Action::UNIT_EVOLUTION_BASE_SELECT;
        request.unitIds = {baseId};
        page = dynamic_cast<Evolution*>(PageMaker::Make(request));
        ASSERT_NE(page, nullptr);
        page->setParentNotificationId(5);
        page->setPostTarget(recorder.get());
        scene->addChild(page);
        seconds(0.5f);
    }
    engine::ui::Widget* slotPicture(int slot) const {
        engine::ui::Widget* frame = findWidget(page->getLayout(), "material_" + std::to_string(slot));
        return frame ? dynamic_cast<engine::ui::Widget*>(frame->getChildByTag(Evolution::TAG_MATERIAL_PICTURE))
                     : nullptr;
    }
    static bool grey(engine::ui::Widget* picture) {
        return picture && picture->getVirtualRenderer()->getColor() == parts::UnitPiece::GRAY_COLOR;
    }
    modal::EvolutionAnimation* animation() const {
        for (engine::Node* child : page->getChildren())
            if (auto* found = dynamic_cast<modal::EvolutionAnimation*>(child)) return found;
        return nullptr;
    }

    lottery::modal::NewArrivalUnit* evolvedCard() const {
        for (engine::Node* child : page->getChildren())
            if (auto* found = dynamic_cast<lottery::modal::NewArrivalUnit*>(child)) return found;
        return nullptr;
    }

    engine::RefPtr<Evolution> page;
};

TEST_F(EvolutionJourneyTest, EvolvingADeckMemberBringsTheDeckGoldAndListAlong) {
    const unsigned base = giveUnit(BASE_MASTER, TOP_LEVEL);
    const unsigned first = giveUnit(MATERIAL_MASTER, 1);
    const unsigned second = giveUnit(MATERIAL_MASTER, 1);
    putInDeck(base);
    setGold(EVOLUTION_GOLD + 700);
    fetchUnitsAndDecks();
    open(base);
    ASSERT_TRUE(page->canEvolve());
    EXPECT_FALSE(grey(slotPicture(1)));
    EXPECT_FALSE(grey(slotPicture(2)));

    tapWidget(findWidget(page->getLayout(), "btn_M"));
    settle();
    // The unit keeps its id and its place in the deck, as its evolved form; the materials went.
    const auto* evolved = UnitSingleton::GetInstance()->GetUserUnit(base);
    ASSERT_NE(evolved, nullptr);
    EXPECT_EQ(evolved->getMUnitMainId(), EVOLVED_MASTER);
    EXPECT_EQ(evolved->getLevel(), 1u);
    EXPECT_FALSE(UnitSingleton::GetInstance()->IsExistUserUnit(first));
    EXPECT_FALSE(UnitSingleton::GetInstance()->IsExistUserUnit(second));
    EXPECT_TRUE(player::data::deck::DeckSingleton::GetInstance()->IsDeckUnitInAllDeck(base));
    EXPECT_EQ(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getGold(), 700u);
    EXPECT_EQ(serverGold(), 700u);
    EXPECT_EQ(
        findWidget<engine::ui::Text>(UpperMenu::getInstance()->getRootWidgetOfHeader(), "label_gold")->getStringValue(),
        "700")
        << "the header shows the gold left";

    // The animation can be closed once it has run its course: then the evolved unit shows, and closing it
    // leads back to the evolution base list.
    ASSERT_NE(animation(), nullptr);
    seconds(modal::EvolutionAnimation::FinishSeconds(2) - 0.5f);
    tap({320, 480});
    frames(2);
    ASSERT_NE(animation(), nullptr) << "still running: the touch does nothing";
    // The animation starts once its files are read, which takes longer on a busy machine.
    for (int step = 0;
         step < MAX_FINISH_STEPS && animation()->getState() != modal::EvolutionAnimation::E_State::Finished; ++step)
        seconds(FINISH_STEP_SECONDS);
    ASSERT_EQ(animation()->getState(), modal::EvolutionAnimation::E_State::Finished);
    tap({320, 480});
    frames(2);
    EXPECT_EQ(animation(), nullptr);
    ASSERT_NE(evolvedCard(), nullptr);
    EXPECT_EQ(evolvedCard()->getUnit()->getMUnitMainId(), EVOLVED_MASTER);
    tap({320, 300});
    seconds(1.0f);
    ASSERT_EQ(recorder->posts.size(), 1u);
    EXPECT_EQ(recorder->posts[0].toAction, Action::UNIT_EVOLUTION_BASE_SELECT);

    // The unit list opened next shows the evolved unit and not the materials.
    PageRequest request;
    request.page = E_Page::UNIT_LIST;
    request.toAction = Action::UNIT_LIST;
    engine::RefPtr<List> list = dynamic_cast<List*>(PageMaker::Make(request));
    ASSERT_NE(list, nullptr);
    scene->addChild(list.get());
    seconds(0.5f);
    const std::vector<uint32_t>& listed = list->getUnitIds();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), base), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), first) + std::count(listed.begin(), listed.end(), second), 0);
    list->removeFromParent();
}

TEST_F(EvolutionJourneyTest, EachSlotNeedsAFreeCopyOfItsOwnAndTheBaseIsNeverOne) {
    // Here the evolution uses up two copies of the base's own unit: the base must not count as one.
    for (unsigned id : {71u, 72u}) {
        lib::orm::MUnitEvolutionMaterial material;
        material.setMUnitEvolutionMaterialId(id);
        material.setMaterialGroupId(fixtures::MATERIAL_GROUP);
        material.setObjectType(1);
        material.setObjectId(BASE_MASTER);
        material.setObjectNum(1);
        storeBoth(material, id);
    }
    const unsigned base = giveUnit(BASE_MASTER, TOP_LEVEL);
    giveUnit(BASE_MASTER, 1);
    putInDeck(giveUnit(BASE_MASTER, 1));
    setGold(EVOLUTION_GOLD);
    fetchUnitsAndDecks();
    open(base);
    EXPECT_FALSE(page->canEvolve()) << "one free copy for two slots";
    EXPECT_FALSE(grey(slotPicture(1)));
    ASSERT_TRUE(grey(slotPicture(2)));
    EXPECT_NE(slotPicture(2)->getChildByName("label_in_use"), nullptr) << "the deck's copy could fill it";
    EXPECT_FALSE(findWidget(page->getLayout(), "btn_M")->isTouchEnabled());
}

TEST_F(EvolutionJourneyTest, ARefusedCommitLeavesThePageWorking) {
    const unsigned base = giveUnit(BASE_MASTER, TOP_LEVEL);
    giveUnit(MATERIAL_MASTER, 1);
    giveUnit(MATERIAL_MASTER, 1);
    setGold(EVOLUTION_GOLD);
    fetchUnitsAndDecks();
    open(base);
    ASSERT_TRUE(page->canEvolve());
    // The gold went elsewhere before the tap: the server refuses and nothing changes.
    setGold(10);
    tapWidget(findWidget(page->getLayout(), "btn_M"));
    settle();
    seconds(0.5f);
    EXPECT_EQ(animation(), nullptr);
    EXPECT_EQ(UnitSingleton::GetInstance()->GetUserUnit(base)->getMUnitMainId(), BASE_MASTER);
    EXPECT_EQ(serverGold(), 10u);
    EXPECT_FALSE(page->isRequesting());
    // Close the error dialog; the back button still leads away.
    pressBack();
    seconds(0.5f);
    tapWidget(findWidget(page->getLayout(), "button_back"));
    seconds(0.5f);
    ASSERT_EQ(recorder->posts.size(), 1u);
    EXPECT_EQ(recorder->posts[0].toAction, Action::UNIT_EVOLUTION_BASE_SELECT);
}

} // namespace
} // namespace reversi::scene::frame::contents::unit
