// The new-gimmick list and the tutorial battle's dialogs: which gimmicks get a row and a "NEW" sign, that the
// list leaves when closed, and which common dialog each kind of tutorial entry becomes.
#include <gtest/gtest.h>

#include "engine/widgets/Helper.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/tutorial/TutorialDialogCondition.h"
#include "reversi/scene/battle/modal/GimmickRows.h"
#include "reversi/scene/battle/modal/ModalStage.h"
#include "reversi/scene/battle/modal/NewGimmick.h"
#include "reversi/scene/battle/modal/TutorialDialog.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/common/dialog/DialogWideOkCancel.h"

namespace reversi::scene::battle::modal::testing {
namespace {

using reversi::battle::gimmick::data::master::ControllerSingleton;
using reversi::battle::gimmick::data::master::Gimmick;

// Fills the gimmick master controller with made-up entries, opens the NewGimmick modal on the
// stage and reads its rows back by widget name. The tutorial tests hand a TutorialDialogCondition
// to TutorialDialog::CreateTutorialDialog and check the class of the dialog returned. Telling the
// kinds apart needs no stage, while the OK dialog gets one because its button is tapped. The
// controller is shared by the whole process, so the list fixture destroys it after each test.
constexpr uint32_t TYPE_WARP = 10;
constexpr uint32_t TYPE_DAMAGE_FLOOR = 14;

// The description is derived from the name, so "Warp" must show "About Warp" in its row. The
// finished gimmick is moved into the controller, and the test keeps no pointer to it.
void addGimmick(int32_t id, uint32_t type, uint32_t icon, const char* name, bool isNew) {
    auto gimmick = std::make_unique<Gimmick>();
    gimmick->setMGimmickMainId(static_cast<uint32_t>(id));
    gimmick->setGimmickType(type);
    gimmick->setIconId(icon);
    gimmick->setName(name);
    gimmick->setDescription(std::string("About ") + name);
    gimmick->SetNewAppearance(isNew);
    ControllerSingleton::GetInstance()->SetGimmick(std::move(gimmick));
}

class GimmickListTest : public ModalStage {
protected:
    void TearDown() override {
        // Without this, gimmicks added by one test would still be there in the next, where a
        // leftover new one could turn hasNewAppearance() true.
        ControllerSingleton::GetInstance()->Destroy();
        ModalStage::TearDown();
    }
    // Goes from the modal to its list, to the list view named LIST_NAME, to the view's items. If a
    // stage of that is missing the result is empty, so the test fails on the row count and not on
    // a null pointer. The view keeps ownership of the rows returned.
    std::vector<engine::ui::Widget*> rows(NewGimmick* modal) {
        auto* list = modal->getGimmickList();
        auto* view =
            list ? dynamic_cast<engine::ui::ListView*>(list->getWidgetByName(GimmickRows::LIST_NAME)) : nullptr;
        std::vector<engine::ui::Widget*> found;
        if (view)
            for (const auto& item : view->getItems()) found.push_back(item.get());
        return found;
    }
    static std::string textOf(engine::ui::Widget* row, const char* name) {
        // "?" stands for a label that is missing or is no Text, which keeps it apart from a label
        // that is there but empty.
        auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::Helper::seekWidgetByName(row, name));
        return text ? text->getStringValue() : "?";
    }
};

TEST_F(GimmickListTest, EveryGimmickWithAnIconGetsARowAndOnlyNewOnesTheSign) {
    addGimmick(300000, TYPE_WARP, TYPE_WARP, "Warp", true);
    addGimmick(400000, TYPE_DAMAGE_FLOOR, TYPE_DAMAGE_FLOOR, "Damage floor", false);
    // New but with icon id 0: being new is not enough for a row.
    addGimmick(600011, 11, 0, "Without icon", true);
    EXPECT_TRUE(NewGimmick::hasNewAppearance());
    auto* modal = NewGimmick::create();
    // Id 0 is listened for as well, so the empty posts at the end show that closing sends nothing
    // under it.
    attach(modal, 0);
    seconds(0.6f);
    const auto shown = rows(modal);
    ASSERT_EQ(shown.size(), 2u) << "icon id 0 means no icon and no row";
    // The rows are expected in the order in which the gimmicks were added, which here is also the
    // order of their ids.
    EXPECT_EQ(textOf(shown[0], "label_gimmick"), "Warp");
    EXPECT_EQ(textOf(shown[0], "label_text_1"), "About Warp");
    EXPECT_TRUE(engine::ui::Helper::seekWidgetByName(shown[0], "NEW")->isVisible());
    EXPECT_EQ(textOf(shown[1], "label_gimmick"), "Damage floor");
    // A known gimmick's row has the "NEW" widget too; it is only hidden. Both lookups are used
    // without a null check, so the row layout has to keep that name.
    EXPECT_FALSE(engine::ui::Helper::seekWidgetByName(shown[1], "NEW")->isVisible());
    EXPECT_TRUE(modal->onTouchBegan(*std::make_unique<engine::Touch>())) << "it takes every touch";
    pressBack();
    seconds(0.3f);
    EXPECT_FALSE(has<NewGimmick>()) << "closed, the list leaves";
    EXPECT_TRUE(parent->posts.empty()) << "it needs no answer";
}

TEST_F(GimmickListTest, KnownGimmicksOpenNoListAndShowNoSign) {
    // The same gimmick as in the test above, with only the flag turned off, so the flag alone
    // makes the difference.
    addGimmick(300000, TYPE_WARP, TYPE_WARP, "Warp", false);
    EXPECT_FALSE(NewGimmick::hasNewAppearance());
}

TEST(TutorialDialogTest, EachKindBecomesItsDialogAndAnUnknownKindNone) {
    reversi::battle::tutorial::TutorialDialogCondition entry;
    entry.dialogTitle = "Combos";
    entry.dialogKind = 5;
    // An unknown kind gives a null pointer and not some default dialog, so callers have to expect
    // null.
    EXPECT_EQ(TutorialDialog::CreateTutorialDialog(&entry, nullptr, nullptr, nullptr), nullptr);
    entry.dialogKind = TutorialDialog::KIND_OK_CANCEL;
    auto* okCancel = TutorialDialog::CreateTutorialDialog(&entry, nullptr, nullptr, nullptr);
    // The second cast rules out the wide dialog, which the first cast alone would accept if it
    // derives from DialogOkCancel.
    EXPECT_TRUE(dynamic_cast<common::dialog::DialogOkCancel*>(okCancel) &&
                !dynamic_cast<common::dialog::DialogWideOkCancel*>(okCancel));
    entry.dialogKind = TutorialDialog::KIND_WIDE_OK_CANCEL;
    EXPECT_NE(dynamic_cast<common::dialog::DialogWideOkCancel*>(
                  TutorialDialog::CreateTutorialDialog(&entry, nullptr, nullptr, nullptr)),
              nullptr);
    entry.dialogKind = TutorialDialog::KIND_LIST;
    EXPECT_NE(dynamic_cast<common::dialog::DialogList*>(
                  TutorialDialog::CreateTutorialDialog(&entry, nullptr, nullptr, nullptr)),
              nullptr);
}

class TutorialOkDialogTest : public ModalStage {};

TEST_F(TutorialOkDialogTest, TheOkKindShowsItsTextOrItsPictureAndAnswersOnOk) {
    // dialogKind is left at its default here, and that default has to lead to the OK dialog.
    reversi::battle::tutorial::TutorialDialogCondition entry;
    entry.dialogTitle = "Combos";
    entry.dialogText = "Flip many discs.";
    int answered = 0;
    // Only the address matters: the pointer given as the last argument has to come back unchanged
    // as the callback's data. The 7 is never read.
    int datum = 7;
    auto* withText = dynamic_cast<common::dialog::DialogOK*>(TutorialDialog::CreateTutorialDialog(
        &entry,
        [&](engine::Node*, void* data) {
            ++answered;
            EXPECT_EQ(data, &datum);
        },
        nullptr, &datum));
    ASSERT_NE(withText, nullptr);
    auto* title = dynamic_cast<engine::ui::Text*>(withText->getWidgetByName("label_dialog_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->getStringValue(), "Combos");
    // The title could be read before this, but the tap needs the dialog on the stage and opened,
    // hence the 0.6 seconds that follow.
    parent->addChild(withText, 750);
    seconds(0.6f);
    engine::ui::Widget* ok = withText->getWidgetByName("ok");
    ASSERT_NE(ok, nullptr);
    // The button's middle is in its own coordinates, while the tap is made in world coordinates.
    tap(ok->convertToWorldSpace({ok->getContentSize().width / 2, ok->getContentSize().height / 2}));
    EXPECT_EQ(answered, 1);

    // Title and text are still set from above, so this shows that a picture wins over the title.
    // The dialog is not added to the stage: the title is already hidden when it is created.
    entry.imagePath = "ui/SYS_UI/dialog_battle/row.png";
    auto* withPicture = dynamic_cast<common::dialog::DialogOK*>(
        TutorialDialog::CreateTutorialDialog(&entry, nullptr, nullptr, nullptr));
    ASSERT_NE(withPicture, nullptr);
    auto* hidden = dynamic_cast<engine::ui::Text*>(withPicture->getWidgetByName("label_dialog_title"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible()) << "the picture takes the title's place";
}

} // namespace
} // namespace reversi::scene::battle::modal::testing
