#pragma once
// The dialogs of a sale chosen in the unit list: a warning when nothing is chosen, a warning listing the rare
// units chosen, and the confirmation with the price. Each tells its owner (its post target) the answer under
// its parent notification id, then closes.
#include <cstdint>
#include <string>
#include <vector>

#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"

namespace reversi::scene::frame::contents::unit::modal::sale {

class ConfirmDialog : public common::dialog::DialogOkCancel {
public:
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_unit_sell.json";
    static constexpr int32_t PICTURES = 10;

    static ConfirmDialog* create();
    void show(const std::vector<uint32_t>& ids);
    const std::vector<uint32_t>& getUnitIds() const { return ids_; }
    const char* typeName() const override { return "ConfirmDialog"; }

protected:
    ~ConfirmDialog() override = default;

private:
    std::vector<uint32_t> ids_;
};

class RarityWarningDialog : public common::dialog::DialogOkCancel {
public:
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_sale_warning_content.json";
    static constexpr int32_t PER_ROW = 5;
    static constexpr float PICTURE_STEP_X = 96;
    static constexpr float PICTURE_STEP_Y = 84;
    static constexpr float PICTURE_SCALE = 0.7f;
    static constexpr float PANEL_WIDTH = 420;
    static constexpr float PANEL_MARGIN = 12;

    static RarityWarningDialog* create();
    // `text`, when not empty, replaces the warning's second line.
    void show(const std::vector<uint32_t>& ids, const std::string& text);
    const char* typeName() const override { return "RarityWarningDialog"; }

protected:
    ~RarityWarningDialog() override = default;

private:
    engine::ui::Widget* createPicturePanel(float contentWidth) const;

    std::vector<uint32_t> ids_;
};

class NoSelectedWarningDialog : public common::dialog::DialogOK {
public:
    static NoSelectedWarningDialog* create();
    void show();
    const char* typeName() const override { return "NoSelectedWarningDialog"; }

protected:
    ~NoSelectedWarningDialog() override = default;
};

// The title of both warnings.
inline constexpr const char* WARNING_TITLE = "※※※　警告　※※※";

} // namespace reversi::scene::frame::contents::unit::modal::sale
