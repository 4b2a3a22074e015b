#pragma once
// The rows of the gimmick lists (the new-gimmick notice and the help page): one row per gimmick master,
// with its picture, name, description and "NEW" sign. A gimmick without an icon has no row.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class ListView;
class Widget;
} // namespace engine::ui
namespace reversi::battle::gimmick::data::master {
class Gimmick;
}

namespace reversi::scene::battle::modal {

class GimmickRows {
public:
    static constexpr const char* LIST_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_gimmick.json";
    static constexpr const char* ROW_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_gimmick_content.json";
    static constexpr const char* LIST_NAME = "listview_gimmick";
    static constexpr const char* SLIDER_NAME = "slider_gimmick";

    // The picture of a gimmick's icon.
    static std::string iconPath(uint32_t iconId);
    // The cached masters of `ids` that get a row, in that order; unknown ids and icon id 0 are left out.
    static std::vector<const reversi::battle::gimmick::data::master::Gimmick*> listed(const std::vector<uint32_t>& ids);
    // A row of the master; with `fitText` the name and description take the height of their text and the
    // row grows with the description. Null when the row layout cannot be read.
    static engine::ui::Widget* createRow(const reversi::battle::gimmick::data::master::Gimmick& gimmick, bool fitText);
};

} // namespace reversi::scene::battle::modal
