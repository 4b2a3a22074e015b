/*
 * Runs the player's naming from the proposed name through the checks on the typed text to a
 * refusal by the server, and compares the dialog with what is expected at each stage. The tests
 * open the layer on a stage, reach its nodes by name, call its button and response callbacks
 * directly and let stage time pass before they look. The texts for refusal codes are checked
 * apart, without a stage.
 */
#include "reversi/scene/system/initialization/modal/DecideName.h"

#include <gtest/gtest.h>

#include "../../../SceneStage.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "reversi/scene/system/initialization/modal/DecideNameExceptionDialog.h"
#include "engine/net/HttpResponse.h"
#include "lib/NetworkError.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "support/NodeTree.h"
#include "support/PackedAnswer.h"

namespace reversi::scene::system::initialization::modal {
namespace {

class DecideNameTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        testing_support::SkipWithoutAssets();
    }
    // The half second lets the layer build its dialog; a search for its nodes comes after that.
    DecideName* open() {
        DecideName* layer = DecideName::create(false);
        scene->addChild(layer);
        seconds(0.5f);
        return layer;
    }
    // Searches from the scene's root, so a layer left from an earlier step could answer for the
    // one under test. That is why the loop over refused names removes its layer before opening the
    // next.
    engine::Node* find(const std::string& name) { return testing_support::findByName(scene.get(), name); }
    bool shows(const std::string& text) { return hasLabel(scene.get(), text); }

    // Matches a label's complete string, so a warning must be shown with its exact line breaks to
    // be found.
    static bool hasLabel(const engine::Node* node, const std::string& text) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node); label && label->getString() == text)
            return true;
        for (const auto& child : node->getChildren())
            if (hasLabel(child.get(), text)) return true;
        return false;
    }
};

TEST_F(DecideNameTest, WithoutDefaultNamesTheProposalIsTheFallback) {
    EXPECT_EQ(DecideName::lotName(), DecideName::FALLBACK_NAME);
    open();
    auto* edit = dynamic_cast<engine::EditBox*>(find(DecideName::EDIT_BOX_NAME));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->getText(), DecideName::FALLBACK_NAME);
}

// The name's field and the button that proposes one stand in the middle of the dialog, as its title does.
TEST_F(DecideNameTest, TheFieldAndTheProposalStandInTheMiddleOfTheDialog) {
    open();
    engine::Node* dialog = find(DecideName::DIALOG_NAME);
    ASSERT_TRUE(dialog);
    engine::Node* panel = testing_support::findByName(dialog, "panel_background");
    ASSERT_TRUE(panel);
    // Horizontal middle in world coordinates, which makes nodes under different parents
    // comparable.
    const auto middleOf = [](const engine::Node& node) {
        const engine::Rect box = testing_support::worldBox(node);
        return (box.minX() + box.maxX()) / 2;
    };
    const float middle = middleOf(*panel);
    for (const char* name : {"frame_input", DecideName::RECOMMEND_NAME}) {
        engine::Node* node = testing_support::findByName(dialog, name);
        ASSERT_TRUE(node) << name;
        EXPECT_NEAR(middleOf(*node), middle, 1.0f) << name;
    }
}

TEST_F(DecideNameTest, BlankAndOverlongNamesAreRefusedBeforeAnyRequest) {
    struct Case {
        std::string text;
        const char* warning;
    };
    // Nothing at all, then spaces around a full-width space (U+3000), which must count as blank
    // too, then eleven characters, one over the limit. The last is 33 bytes in UTF-8, and so is
    // told apart from a ten-character name only by counting characters.
    const Case refused[] = {
        {"", "名前が入力されておりません。\r\n名前を入力してください。"},
        {" \xe3\x80\x80 ", "名前が入力されておりません。\r\n名前を入力してください。"},
        {"一二三四五六七八九十百", "10文字以内で入力してください。"},
    };
    for (const Case& c : refused) {
        DecideName* layer = open();
        auto* edit = dynamic_cast<engine::EditBox*>(find(DecideName::EDIT_BOX_NAME));
        ASSERT_TRUE(edit);
        edit->setText(c.text);
        layer->callbackDecideButton();
        seconds(0.5f);
        EXPECT_TRUE(shows(c.warning)) << c.text;
        // The layer's name is filled only by text that passes the checks, so an empty one shows
        // that the callback stopped early.
        EXPECT_EQ(layer->getName(), "") << "nothing was sent for " << c.text;
        layer->removeFromParent();
        seconds(0.2f);
    }
    // Ten full-width characters are a name.
    DecideName* layer = open();
    auto* edit = dynamic_cast<engine::EditBox*>(find(DecideName::EDIT_BOX_NAME));
    ASSERT_TRUE(edit);
    edit->setText("一二三四五六七八九十");
    layer->callbackDecideButton();
    // Read without any wait: the callback sets the accepted name before it returns.
    EXPECT_EQ(layer->getName(), "一二三四五六七八九十");
}

// A code the naming does not know (here one no call sends) is told as any refusal is, and is no naming: the
// input's layer stays, and the dialog's OK opens the input again.
TEST_F(DecideNameTest, AnUnlistedRefusalIsToldIsNoNamingAndTheInputComesBack) {
    // The refusal is told in a dialog of its own, whose layout is asked for here in addition to
    // the fixture's check.
    if (!hasAsset("ui/SYS_UI/SYS_UI_dialog_ok_cancel.json")) GTEST_SKIP() << "no assets built";
    constexpr long long UNLISTED_CODE = 40001;
    // Held weakly, since the layer's survival is itself a result: a raw pointer could not tell a
    // removed layer from a living one.
    engine::WeakPtr<DecideName> layer = open();
    // The input's OK has closed it and sent the name.
    engine::Node* asked = find(DecideName::DIALOG_NAME);
    ASSERT_NE(asked, nullptr);
    // The response callback is called directly below, so the dialog that OK would have closed is
    // taken away by hand. Otherwise the later search for the edit box would find the old input.
    asked->removeFromParent();
    lib::orm::GameDataManager* manager = lib::orm::GameDataManager::GetInstance();
    engine::network::HttpResponse* response = engine::network::HttpResponse::create(
        lib::extension::http::HttpRequest::create(DecideName::CATEGORY, "k", "k"));
    const std::string bytes =
        testing_support::packAnswer(*manager, {{"v_exception_info", {{{"error_code", UNLISTED_CODE}}}}});
    // Status 200, transfer code 0 and a valid signature make the transport a success, which leaves
    // the error code in the body as the one reason for refusal.
    response->getResponseData()->assign(bytes.begin(), bytes.end());
    response->setResponseCode(200);
    response->setTransferCode(0);
    response->setSignatureValid(true);
    // The manager takes in the answer first; the layer's callback then runs on the same response.
    manager->SetGameData(nullptr, response);
    layer->postNameHttpCallback(nullptr, response);
    seconds(0.5f);

    ASSERT_TRUE(layer) << "a naming is reported and its layer goes: this was none";
    EXPECT_NE(testing_support::findByText(scene.get(), lib::NetworkError::TITLE), nullptr);
    EXPECT_EQ(find(DecideName::EDIT_BOX_NAME), nullptr) << "the refusal's dialog stands alone";
    engine::Node* ok = find("ok");
    ASSERT_NE(ok, nullptr);
    const engine::Rect box = testing_support::worldBox(*ok);
    // A real tap at the button's centre, so the test also covers that the button can be reached by
    // touch.
    tap({(box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2});
    seconds(0.5f);
    const engine::Node* input = find(DecideName::EDIT_BOX_NAME);
    // Being in the tree is not enough: the input must also be visible.
    EXPECT_TRUE(input && testing_support::isShown(*input)) << "the input opens again";
    // The manager is shared by the whole process and now holds a refused answer, which must not
    // reach the next test.
    lib::orm::GameDataManager::resetInstance();
}

TEST(DecideNameExceptionDialogTest, EachRefusalHasItsTextAndOthersNone) {
    const std::pair<int, const char*> cases[] = {
        {10148, "入力された文字列は長すぎます。"},
        {10149, "入力された文字列に絵文字が含まれています。"},
        {10150, "入力された文字列にNGワードが含まれています。"},
        {10198, "無効な文字が含まれています。\n入力し直してください。"},
        {10204, "無効な文字が含まれています。\n入力し直してください。"},
        {40001, ""},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_STREQ(DecideNameExceptionDialog::textOf(code), text) << code;
        // Both functions must agree on which codes are name errors. For 40001 the text is empty,
        // its first character is the terminator, and so isNameError must be false; for 10148 there
        // is a text and it must be true.
        EXPECT_EQ(DecideNameExceptionDialog::isNameError(code), *text != '\0') << code;
    }
}

} // namespace
} // namespace reversi::scene::system::initialization::modal
