/*
 * Builds the layout of open rooms, asks the server for them and connects the room socket to the
 * one that is tapped. Entering the scene draws an empty list and sends the request; a good reply
 * reaches responseCallback, which draws the layout afresh and fills it. Each panel carries its
 * index in rooms_ as its tag, so panels and rooms_ have to be rebuilt together. The back key is
 * off while a request is out, and touch is off from a tap on a room until the entry fails.
 */
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoomList.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/NetworkError.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MAreaMain.h"
#include "lib/orm/MStageMain.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {

using lib::extension::socket::WebSocketManager;
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
constexpr double FULL_SLIDER = 100;

} // namespace

MultiPlayRoomList::CCNotificationData* MultiPlayRoomList::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

MultiPlayRoomList::MultiPlayRoomList() = default;

MultiPlayRoomList::~MultiPlayRoomList() {
    // The socket manager is shared and outlives this list, so the list takes itself out as
    // delegate, but only if no other object has taken that place since.
    if (WebSocketManager::GetInstance()->getDelegate() == this) WebSocketManager::GetInstance()->setDelegate(nullptr);
}

MultiPlayRoomList* MultiPlayRoomList::create() { return engine::makeAutoreleased<MultiPlayRoomList>(); }

bool MultiPlayRoomList::init() { return BaseContent::init(); }

void MultiPlayRoomList::prepare(std::unique_ptr<scene::PrepareData> data) {
    BaseContent::prepare(std::move(data));
    if (const auto* input = getPrepareDataAs<PrepareData>()) deckId_ = input->deckId;
}

void MultiPlayRoomList::onEnter() {
    BaseContent::onEnter();
    // A node can enter the scene more than once; the layout and the request belong to the first
    // time only.
    if (root_) return;
    showWaitList();
    getRoomList();
    scheduleUpdate();
}

void MultiPlayRoomList::getRoomList() {
    const auto* quest = dynamic_cast<Quest*>(getParent());
    // Without a Quest page as parent, the request goes out with type 2.
    const int type = quest ? static_cast<int>(quest->getMultiPlayType()) : 2;
    // The key goes off before sending. If sendRequest reports false, it comes back at once;
    // otherwise the reply's handling brings it back.
    setKeypadEnabled(false);
    if (!sendRequest(CATEGORY, {{"multi_play_type", std::to_string(type)}}, &MultiPlayRoomList::onRoomListReply))
        setKeypadEnabled(true);
}

void MultiPlayRoomList::onRoomListReply(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // A result other than 0 ends the request here, with the rooms drawn before still in place. On
    // success responseCallback turns the key on itself.
    if (responseHandling(response, {}, true, false, true) != 0) setKeypadEnabled(true);
}

void MultiPlayRoomList::showWaitList() {
    // This runs on entry and again for every list reply, so the earlier layout has to go first or
    // two would lie on each other.
    if (root_) removeWidget(root_.get());
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    addWidget(root_.get());
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    const engine::Size layoutSize = root_->getContentSize();
    using Listener = engine::ui::Widget::TouchEventListener;
    if (engine::ui::Widget* update = findWidget(root_.get(), "button_room_update")) {
        update->setTouchEnabled(true);
        update->addTouchEventListener(Listener::weak(this, &MultiPlayRoomList::onTouchUpdate));
    }
    if (engine::ui::Widget* back = findWidget(root_.get(), "button_back")) {
        back->setTouchEnabled(true);
        back->addTouchEventListener(Listener::weak(this, &MultiPlayRoomList::onTouchBack));
    }
    list_ = findWidget<engine::ui::ListView>(root_.get(), "listview_roomlist");
    slider_ = findWidget<engine::ui::Slider>(root_.get(), "slider_roomlist");
    // Hidden until responseCallback has filled the list and can tell whether a slider is needed.
    if (slider_) slider_->setVisible(false);
    if (list_ && slider_) {
        lib::extension::util::linkedScrollViewAndSlider(list_.get(), slider_.get(), false);
        lib::extension::util::changeSliderHeight(slider_.get(), SLIDER_INSET);
        list_->addEventListenerScrollView(
            [this](engine::Ref*, engine::ui::E_ScrollviewEventType) { onListScrolled(); });
    }
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    if (slider_) positionUpDisplaySizeDiffHalf(slider_.get(), layoutSize);
    // The list grows by the excess here only: each list build starts from the layout's height again.
    if (list_) sizeUpDisplaySizeDiffFull(list_.get(), layoutSize);
}

void MultiPlayRoomList::onTouchUpdate(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    playDecisionSound();
    getRoomList();
}

// Turns the inner container's position into a slider percentage. With a view of 400 and content of
// 1000, y = -600 gives a top of 400 and 0 percent, y = -300 gives 50, and y = 0 gives 100, the end
// of the list.
void MultiPlayRoomList::onListScrolled() {
    if (!list_ || !slider_) return;
    const float view = list_->getContentSize().height;
    const engine::Node* inner = list_->getInnerContainer();
    const float height = inner ? inner->getContentSize().height : 0;
    // Content that fits the view has nothing to scroll, and equal heights would divide by zero
    // below.
    if (height <= view) return;
    const float top = inner->getPositionY() + height;
    const double percent = (top - view) / (height - view) * FULL_SLIDER;
    // An inner container resting at y = 0 reads as 100 percent, so that value is ignored until a
    // different one has shown real scrolling.
    if (!sliderFollowing_ && percent == FULL_SLIDER) return;
    sliderFollowing_ = true;
    slider_->setPercent(static_cast<int>(percent));
}

void MultiPlayRoomList::responseCallback(engine::Ref*) {
    // Comes first because it replaces list_ and slider_, which the rest of this method fills.
    showWaitList();
    rooms_.clear();
    // The rows are copied, so a later tap does not depend on the temporary data still being there.
    // Rows of another type are passed over.
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_stage_room"))
        if (const auto* room = dynamic_cast<const lib::orm::VStageRoom*>(row)) rooms_.push_back(*room);
    engine::RefPtr<engine::ui::Widget> source(engine::ui::LayoutReader::createWidgetFromFile(PANEL));
    if (!list_ || !source) {
        setKeypadEnabled(true);
        return;
    }
    list_->removeAllItems();
    list_->setItemsMargin(ITEM_MARGIN);
    // One loaded panel serves as the pattern that each room clones. A room that is left out still
    // uses up its index, so the tags of the others keep matching rooms_.
    for (size_t i = 0; i < rooms_.size(); ++i) addRoomPanel(i, rooms_[i], source.get());
    // An empty item of one panel's size follows the last room, so that room can be scrolled
    // further up.
    auto* spacer = engine::ui::Layout::create();
    spacer->setContentSize(source->getContentSize());
    spacer->setOpacity(SPACER_OPACITY);
    list_->pushBackCustomItem(spacer);
    lib::extension::util::insertOffsetContent(list_.get(), static_cast<unsigned>(TOP_SPACER),
                                              static_cast<unsigned>(BOTTOM_SPACER));
    list_->refreshView();
    if (slider_) lib::extension::util::checkSliderIsNeed(list_.get(), slider_.get());
    setKeypadEnabled(true);
}

void MultiPlayRoomList::addRoomPanel(size_t index, const lib::orm::VStageRoom& room, engine::ui::Widget* source) {
    lib::orm::MStageMain stage;
    lib::orm::MAreaMain area;
    // A room of a stage or area this device does not know is left out.
    if (!stage.changeDataFromLocalData(room.getStageId()) || !area.changeDataFromLocalData(stage.getMAreaMainId()))
        return;
    engine::ui::Widget* panel = source->clone();
    panel->setTag(static_cast<int>(index));
    panel->setTouchEnabled(true);
    panel->addTouchEventListener(
        engine::ui::Widget::TouchEventListener::weak(this, &MultiPlayRoomList::onTouchRoomCallBack));
    list_->pushBackCustomItem(panel);
    setLabelText(panel, "label_user_name", room.getHostName());
    setLabelText(panel, "label_area_name", area.getName());
    setLabelText(panel, "label_stage_name", stage.getName());
    auto* units = reversi::unit::MasterUnitSingleton::GetInstance();
    if (auto* image = findWidget<engine::ui::ImageView>(panel, "image_unit"))
        image->loadTexture(units->GetUnitImageByMUnitMainId(room.getUnitId(), "element"));
    // A unit missing from the master data has no highest level to show, so the label falls back to
    // a fixed text.
    const auto* master = units->GetMasterUnit(room.getUnitId());
    setLabelText(panel, "label_unit_level_value",
                 master ? modal::SelectAssistor::LevelText(room.getUnitLevel(), master->getLevelMax()) : "l1");
}

void MultiPlayRoomList::onTouchRoomCallBack(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* panel = dynamic_cast<engine::ui::Widget*>(sender);
    // The list's own touch flag doubles as the busy mark: while one entry is under way, taps on
    // other rooms end here.
    if (type != RELEASED || !panel || !isTouchEnabled()) return;
    const auto index = static_cast<size_t>(panel->getTag());
    // A negative tag becomes a huge number in the cast, so this one test covers both ends of the
    // range.
    if (index >= rooms_.size()) return;
    const lib::orm::VStageRoom& room = rooms_[index];
    setTouchEnabled(false);
    attachWaitAnimation(this, true, false);
    playDecisionSound();
    if (auto* quest = dynamic_cast<Quest*>(getParent())) quest->setMStageMainId(room.getStageId());
    WebSocketManager* socket = WebSocketManager::GetInstance();
    // The room id must be stored before connect(), because onConnectSuccess reads it back from the
    // manager to ask for entry.
    socket->init(this, room.getDsn());
    socket->setRoomId(room.getRoomId());
    socket->connect();
}

} // namespace reversi::scene::frame::contents::quest
