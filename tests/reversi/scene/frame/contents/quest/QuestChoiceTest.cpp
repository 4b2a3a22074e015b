// The choices before a solo stage: the assistor choice (candidates, levels, partner marks, the blink, the
// choice and the way back), the deck choice (the page shown first, sums, arrows, empty slots, the decision)
// and how the stage list moves between them.
#include <memory>
#include <string>

#include "QuestChoiceData.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/modal/SelectDeck.h"
#include "reversi/util/CCNotificationManager.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame::contents::quest::modal {
namespace {

using player::data::deck::DeckSingleton;
using player::data::unit::UnitSingleton;

using namespace fixtures;

// The tests put a real choice node into a test scene, over the tables that holdChoiceData fills,
// and read the result from widgets found by name. openAssistors and openDecks create the node,
// give it the id to report under, attach it and run two frames. What a tap or the back key posts
// to the scene lands in heard and last through listen, which therefore has to be called before the
// input. lastAs unwraps the payload of the latest report.
class QuestChoiceTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(SelectDeck::LAYOUT) || !hasAsset(SelectAssistor::LAYOUT)) GTEST_SKIP() << "no assets built";
        masters.open();
        ASSERT_TRUE(holdChoiceData(masters));
    }
    void TearDown() override {
        // The unit data and the tables are singletons that outlive a test, so they are emptied
        // here to keep one test's rows from the next.
        UnitSingleton::GetInstance()->Clear();
        lib::orm::GameDataManager::resetInstance();
        masters.close();
        SceneStage::TearDown();
    }

    // Listens for the reports a choice posts to the scene under `id`.
    void listen(int32_t id) {
        // The key joins the scene with the id, so each id needs its own observer. The id is
        // captured as well, and heard then tells which of several keys was posted and in what
        // order.
        engine::NotificationCenter::getInstance().addObserver(
            scene.get(), util::CCNotificationManager::createCCNotificationKey(scene.get(), id),
            [this, id](engine::Ref* payload) {
                heard.push_back(id);
                last = payload;
            });
    }
    template <class T>
    const T* lastAs() const {
        // A report arrives wrapped in a manager that carries the real payload. With nothing heard
        // yet, the cast of the null pointer gives null and so does this method.
        auto* manager = dynamic_cast<util::CCNotificationManager*>(last.get());
        return manager ? manager->getCCNotificationObjectAs<T>() : nullptr;
    }
    // Reads either kind of label. A missing widget, or one that is no label, gives a marker text,
    // so the comparison fails with a readable message instead of a crash.
    static std::string textOf(engine::ui::Widget* root, const char* name) {
        engine::ui::Widget* found = findWidget(root, name);
        if (auto* label = dynamic_cast<engine::ui::Text*>(found)) return label->getStringValue();
        if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found)) return bitmap->getStringValue();
        return "<none>";
    }
    // A name that is not found counts as not shown, so a false answer alone does not prove that
    // the widget exists.
    static bool shown(engine::ui::Widget* root, const char* name) {
        engine::ui::Widget* found = findWidget(root, name);
        return found && found->isVisible();
    }
    SelectAssistor* openAssistors() {
        SelectAssistor* choice = SelectAssistor::create();
        choice->setParentNotificationId(SelectAssistor::ID_CHOSEN);
        scene->addChild(choice);
        frames(2);
        return choice;
    }
    // The opening page comes from the last selected deck, so a test sets that id before calling
    // this. The assistor is the first row, the partner, handed over with its leader skill before
    // the node joins the scene.
    SelectDeck* openDecks() {
        SelectDeck* choice = SelectDeck::create();
        auto input = std::make_unique<SelectDeck::PrepareData>();
        input->assistor.vAssistorMain = *dynamic_cast<lib::orm::VAssistorMain*>(
            lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_assistor_main").front());
        input->assistor.masterLeaderSkill =
            reversi::unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(LEADER_SKILL);
        choice->prepare(std::move(input));
        choice->setParentNotificationId(SelectDeck::ID_DECIDED);
        scene->addChild(choice);
        frames(2);
        return choice;
    }
    // Pages lie side by side, so page n is reached by moving the container left by n - 1 view
    // widths; page 3 sits at minus two widths. The paging callback is called by hand because no
    // scroll gesture takes place.
    static void turnTo(SelectDeck* choice, int page) {
        const float width = choice->getScrollView()->getViewSize().width;
        choice->getScrollView()->getContainer()->setPosition({-width * static_cast<float>(page - 1), 0});
        choice->callbackPaging();
    }

    Masters masters;
    std::vector<int32_t> heard;
    // Holds a reference, so the payload can still be read after the post has ended.
    engine::RefPtr<engine::Ref> last;
};

TEST_F(QuestChoiceTest, CandidatesShowTheirPlayerUnitLevelAndKindInReplyOrder) {
    SelectAssistor* choice = openAssistors();
    std::vector<engine::ui::Widget*> items;
    // Only rows with a name label are candidates; other items of the list are passed over. The
    // order is kept, so the partner comes first and the guest second.
    for (const auto& item : choice->getListView()->getItems())
        if (findWidget(item.get(), "label_name")) items.push_back(item.get());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(textOf(items[0], "label_name"), "Ayla");
    EXPECT_EQ(textOf(items[0], "label_player_level_value"), "12");
    EXPECT_EQ(textOf(items[0], "label_unit_level_value"), "lm") << "level 50 is the unit's cap";
    EXPECT_TRUE(shown(items[0], "friend_kind_normal"));
    EXPECT_FALSE(shown(items[0], "friend_kind_guest"));
    EXPECT_EQ(textOf(items[1], "label_name"), "Bram");
    // Level 49 is one below the cap, so the two rows together check both sides of the switch from
    // the number to the cap mark.
    EXPECT_EQ(textOf(items[1], "label_unit_level_value"), "l49");
    EXPECT_TRUE(shown(items[1], "friend_kind_guest"));
    EXPECT_FALSE(shown(items[1], "label_friend_point_normal"));
    EXPECT_FALSE(shown(items[0], "button_dissolve"));
}

TEST_F(QuestChoiceTest, ThePartnersPointsBlinkOnceASecondBetween153AndNothing) {
    EXPECT_EQ(SelectAssistor::BlinkOpacity(0), 153);
    // Half of 153 is 76.5 and the result is 76, so the fraction is dropped. For the same reason
    // the value just before the full second is 152, not 153.
    EXPECT_EQ(SelectAssistor::BlinkOpacity(0.25f), 76);
    EXPECT_EQ(SelectAssistor::BlinkOpacity(0.5f), 0);
    EXPECT_EQ(SelectAssistor::BlinkOpacity(0.999f), 152);
    SelectAssistor* choice = openAssistors();
    auto* white = dynamic_cast<engine::Node*>(testing_support::findByName(choice, "label_friend_point_white"));
    ASSERT_NE(white, nullptr);
    // With the two frames openAssistors has run, this makes 30, the dark point of the blink.
    // Another 30 complete the second, where the opacity is near 153 again. The bounds of 20 and
    // 130 leave room for a frame more or less.
    frames(28); // half a second after the list opened
    EXPECT_LT(white->getOpacity(), 20);
    frames(30);
    EXPECT_GT(white->getOpacity(), 130);
}

TEST_F(QuestChoiceTest, ACandidateIsChosenWithItsLeaderSkillAndTheBackKeyGoesBack) {
    listen(SelectAssistor::ID_CHOSEN);
    listen(SelectAssistor::ID_BACK);
    // The test's own reference keeps the node alive after it leaves the scene, so that its parent
    // can still be checked.
    engine::RefPtr<SelectAssistor> choice(openAssistors());
    engine::ui::Widget* first = nullptr;
    for (const auto& item : choice->getListView()->getItems())
        if (findWidget(item.get(), "label_name") && !first) first = item.get();
    ASSERT_NE(first, nullptr);
    // The point is given in the row's own space and converted, so the tap does not depend on where
    // the list places the row.
    tap(first->convertToWorldSpace({400, 100}));
    frames(40);
    // Comparing the whole list also proves that the report came once and that no way back was
    // reported with it.
    ASSERT_EQ(heard, std::vector<int32_t>{SelectAssistor::ID_CHOSEN});
    const auto* chosen = lastAs<SelectAssistor::CCNotificationData>();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->assistor.vAssistorMain.getTPlayerMainId(), PARTNER_ID);
    EXPECT_NE(chosen->assistor.masterLeaderSkill, nullptr);
    EXPECT_EQ(choice->getParent(), nullptr) << "the choice removes itself";

    // Without this the choice from the first half would still stand before the back report.
    heard.clear();
    engine::RefPtr<SelectAssistor> again(openAssistors());
    pressBack();
    frames(40);
    EXPECT_EQ(heard, std::vector<int32_t>{SelectAssistor::ID_BACK});
    EXPECT_EQ(again->getParent(), nullptr);
}

TEST_F(QuestChoiceTest, TheDeckChoiceOpensOnTheLastDeckAndSumsItWithTheAssistor) {
    DeckSingleton::SetLastSelectedDeckId(2);
    SelectDeck* choice = openDecks();
    EXPECT_EQ(choice->getCurrentPage(), 2);
    engine::ui::Widget* root = choice->getLayout();
    EXPECT_EQ(textOf(root, "label_deck_no"), "2");
    // Units 1 to 3 cost 5, 10 and 15, which makes 30 of the capacity of 40. Hit points and
    // recovery do count the assistor: 600 plus 300, and 60 plus 40.
    EXPECT_EQ(textOf(root, "label_sum_cost"), "30/40") << "the cost leaves the assistor out";
    EXPECT_EQ(textOf(root, "label_sum_hp"), std::to_string(100 + 200 + 300 + 300));
    EXPECT_EQ(textOf(root, "label_sum_recovery"), std::to_string(10 + 20 + 30 + 40));
    EXPECT_EQ(textOf(root, "label_friend_leader_skill"), "leader 7");
    EXPECT_EQ(textOf(root, "label_leader_skill"), SelectDeck::NO_SKILL) << "unit 1 has no leader skill";
    EXPECT_TRUE(shown(root, "light_select_on_2"));
    EXPECT_FALSE(shown(root, "light_select_on_1"));
    // Page 2 of 5 has neighbours on both sides; the first and last pages below each lose one
    // arrow.
    EXPECT_TRUE(shown(root, "button_arrow_left"));
    EXPECT_TRUE(shown(root, "button_arrow_right"));

    turnTo(choice, 1);
    EXPECT_FALSE(shown(root, "button_arrow_left"));
    EXPECT_EQ(DeckSingleton::GetLastSelectedDeckId(), 1u) << "paging remembers the deck";
    turnTo(choice, 5);
    EXPECT_FALSE(shown(root, "button_arrow_right"));
    EXPECT_TRUE(shown(root, "button_arrow_left"));
}

TEST_F(QuestChoiceTest, EmptiedSlotsShowEmptyAndAMissingLastDeckStartsOnPageOne) {
    // Only five decks exist, so 9 names none. The choice falls back to page 1 and also stores that
    // page as the last deck.
    DeckSingleton::SetLastSelectedDeckId(9);
    SelectDeck* choice = openDecks();
    EXPECT_EQ(choice->getCurrentPage(), 1);
    EXPECT_EQ(DeckSingleton::GetLastSelectedDeckId(), 1u);
    turnTo(choice, 3);
    engine::Node* pages = choice->getScrollView()->getContainer();
    ASSERT_EQ(pages->getChildren().size(), 5u);
    // Children stand in page order, so index 2 is page 3. The slots are searched from this page
    // down, so that another page's slots cannot answer for it.
    auto* third = dynamic_cast<engine::ui::Widget*>(pages->getChildren()[2].get());
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(shown(third, "deck_unit_1"));
    EXPECT_FALSE(shown(third, "deck_unit_2"));
    EXPECT_FALSE(shown(third, "deck_unit_3"));
    // The lookup goes by widget name and by the page now shown, which is why the test turned to
    // page 3 first. On deck 2 the same name would have a unit.
    EXPECT_EQ(choice->getTargetUserUnit("deck_unit_2"), nullptr) << "an empty slot has no unit to show";
    ASSERT_NE(choice->getTargetUserUnit("deck_unit_1"), nullptr);
    EXPECT_EQ(choice->getTargetUserUnit("assistor_unit")->getTPlayerMainId(), PARTNER_ID);
}

TEST_F(QuestChoiceTest, DecidingReportsThePageShownAndBackReportsTheWayBack) {
    listen(SelectDeck::ID_DECIDED);
    listen(SelectDeck::ID_BACK);
    // Deck 4 is not the page a missing deck falls back to, so a 4 in the report can only come from
    // the page shown.
    DeckSingleton::SetLastSelectedDeckId(4);
    engine::RefPtr<SelectDeck> choice(openDecks());
    engine::ui::Widget* decide = findWidget(choice->getLayout(), "image_decide_button");
    ASSERT_NE(decide, nullptr);
    tap(decide->getWorldPosition());
    frames(1);
    ASSERT_EQ(heard, std::vector<int32_t>{SelectDeck::ID_DECIDED});
    const auto* decision = lastAs<SelectDeck::CCNotificationData>();
    ASSERT_NE(decision, nullptr);
    EXPECT_EQ(decision->deckId, 4u);
    EXPECT_EQ(choice->getParent(), nullptr);

    heard.clear();
    // The first choice has removed itself, so the way back needs a new one.
    engine::RefPtr<SelectDeck> again(openDecks());
    pressBack();
    frames(1);
    EXPECT_EQ(heard, std::vector<int32_t>{SelectDeck::ID_BACK});
}

} // namespace
} // namespace reversi::scene::frame::contents::quest::modal
