#pragma once
// The node tree of the desktop's web view: a deep-blue, gold-edged panel over the view's area holding a
// scrollable column of the page's lines, links as tappable gold texts, and a close button.
#include <functional>
#include <string>
#include <vector>

#include "device/webview/WebPage.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
namespace ui {
class Layout;
class ScrollView;
class TouchGroup;
} // namespace ui
} // namespace engine

namespace device::webview {

class WebViewPanel {
public:
    using LinkTap = std::function<void(const std::string& href)>;
    // Node names, for finding the parts in tests and in the node tree.
    static constexpr const char* ROOT_NAME = "webview";
    static constexpr const char* CLOSE_NAME = "webview.close";
    static constexpr const char* SCROLL_NAME = "webview.page";

    // Builds the panel over `area` (design coordinates) and puts it on top of the running scene.
    WebViewPanel(const engine::Rect& area, LinkTap onLink, std::function<void()> onClose);
    ~WebViewPanel();
    WebViewPanel(const WebViewPanel&) = delete;
    WebViewPanel& operator=(const WebViewPanel&) = delete;

    // Replaces the shown lines and scrolls to the top.
    void show(const std::vector<WebLine>& lines);
    // One line of the view's own, in place of a page.
    void showMessage(const std::string& message);
    engine::Node* root() const;

private:
    void buildFrame();
    void buildCloseButton();
    engine::Node* makeLine(const WebLine& line, float width);

    engine::Rect area_;
    LinkTap onLink_;
    std::function<void()> onClose_;
    engine::RefPtr<engine::ui::TouchGroup> group_;
    engine::ui::Layout* panel_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
};

} // namespace device::webview
