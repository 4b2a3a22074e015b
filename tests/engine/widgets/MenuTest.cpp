/*
 * Drives a menu with simulated presses, drags and releases and checks which image shows and how
 * often the item's callback runs. The stage supplies the scene, the touch helpers and the frame
 * stepping. The first test keeps one running count of activations, so each step relies on the ones
 * before it. The second lets the callback remove the menu while its own touch is still being
 * handled.
 */
#include "WidgetStage.h"

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"

namespace engine {
namespace {

using Menus = ui::testing::WidgetStage;

Node* image(Size size) {
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}

TEST_F(Menus, AOneItemSpriteMenuActivatesOnARelease) {
    int activations = 0;
    MenuItemSprite* item =
        MenuItemSprite::create(image({80, 40}), image({80, 40}), image({80, 40}), [&](Ref*) { ++activations; });
    Menu* menu = Menu::createWithItem(item);
    scene->addChild(menu);
    // A menu's origin is the screen's centre, where an item at (0, 0) stands centred.
    EXPECT_EQ(item->convertToWorldSpace({40, 20}), Vec2(320, 480));
    // Moves the item's centre from (320, 480) to (110, 110), the point pressed below. At 80 x 40
    // it covers x 70 to 150 and y 90 to 130, so (300, 300) is well outside.
    item->setPosition(-210, -370);

    press({110, 110});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    release({110, 110});
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(item->isSelected());

    press({110, 110});
    drag({300, 300});
    EXPECT_FALSE(item->isSelected());
    release({300, 300});
    EXPECT_EQ(activations, 1) << "a release off the item runs nothing";

    EXPECT_TRUE(menu->isTouchEnabled());
    menu->setTouchEnabled(false);
    EXPECT_FALSE(menu->isTouchEnabled()) << "the flag reads back";
    press({110, 110});
    release({110, 110});
    // Still 1: the count goes on from the first release, so a menu that takes no touches adds
    // nothing.
    EXPECT_EQ(activations, 1);

    menu->setTouchEnabled(true);
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    press({110, 110});
    release({110, 110});
    EXPECT_EQ(activations, 1);
}

TEST_F(Menus, AnItemMayRemoveItsMenuWhenActivated) {
    MenuItemSprite* item = MenuItemSprite::create(
        image({80, 40}), nullptr, [](Ref* sender) { static_cast<Node*>(sender)->getParent()->removeFromParent(); });
    Menu* menu = Menu::createWithItem(item);
    scene->addChild(menu);
    // Worked out before the press, because the release takes the item out of the scene.
    const Vec2 centre = item->convertToWorldSpace({40, 20});
    press(centre);
    release(centre);
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "only the touch group is left";
}

} // namespace
} // namespace engine
