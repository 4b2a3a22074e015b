#pragma once
// The footer of the main-menu frame: five section buttons (quest, deck, gacha, friend, preference) with
// animated icons. A press is offered to the current page, which decides whether the frame switches; only
// then does the footer show the new section as selected.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineManager.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::scene::frame {

class LowerMenu : public AbstractBaseScene {
public:
    // The item a press offers to the page.
    enum E_LowerLowerMenu_Item : int32_t { QUEST = 0, BATTLE = 1, DECK = 2, GACHA = 3, FRIEND = 4, PREFERENCE = 5 };
    // The icon that runs.
    enum E_LowerAnimation : int32_t {
        ANIMATION_QUEST = 0,
        ANIMATION_DECK = 1,
        ANIMATION_GACHA = 2,
        ANIMATION_FRIEND = 3,
        ANIMATION_PREFERENCE = 4,
    };
    // What the frame reads from a footer press (the boxed integer it carries).
    enum E_FrameItem : int32_t {
        FRAME_QUEST = 1,
        FRAME_BATTLE = 2,
        FRAME_UNIT_MENU = 3,
        FRAME_NONE = 4,
        FRAME_PARTNER_MENU = 5,
        FRAME_LOTTERY = 6,
        FRAME_PREFERENCE = 7,
        FRAME_MAILBOX = 8,
        FRAME_PREFERENCE_TOO = 9,
    };
    static constexpr int32_t NOTIFICATION_ID = 2;
    static constexpr int BUTTON_COUNT = 5;
    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_footer.json";
    static constexpr const char* ICON_DIRECTORY = "ui/footer/Published-iOS/";
    static constexpr int TOUCH_PRIORITY = -2;

    static LowerMenu* create();
    static engine::Scene* scene();
    bool init() override;

    void setContent(contents::BaseContent* content) { content_ = content; }
    contents::BaseContent* getContent() const { return content_.get(); }

    void questTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void battleTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void deckTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void gachaTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void friendTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void preferenceTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);

    void changeLowerAnimation(int32_t animation);
    void makeAllButtonUnfocused();
    void setSoleFocus(engine::Ref* sender);
    // The button shown as focused, or empty.
    std::string getFocusedButtonName() const;
    void setEnable(bool enabled);
    void goToQuest();

    engine::ui::Widget* getButtonWidget(const std::string& name) const;
    engine::Size getLowerMenuSize() const;
    // The icon file of a button, by its place: "deck" gives "2.ccbi"; empty for any other name.
    static std::string getLowerMenuCCBIFileName(const std::string& name);
    // The section whose icon runs.
    std::string getRunningAnimationName() const { return runningIndex_ >= 0 ? BUTTON_NAMES[runningIndex_] : ""; }
    engine::TimelineManager* getIconManager(int index) const { return iconManagers_.at(index).get(); }

    static constexpr std::array<const char*, BUTTON_COUNT> BUTTON_NAMES{"quest", "deck", "gacha", "friend",
                                                                        "preference"};

    const char* typeName() const override { return "LowerMenu"; }

    LowerMenu() = default;

protected:
    ~LowerMenu() override;

private:
    // A press of a section button: the frame's item `frameItem`, the page's `item`, and the icon to run
    // when the page accepts (none for the battle).
    void onButton(engine::Ref* sender, engine::ui::E_TouchEventType type, int32_t frameItem, int32_t item,
                  int32_t animation);
    void loadIcons();

    engine::WeakPtr<contents::BaseContent> content_;
    engine::RefPtr<engine::TimelineManager> runningManager_;
    std::array<engine::RefPtr<engine::Node>, BUTTON_COUNT> icons_;
    std::array<engine::RefPtr<engine::TimelineManager>, BUTTON_COUNT> iconManagers_;
    int runningIndex_ = -1;
    engine::WeakPtr<engine::ui::Widget> focused_;
    engine::RefPtr<engine::ui::Widget> root_;
};

} // namespace reversi::scene::frame
