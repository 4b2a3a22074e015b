/*
 * Runs the quest flow as a chain of child screens, from the play mode choice through areas and
 * stages to the start of a battle. A child is given the id it reports under when it is added, and
 * onCCNotificationEvent picks the next screen by that id. The play mode held here shapes what
 * later screens are given, while the chosen area and stage travel inside the reports. Results that
 * leave the quest, such as a battle start or a request for the mailbox or missions, are posted on
 * to the frame.
 */
#include "reversi/scene/frame/contents/quest/Quest.h"

#include "engine/core/Boxed.h"
#include "lib/extension/ui/UILoader.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/quest/Area.h"
#include "reversi/scene/frame/contents/quest/SelectPlayMode.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {
// Every id a quest screen reports under, in the order they are listened to.
constexpr int32_t OBSERVED[] = {3, 2, 4, 5, 7, 6, 8, 9, 10, 11};
// The second path is Area::LAYOUT, so the area list's textures are already among this page's
// before an Area is created.
constexpr const char* PRELOADED_LAYOUTS[] = {"ui/SYS_UI/SYS_UI_area_select_panel.json",
                                             "ui/SYS_UI/SYS_UI_area_select.json"};
} // namespace

Quest::CCNotificationData* Quest::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

Quest* Quest::create() { return engine::makeAutoreleased<Quest>(); }

// Mirrors the registrations in init, so no notification can be delivered to a destroyed page.
Quest::~Quest() {
    for (const int32_t id : OBSERVED) removeCCNotification(this, id);
}

bool Quest::init() {
    // Clearing first keeps a repeated init from listening twice to the same id, and so from
    // handling one report twice. The new registrations wait until the base init has succeeded.
    for (const int32_t id : OBSERVED) removeCCNotification(this, id);
    if (!BaseContent::init()) return false;
    setFadeOutEnable(false);
    for (const int32_t id : OBSERVED) addCCNotification(this, id, &Quest::onCCNotificationEvent);
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    visibleFilter(true);
    return true;
}

void Quest::getTexturePaths() {
    for (const char* layout : PRELOADED_LAYOUTS)
        for (const std::string& path : lib::extension::ui::UILoader::GetUITexturePaths(layout)) addTexturePath(path);
}

void Quest::onEnter() {
    BaseContent::onEnter();
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    // A page can enter again with its flow still in place. The current screen is then kept, rather
    // than a second top being laid over it and the tutorial run again.
    if (getChildrenCount() > 0 && getChildByName(FLOW_NAME)) return;
    openTop();
    runMenuTutorial();
}

// The shared name is how onEnter and onTouchLowerMenuItem find the current screen. Name, report id
// and menus are set before addChild, so they are in place by the time the child enters; callers
// run prepare earlier still. A null child is ignored.
void Quest::addFlowChild(AbstractBaseScene* child, int32_t parentId) {
    if (!child) return;
    child->setName(FLOW_NAME);
    child->setParentNotificationId(parentId);
    if (auto* content = dynamic_cast<BaseContent*>(child)) {
        content->setUpperMenu(getUpperMenu());
        content->setLowerMenu(getLowerMenu());
    }
    addChild(child);
}

SelectPlayMode* Quest::getQuestTop() const { return top_.get(); }

void Quest::openTop() {
    SelectPlayMode* top = SelectPlayMode::create();
    if (!top) return;
    top->prepare(std::make_unique<SelectPlayMode::PrepareData>());
    top_ = top;
    addFlowChild(top, ID_TOP);
}

// The number must be an Area::E_DisplayType value, 1 for normal or 2 for limited, since the cast
// doesn't check it. Every play mode other than Solo is passed on as Host.
void Quest::openArea(int32_t displayType) {
    Area* area = Area::create();
    if (!area) return;
    auto data = std::make_unique<Area::PrepareData>();
    data->displayType = static_cast<Area::E_DisplayType>(displayType);
    data->playMode =
        playMode_ == reversi::battle::Manage::E_Quest_Play_Mode::Solo ? Area::E_PlayMode::Solo : Area::E_PlayMode::Host;
    area->prepare(std::move(data));
    addFlowChild(area, ID_AREA);
}

void Quest::onCCNotificationEvent(engine::Ref* payload) {
    auto* manager = dynamic_cast<util::CCNotificationManager*>(payload);
    if (!manager) return;
    // A handler may post to the frame, which can drop this page in response; the extra reference
    // keeps it alive until the switch is done.
    engine::RefPtr<Quest> alive(this);
    switch (manager->getCCNotificationId()) {
    case ID_STAGE: onStageReport(manager); break;
    case ID_AREA: onAreaReport(manager); break;
    case ID_TOP: {
        // A guest picks neither area nor stage, so the deck screen opens at once with empty ones.
        if (playMode_ == reversi::battle::Manage::E_Quest_Play_Mode::MultiGuest) {
            openMultiDeck({}, {}, static_cast<int32_t>(Area::E_DisplayType::Normal));
            break;
        }
        // The report may carry no area data; the normal list is then shown.
        const auto* area = manager->getCCNotificationObjectAs<Area::CCNotificationData>();
        openArea(area ? static_cast<int32_t>(area->displayType) : static_cast<int32_t>(Area::E_DisplayType::Normal));
        if (engine::Node* parent = getParent()) addBackground(Area::BACKGROUND_NORMAL, parent);
        break;
    }
    case ID_MULTI_DECK: onMultiDeckReport(manager); break;
    case ID_ROOM_LIST: onRoomListReport(manager); break;
    case ID_MAILBOX: askFrame(BaseFrame::ID_PARTNER_MENU, MAILBOX_ACTION, QUEST_RETURN_ACTION); break;
    case ID_MISSION: askFrame(BaseFrame::ID_MISSION, MISSION_ACTION, QUEST_RETURN_ACTION); break;
    default: break;
    }
}

void Quest::onStageReport(util::CCNotificationManager* manager) {
    const auto* report = manager->getCCNotificationObjectAs<Stage::CCNotificationData>();
    if (!report) return;
    switch (report->kind) {
    // Start passes on the raw object because startBattle casts it to CCNotificationStage, which
    // holds the deck, assistor and room; a payload of another type starts nothing.
    case Stage::E_Report::Start: startBattle(manager->getCCNotificationObject()); break;
    // Handing back the display type returns the player to the list they came from, so a stage
    // opened from the limited areas (2) leads back to those.
    case Stage::E_Report::Back: openArea(static_cast<int32_t>(report->displayType)); break;
    case Stage::E_Report::MultiHost:
        openMultiDeck(report->area, report->stage, static_cast<int32_t>(report->displayType));
        break;
    }
}

void Quest::onAreaReport(util::CCNotificationManager* manager) {
    const auto* report = manager->getCCNotificationObjectAs<Area::CCNotificationData>();
    if (!report) return;
    // Only 1 means the way back; with any other value, including the default 0, the report counts
    // as a chosen area.
    if (report->back == 1) {
        openTop();
        return;
    }
    Stage* stage = Stage::create();
    if (!stage) return;
    auto data = std::make_unique<Stage::PrepareData>();
    data->area = report->area;
    data->displayType = report->displayType;
    data->playMode =
        playMode_ == reversi::battle::Manage::E_Quest_Play_Mode::Solo ? Area::E_PlayMode::Solo : Area::E_PlayMode::Host;
    stage->prepare(std::move(data));
    addFlowChild(stage, ID_STAGE);
}

// Joins the stage screen's choices with the play mode and multiplayer type kept here. The result
// goes out under this page's own parent id, not one of the ids it listens to itself.
void Quest::startBattle(engine::Ref* payload) {
    const auto* start = dynamic_cast<Stage::CCNotificationStage*>(payload);
    if (!start) return;
    auto* data = CCNotificationData::create();
    data->item = BATTLE_START_EVENT;
    data->stage = start->playStage;
    data->assistor = start->assistor;
    data->deckId = start->deckId;
    data->players = start->players;
    data->roomId = start->roomId;
    data->questPlayMode = static_cast<int32_t>(playMode_);
    data->multiPlayType = static_cast<int32_t>(multiType_);
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(getParentNotificationId(), data);
    postCCNotification(getPostTarget(), getParentNotificationId(), manager);
}

// The partner menu gets both actions, the one to open and the one to return by. Other targets get
// just toAction as a boxed integer, so a receiver has to read the payload type that matches its
// id.
void Quest::askFrame(int32_t managerId, int32_t toAction, int32_t fromAction) {
    auto* manager = util::CCNotificationManager::create();
    if (managerId == BaseFrame::ID_PARTNER_MENU) {
        auto* partner = CCNotificationPartner::create();
        partner->toAction = toAction;
        partner->fromAction = fromAction;
        manager->setCCNotificationData(managerId, partner);
    } else {
        manager->setCCNotificationData(managerId, engine::Integer::create(toAction));
    }
    postContentCCNotification(getPostTarget(), manager, true);
}

// The stage and deck screens handle the lower menu themselves while they are the current flow
// child. For other screens, or when there is no flow child, both casts give null and the base
// class decides.
bool Quest::onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                                 engine::Ref* sender) {
    if (auto* stage = dynamic_cast<Stage*>(getChildByName(FLOW_NAME)))
        return stage->onTouchLowerMenuItem(target, notification, item, sender);
    if (auto* deck = dynamic_cast<modal::SelectMultiPlayDeck*>(getChildByName(FLOW_NAME)))
        return deck->onTouchLowerMenuItem(target, notification, item, sender);
    return BaseContent::onTouchLowerMenuItem(target, notification, item, sender);
}

} // namespace reversi::scene::frame::contents::quest
