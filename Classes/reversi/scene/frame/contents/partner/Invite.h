#pragma once
// Inviting friends to the game: the player's own id (copied on a touch), the inviter's rewards with the
// invitations each needs, and the invitation handed to LINE, Twitter or mail.
#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/frame/contents/partner/PartnerPage.h"

namespace reversi::scene::frame::contents::partners {

class Invite : public PartnerPage {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_invite_top.json";
    static constexpr const char* ITEM_LAYOUT = "ui/SYS_UI/SYS_UI_invite_item.json";
    static constexpr const char* LAYER_LAYOUT = "ui/SYS_UI/SYS_UI_invite_layer.json";
    static constexpr const char* COPIED_LAYOUT = "ui/SYS_UI/SYS_UI_mini_window.json";
    static constexpr const char* LIST_CATEGORY = "invite/list";
    static constexpr const char* MAIL_SUBJECT = "ウェンドルフロスト 友達招待キャンペーン";
    // The constant rows of the invitation texts.
    enum E_Text : uint32_t { TEXT_LINE = 38, TEXT_TWITTER = 39, TEXT_MAIL = 40 };
    static constexpr int REWARDS_PER_ROW = 5;
    static constexpr float REWARD_ROW_HEIGHT = 128;
    static constexpr float REWARD_COLUMN_WIDTH = 100;
    static constexpr float REWARD_FIRST_X = -200;
    static constexpr float REWARD_FIRST_Y = -120;
    static constexpr float COPIED_FADE_SECONDS = 0.5f;

    static Invite* create();
    void getTexturePaths() override;
    // The rewards are asked for once the page shows.
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void responseCallback(engine::Ref* payload) override;

    // The invitation of the constant row `id`, for the player.
    std::string createInviteText(uint32_t id) const;
    void onStartupErrorMail();
    engine::ui::Widget* getLayout() const { return root_.get(); }
    const char* typeName() const override { return "partners::Invite"; }

    Invite() = default;

protected:
    ~Invite() override = default;

private:
    void buildPage();
    void requestRewards();
    void inviteListHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response);
    void fillRewards();
    void onCopy();
    void onLine();
    void onTwitter();
    void onMail();
    void onBack() override;

    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::ui::Widget> layer_;
};

} // namespace reversi::scene::frame::contents::partners
