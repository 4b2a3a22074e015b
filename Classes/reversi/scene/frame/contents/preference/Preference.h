#pragma once
// The preference page of the frame: a container that shows one page at a time (the menu, the help, the
// credits, the device-change placeholder). Its pages post their page id to it under its notification id 1;
// it posts its first page to itself when it enters the stage.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/PageActionNotification.h"

namespace reversi::scene::frame::contents::preference {

class Preference : public BaseContent {
public:
    // What asks the frame for this page (action 34).
    class CCNotificationPreference : public PageActionNotification {
    public:
        static CCNotificationPreference* create() { return engine::makeAutoreleased<CCNotificationPreference>(); }

    protected:
        ~CCNotificationPreference() override = default;
    };

    // The payload of the pages' posts to the container: the id they carry says which page opens.
    using CCNotificationData = PagePayload;

    // The container's page ids, which are also its notification ids.
    enum E_Page : int32_t { PAGE_TOP = 1, PAGE_CHANGE_TERMINAL = 2, PAGE_HELP = 5, PAGE_NOTHING = 9, PAGE_CREDIT = 13 };

    static constexpr int32_t PARENT_NOTIFICATION_ID = 10;
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/wall_painting/";
    static constexpr const char* CURRENT_PAGE_NAME = "preference_page";

    static Preference* create();
    bool init() override;
    void prepare() override;
    void prepare(std::unique_ptr<PrepareData> data) override;
    void getTexturePaths() override {}
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void onExit() override;
    void onCCNotificationEvent(engine::Ref* payload) override;

    // The first page for an action: 35 nothing, 36 device change, 37 help, 38 credits, any other the menu.
    static int32_t switchNotificationId(int32_t action);
    int32_t getFirstPage() const { return firstPage_; }
    // The page shown now, or null.
    AbstractBaseScene* getCurrentPage() const;
    const char* typeName() const override { return "preference::Preference"; }

    Preference() = default;

protected:
    ~Preference() override = default;

private:
    void listen(bool on);
    void openPage(int32_t page);

    int32_t firstPage_ = PAGE_TOP;
    bool entered_ = false;
};

} // namespace reversi::scene::frame::contents::preference
