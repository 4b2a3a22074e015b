// The quest page's multiplayer road: a host's stage goes on to the deck choice and then into its own room;
// a guest chooses a deck, then a room from the list, then waits in it. Every way back leads one step back.
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoom.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoomList.h"
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {
using Mode = reversi::battle::Manage::E_Quest_Play_Mode;
} // namespace

// Opens the deck choice for host and guest alike. prepare runs before addFlowChild, so the child
// has its data before it joins the page.
void Quest::openMultiDeck(const lib::orm::TPlayerArea& area, const reversi::quest::data::stage::local::Stage& stage,
                          int32_t displayType) {
    auto* deck = modal::SelectMultiPlayDeck::create();
    if (!deck) return;
    auto data = std::make_unique<modal::SelectMultiPlayDeck::PrepareData>();
    data->area = area;
    data->stage = stage;
    data->questPlayMode = static_cast<unsigned>(playMode_);
    data->displayType = displayType;
    // Only a host brings a stage of its own; for a guest stageId_ stays untouched here.
    if (playMode_ == Mode::MultiHost) stageId_ = stage.mStageMain.getMStageMainId();
    deck->prepare(std::move(data));
    addFlowChild(deck, ID_MULTI_DECK);
}

// Takes both outcomes of the deck choice. A step back leads a guest to the top page and a host to
// the stage list; a chosen deck leads a host into its room and a guest to the room list.
void Quest::onMultiDeckReport(util::CCNotificationManager* manager) {
    const auto* report = manager->getCCNotificationObjectAs<modal::SelectMultiPlayDeck::CCNotificationData>();
    if (!report) return;
    if (report->back != 0) {
        if (playMode_ != Mode::MultiHost) {
            openTop();
            return;
        }
        Stage* stage = Stage::create();
        if (!stage) return;
        auto data = std::make_unique<Stage::PrepareData>();
        data->area = report->area;
        // The display type travelled through the deck choice as a plain number so that the stage
        // list can be rebuilt here as it was.
        data->displayType = static_cast<Area::E_DisplayType>(report->displayType);
        data->playMode = Area::E_PlayMode::Host;
        stage->prepare(std::move(data));
        addFlowChild(stage, ID_STAGE);
        return;
    }
    if (playMode_ == Mode::MultiHost) {
        auto* room = MultiPlayRoom::create();
        if (!room) return;
        // No room id or players are given here, in contrast to onRoomListReport: the host's room
        // does not exist on the server until entryRoom asks for it.
        auto data = std::make_unique<MultiPlayRoom::PrepareData>();
        data->area = report->area;
        data->stage = report->stage;
        data->deckId = report->deckId;
        data->friendLeaderId = static_cast<int64_t>(report->friendLeaderId);
        room->prepare(std::move(data));
        addFlowChild(room, ID_ROOM);
        return;
    }
    auto* list = MultiPlayRoomList::create();
    if (!list) return;
    auto data = std::make_unique<MultiPlayRoomList::PrepareData>();
    data->deckId = report->deckId;
    list->prepare(std::move(data));
    addFlowChild(list, ID_ROOM_LIST);
}

// The guest's room gets the id and roster of a room that already exists, but no area or stage;
// startStage later loads the stage by its id.
void Quest::onRoomListReport(util::CCNotificationManager* manager) {
    const auto* report = manager->getCCNotificationObjectAs<MultiPlayRoomList::CCNotificationData>();
    if (!report) return;
    auto* room = MultiPlayRoom::create();
    if (!room) return;
    auto data = std::make_unique<MultiPlayRoom::PrepareData>();
    data->players = report->players;
    data->deckId = report->deckId;
    data->friendLeaderId = report->friendLeaderId;
    data->roomId = report->roomId;
    room->prepare(std::move(data));
    addFlowChild(room, ID_ROOM);
}

} // namespace reversi::scene::frame::contents::quest
