#pragma once
// The list of quest areas the player may enter: the normal areas or the time-limited ones. It flags new and
// cleared areas, shows running bonuses with their time left, opens an area's story, switches between the
// two lists, and reports the chosen area (or the way back) to the quest content.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "lib/orm/MAreaMain.h"
#include "lib/orm/TPlayerArea.h"
#include "lib/orm/VAreaBonus.h"
#include "lib/orm/VAreaMain.h"
#include "reversi/quest/data/area/http/AreaList.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/quest/TabGlows.h"

namespace reversi::scene::frame::contents::quest {

class Area : public BaseContent {
public:
    enum class E_DisplayType : int32_t { Normal = 1, Limited = 2 };
    enum class E_AreaType : uint32_t { Normal = 1, Event = 2, Weekday = 3 };
    enum class E_PlayMode : int32_t { Solo = 1, Host = 2 };

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_area_select.json";
    static constexpr const char* NORMAL_PANEL = "ui/SYS_UI/SYS_UI_area_select_normal_panel.json";
    static constexpr const char* EVENT_PANEL = "ui/SYS_UI/SYS_UI_area_select_event_panel.json";
    static constexpr const char* MULTI_PANEL = "ui/SYS_UI/SYS_UI_area_select_multi_panel.json";
    static constexpr const char* ANIMATION_DIRECTORY = "ui/quest/select/Published-iOS/";
    static constexpr const char* ICON_EVENT = "icon_event.ccbi";
    static constexpr const char* ICON_NORMAL = "icon_normal.ccbi";
    static constexpr const char* BACKGROUND_NORMAL = "ui/background/area/";
    static constexpr const char* BACKGROUND_LIMITED = "ui/background/event_area/";
    static constexpr const char* CATEGORY = "quest/area/list";
    static constexpr const char* LAST_AREA_COUNT_KEY = "last_area_count";
    static constexpr const char* ERROR_TITLE = "エラー";
    static constexpr const char* ERROR_TEXT = "データの読み込みに失敗しました。\nタイトルへ戻ります。";
    // The manager id and key under which the way back reaches the quest content.
    static constexpr int32_t BACK_MANAGER_ID = 3;
    static constexpr int32_t BACK_NOTIFICATION_ID = 4;
    static constexpr float SLIDER_INSET = 390;
    static constexpr float ITEM_MARGIN = 24;
    // The quest lists (areas, stages, assistors) begin below their title row, so the first item only keeps an
    // item's margin from it rather than the room of a title above it.
    static constexpr unsigned LIST_TOP_SPACE = static_cast<unsigned>(ITEM_MARGIN);
    static constexpr unsigned LIST_BOTTOM_SPACE = 100;
    static constexpr float LABEL_FONT_SIZE = 28;
    static constexpr float SLIDE_SECONDS = 0.35f;
    static constexpr float SLIDE_RATE = 2;
    static constexpr float SLIDE_MARGIN = 160;
    static constexpr float SLIDER_SLIDE = 200;
    static constexpr float RESTORE_DELAY = 1.0f / 120;
    static constexpr float PULSE_START = 2.0f;
    static constexpr float PULSE_PERIOD = 4.0f;
    static constexpr int64_t SECONDS_PER_HOUR = 3600;
    static constexpr int64_t SECONDS_PER_MINUTE = 60;

    struct PrepareData : scene::PrepareData {
        lib::orm::TPlayerArea area;
        E_DisplayType displayType = E_DisplayType::Normal;
        E_PlayMode playMode = E_PlayMode::Solo;
    };

    // What the screen reports: the chosen area, or with `back` the way back to the quest top.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        lib::orm::TPlayerArea area;
        E_DisplayType displayType = E_DisplayType::Normal;
        int32_t back = 0;
    };

    static Area* create();
    bool init() override;
    // Keeps the input and takes area, display type and play mode from it.
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    void prepare() override;
    void getTexturePaths() override {}
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void responseCallback(engine::Ref* payload) override;

    // The text after "あと" for `seconds` left: hours above an hour, else minutes.
    static std::string RemainingText(int64_t seconds);
    // The category glyph of an area ("" hides the label).
    static std::string CategoryGlyph(const lib::orm::MAreaMain& area);
    // The colour of a pulsing bonus label at `phase` seconds of its 4-second period.
    static engine::Color3B PulseColor(float phase);
    // Whether the flags of a player row against the area's clear mask say new and cleared.
    static bool IsNew(const lib::orm::TPlayerArea& row, int32_t stageClearMask);
    static bool IsCleared(const lib::orm::TPlayerArea& row, int32_t stageClearMask);

    E_DisplayType getDisplayType() const { return displayType_; }
    engine::ui::ListView* getListView() const { return list_.get(); }
    engine::ui::Widget* getRoot() const { return root_.get(); }
    const lib::orm::TPlayerArea& getArea() const { return area_; }
    float getPulsePhase() const { return pulsePhase_; }
    size_t getNewTabCount() const { return newTabs_.size(); }
    const char* typeName() const override { return "Area"; }

protected:
    ~Area() override = default;

private:
    void showAreaList();
    void prepareAreaList();
    void createAreaList();
    void addAreaItem(const lib::orm::MAreaMain& master, engine::ui::Widget* normal, engine::ui::Widget* event,
                     engine::ui::Widget* multi);
    void flagItem(engine::ui::Widget* item, const lib::orm::MAreaMain& master);
    void showBonus(engine::ui::Widget* item, unsigned areaId);
    void showCategory(engine::ui::Widget* item, const lib::orm::MAreaMain& master);
    // The time the player's zodezer slot stays open (0 when it is not open or unreadable).
    int64_t getZodezerTime();
    void restoreOrStoreScroll(int areaCount);
    void listPositionRestoreSchedule(float);
    void onAreaListReply(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void questAreaListErrorCallBack(engine::Node* dialog, void* data);
    void onTouchItem(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchStory(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchSwitch(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onTouchBack(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onListEvent();
    void placeSwitchIcon();
    void slideOut(engine::Node* chosen, engine::FiniteTimeAction* done);
    void reportChoice();
    void reportBack();
    Action::E_Action scrollAction() const;

    lib::orm::TPlayerArea area_;
    reversi::quest::data::area::http::AreaList areaList_;
    E_DisplayType displayType_ = E_DisplayType::Normal;
    E_PlayMode playMode_ = E_PlayMode::Solo;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::ListView> list_;
    engine::RefPtr<engine::ui::Slider> slider_;
    engine::Vec2 basePosition_;
    engine::RefPtr<engine::Node> switchIcon_;
    TabGlows newTabs_;
    std::vector<engine::WeakPtr<engine::ui::Widget>> bonusLabels_;
    float pulsePhase_ = PULSE_START;
    bool listBuilt_ = false;
};

} // namespace reversi::scene::frame::contents::quest
