// Draws the quest top, the assistor choice and the deck choice (on its full deck, with a partner's leader skill) on an
// off-screen surface at both design heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else in a
// folder that goes with the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "QuestChoiceData.h"
#include "engine/core/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/MBannerMain.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/modal/SelectDeck.h"

namespace reversi::scene::frame::contents::quest::modal {
namespace {

// Each test launches an application on an off-screen surface whose delegate, ChoiceOnly, puts one
// quest screen into a fresh scene. The fixture fills the masters and tables before the launch,
// because the delegate reads the candidate row and the leader skill from them while it builds the
// deck choice. shoot then steps the application and hands it to the look helper, which gets the
// screen's name and the design height.
enum class E_Screen { Top, Assistor, Deck };

class ChoiceOnly : public engine::ApplicationDelegate {
public:
    explicit ChoiceOnly(E_Screen screen) : screen_(screen) {}
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        if (screen_ == E_Screen::Top) {
            // Marks the menu tutorials as already shown before the page is created, so that no
            // guide covers the picture.
            player::data::tutorial::TutorialExperience::SetTutorialDisped(
                player::data::tutorial::TutorialExperience::MENU_TUTORIAL_BITS);
            lib::orm::GameDataManager::Rows banners;
            auto banner = std::make_unique<lib::orm::MBannerMain>();
            banner->setFilePath("ui/banner/welcome.png");
            banner->setClosedAt(4102444800);
            banners.push_back(std::move(banner));
            lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_banner_main", std::move(banners));
            scene->addChild(Quest::create());
        } else if (screen_ == E_Screen::Assistor) {
            scene->addChild(SelectAssistor::create());
        } else {
            // Deck 2 holds units 1 to 3. It has to be named before the choice opens, since the
            // choice starts on the last selected deck.
            player::data::deck::DeckSingleton::SetLastSelectedDeckId(2);
            SelectDeck* deck = SelectDeck::create();
            auto input = std::make_unique<SelectDeck::PrepareData>();
            // The front row is the partner, because candidates() pushes it before the guest; only
            // the partner has a leader skill.
            input->assistor.vAssistorMain = *dynamic_cast<lib::orm::VAssistorMain*>(
                lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_assistor_main").front());
            input->assistor.masterLeaderSkill =
                reversi::unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(fixtures::LEADER_SKILL);
            deck->prepare(std::move(input));
            scene->addChild(deck);
        }
        engine::Director::instance().runWithScene(scene);
        return true;
    }

private:
    E_Screen screen_;
};

class QuestChoiceLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        // GoogleTest calls TearDown after a skip too, so application can still be null there.
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + SelectDeck::LAYOUT))
            GTEST_SKIP() << "no assets built";
        look::prepareDesign(GetParam());
        masters.open();
        ASSERT_TRUE(fixtures::holdChoiceData(masters));
    }
    void TearDown() override {
        // The application goes first, while the unit data and tables its screen was built from
        // still stand.
        application.reset();
        player::data::tutorial::TutorialExperience::Reset();
        player::data::unit::UnitSingleton::GetInstance()->Clear();
        lib::orm::GameDataManager::resetInstance();
        masters.close();
        look::resetEngine();
    }
    // Opens the surface, launches the delegate for one screen and takes the picture. The skip and
    // the assertion return from this method only, so it has to stay the last call of a test.
    void shoot(E_Screen screen, const std::string& what) {
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(GetParam());
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        application = std::make_unique<engine::Application>(std::make_unique<ChoiceOnly>(screen),
                                                            engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
        // The picture shows the screen after 30 steps, not its first frame.
        for (int i = 0; i < 30; ++i) application->step();
        look::shoot(*application, temp.path(), "choice", what, GetParam());
    }

    fixtures::Masters masters;
    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
};

TEST_P(QuestChoiceLookTest, TheQuestTop) { shoot(E_Screen::Top, "top"); }

TEST_P(QuestChoiceLookTest, TheAssistorChoice) { shoot(E_Screen::Assistor, "assistor"); }

TEST_P(QuestChoiceLookTest, TheDeckChoice) { shoot(E_Screen::Deck, "deck"); }

// Two heights times three tests give six runs. The height reaches the design setup, the surface
// and the picture helper through GetParam, so the three agree.
INSTANTIATE_TEST_SUITE_P(Heights, QuestChoiceLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::quest::modal
