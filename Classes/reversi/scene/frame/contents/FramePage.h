#pragma once
// The page the frame opens when no screen has registered for a page: its title and a back button that leads
// to the quests. The game registers a screen for every page, so only a frame built without them (a test of
// the frame alone) shows it; it keeps such a frame walkable.
#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/PageMaker.h"

namespace reversi::scene::frame::contents {

class FramePage : public BaseContent {
public:
    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_frame_page.json";

    static FramePage* create(const PageRequest& request);
    using BaseContent::init;
    bool init(const PageRequest& request);
    void getTexturePaths() override {}
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;

    const PageRequest& getRequest() const { return request_; }
    const char* typeName() const override { return "FramePage"; }

protected:
    ~FramePage() override = default;

private:
    void onBack();

    PageRequest request_;
    engine::RefPtr<engine::ui::Widget> root_;
};

} // namespace reversi::scene::frame::contents
