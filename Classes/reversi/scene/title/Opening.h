#pragma once
// A new player's first scene after the title: a paged comic to leaf through while the tutorial contents
// download, then a start button that asks for the tutorial stage and opens its battle, while the rest of
// the contents download in the background.
#include <string>
#include <vector>

#include "engine/widgets/Widget.h"
#include "reversi/cdn/CdnDelegate.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace engine {
class CallFunc;
}
namespace lib::extension::view {
class CustomScrollView;
class PageViewObserver;
} // namespace lib::extension::view

namespace reversi::scene::title {

class Opening : public AbstractTransitionFadeScene, public reversi::cdn::CdnDelegate {
public:
    enum class E_TaskId : int { Downloading = 0, Ready = 2 };

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_opening.json";
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/logo/Published-iOS/";
    static constexpr const char* BACKGROUND_FILE = "1.ccbi";
    static constexpr const char* COUNTER_NAME = "label_denomiator_and_numerator";
    static constexpr const char* NOTE_NAME = "label_text1";
    static constexpr const char* INDICATOR_PLACE_NAME = "dummy_activity_indicator";
    static constexpr const char* INDICATOR_NAME = "activity_indicator";
    static constexpr const char* PAGES_NAME = "pageview_deck";
    static constexpr const char* START_NAME = "btn_Mx";
    static constexpr int PAGE_COUNT = 35;
    // Pages kept loaded on each side of the current one.
    static constexpr int PAGE_WINDOW = 2;
    static constexpr int FIRST_PAGES_SHOWN = 3;
    static constexpr float SCROLL_RATE = 1.2f;
    // Where a page's picture stands in its page, as the comic is drawn for a 640 x 960 page.
    static constexpr float PAGE_CENTRE_X = 320;
    static constexpr float PAGE_CENTRE_Y = 480;
    static constexpr int TUTORIAL_COMPLETE = 10;

    static Opening* create();
    static engine::Scene* scene();
    bool init() override;

    void onEnter() override;
    void onCustomTransitionFadeInFinish() override;
    void onCustomTransitionFadeOutFinish() override;

    void nextTask(E_TaskId task);
    E_TaskId getTask() const { return task_; }
    void createScrollView();
    // The 35 comic pages in reading order.
    static std::vector<std::string> getPageImagePaths();
    // Keeps the pictures of the pages within PAGE_WINDOW of `current` (from 1) and drops the others.
    void rotatePageView(int current);
    void onChangedPage();
    void createDownloadView(bool downloading);
    void updateDownloadView();

    void OnStartDownload() override {}
    void OnSuccessDownload() override;
    void OnFinishedDownload() override;
    void OnErrorDownload(int code, int value) override;

    void onTouchedGameStartButton(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onHttpCallbackBattleStart(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void questStageStartErrorDialogCallBack(engine::Node*, void*) {}
    void callbackCdnErrorDialogOk(engine::Ref* target, engine::Ref* data);
    void onTouchStartButton(engine::Ref* sender, engine::ui::E_TouchEventType type);

    lib::extension::view::CustomScrollView* getPageView() const { return pageView_.get(); }
    const char* typeName() const override { return "Opening"; }

    Opening() = default;

protected:
    ~Opening() override;

private:
    engine::ui::Widget* widget(const char* name) const;
    void startBattle();
    void showLoadError();

    E_TaskId task_ = E_TaskId::Downloading;
    bool listening_ = false;
    engine::RefPtr<engine::CallFunc> pageChanged_;
    engine::RefPtr<engine::ui::Widget> layout_;
    engine::RefPtr<lib::extension::view::CustomScrollView> pageView_;
    std::vector<std::string> pageImagePaths_;
    engine::RefPtr<lib::extension::view::PageViewObserver> observer_;
};

} // namespace reversi::scene::title
