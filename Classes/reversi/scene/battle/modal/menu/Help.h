/*
 * Declares the help page, which adds two stacked dialogs to the behaviour of MenuPage. The base
 * class reports and removes the page once the chart has closed, so this class only has to build
 * the windows and close the second along with the first.
 */
#pragma once
// Help in battle: the element chart above the list of the gimmicks now on the board; closing the chart
// closes both.
#include <memory>

#include "reversi/scene/battle/modal/menu/MenuPage.h"

namespace engine {
class Scene;
}
namespace reversi::scene::common::dialog {
class DialogList;
}

namespace reversi::scene::battle::modal::menu {

class Help : public MenuPage {
public:
    static constexpr const char* CHART_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_attribute_content.json";
    static constexpr float CHART_FONT_SIZE = 24;
    static constexpr float ROW_GAP = 20;

    class PrepareData : public scene::PrepareData {};

    static Help* create();
    static engine::Scene* scene();
    // Takes ownership of data. The using declaration keeps the base class's overloads visible,
    // which this one would otherwise hide.
    virtual void prepare(Help::PrepareData* data);
    using MenuPage::prepare;

    void onEnter() override;
    void onCloseAnimationBegin(common::ModalBase* dialog) override;
    common::dialog::DialogList* getChartList() const { return chartList_.get(); }
    common::dialog::DialogList* getGimmickList() const { return gimmickList_.get(); }
    const char* typeName() const override { return "battle::modal::menu::Help"; }

    Help() = default;

protected:
    ~Help() override = default;

private:
    void attachChart();
    void attachGimmickList();
    // Needs both lists attached and still at the bottom edge, as it moves them relative to where
    // they stand.
    void stackWindows();

    // Counted references, so the lists stay valid for the getters even after the page has removed
    // its children.
    engine::RefPtr<common::dialog::DialogList> chartList_;
    engine::RefPtr<common::dialog::DialogList> gimmickList_;
};

} // namespace reversi::scene::battle::modal::menu
