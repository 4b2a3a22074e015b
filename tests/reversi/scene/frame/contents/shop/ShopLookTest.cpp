// Draws the jewel shop's list (in the menu and over the battle), the age question and the stamina offer on an
// off-screen surface at both design heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else in a folder
// that goes with the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ListView.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VInappProduct.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/frame/contents/shop/Confirm.h"
#include "reversi/scene/frame/contents/shop/List.h"
#include "reversi/scene/frame/contents/shop/Recovery.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::shop {
namespace {

enum class E_Screen { List, ListOverTheBattle, Age, Recovery };

void holdProducts() {
    const std::pair<const char*, unsigned> packs[] = {
        {"ジュエル 1個", 120}, {"ジュエル 8個", 960}, {"ジュエル 26個", 3000}, {"ジュエル 43個", 4800}};
    lib::orm::GameDataManager::Rows rows;
    unsigned id = 0;
    for (const auto& [name, price] : packs) {
        auto row = std::make_unique<lib::orm::VInappProduct>();
        row->setMInappProductId(++id);
        row->setReferenceName(name);
        row->setPrice(price);
        rows.push_back(std::move(row));
    }
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_inapp_product", std::move(rows));
    lib::orm::GameDataManager::Rows players;
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setLifePoint(10);
    player->setLifePointMax(50);
    player->setJewel(3);
    players.push_back(std::move(player));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
}

class ShopOnly : public engine::ApplicationDelegate {
public:
    explicit ShopOnly(E_Screen screen) : screen_(screen) {}
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        holdProducts();
        List* list = nullptr;
        if (screen_ == E_Screen::List || screen_ == E_Screen::ListOverTheBattle) {
            list = List::create();
            if (screen_ == E_Screen::ListOverTheBattle) {
                // As the battle's lose dialog opens it: over the battle, on the wall painting.
                BaseShop::PrepareData input;
                input.setFromScene(BaseShop::FROM_BATTLE);
                list->prepare(input);
                if (engine::Node* wall =
                        lib::extension::util::readCCBI("ui/background/wall_painting/Published-iOS/", "1.ccbi"))
                    list->addChild(wall, -1);
            }
            scene->addChild(list);
        } else if (screen_ == E_Screen::Age) {
            Confirm* confirm = Confirm::create();
            confirm->show();
            scene->addChild(confirm);
        } else {
            scene->addChild(Recovery::create());
        }
        engine::Director::instance().runWithScene(scene);
        // The answer to the product list, as it arrives once the page is on the stage.
        if (list) list->responseCallback(nullptr);
        return true;
    }

private:
    E_Screen screen_;
};

class ShopLookTest : public look::ScreenLook {
protected:
    void SetUp() override { prepare(List::LAYOUT); }
    void shoot(E_Screen which, const std::string& what) {
        shootGame(std::make_unique<ShopOnly>(which), "shop", what, 60);
    }
};

TEST_P(ShopLookTest, TheProductList) { shoot(E_Screen::List, "list"); }

// The page preloads the pictures its layouts name: a layout file handed to the texture cache is no picture.
TEST_P(ShopLookTest, TheProductListOverTheBattleReachesTheBottomAndShowsEveryProduct) {
    shoot(E_Screen::ListOverTheBattle, "list-over-battle");
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    auto* list = dynamic_cast<engine::ui::ListView*>(testing_support::findByName(scene, "listview_jewel"));
    ASSERT_NE(list, nullptr);
    // No footer takes the bottom over the battle: the four products fit without scrolling at either height.
    EXPECT_FLOAT_EQ(list->convertToWorldSpace({0, 0}).y, 0);
    EXPECT_LE(list->getInnerContainerSize().height, list->getContentSize().height);
}

// The page loads the pictures its layouts draw with before it shows, never the layout files themselves.
TEST_P(ShopLookTest, TheListPreloadsThePicturesOfItsLayouts) {
    engine::RefPtr<List> list(List::create());
    list->getTexturePaths();
    const std::vector<std::string>& paths = list->getTexturePathList();
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(path.ends_with(".png")) << path;
}

TEST_P(ShopLookTest, TheAgeQuestion) { shoot(E_Screen::Age, "age"); }

TEST_P(ShopLookTest, TheStaminaOffer) { shoot(E_Screen::Recovery, "recovery"); }

INSTANTIATE_TEST_SUITE_P(Heights, ShopLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::shop
