/*
 * Checks what the invite code layer tells its owner. A small owner scene subscribes under an id,
 * the layer is given the same id as its parent's, and the codes that arrive are collected in a
 * list. Submitting an empty code must leave the list empty, while skipping must add one empty
 * string and remove the layer.
 */
#include "reversi/scene/system/initialization/modal/InviteCode.h"

#include <gtest/gtest.h>

#include "../../../SceneStage.h"
#include "engine/text/Label.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::system::initialization::modal {
namespace {

class InviteCodeTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        testing_support::SkipWithoutAssets();
    }
    // The value is free, but subscription and layer must use the same one, or the report reaches
    // nobody.
    static constexpr int32_t PARENT_ID = 7;

    static bool shows(const engine::Node* node, const std::string& text) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node); label && label->getString() == text)
            return true;
        for (const auto& child : node->getChildren())
            if (shows(child.get(), text)) return true;
        return false;
    }
};

TEST_F(InviteCodeTest, AnEmptyCodeIsRefusedAndSkippingReportsNoCode) {
    // The owner hears the layer under its id.
    class Owner : public AbstractBaseScene {
    public:
        static Owner* create() { return engine::makeAutoreleased<Owner>(); }
        void heard(engine::Ref* payload) {
            auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
            auto* report =
                notification ? notification->getCCNotificationObjectAs<InviteCode::CCNotificationData>() : nullptr;
            // A payload of another type fails one of the casts and is passed over, so the list
            // counts invite code reports alone.
            if (report) codes.push_back(report->inviteCode);
        }
        std::vector<std::string> codes;
    };
    Owner* owner = Owner::create();
    scene->addChild(owner);
    // Subscribed before the layer is on the stage, so no report can be missed.
    owner->addCCNotification(owner, PARENT_ID, &Owner::heard);
    InviteCode* layer = InviteCode::create();
    layer->setParentNotificationId(PARENT_ID);
    owner->addChild(layer);
    seconds(0.5f);

    layer->onTouchInviteCodeButton();
    seconds(0.5f);
    EXPECT_TRUE(shows(layer, "入力した招待コードは有効ではありません。"));
    EXPECT_TRUE(owner->codes.empty()) << "nothing is sent or reported";

    // The weak handle is taken while the layer is alive; after the skip, `layer` itself may no
    // longer be used.
    engine::WeakPtr<InviteCode> handle(layer);
    layer->onTouchInviteCodeSkipButton();
    // No stage time passes in between: the report is delivered within the button's callback.
    ASSERT_EQ(owner->codes.size(), 1u);
    EXPECT_EQ(owner->codes.front(), "");
    EXPECT_EQ(handle.get(), nullptr) << "a skipped layer leaves and is gone";
}

} // namespace
} // namespace reversi::scene::system::initialization::modal
