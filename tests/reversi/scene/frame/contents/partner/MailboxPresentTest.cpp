// The mailbox's presents and its way through failures, by touches in the frame: a unit present joins the
// unit list once and reopening it sends nothing; the bulk delete takes the read mail.
#include <ctime>

#include "SocialStage.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/FramePage.h"
#include "reversi/scene/frame/contents/mailbox/Mailbox.h"
#include "reversi/util/CCNotificationManager.h"
#include "reversi/scene/frame/contents/mailbox/parts/MailKinds.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/frame/contents/unit/Pages.h"
#include "server/store/PartnerStore.h"
#include "server/store/PlayerStore.h"
#include "server/store/ResultStore.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::partners {
namespace {

using fixtures::all;

class MailboxPresentTest : public fixtures::SocialStage {
protected:
    // The present of that kind in the box's built rows, or null.
    static parts::PresentMail* presentOf(Mailbox* box, uint32_t objectType) {
        for (parts::PresentMail* cell : all<parts::PresentMail>(box))
            if (presentTypeOf(box, cell) == objectType) return cell;
        return nullptr;
    }
    // The mail a cell shows, found by its title.
    static uint32_t presentTypeOf(Mailbox* box, parts::PresentMail* cell) {
        const auto* title = dynamic_cast<engine::Label*>(cell->getChildByTag(parts::BaseMail::TAG_TITLE));
        for (const lib::orm::VPlayerMailbox& mail : box->getMail())
            if (title && mail.getTitle() == title->getString()) return mail.getObjectType1();
        return 0;
    }
    void tapButton(parts::BaseMail* cell, engine::Sprite* button) {
        ASSERT_NE(button, nullptr);
        tapAt(cell->convertToWorldSpace(button->getPosition() + engine::Vec2{0, button->getContentSize().height / 3}));
        steps(DIALOG_FRAMES);
    }
    // Scrolls the box so that the present of that kind is built and in the touch area.
    parts::PresentMail* showPresent(Mailbox* box, uint32_t objectType) {
        lib::extension::view::CustomTableView* table = box->getCustomTableView();
        const float lowest = table->getViewSize().height - table->getContentSize().height;
        for (float y = lowest; y <= 0; y += 63) {
            table->setContentOffset({0, y});
            steps(2);
            if (parts::PresentMail* cell = presentOf(box, objectType)) {
                const engine::Vec2 at = cell->convertToWorldSpace({0, 0});
                if (at.y > 200 && at.y + parts::BaseMail::MAIL_HEIGHT < 660) return cell;
            }
        }
        return nullptr;
    }
    // Opens the unit list from the footer's unit menu and counts the units of `master` it lists.
    std::size_t listedUnitsOf(unsigned master) {
        unit::RegisterPages();
        if (!frame()->getUnitMenu()->isShown()) frame()->getUnitMenu()->switchAppearation();
        steps(40);
        engine::ui::Widget* item = findWidget(frame()->getUnitMenu()->getLayout(), "menu_panel_list");
        if (!item) return 0;
        const engine::Node* before = nullptr;
        for (const auto& child : frame()->getChildren())
            if (dynamic_cast<BaseContent*>(child.get())) before = child.get();
        tapAt(item->getWorldPosition());
        unit::List* list = waitForPage<unit::List>(before);
        if (!list) return 0;
        std::size_t count = 0;
        for (uint32_t id : list->getUnitIds()) {
            const auto* unit = player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(id);
            if (unit && unit->getMUnitMainId() == master) ++count;
        }
        return count;
    }
    // The master unit of the box's unit present, or 0.
    static unsigned unitPresentMaster(Mailbox* box) {
        unsigned master = 0;
        for (const lib::orm::VPlayerMailbox& mail : box->getMail())
            if (mail.getObjectType1() == Mailbox::OBJECT_UNIT) master = mail.getObjectId1();
        return master;
    }
    std::size_t unitsOf(unsigned master) const {
        std::size_t count = 0;
        for (const auto* unit : player::data::unit::UnitSingleton::GetInstance()->GetSortedUserUnitList())
            if (unit->getMUnitMainId() == master) ++count;
        return count;
    }
};

TEST_P(MailboxPresentTest, AUnitPresentJoinsTheUnitsOnceAndReopeningSendsNothing) {
    Mailbox* box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr);
    const unsigned master = unitPresentMaster(box);
    ASSERT_NE(master, 0u);
    const std::size_t before = unitsOf(master);

    parts::PresentMail* cell = showPresent(box, Mailbox::OBJECT_UNIT);
    ASSERT_NE(cell, nullptr) << testing_support::describeTree(box);
    tapButton(cell, cell->getButton());
    ASSERT_TRUE(shows("受け取る")) << testing_support::describeTree(stage());
    shoot("present");
    ASSERT_TRUE(tapText("受け取る"));
    EXPECT_EQ(unitsOf(master), before + 1);

    // Read now: the same present shows "OK" only, and nothing is sent.
    const int sent = calls();
    cell = showPresent(box, Mailbox::OBJECT_UNIT);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->isUnread());
    shoot("present-read");
    tapButton(cell, cell->getButton());
    EXPECT_FALSE(shows("受け取る"));
    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(calls(), sent);
    EXPECT_EQ(unitsOf(master), before + 1);

    // The bulk delete takes the read present and keeps the rest.
    const std::size_t mail = box->getMail().size();
    ASSERT_TRUE(tapNamed(box, "button_bulk_delete"));
    ASSERT_TRUE(tapText("はい"));
    EXPECT_TRUE(shows("メールを削除しました。"));
    EXPECT_EQ(box->getMail().size(), mail - 1);
    ASSERT_TRUE(tapText("OK"));

    // The unit list shows the present once.
    EXPECT_EQ(listedUnitsOf(master), before + 1);
    shoot("unit-list-after-present");
}

// The button answers wherever it is drawn, its lower corners too, and not above it.
TEST_P(MailboxPresentTest, ThePresentsButtonAnswersOverItsWholePicture) {
    Mailbox* box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr);
    parts::PresentMail* cell = showPresent(box, Mailbox::OBJECT_UNIT);
    ASSERT_NE(cell, nullptr) << testing_support::describeTree(box);
    engine::Sprite* button = cell->getButton();
    ASSERT_NE(button, nullptr);
    const engine::Rect drawn = button->getBoundingBox();
    const float inset = 4;
    EXPECT_FALSE(parts::BaseMail::isTouchedTargetNode(button, {drawn.minX() + inset, drawn.maxY() + inset}));
    for (const engine::Vec2 at : {engine::Vec2{drawn.minX() + inset, drawn.minY() + inset},
                                  engine::Vec2{drawn.maxX() - inset, drawn.minY() + inset}})
        EXPECT_TRUE(parts::BaseMail::isTouchedTargetNode(button, at)) << at.x << ", " << at.y;
    tapAt(cell->convertToWorldSpace({drawn.maxX() - inset, drawn.minY() + inset}));
    steps(DIALOG_FRAMES);
    EXPECT_TRUE(shows("受け取る")) << "a tap on the button's lower right corner opens the present";
}

TEST_P(MailboxPresentTest, GoldRefreshesTheHeaderAtOnce) {
    Mailbox* box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr);
    const uint32_t gold = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getGold();
    parts::PresentMail* cell = showPresent(box, Mailbox::OBJECT_GOLD);
    ASSERT_NE(cell, nullptr);
    tapButton(cell, cell->getButton());
    ASSERT_TRUE(tapText("受け取る"));
    const uint32_t now = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getGold();
    EXPECT_GT(now, gold);
    EXPECT_TRUE(showsPart(std::to_string(now))) << testing_support::describeTree(frame()->getUpperMenu());
}

TEST_P(MailboxPresentTest, AnAnswerThatCannotBeTrustedIsToldAndThePresentIsStillGrantedOnce) {
    Mailbox* box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr);
    const unsigned master = unitPresentMaster(box);
    const std::size_t before = unitsOf(master);
    parts::PresentMail* cell = showPresent(box, Mailbox::OBJECT_UNIT);
    ASSERT_NE(cell, nullptr);
    tapButton(cell, cell->getButton());
    // The server grants it, but its answer arrives spoiled: the player is told, and nothing of it is read.
    server_.control().corruptNextAnswer();
    ASSERT_TRUE(tapText("受け取る"));
    EXPECT_TRUE(shows("通信エラー")) << testing_support::describeTree(stage());
    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(unitsOf(master), before);
    // Asked again, the server sends the box with the one unit it granted.
    cell = showPresent(box, Mailbox::OBJECT_UNIT);
    ASSERT_NE(cell, nullptr);
    tapButton(cell, cell->getButton());
    ASSERT_TRUE(tapText("受け取る"));
    EXPECT_EQ(unitsOf(master), before + 1);
}

// The box cannot be rebuilt after the grant (the downloaded master data lacks the unit): a partial box is
// not shown, the player goes back to the title.
TEST_P(MailboxPresentTest, AUnitBoxThatCannotBeRebuiltLeadsToTheTitle) {
    Mailbox* box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr);
    const unsigned master = unitPresentMaster(box);
    parts::PresentMail* cell = showPresent(box, Mailbox::OBJECT_UNIT);
    ASSERT_NE(cell, nullptr);
    tapButton(cell, cell->getButton());
    const std::filesystem::path record = root_ / "client" / "master_data" / "m_unit_main" / std::to_string(master);
    ASSERT_TRUE(std::filesystem::remove(record.string() + ".dat")) << record;
    reversi::unit::MasterUnitSingleton::GetInstance()->Clear();
    ASSERT_TRUE(tapText("受け取る"));
    EXPECT_TRUE(shows(BaseFrame::LOAD_ERROR_TEXT)) << testing_support::describeTree(stage());
    // The missing record was this test's doing.
    engine::log::resetMissingCount();
}

TEST_P(MailboxPresentTest, AFullListRefusesTheAcceptanceWithWhoseListItIs) {
    auto database = server::store::openDatabase(root_ / "server");
    // The other player's request, as it arrives.
    server::store::putPartnerRequest(*database, other.uniqueId - server::store::UNIQUE_ID_BASE,
                                     me.uniqueId - server::store::UNIQUE_ID_BASE);
    server::store::Mail application;
    application.playerId = me.uniqueId - server::store::UNIQUE_ID_BASE;
    application.type = server::store::E_MailType::Application;
    application.title = "Partner request";
    application.fromPlayerId = other.uniqueId - server::store::UNIQUE_ID_BASE;
    server::store::putMail(*database, application, std::time(nullptr));
    const struct {
        const char* whoseFull;
        const char* text;
    } cases[] = {
        {"me",
         "フレンドリストが上限に達しています。\nフレンドを整理するか、レベルアップでフレンドリストが一定数増えます。"},
        {"other", "相手のフレンドリストが上限に達しています。"}};
    Mailbox* box = openFromMenu<Mailbox>("menu_panel_mail");
    ASSERT_NE(box, nullptr);
    for (const auto& one : cases) {
        SQLite::Statement full(*database,
                               "UPDATE player SET partner_capacity = CASE WHEN identifier = ? THEN 0 ELSE 20 END");
        full.bind(1, std::string(one.whoseFull) == "me" ? me.identifier : other.identifier);
        full.exec();
        std::vector<parts::PartnerApplyMail*> found = all<parts::PartnerApplyMail>(box);
        ASSERT_EQ(found.size(), 1u) << one.whoseFull;
        tapButton(found[0], found[0]->getOkButton());
        ASSERT_TRUE(tapText("はい"));
        EXPECT_TRUE(shows(one.text)) << one.whoseFull << testing_support::describeTree(stage());
        ASSERT_TRUE(tapText("OK"));
        EXPECT_EQ(all<parts::PartnerApplyMail>(box).size(), 1u) << one.whoseFull;
    }
}

TEST_P(MailboxPresentTest, OpenedFromTheQuestTopItGoesBackThere) {
    CCNotificationPartner* payload = CCNotificationPartner::create();
    payload->toAction = Action::PARTNER_MAILBOX;
    payload->fromAction = Action::QUEST_TOP;
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(PartnerMenu::NOTIFICATION_ID, payload);
    // As the quest top asks: while it fades out.
    for (const auto& child : frame()->getChildren())
        if (auto* page = dynamic_cast<BaseContent*>(child.get()); page && page->isVisible()) {
            page->postContentCCNotification(frame(), notification, true);
            break;
        }
    Mailbox* box = waitForPage<Mailbox>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(tapNamed(box, "button_back"));
    FramePage* quest = waitForPage<FramePage>();
    ASSERT_NE(quest, nullptr) << testing_support::describeTree(frame());
    EXPECT_EQ(quest->getRequest().page, E_Page::QUEST);
    EXPECT_FALSE(frame()->getPartnerMenu()->isShown());
}

INSTANTIATE_TEST_SUITE_P(Heights, MailboxPresentTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::partners
