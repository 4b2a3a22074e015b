#pragma once
// Finding another player by the nine-digit player id, and asking that player to be a partner. The page
// shows the player's own id for others to type.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/TPlayerSummary.h"
#include "reversi/scene/frame/contents/partner/PartnerPage.h"

namespace reversi::scene::frame::contents::partners {

class Search : public PartnerPage {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_partner_search.json";
    static constexpr const char* SEARCH_CATEGORY = "partner/search";
    static constexpr const char* REQUEST_CATEGORY = "partner/request";
    static constexpr const char* ID_PATTERN = "[0-9]{9}";
    static constexpr int ID_LENGTH = 9;
    static constexpr int EDIT_BOX_TOUCH_PRIORITY = -1;
    // The server's answers for an id that no player has, and for one's own id.
    static constexpr int ERROR_NOT_FOUND = 10125;
    static constexpr int ERROR_OWN_ID = 10126;
    enum class E_Request : int32_t { None = 0, Search = 1, Request = 2 };

    static Search* create();
    void getTexturePaths() override;
    // Nothing is needed before the page shows.
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void responseCallback(engine::Ref* payload) override;

    void onSend();
    const std::string& getSearchedId() const { return searchedId_; }
    E_Request getRequestKind() const { return request_; }
    engine::EditBox* getInput() const { return input_.get(); }
    const char* typeName() const override { return "partners::Search"; }

    Search() = default;

protected:
    ~Search() override = default;

private:
    void buildPage();
    void coverInputField();
    void searchPartnerHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response);
    void applyPartnerHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response);
    void confirm(const lib::orm::TPlayerSummary& found);
    void sendPartnerRequest();
    void showNotFound();
    void onBack() override;

    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<engine::EditBox> input_;
    std::string searchedId_;
    E_Request request_ = E_Request::None;
};

} // namespace reversi::scene::frame::contents::partners
