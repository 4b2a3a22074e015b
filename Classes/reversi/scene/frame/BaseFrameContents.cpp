// The frame's page switching: the content manager's loading and swap, the direct switch of the kept page,
// and the dark cover behind the sub-menus.
#include "engine/files/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/PartnerMenu.h"
#include "reversi/scene/frame/UnitMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/frame/contents/FramePage.h"

namespace reversi::scene::frame {

using contents::BaseContent;

namespace {
constexpr const char* BACKGROUND_COUNT_KEY = "ccbi_num";
constexpr const char* BACKGROUND_PROPERTY_FILE = "file.plist";
constexpr const char* BACKGROUND_ANIMATIONS = "Published-iOS/";

// The lottery's draw and result fill the whole screen.
bool fillsScreen(const BaseContent* page) {
    // A page that is not a FramePage, or a null one, fails the cast and counts as not filling the
    // screen.
    const auto* shown = dynamic_cast<const contents::FramePage*>(page);
    return shown && (shown->getRequest().page == contents::E_Page::LOTTERY_ANIMATION ||
                     shown->getRequest().page == contents::E_Page::LOTTERY_RESULT);
}

} // namespace

// Queues the page and starts its loading; update() polls the result and changeContent() takes the
// wait animation off again. Without a page or a frame nothing changes.
void BaseFrame::ContentsManager::setNextContent(BaseContent* page) {
    BaseFrame* frame = frame_.get();
    if (!page || !frame) return;
    // A page still loading is dropped for the new one; the manager's hold is its only reference.
    next_ = page;
    switched_ = false;
    page->preloadContent();
    frame->attachWaitAnimation(frame, false, true);
}

void BaseFrame::ContentsManager::update(float) {
    // A page that fades out holds the swap back until its fade is done, even when the next page is
    // already loaded.
    if (current_ && current_->isFadeOutEnable() && !current_->isCompletedFadeOut()) return;
    if (switched_ || !next_) return;
    if (!next_->isCompletedHttpCallback() || !next_->isCompletedAsyncTexture()) return;
    // Raised before the swap: should a page be queued from inside it, setNextContent() lowers the
    // flag and that page still gets its turn.
    switched_ = true;
    onLoadingCompleted();
}

void BaseFrame::ContentsManager::onLoadingCompleted() {
    // changeContent() moves next_ away, so the page is held here to read its background directory
    // afterwards.
    engine::RefPtr<BaseContent> page = next_;
    changeContent();
    if (BaseFrame* frame = frame_.get(); frame && page && !page->getBackgroundFileDirname().empty())
        background::BackgroundManagerSingleton::GetInstance()->AddBackground(frame, page->getBackgroundFileDirname(),
                                                                             Z_BACKGROUND);
    task_ = TASK_SWITCHED;
}

void BaseFrame::ContentsManager::changeContent() {
    BaseFrame* frame = frame_.get();
    if (!frame || !next_) return;
    // Keeps the frame alive until the swap is over, whatever the page and menu calls below
    // release.
    engine::RefPtr<BaseFrame> keepFrame(frame);
    frame->detachWaitAnimation(frame);
    engine::RefPtr<BaseContent> page = std::move(next_);
    // The old page stays held here, so it can be told of its end and taken out after the new one
    // has started.
    engine::RefPtr<BaseContent> old = std::move(current_);
    // The new page is current from here on: the next switch waits for its fade.
    current_ = page;
    frame->addChild(page, Z_PAGE);
    page->onContentStart();
    if (frame->lowerMenu_) frame->lowerMenu_->setContent(page);
    if (frame->unitMenu_) frame->unitMenu_->setContent(page);
    if (frame->partnerMenu_) frame->partnerMenu_->setContent(page);
    if (fillsScreen(page)) frame->setMenusShown(false);
    if (old) {
        old->onContentDidfinished();
        old->removeFromParent();
    }
    page->setPostTarget(frame);
}

// The direct switch, with no loading, fade or wait animation. onKeptPage() passes contentBuffer_
// itself, so the extra hold keeps the page alive when contentBuffer_ is cleared below.
void BaseFrame::changeContent(BaseContent* page) {
    if (!page) return;
    engine::RefPtr<BaseContent> keep(page);
    if (currentContent_) {
        playDecisionSound();
        currentContent_->removeFromParent();
    }
    currentContent_ = page;
    contentBuffer_ = nullptr;
    if (lowerMenu_) lowerMenu_->setContent(page);
    if (getChildByTag(TAG_KEPT_PAGE))
        page->setVisible(true);
    else
        addChild(page, Z_PAGE);
    page->setPostTarget(this);
    setTouchPriority(0);
    showBackground(page->getBackgroundFileDirname());
}

void BaseFrame::showBackground(const std::string& directory) {
    if (directory.empty() || directory == backgroundDirectory_) return;
    if (background_) background_->removeFromParent();
    // Dropping this hold comes before the two purges, so that it does not keep the old
    // background's images in use.
    background_ = nullptr;
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    engine::TextureCache::getInstance().removeUnusedTextures();
    const engine::Value properties = engine::plist::readFile(directory + BACKGROUND_PROPERTY_FILE);
    // Stays 0 when the list is no map or has no count; the background is then an empty node, and
    // the directory still counts as shown.
    int animations = 0;
    if (properties.getType() == engine::Value::E_Type::Map) {
        const auto count = properties.asValueMap().find(BACKGROUND_COUNT_KEY);
        if (count != properties.asValueMap().end()) animations = count->second.asInt();
    }
    background_ = engine::Node::create();
    // Files are numbered from 1: for the directory "bg/" and a count of 2 these are 1.ccbi and
    // 2.ccbi in bg/Published-iOS/. The directory must end in a slash, as the parts are joined as
    // they are. A file that gives no node is skipped.
    for (int i = 1; i <= animations; ++i)
        if (engine::Node* animation =
                lib::extension::util::readCCBI(directory + BACKGROUND_ANIMATIONS, std::to_string(i) + ".ccbi"))
            background_->addChild(animation);
    addChild(background_, Z_BACKGROUND);
    backgroundDirectory_ = directory;
}

void BaseFrame::ContentsFilter::createPanelLayer() {
    panel_ = engine::ui::Layout::create();
    panel_->setBackGroundColorType(engine::ui::E_BackGroundColorType::Solid);
    panel_->setBackGroundColor({0, 0, 0});
    panel_->setBackGroundColorOpacity(OPACITY);
    panel_->setContentSize(designScreenSize());
    panel_->setTouchEnabled(true);
    addWidget(panel_.get());
}

// Takes effect at once. Cover and panel each have their own touch switch, so both are turned, here
// and in showFilter().
void BaseFrame::ContentsFilter::runContentsFilterDisappearAnimation() {
    setVisible(false);
    setTouchEnabled(false);
    if (panel_) panel_->setTouchEnabled(false);
}

void BaseFrame::ContentsFilter::showFilter() {
    setVisible(true);
    setTouchEnabled(true);
    if (panel_) panel_->setTouchEnabled(true);
}

bool BaseFrame::ContentsFilter::onTouchBegan(engine::Touch&) { return isVisible(); }

} // namespace reversi::scene::frame
