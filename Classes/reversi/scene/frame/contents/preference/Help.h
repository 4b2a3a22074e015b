#pragma once
// The help page of the preferences: the chapters from the server, then the topics of a chapter, each
// topic's text in a dialog. The chapter list returns to its scroll offset when a chapter is left.
#include <cstdint>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace engine::ui {
class Button;
class ListView;
class Slider;
} // namespace engine::ui

namespace reversi::scene::frame::contents::preference {

class Help : public AbstractBaseScene {
public:
    enum E_Level : int32_t { LEVEL_CHAPTERS = 0, LEVEL_TOPICS = 1 };

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_preference_help.json";
    static constexpr const char* ITEM_LAYOUT = "ui/SYS_UI/SYS_UI_preference_list_item.json";
    static constexpr const char* CATEGORY = "help/list";
    static constexpr float ITEM_MARGIN = 24;
    static constexpr unsigned OFFSET_TOP = 210;
    static constexpr unsigned OFFSET_BOTTOM = 100;

    static Help* create();
    bool init() override;
    void onEnter() override;
    void responseCallback(engine::Ref* payload) override;
    void keyBackClicked() override;

    void helpHttpCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void createMainHelpList();
    void createHelpContentList(uint32_t chapterId);
    // Back to the preference menu.
    void onTouchMainBackButton();

    E_Level getLevel() const { return level_; }
    engine::ui::ListView* getList() const { return list_.get(); }
    const char* typeName() const override { return "preference::Help"; }

    Help() = default;

protected:
    ~Help() override = default;

private:
    engine::ui::Widget* addItem(const std::string& title, int tag, engine::Callback<void()> onRelease);
    void finishList();
    void openTopic(int32_t topicId);
    void restoreOffset();

    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::ListView> list_;
    engine::RefPtr<engine::ui::Slider> slider_;
    engine::RefPtr<engine::ui::Button> back_;
    engine::RefPtr<engine::ui::Widget> itemModel_;
    E_Level level_ = LEVEL_CHAPTERS;
};

} // namespace reversi::scene::frame::contents::preference
