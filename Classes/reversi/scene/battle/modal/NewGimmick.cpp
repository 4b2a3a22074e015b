/*
 * Lists the stage's gimmicks in a dialog. hasNewAppearance tells whether the list is worth
 * showing, and onEnter builds it from the same cached ids through GimmickRows. The dialog reports
 * its closing back to this modal, which then removes itself without notifying the parent.
 */
#include "reversi/scene/battle/modal/NewGimmick.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "lib/extension/util/ListViewUtil.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/scene/battle/modal/GimmickRows.h"
#include "reversi/scene/common/dialog/DialogList.h"

namespace reversi::scene::battle::modal {

namespace {
const char* const TITLE = "ギミック一覧";
} // namespace

NewGimmick* NewGimmick::create() { return engine::makeAutoreleased<NewGimmick>(); }

engine::Scene* NewGimmick::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// Stops at the first master marked as new; an empty id list, or one whose ids have no cached
// master, gives false.
bool NewGimmick::hasNewAppearance() {
    auto* cache = reversi::battle::gimmick::data::master::ControllerSingleton::GetInstance();
    for (uint32_t id : cache->GetUniqueGimmickMainIdList()) {
        const auto* gimmick = cache->Get(static_cast<int32_t>(id));
        if (gimmick && gimmick->HasNewAppearance()) return true;
    }
    return false;
}

void NewGimmick::onEnter() {
    TouchSwallowingModal::onEnter();
    gimmickList_ = common::dialog::DialogList::create();
    gimmickList_->show(TITLE, true);
    gimmickList_->setCloseButtonEnable(true);
    engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(GimmickRows::LIST_LAYOUT);
    // The layout, the list and the slider may each be missing. The pointers then stay null and the
    // steps that need them are skipped, so the dialog still opens and can be closed.
    auto* list =
        content
            ? dynamic_cast<engine::ui::ListView*>(engine::ui::Helper::seekWidgetByName(content, GimmickRows::LIST_NAME))
            : nullptr;
    auto* slider =
        content
            ? dynamic_cast<engine::ui::Slider*>(engine::ui::Helper::seekWidgetByName(content, GimmickRows::SLIDER_NAME))
            : nullptr;
    // The two are linked before any row exists; whether the slider is needed is settled at the end
    // of this method.
    if (list && slider) {
        lib::extension::util::linkedScrollViewAndSlider(list, slider, false);
        // The bar lies on its side: its length is its width.
        slider->setContentSize({SLIDER_HEIGHT, slider->getContentSize().height});
    }
    if (list) {
        const auto ids =
            reversi::battle::gimmick::data::master::ControllerSingleton::GetInstance()->GetUniqueGimmickMainIdList();
        // Rows keep the size from their layout here, as fitText is false. A row whose layout
        // cannot be read is left out.
        for (const auto* gimmick : GimmickRows::listed(ids))
            if (engine::ui::Widget* row = GimmickRows::createRow(*gimmick, false)) list->pushBackCustomItem(row);
    }
    if (content) gimmickList_->swapContent(content);
    // Must follow swapContent, since the position depends on the height of the content now in the
    // window. A height of 600 gives y = 300 + 10 = 310, while x stays as it was.
    gimmickList_->setWindowPosition(
        {gimmickList_->getWindowPosition().x, gimmickList_->getWindowContentSize().height / 2 + BOTTOM_MARGIN});
    gimmickList_->setVisibleBackground(false);
    gimmickList_->setAnimationEventListener(this);
    addChild(gimmickList_);
    // Comes last because the answer depends on how far the filled list overflows its view.
    if (list && slider) lib::extension::util::checkSliderIsNeed(list, slider);
}

void NewGimmick::onCloseAnimationBegin(common::ModalBase* /*dialog*/) {}

// This is where the modal leaves; without the listener set in onEnter it would stay and go on
// swallowing touches after the list had gone.
void NewGimmick::onCloseAnimationFinish(common::ModalBase* /*dialog*/) { removeFromParentAndCleanup(true); }

} // namespace reversi::scene::battle::modal
