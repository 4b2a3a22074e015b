/*
 * Types into edit boxes and text fields through the shared TextInput and checks the resulting
 * text, the displayed text and the order of notices. A tap or openKeyboard() starts typing, after
 * which insertText() and deleteBackward() reach whichever control is being edited. Limits count
 * characters rather than bytes, hence the Japanese and emoji samples. Because the input object
 * outlives each test, the fixture ends typing before the stage is torn down.
 */
#include "WidgetStage.h"

#include "engine/input/TextInput.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TextLimit.h"

namespace engine {
namespace {

using ui::testing::placed;

class TextEntry : public ui::testing::WidgetStage {
protected:
    // Typing ends first, while the control being edited can still be part of the scene. In the
    // other order the shared input would carry an open session past the stage's reset.
    void TearDown() override {
        TextInput::instance().finish();
        WidgetStage::TearDown();
    }
    TextInput& input() { return TextInput::instance(); }
};

class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    std::vector<std::string> calls;
};

TEST_F(TextEntry, EditBoxHoldsItsModeAndLengthOnTypingAndPaste) {
    struct Case {
        const char* name;
        E_EditBoxInputMode mode;
        // Zero means no limit, as in the "digits only" case, which keeps four characters.
        int maxLength;
        // Inserted one after another, so a later piece gets just the room that is left: with a
        // limit of 9, "12345" leaves four places for "6789012345". Filtering goes by character:
        // "４5" adds only the 5, as the full-width digit is refused.
        std::vector<std::string> inserts;
        std::string text;
    };
    const Case cases[] = {
        {"nine digits from a long paste", E_EditBoxInputMode::Numeric, 9, {"12345", "6789012345"}, "123456789"},
        {"digits only", E_EditBoxInputMode::Numeric, 0, {"1a2-3", "４5"}, "1235"},
        {"alphanumeric", E_EditBoxInputMode::Alphanumeric, 0, {"ab_C-9", "ü!z"}, "abC9z"},
        {"characters, not bytes", E_EditBoxInputMode::SingleLine, 4, {"あい", "うえお"}, "あいうえ"},
        {"a paste never splits a character", E_EditBoxInputMode::SingleLine, 3, {"a", "😀b😀c"}, "a😀b"},
        {"single line drops new lines", E_EditBoxInputMode::SingleLine, 0, {"a\r\nb"}, "ab"},
        {"nothing past the limit", E_EditBoxInputMode::Any, 2, {"ab", "c", "\n"}, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBox* box = EditBox::create({200, 40});
        box->setInputMode(c.mode);
        box->setMaxLength(c.maxLength);
        scene->addChild(box);
        box->openKeyboard();
        ASSERT_TRUE(box->isEditing());
        for (const std::string& text : c.inserts) input().insertText(text);
        EXPECT_EQ(box->getText(), c.text);
        box->closeKeyboard();
        // Setting text from code must respect the limit too. In the first case the joined string
        // has 15 digits and at most 9 may stay. Where there is no limit, 1000 is just a bound that
        // the samples cannot reach.
        box->setText(c.inserts.front() + c.inserts.back());
        EXPECT_LE(utf8::length(box->getText()), static_cast<std::size_t>(c.maxLength > 0 ? c.maxLength : 1000));
        box->removeFromParent();
    }
}

TEST_F(TextEntry, EditBoxTellsItsDelegateAndDeletesWholeCharacters) {
    Recorder recorder;
    EditBox* box = EditBox::create({200, 40});
    box->setPosition(100, 100);
    box->setDelegate(&recorder);
    box->setMaxLength(3);
    scene->addChild(box);
    tap({100, 100});
    EXPECT_TRUE(box->isEditing()) << "a tap inside opens typing";
    // Five characters are cut to three, the delete takes one whole character, and the new line is
    // reported as end and return rather than as a change.
    input().insertText("日本語です");
    input().deleteBackward();
    input().insertText("\n");
    EXPECT_FALSE(box->isEditing()) << "enter ends a one-line box";
    EXPECT_EQ(box->getText(), "日本");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "changed 日本語", "changed 日本", "end", "return"}));
    box->setInputFlag(E_EditBoxInputFlag::Password);
    // Two characters give two stars, although they take six bytes in UTF-8.
    EXPECT_EQ(box->getDisplayedText(), "**");
    EXPECT_EQ(box->getBackgroundRenderer()->getContentSize(), (Size{200, 40}));
}

TEST_F(TextEntry, EditBoxTakesTapsAtItsOwnPriority) {
    auto* button = placed<ui::Button>({0, 0}, {640, 960});
    group->addWidget(button);
    std::vector<int>& phases = record(button);
    EditBox* box = EditBox::create({200, 40});
    box->setPosition(100, 100);
    scene->addChild(box);
    // Lower priorities are served first. At 1 the box comes after the group, whose button fills
    // the screen; at -1 it comes before and keeps the tap from the button, whose log stays at two
    // phases.
    box->setTouchPriority(1);
    tap({100, 100});
    EXPECT_FALSE(box->isEditing()) << "the group before it swallowed the tap";
    EXPECT_EQ(phases.size(), 2u);
    box->setTouchPriority(-1);
    tap({100, 100});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(phases.size(), 2u);
    box->setEnabled(false);
    EXPECT_FALSE(box->isEditing());
}

TEST_F(TextEntry, TextFieldCutsPastesAtItsMaximumLength) {
    ui::TextField* field = placed<ui::TextField>({0, 0}, {300, 40});
    field->setMaxLength(5);
    field->setPlaceHolder("name");
    group->addWidget(field);
    std::vector<ui::E_TextFieldEventType> events;
    field->addEventListenerTextField([&](Ref*, ui::E_TextFieldEventType type) { events.push_back(type); });
    EXPECT_EQ(field->getDisplayedText(), "name");
    tap({10, 10});
    ASSERT_TRUE(field->isAttached());
    input().insertText("ロボット工学");
    // The field is already full, so this is dropped without an event: the list at the end holds a
    // single InsertText.
    input().insertText("x");
    EXPECT_EQ(field->getStringValue(), "ロボット工");
    input().deleteBackward();
    EXPECT_EQ(field->getStringValue(), "ロボット");
    field->setPasswordEnabled(true);
    EXPECT_EQ(field->getDisplayedText(), "****");
    field->removeFromParent();
    EXPECT_FALSE(field->isAttached()) << "leaving the stage ends typing";
    using T = ui::E_TextFieldEventType;
    EXPECT_EQ(events, (std::vector{T::AttachWithIME, T::InsertText, T::DeleteBackward, T::DetachWithIME}));
}

} // namespace
} // namespace engine
