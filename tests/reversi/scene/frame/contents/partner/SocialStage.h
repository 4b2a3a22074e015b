#pragma once
// The partner pages and the mailbox inside the real main-menu frame, drawn on an off-screen surface of the
// design width and a given height, against the real local server with the sample units. Several players
// live on that server; the game acts for one at a time (`become`), as a device would after a restart.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameConstants.h"
#include "device/Desktop.h"
#include "device/jni/InProcessVm.h"
#include "engine/jni/JniHelper.h"
#include "engine/core/Application.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/PartnerMenu.h"
#include "reversi/scene/frame/UnitMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/mailbox/Pages.h"
#include "reversi/scene/frame/contents/partner/Pages.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "server/LocalServer.h"
#include "server/store/Database.h"
#include "server/store/PartnerStore.h"
#include "server/store/PlayerStore.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::partners::fixtures {

// A start-up that shows nothing until the test has logged in and opens the frame.
class EmptyStart : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().runWithScene(engine::Scene::create());
        return true;
    }
};

// A screen that takes the answers of the fixture's own requests.
class Asker : public engine::Ref {
public:
    static Asker* create() { return engine::makeAutoreleased<Asker>(); }
    bool init() { return true; }
    void onAnswer(engine::network::HttpClient*, engine::network::HttpResponse*) {}
};

struct Player {
    std::string identifier;
    int64_t uniqueId = 0;
    std::string uniqueText() const { return std::to_string(uniqueId); }
};

// Every node below `root` of type T, in tree order.
template <class T>
void collect(engine::Node* root, std::vector<T*>& found) {
    if (!root) return;
    if (auto* node = dynamic_cast<T*>(root)) found.push_back(node);
    for (const auto& child : root->getChildren()) collect(child.get(), found);
}
template <class T>
std::vector<T*> all(engine::Node* root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

class SocialStage : public ::testing::TestWithParam<float> {
protected:
    using TutorialExperience = player::data::tutorial::TutorialExperience;
    static constexpr int DIALOG_FRAMES = 40;

    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path assets = MQ_ASSETS_DIR;
        if (!fs::exists(assets / "ui/SYS_UI/SYS_UI_partner_mailbox.json")) GTEST_SKIP() << "no assets built";
        look::prepareDesign(GetParam());
        display_ = look::openSurface(GetParam());
        if (!display_) GTEST_SKIP() << "no off-screen GL surface";
        root_ = folder_.path();
        for (const char* dir : {"client", "server", "content", "device"}) fs::create_directories(root_ / dir);
        // The desktop's device side; the addresses the share dialogs would open are kept.
        device::DesktopSettings desktop;
        desktop.dataDir = (root_ / "device").string();
        device::Desktop::install(desktop);
        device::Desktop::setOpener([this](const std::string& url) { opened.push_back(url); });
        const auto copy = [&](const char* part, const char* to) {
            fs::create_directories((root_ / to / part).parent_path());
            fs::copy(assets / part, root_ / to / part,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        };
        // The server's sample units, and the master data the game would have downloaded.
        copy("server/new_player.json", "content");
        copy("master_data", "content");
        copy("master_data", "client");
        copy("sound", "client");
        engine::log::resetMissingCount();
        engine::FileUtils::getInstance().setWritablePath((root_ / "client").string() + "/");
        engine::UserDefault::reset();
        server::Settings settings;
        settings.dataDir = root_ / "server";
        settings.contentDir = root_ / "content";
        settings.apiKey = lib::orm::PreSessionKey();
        ASSERT_TRUE(server_.start(settings));
        ConfigureProductionHosts(server_.address() + "/", server_.address() + "/contents/");
        lib::orm::GameDataManager::resetInstance();
        application_ = std::make_unique<engine::Application>(std::make_unique<EmptyStart>(),
                                                             engine::E_RunMode::Offscreen, std::move(display_));
        ASSERT_TRUE(application_->launch());
        // Downloaded files come first, as in the game.
        engine::FileUtils::getInstance().setSearchPaths({(root_ / "client").string() + "/", assets.string() + "/"});
        steps(2);
        asker_ = Asker::create();
        other = newPlayer();
        me = newPlayer();
        name(other, "Briony");
        name(me, "Aster");
        become(me);
        RegisterPages();
        mailbox::RegisterPages();
        engine::Scene* scene = engine::Scene::create();
        frame_ = BaseFrame::create();
        ASSERT_TRUE(frame_);
        scene->addChild(frame_.get());
        engine::Director::instance().replaceScene(scene);
        steps(60);
    }
    void TearDown() override {
        // Every layout, picture, font and sound the pages name is there.
        if (!IsSkipped()) {
            EXPECT_EQ(engine::log::missingCount(), 0);
        }
        frame_ = nullptr;
        application_.reset();
        asker_ = nullptr;
        engine::network::HttpClient::destroyInstance();
        server_.stop();
        device::Desktop::setOpener({});
        device::jni::InProcessVm::instance().clear();
        engine::jni::setJavaVM(nullptr);
        UpperMenu::Destroy();
        PageMaker::Destroy();
        common::ListScrollObserverSingleton::Destroy();
        player::data::unit::UnitSingleton::Destroy();
        player::data::deck::DeckSingleton::Destroy();
        reversi::unit::MasterUnitSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        TutorialExperience::Reset();
        engine::AutoreleasePool::current().clear();
        engine::UserDefault::reset();
        look::resetEngine();
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            application_->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Steps until no request is in flight.
    void settle() {
        for (int frame = 0; frame < 2000; ++frame) {
            steps(1);
            if (engine::network::HttpClient::getInstance()->pendingCount() == 0) {
                steps(2);
                if (engine::network::HttpClient::getInstance()->pendingCount() == 0) return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        FAIL() << "requests never settled";
    }
    void ask(const char* category) {
        ASSERT_TRUE(
            lib::orm::GameDataManager::GetInstance()->AsyncOrmData(category, {asker_.get(), &Asker::onAnswer}, {}));
        settle();
    }
    Player newPlayer() {
        ask("service/initialize");
        const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
        return main ? Player{main->getIdentifier(), main->getUniqueId()} : Player{};
    }
    // Players name themselves on their first start; these two skipped it.
    void name(const Player& player, const char* nickName) {
        auto database = server::store::openDatabase(root_ / "server");
        SQLite::Statement rename(*database, "UPDATE player SET nick_name = ? WHERE identifier = ?");
        rename.bind(1, nickName);
        rename.bind(2, player.identifier);
        rename.exec();
    }
    // The game acts for `player` from now on, with that player's units.
    void become(const Player& player) {
        engine::UserDefault::getInstance().setStringForKey(lib::extension::http::HttpRequest::KEY_UIID,
                                                           player.identifier);
        ask(lib::orm::GameDataManager::START_CATEGORY);
        ASSERT_TRUE(player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());
        ASSERT_TRUE(player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
        TutorialExperience::SetTutorialDisped(TutorialExperience::MENU_TUTORIAL_BITS | UnitMenu::DECK_TUTORIAL);
    }

    // The two players are partners already, as the server keeps them.
    void befriend() {
        auto database = server::store::openDatabase(root_ / "server");
        server::store::linkPartners(*database, me.uniqueId - server::store::UNIQUE_ID_BASE,
                                    other.uniqueId - server::store::UNIQUE_ID_BASE, 0);
    }

    BaseFrame* frame() const { return frame_.get(); }
    engine::Node* stage() const { return engine::Director::instance().getRunningScene(); }
    void tapAt(engine::Vec2 at) {
        engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
        touches.touchBegan(0, at);
        steps(1);
        touches.touchEnded(0, at);
        steps(1);
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    }
    // Taps what shows `text` (a dialog's button, a page's button) once any dialog has opened.
    ::testing::AssertionResult tapText(const std::string& text) {
        steps(DIALOG_FRAMES);
        engine::Node* node = testing_support::findByText(stage(), text);
        if (!node)
            return ::testing::AssertionFailure() << "no " << text << "\n" << testing_support::describeTree(stage());
        tapAt(centreOf(node));
        settle();
        steps(DIALOG_FRAMES);
        return ::testing::AssertionSuccess();
    }
    // Taps the node named `name` below `root` (a page's button).
    ::testing::AssertionResult tapNamed(engine::Node* root, const std::string& name) {
        engine::Node* node = testing_support::findByName(root, name);
        if (!node) return ::testing::AssertionFailure() << "no " << name << "\n" << testing_support::describeTree(root);
        tapAt(centreOf(node));
        settle();
        steps(DIALOG_FRAMES);
        return ::testing::AssertionSuccess();
    }
    // Whether some text on the stage holds `part`.
    bool showsPart(const std::string& part) const {
        for (engine::Node* node : testing_support::inDrawingOrder(stage()))
            if (const std::optional<std::string> text = testing_support::textOf(*node);
                text && text->find(part) != std::string::npos && testing_support::isShown(*node))
                return true;
        return false;
    }
    bool shows(const std::string& text) const { return testing_support::findByText(stage(), text) != nullptr; }

    // The page of type `Page` once the frame shows it, other than `before`, or null.
    template <class Page>
    Page* waitForPage(const engine::Node* before = nullptr) {
        for (int wait = 0; wait < 900; ++wait) {
            steps(1);
            for (const auto& child : frame()->getChildren())
                if (auto* page = dynamic_cast<Page*>(child.get()); page && page != before && page->isVisible()) {
                    settle();
                    steps(60);
                    return page;
                }
        }
        return nullptr;
    }
    // Opens a page from the partner menu by the menu's entry.
    template <class Page>
    Page* openFromMenu(const char* entry) {
        // The way back of a partner page shows the menu already.
        if (!frame()->getPartnerMenu()->isShown()) frame()->getPartnerMenu()->switchAppearation();
        steps(40);
        engine::ui::Widget* item = findWidget(frame()->getPartnerMenu()->getLayout(), entry);
        if (!item) return nullptr;
        const engine::Node* before = nullptr;
        for (const auto& child : frame()->getChildren())
            if (dynamic_cast<BaseContent*>(child.get())) before = child.get();
        tapAt(item->getWorldPosition());
        return waitForPage<Page>(before);
    }
    // Whether the frame went back to the partner menu.
    bool partnerMenuShows() {
        steps(60);
        return frame()->getPartnerMenu()->isShown();
    }
    void shoot(const std::string& what) { look::shoot(*application_, folder_.path(), "social", what, GetParam()); }
    int calls() { return server_.control().callsCarriedOut(); }

    testing_support::TempFolder folder_;
    std::filesystem::path root_;
    server::LocalServer server_;
    engine::RefPtr<Asker> asker_;
    std::unique_ptr<engine::DisplayHost> display_;
    std::unique_ptr<engine::Application> application_;
    engine::RefPtr<BaseFrame> frame_;
    Player me;
    Player other;
    std::vector<std::string> opened;
};

} // namespace reversi::scene::frame::contents::partners::fixtures
