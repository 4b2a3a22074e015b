/*
 * Builds the web view's panel from engine nodes, hangs it over the running scene and fills it with
 * lines. The constructor makes the whole tree before attaching it, and the destructor takes it off
 * again. After that, show swaps the content of the scroll view, making one text node for each
 * line, while taps on links and on the close button go to the two callbacks given at construction.
 * Heights count upwards from the lower edge, so lines are stacked from the top down.
 */
#include "device/webview/WebViewPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/DrawNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TouchGroup.h"

namespace device::webview {

namespace {

using engine::Color3B;
using engine::Color4F;
using engine::Size;
using engine::Vec2;
using engine::ui::E_TouchEventType;

// The look of the game's panels.
constexpr Color4F DEEP_BLUE{0.05f, 0.09f, 0.27f, 1.0f};
constexpr Color4F GOLD_EDGE{0.85f, 0.68f, 0.25f, 1.0f};
constexpr Color3B TEXT_COLOUR{236, 240, 250};
constexpr Color3B LINK_COLOUR{255, 210, 90};
constexpr Color3B HEADING_COLOUR{255, 236, 170};
constexpr engine::Color4B OUTLINE{5, 10, 30, 255};
constexpr int OUTLINE_SIZE = 2;
constexpr float EDGE_WIDTH = 4;
constexpr float CORNER_RADIUS = 18;
constexpr float BUTTON_PADDING = 16;
constexpr Color4F BUTTON_FILL{0.10f, 0.17f, 0.45f, 1.0f};
constexpr int CORNER_STEPS = 6;
constexpr float MARGIN = 24;
constexpr float CLOSE_BAND = 64;
constexpr float LINE_GAP = 10;
constexpr float TEXT_SIZE = 24;
constexpr float HEADING_SIZE = 30;
constexpr float CLOSE_SIZE = 28;
constexpr const char* CLOSE_FACE = "Close";
constexpr const char* FONT = "";
// Above every layer of the game, as the device's own view would be: drawn over them, and touched before any of
// them, the game's modal windows included (touches go to the lowest priority number first; the game's menus
// use numbers far below zero).
constexpr int VIEW_Z = engine::Z_ORDER_TOP - 1;
constexpr int VIEW_TOUCH_PRIORITY = std::numeric_limits<int>::min();
constexpr float HALF_PI = 1.5707963f;

// The outline of a rounded rectangle of `size` from the origin, counter-clockwise.
std::vector<Vec2> roundedRect(Size size, float radius) {
    // The order must follow the angle below: lower right, upper right, upper left, lower left.
    // Otherwise the outline would cross itself.
    const Vec2 centres[] = {{size.width - radius, radius},
                            {size.width - radius, size.height - radius},
                            {radius, size.height - radius},
                            {radius, radius}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= CORNER_STEPS; ++step) {
            // Each corner turns a quarter circle, the first starting at minus 90 degrees. For a
            // 200 by 100 box with radius 18 the first centre is (182, 18), and its arc runs from
            // (182, 0) on the lower edge to (200, 18) on the right one.
            const float angle = (static_cast<float>(corner) - 1 + static_cast<float>(step) / CORNER_STEPS) * HALF_PI;
            points.push_back(
                {centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    return points;
}

engine::ui::Text* makeText(const std::string& text, float size, Color3B colour) {
    engine::ui::Text* label = engine::ui::Text::create(text, FONT, size);
    label->setColor(colour);
    label->enableOutline(OUTLINE, OUTLINE_SIZE);
    // A position now means the text's upper left corner, which show relies on when it stacks lines
    // downwards.
    label->setAnchorPoint({0, 1});
    return label;
}

// Calls `tap` when a touch that began on the widget ends on it.
engine::ui::Widget::TouchEventListener onTap(std::function<void()> tap) {
    return engine::ui::Widget::TouchEventListener([tap](engine::Ref*, E_TouchEventType type) {
        if (type == E_TouchEventType::Ended) tap();
    });
}

} // namespace

// Both callbacks must be set, since calling an empty std::function throws. buildFrame comes first
// because the close button is added to the panel it makes.
WebViewPanel::WebViewPanel(const engine::Rect& area, LinkTap onLink, std::function<void()> onClose)
    : area_(area), onLink_(std::move(onLink)), onClose_(std::move(onClose)) {
    group_ = engine::ui::TouchGroup::create();
    group_->setName(ROOT_NAME);
    group_->setTouchPriority(VIEW_TOUCH_PRIORITY);
    buildFrame();
    buildCloseButton();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // A device's web view lies over the app, not over a scene: opened during a fade, it stays over the
    // scene the fade leads to.
    if (const auto* fade = dynamic_cast<const engine::TransitionScene*>(scene); fade && fade->getInScene())
        scene = fade->getInScene();
    if (scene)
        scene->addChild(group_.get(), VIEW_Z);
    else
        engine::log::warning("web view: no scene to show it on");
}

WebViewPanel::~WebViewPanel() {
    // There is no parent if no scene was running at construction.
    if (group_->getParent()) group_->removeFromParent();
}

engine::Node* WebViewPanel::root() const { return group_.get(); }

void WebViewPanel::buildFrame() {
    panel_ = engine::ui::Layout::create();
    panel_->setContentSize(area_.size);
    panel_->setPosition(area_.origin);
    // The panel takes every touch on its area, so the screen beneath is not touched through it.
    panel_->setTouchEnabled(true);
    group_->addWidget(panel_);

    engine::DrawNode* frame = engine::DrawNode::create();
    const std::vector<Vec2> outline = roundedRect(area_.size, CORNER_RADIUS);
    frame->drawPolygon(outline.data(), outline.size(), DEEP_BLUE, EDGE_WIDTH, GOLD_EDGE);
    panel_->addChild(frame, -1);

    scroll_ = engine::ui::ScrollView::create();
    scroll_->setName(SCROLL_NAME);
    scroll_->setDirection(engine::ui::E_ScrollDirection::Vertical);
    // A 600 by 400 panel gives a 552 by 288 scroll view at (24, 24), which leaves 88 free above
    // it: the close band of 64 and a margin.
    scroll_->setContentSize({area_.size.width - 2 * MARGIN, area_.size.height - 2 * MARGIN - CLOSE_BAND});
    scroll_->setPosition({MARGIN, MARGIN});
    panel_->addChild(scroll_);
}

void WebViewPanel::buildCloseButton() {
    engine::ui::Text* close = makeText(CLOSE_FACE, CLOSE_SIZE, LINK_COLOUR);
    close->setName(CLOSE_NAME);
    close->setAnchorPoint({1, 0.5f});
    // The anchor is the middle of the word's right edge. In a 600 by 400 panel it lands at (560,
    // 356), halfway up the free strip; the plate's padding of 16 then ends at 576, level with the
    // scroll view's right edge.
    close->setPosition(
        {area_.size.width - MARGIN - BUTTON_PADDING, area_.size.height - CLOSE_BAND * 0.5f - MARGIN * 0.5f});
    close->setTouchEnabled(true);
    close->addTouchEventListener(onTap([this] { onClose_(); }));
    panel_->addChild(close);

    // A gold-edged plate behind the word, so that it reads as a button.
    const Size face = close->getContentSize();
    const Size plate{face.width + 2 * BUTTON_PADDING, face.height + BUTTON_PADDING};
    std::vector<Vec2> outline = roundedRect(plate, plate.height * 0.5f);
    const Vec2 corner{close->getPosition().x - face.width - BUTTON_PADDING,
                      close->getPosition().y - plate.height * 0.5f};
    for (Vec2& point : outline) point = {point.x + corner.x, point.y + corner.y};
    engine::DrawNode* back = engine::DrawNode::create();
    back->drawPolygon(outline.data(), outline.size(), BUTTON_FILL, EDGE_WIDTH * 0.5f, GOLD_EDGE);
    // The plate has the same z as the frame and is added after it, so it relies on equal numbers
    // being drawn in the order of adding.
    panel_->addChild(back, -1);
}

engine::Node* WebViewPanel::makeLine(const WebLine& line, float width) {
    const bool link = !line.href.empty();
    // A link inside a heading takes the link's colour but keeps the heading's size.
    const Color3B colour = link ? LINK_COLOUR : line.heading ? HEADING_COLOUR : TEXT_COLOUR;
    engine::ui::Text* text = makeText(line.text, line.heading ? HEADING_SIZE : TEXT_SIZE, colour);
    // Set before show reads the height, so that a long line is measured with its width already
    // limited.
    text->setTextAreaSize({width, 0});
    if (link) {
        text->setTouchEnabled(true);
        // Copied, since the line belongs to the caller's list and may be gone when the link is
        // tapped.
        const std::string href = line.href;
        text->addTouchEventListener(onTap([this, href] { onLink_(href); }));
    }
    return text;
}

// Works in two passes: the heights are summed first, because the first line's place depends on the
// total.
void WebViewPanel::show(const std::vector<WebLine>& lines) {
    scroll_->getInnerContainer()->removeAllChildren();
    const float width = scroll_->getContentSize().width;
    std::vector<engine::Node*> made;
    float height = 0;
    for (const WebLine& line : lines) {
        made.push_back(makeLine(line, width));
        height += made.back()->getContentSize().height + LINE_GAP;
    }
    const float innerHeight = std::max(height, scroll_->getContentSize().height);
    scroll_->setInnerContainerSize({width, innerHeight});
    float top = innerHeight;
    for (engine::Node* node : made) {
        node->setPosition({0, top});
        scroll_->addChild(node);
        top -= node->getContentSize().height + LINE_GAP;
    }
    scroll_->jumpToTop();
}

void WebViewPanel::showMessage(const std::string& message) { show({WebLine{message, "", false}}); }

} // namespace device::webview
