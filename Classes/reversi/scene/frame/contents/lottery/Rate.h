#pragma once
// The odds of one lottery, from the tables the game-data manager holds: the total rate of each rarity, and
// every unit the lottery can give, a panel per rarity. Nothing opens it at present: the top's odds button
// shows the odds web page.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/widgets/Widget.h"
#include "lib/orm/VLotteryCategory.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/unit/MasterUnitMain.h"

namespace engine::ui {
class ListView;
} // namespace engine::ui

namespace reversi::scene::frame::contents::lottery {

class Rate : public common::ModalBase {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_lottery_rate.json";
    static constexpr const char* PANEL_LAYOUT = "ui/SYS_UI/SYS_UI_lottery_rate_panel.json";
    static constexpr float ITEM_MARGIN = 12;
    static constexpr float LINE_HEIGHT = 30;
    static constexpr float RATE_FONT_SIZE = 24;

    static Rate* create();

    // Builds the modal for the lottery and pops it in.
    void show(uint32_t lotteryId);

    // The lottery's categories, rarest first.
    static void sortLotteryCategoryRateOrderByDesc(std::vector<lib::orm::VLotteryCategory>& categories);
    // The summed rate of each rarity 1 to 5 (index 0 unused), the rate texts read as numbers.
    static std::vector<double> RateTotals(const std::vector<lib::orm::VLotteryCategory>& categories);
    // "★5\t3%": a rarity's line, the total in the usual short number form.
    static std::string RateText(uint32_t rarity, double total);
    // The element's one-character name ("火" fire to "無" none); empty for another.
    static std::string ElementName(uint32_t element);

    uint32_t getLotteryId() const { return lotteryId_; }
    const std::vector<reversi::unit::MasterUnitMain>& getUnits() const { return units_; }
    engine::ui::ListView* getList() const { return list_; }
    const char* typeName() const override { return "lottery::Rate"; }

    Rate() = default;

protected:
    ~Rate() override = default;

private:
    void readCategories();
    void readUnits();
    void addRateLabels();
    void addLotteryUnitImems();
    engine::ui::Widget* createRarityPanel(uint32_t rarity, engine::ui::Widget* source);
    void onClose(engine::Ref* sender, engine::ui::E_TouchEventType type);

    uint32_t lotteryId_ = 0;
    std::map<uint32_t, std::vector<lib::orm::VLotteryCategory>> categories_;
    std::vector<reversi::unit::MasterUnitMain> units_;
    engine::ui::Widget* dialog_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
};

} // namespace reversi::scene::frame::contents::lottery
