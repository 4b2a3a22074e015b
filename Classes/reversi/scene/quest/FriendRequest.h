#pragma once
// The last screen after a won stage: the players whose units assisted, each of whom can be asked to become
// a partner, the jewels of a first multiplayer clear, the recorded play to share, and the way back to the
// main menu.
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/VAssistorMain.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"

namespace engine::ui {
class Button;
class Widget;
} // namespace engine::ui

namespace reversi::scene::quest {

class FriendRequest : public AbstractTransitionFadeScene {
public:
    class PrepareData : public scene::PrepareData {
    public:
        std::vector<lib::orm::VAssistorMain> assistors;
        int32_t getJewel = 0;
        int32_t firstMulti = 0;
    };

    // Kinds of assistor; any other can be asked.
    enum E_PlayerType : unsigned { Partner = 1, Requested = 4 };

    static constexpr const char* CATEGORY = "partner/request";
    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_friend_request.json";
    static constexpr size_t MAX_ASSISTORS = 3;

    static FriendRequest* create();
    static engine::Scene* scene();
    // The scene with its input handed over.
    static engine::Scene* scene(std::unique_ptr<PrepareData> input);
    bool init() override;

    void onEnter() override;
    void onCustomTransitionFadeInFinish() override;
    engine::ui::Widget* getLayout() const { return layout_.get(); }
    const char* typeName() const override { return "FriendRequest"; }

    FriendRequest() = default;

protected:
    ~FriendRequest() override;

private:
    void buildScreen();
    void setAssistorCards(const std::vector<lib::orm::VAssistorMain>& assistors);
    void setAssistorWidget(engine::ui::Widget* card, const lib::orm::VAssistorMain& row, int index);
    void setBonus(const PrepareData& input);
    void setSharing();
    void onToutchFriendRequest(engine::Ref* sender, engine::ui::E_TouchEventType event);
    void onPartnerRequestAnswer(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onQuestTop();
    void onShareMovie();

    engine::RefPtr<engine::ui::Widget> layout_;
    bool built_ = false;
    // The card asked last, restored when the server refuses, with the label it read before.
    engine::WeakPtr<engine::ui::Button> asking_;
    std::string askingLabel_;
};

} // namespace reversi::scene::quest
