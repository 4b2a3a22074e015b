#include "engine/render/RenderFixture.h"

#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"

namespace engine::ui {
namespace {

using engine::testing::BLACK;
using engine::testing::BLUE;
using engine::testing::RED;
using WidgetDrawing = engine::testing::GLFixture;

Layout* panel(Color3B color, Size size) {
    Layout* layout = Layout::create();
    layout->setBackGroundColorType(E_BackGroundColorType::Solid);
    layout->setBackGroundColor(color);
    layout->setContentSize(size);
    return layout;
}

TEST_F(WidgetDrawing, PanelsDrawTheirColourAndScrollViewsClipTheirContent) {
    Node* root = Node::create();
    // A blue panel under a 32 x 32 view whose content is a red square twice its size, scrolled by 8.
    root->addChild(panel({0, 0, 255}, {64, 16}));
    ScrollView* view = ScrollView::create();
    view->setContentSize({32, 32});
    view->setPosition(0, 16);
    view->setDirection(E_ScrollDirection::Both);
    view->setInnerContainerSize({64, 64});
    view->addChild(panel({255, 0, 0}, {64, 64}));
    view->jumpToPosition({-8, -8});
    root->addChild(view);
    render(root);
    expectPixels({{4, 4, BLUE}, {60, 4, BLUE}, {4, 20, RED}, {30, 46, RED}, {34, 20, BLACK}, {4, 50, BLACK}});

    // Unclipped, the content spills over.
    view->setClippingEnabled(false);
    render(root);
    expectPixels({{40, 20, RED}, {4, 60, RED}});
}

} // namespace
} // namespace engine::ui
