#pragma once
// What the unit and partner menus share: a panel of entries that slides in from the right over the page,
// dims the page behind it, takes the back key while shown, and offers each entry to the current page.
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::scene::frame {

class BaseFrame;

class SlideMenu : public AbstractBaseScene {
public:
    // Hidden, the panel waits this far right, off the screen; shown, it sits at 0.
    static constexpr float HIDDEN_X = 960;
    static constexpr float SLIDE_SECONDS = 0.3f;

    void setContent(contents::BaseContent* content) { content_ = content; }
    contents::BaseContent* getContent() const { return content_.get(); }
    BaseFrame* getBaseFrame() const;

    // Slides in when hidden, out when shown; nothing while it still slides.
    void switchAppearation();
    void runAppearAction();
    void runDisappearAction();
    // Hides at once, without sliding.
    void disappear();
    bool isShown() const { return shown_; }
    bool isSliding() const;
    engine::ui::Widget* getLayout() const { return layout_.get(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void keyBackClicked() override;

protected:
    ~SlideMenu() override = default;

    // Loads the layout, raised by half of a taller screen, hidden off the right edge; null when missing.
    engine::ui::Widget* loadLayout(const char* file);
    // The panel whose area the menu claims touches in.
    virtual const char* panelName() const = 0;
    virtual bool mayCloseByBackKey() const { return true; }
    virtual void onFinishedAppear() {}
    virtual void onFinishedDisappear() {}
    void finishAppear();
    void finishDisappear();
    // Offers `notification` (a menu choice) to the page, or posts it to the frame for the close button.
    void offer(engine::Ref* payload, int32_t notificationId, bool close);

    engine::RefPtr<engine::ui::Widget> layout_;

private:
    void hideContentsFilter() const;

    engine::WeakPtr<contents::BaseContent> content_;
    bool shown_ = false;
};

} // namespace reversi::scene::frame
