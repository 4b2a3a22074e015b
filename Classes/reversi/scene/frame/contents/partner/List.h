#pragma once
// The player's partners: how many against the capacity, a row per partner with its published unit (a touch
// opens the unit) and a remove button that dissolves the partnership after asking.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/VPlayerPartner.h"
#include "reversi/scene/common/BaseListPage.h"
#include "reversi/scene/frame/contents/partner/TableRows.h"
#include "reversi/scene/frame/contents/partner/PartnerPage.h"
#include "reversi/scene/frame/contents/partner/parts/Partner.h"

namespace reversi::scene::frame::contents::partners {

class List : public PartnerPage, public common::BaseListPage {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_friend_select.json";
    static constexpr const char* PANEL_LAYOUT = "ui/SYS_UI/SYS_UI_friend_select_panel.json";
    static constexpr const char* LIST_CATEGORY = "partner/list";
    static constexpr const char* DISSOLVE_CATEGORY = "partner/dissolve";
    static constexpr float UNIT_FADE_SECONDS = 0.3f;

    static List* create();
    void getTexturePaths() override;
    // Asks for the partners; the page may show as soon as any answer has come.
    void postHttp() override;
    void onEnter() override;
    void responseCallback(engine::Ref* payload) override;

    engine::Size cellSizeForTable(engine::ext::TableView*) override;
    int32_t getPercent() override { return entryPercent(getCustomTableView()); }
    engine::Node* cellNodeAtIndex(int32_t column, int32_t row) override;
    void onTouchBeganCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                          engine::Node* node, const engine::Vec2& point) override;
    void onTouchMovedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t, int32_t, engine::Node*,
                          const engine::Vec2&) override {}
    void onTouchEndedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                          engine::Node* node, const engine::Vec2& point) override;

    // Copies the reply's partners and writes the counts.
    void loadPartnerList();
    void onTouchedDissolveButton(int32_t index);

    const std::vector<lib::orm::VPlayerPartner>& getPartners() const { return partners_; }
    int64_t getDissolveTarget() const { return dissolveTarget_; }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    const char* typeName() const override { return "partners::List"; }

    List() = default;

protected:
    ~List() override = default;

private:
    void buildPage();
    void buildTable();
    void reloadTable();
    void listHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response);
    void friendDissolvedCallback(engine::network::HttpClient*, engine::network::HttpResponse* response);
    void dissolve();
    void openUnit();
    void onBack() override;
    // The cell of a row's container node, and the point in its panel's coordinates.
    static parts::Partner* partnerOf(engine::Node* node);
    static engine::Vec2 panelPoint(parts::Partner* partner, engine::Node* node, const engine::Vec2& point);
    bool isPartnerIndex(int32_t index) const;

    engine::RefPtr<engine::ui::Widget> root_;
    std::vector<lib::orm::VPlayerPartner> partners_;
    int64_t dissolveTarget_ = 0;
    int32_t unitIndex_ = -1;
    engine::RefPtr<engine::Node> tableBase_;
};

} // namespace reversi::scene::frame::contents::partners
