/*
 * Follows a download pass from start to outcome. onEnter() registers the layer with the download
 * client and makes the request; the client's callbacks then build the dialog, refresh its counter
 * and gauge, or end the layer. Both endings go through report(), which unregisters the layer
 * before posting the result to the parent. listening_ remembers whether a registration is still to
 * be undone, which keeps report() and the destructor from both undoing it.
 */
#include "reversi/scene/cdn/layer/ContentsDownload.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogLayout.h"
#include "reversi/util/ActivityIndicator.h"
#include "reversi/scene/common/dialog/DialogList.h"

namespace reversi::scene::cdn::layer {

namespace {

using reversi::cdn::ContentsDownloadSingleton;

constexpr float DESIGN_LAYOUT_HEIGHT = 960;
constexpr float PERCENT = 100;
constexpr float HALF = 0.5f;

} // namespace

ContentsDownload::CCNotificationData* ContentsDownload::CCNotificationData::create(E_Result result, int errorCode) {
    return engine::makeAutoreleased<CCNotificationData>(result, errorCode);
}

// Reads the client's counts at the moment of the call, for example "3 / 12"; being static, it
// needs no layer.
std::string ContentsDownload::counterText() {
    const ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    return std::to_string(client->getSucceededCount()) + " / " + std::to_string(client->getTotalCount());
}

ContentsDownload* ContentsDownload::create(int situationType) {
    return engine::makeAutoreleased<ContentsDownload>(situationType);
}

bool ContentsDownload::init(int situationType) {
    situationType_ = situationType;
    return AbstractBaseScene::init();
}

// Covers a layer destroyed before the pass reported an outcome; after report() the flag is already
// false.
ContentsDownload::~ContentsDownload() {
    if (listening_) ContentsDownloadSingleton::getInstance()->removeCdnDelegate(situationType_, this);
}

void ContentsDownload::onEnter() {
    AbstractBaseScene::onEnter();
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    // Held while the calls below may already report and take the layer off its parent.
    engine::RefPtr<ContentsDownload> keep(this);
    // Registration comes before the request, so that a callback made during the request already
    // finds the layer listening.
    listening_ = client->addCdnDelegate(situationType_, this);
    client->requestServiceContents(situationType_, ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_MAX, this);
}

void ContentsDownload::onExit() {
    AbstractBaseScene::onExit();
    // The frames go first, so that textures held only by them can count as unused in the next
    // call.
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeUnusedTextures();
}

void ContentsDownload::createView() {
    // The tag marks a dialog already built: a repeated start keeps it instead of stacking a second
    // one.
    if (getChildByTag(TAG_DIALOG)) return;
    const ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    auto* dialog = common::dialog::DialogList::create();
    dialog->setTag(TAG_DIALOG);
    dialog->show(DIALOG_TITLE, true);
    // If the layout can't be loaded, the dialog still shows without this content; counter_ and
    // gauge_ stay null, which updateView() checks for.
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT)) {
        dialog->swapContent(content);
        counter_ = findWidget<engine::ui::Text>(content, COUNTER_NAME);
        gauge_ = findWidget<engine::ui::LoadingBar>(content, GAUGE_NAME);
        if (engine::ui::Text* counter = counter_.get())
            counter->setText("0 / " + std::to_string(client->getTotalCount()));
        if (engine::ui::LoadingBar* gauge = gauge_.get()) gauge->setPercent(0);
        placeIndicator(content);
    }
    dialog->setCloseButtonEnable(false);
    lib::extension::util::updateWidgetLabelFontForGame(dialog, false, false, false);
    const float height = designScreenSize().height;
    if (engine::Node* loading = lib::extension::util::readCCBI(LOADING_DIRECTORY, LOADING_FILE)) {
        loading->setName(LOADING_NAME);
        // Shifts the animation by half of what the screen height exceeds 960, then drops the
        // fraction: a height of 960 gives 249, and 1137 gives 337.5, so 337.
        loading->setPosition(LOADING_X,
                             static_cast<float>(static_cast<int>((height - DESIGN_LAYOUT_HEIGHT) * HALF + LOADING_Y)));
        addChild(loading, Z_LOADING);
    }
    addChild(dialog);
}

// Swaps the layout's placeholder for the activity indicator. If either is missing, the content
// stays as it was.
void ContentsDownload::placeIndicator(engine::ui::Widget* content) {
    engine::ui::Widget* place = findWidget(content, INDICATOR_PLACE_NAME);
    engine::ui::ImageView* indicator = util::ActivityIndicator::createActivityIndicatorImageView();
    if (!place || !indicator) return;
    indicator->setScale(INDICATOR_SCALE);
    common::dialog::DialogLayout::replaceWidget(place, indicator);
}

void ContentsDownload::updateView() {
    const ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    if (engine::ui::Text* counter = counter_.get()) counter->setText(counterText());
    const int total = client->getTotalCount();
    // The cast to float comes before the division, so 3 of 12 gives 25 and not 0. A total of zero
    // shows an empty gauge instead of dividing by it.
    if (engine::ui::LoadingBar* gauge = gauge_.get())
        gauge->setPercent(total > 0 ? static_cast<float>(client->getSucceededCount()) / total * PERCENT : 0);
}

void ContentsDownload::OnStartDownload() { createView(); }

void ContentsDownload::OnSuccessDownload() { updateView(); }

void ContentsDownload::OnFinishedDownload() {
    // Leaving the parent may drop the last reference to the layer; this one keeps it alive until
    // the method returns.
    engine::RefPtr<ContentsDownload> keep(this);
    report(CCNotificationData::E_Result::Finished, 0);
    cleanupContents(false);
    removeFromParent();
}

// Only the first number reaches the parent; the second is ignored. Here the cleanup runs after the
// layer has left its parent, so it relies on the reference held below.
void ContentsDownload::OnErrorDownload(int code, int) {
    engine::RefPtr<ContentsDownload> keep(this);
    report(CCNotificationData::E_Result::Error, code);
    removeFromParent();
    cleanupContents(false);
}

void ContentsDownload::report(CCNotificationData::E_Result result, int code) {
    if (listening_) ContentsDownloadSingleton::getInstance()->removeCdnDelegate(situationType_, this);
    // Cleared before the post, so that if the layer is destroyed afterwards, the destructor does
    // not unregister it a second time.
    listening_ = false;
    postToParent(getParentNotificationId(), CCNotificationData::create(result, code));
}

} // namespace reversi::scene::cdn::layer
