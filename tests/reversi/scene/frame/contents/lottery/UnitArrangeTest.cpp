// The box-full dialog: each button runs only its own way out, once, after the dialog has closed; the close
// button runs none. The stage list opens it instead of starting a stage while the box overflows.
#include <memory>
#include <string>

#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/dialog/DialogLayout.h"
#include "reversi/scene/frame/contents/lottery/dialog/UnitArrange.h"
#include "support/NodeTree.h"

namespace reversi::scene::testing {
namespace {

using frame::contents::lottery::dialog::UnitArrange;

// Opens the dialog on a stage, lets each callback append a word to one shared string, and taps the
// buttons at their centres. Comparing that string shows at once which callbacks ran, how often and
// in what order.
class UnitArrangeTest : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(UnitArrange::CONTENT_LAYOUT)) GTEST_SKIP() << "the packaged assets are not built";
    }
    // Returns after half a second on the stage, with all callbacks set before any tap can reach
    // the dialog.
    UnitArrange* open() {
        auto* dialog = UnitArrange::create();
        dialog->show();
        dialog->setCompositeButtonTouchCallback([this] { chosen += "composite "; });
        dialog->setSaleButtonTouchCallback([this] { chosen += "sale "; });
        dialog->setExpansionButtonTouchCallback([this] { chosen += "expansion "; });
        dialog->setOkCallback([this] { chosen += "closed "; });
        scene->addChild(dialog);
        seconds(0.5f);
        return dialog;
    }
    static engine::Vec2 centreOf(engine::ui::Widget* widget) {
        const engine::Size size = widget->getContentSize();
        // The centre is taken in the widget's own space, so its anchor does not matter: a 100 by
        // 40 widget gives (50, 20) before conversion.
        return widget->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    std::string chosen;
};

TEST_F(UnitArrangeTest, EachButtonRunsItsOwnWayOutOnceTheDialogHasClosed) {
    for (const char* button :
         {UnitArrange::COMPOSITE_BUTTON, UnitArrange::SALE_BUTTON, UnitArrange::EXPANSION_BUTTON}) {
        // The string outlives each round; uncleared, the second button would start with the first
        // one's words.
        chosen.clear();
        // This reference keeps the dialog alive after it leaves the scene, so that getParent can
        // still be asked at the end.
        engine::RefPtr<UnitArrange> dialog(open());
        auto* title = findWidget<engine::ui::Text>(dialog->getPanel(), common::dialog::DialogLayout::TITLE);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getStringValue(), UnitArrange::TITLE);
        engine::ui::Widget* pressed = findWidget(dialog->getContent(), button);
        ASSERT_NE(pressed, nullptr) << button;
        // Worked out once, before the dialog starts to close, so both taps land on the same point.
        const engine::Vec2 at = centreOf(pressed);
        tap(at);
        EXPECT_EQ(chosen, "") << "nothing runs before the dialog has closed";
        tap(at);
        seconds(0.5f);
        // Cutting "button_" leaves the word the callback records, except that "composition" is
        // recorded as "composite". For "sale" the whole string is "sale closed ": the way out runs
        // first, then the OK callback.
        const std::string way = std::string(button).substr(std::string("button_").size());
        const std::string expected = (way == "composition" ? std::string("composite") : way) + " closed ";
        EXPECT_EQ(chosen, expected) << "a second tap while closing chooses nothing more";
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(UnitArrangeTest, TheCloseButtonLeavesWithoutAWayOut) {
    engine::RefPtr<UnitArrange> dialog(open());
    engine::ui::Widget* close = findWidget(dialog->getPanel(), common::dialog::DialogLayout::CLOSE);
    ASSERT_NE(close, nullptr);
    tap(centreOf(close));
    seconds(0.5f);
    // The OK callback runs on this way out too, so "closed " alone proves that no button's
    // callback ran.
    EXPECT_EQ(chosen, "closed ");
    EXPECT_EQ(dialog->getParent(), nullptr);
}

} // namespace
} // namespace reversi::scene::testing
