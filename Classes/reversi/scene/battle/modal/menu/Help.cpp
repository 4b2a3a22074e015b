/*
 * Builds two list dialogs, the element chart and the gimmicks of the current battle, and stacks
 * them as one block in the middle of the screen. Each is first placed at the bottom edge;
 * stackWindows then needs both heights, so it runs after both are attached. The chart alone has
 * the close button and the listener: its closing starts that of the gimmick list, and its end
 * makes the base class report and remove the page.
 */
#include "reversi/scene/battle/modal/menu/Help.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/extension/util/NodeUtil.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/scene/battle/modal/GimmickRows.h"
#include "reversi/scene/common/dialog/DialogList.h"

namespace reversi::scene::battle::modal::menu {

namespace {
using common::dialog::DialogList;
using lib::extension::util::RichTextPart;

const char* const CHART_TITLE = "属性相関図";
const char* const GIMMICK_TITLE = "ギミック一覧";
const engine::Color3B WHITE{255, 255, 255};
const engine::Color3B STRONG{255, 51, 51};
const engine::Color3B WEAK{170, 0, 255};

// Puts a rich text of `parts` where the label `name` stands, in its place.
void replaceByRichText(engine::ui::Widget* root, const char* name, const std::vector<RichTextPart>& parts) {
    engine::ui::Widget* label = engine::ui::Helper::seekWidgetByName(root, name);
    // The parent is needed to take in the new text, so a label without one is left alone.
    if (!label || !label->getParent()) return;
    engine::RichText* text = lib::extension::util::createRichText(parts, Help::CHART_FONT_SIZE);
    if (!text) return;
    // Anchor, position and z order are copied while the label still exists; it is removed last.
    text->setAnchorPoint(label->getAnchorPoint());
    text->setPosition(label->getPosition());
    label->getParent()->addChild(text, label->getLocalZOrder());
    label->removeFromParent();
}

void raiseWindow(DialogList* list, float dy) {
    if (list) list->setWindowPosition(list->getWindowPosition() + engine::Vec2{0, dy});
}

void placeAtBottom(DialogList* list) {
    // The window is placed by its middle, so half its height puts its lower edge at 0: a window
    // 400 high gets y = 200.
    list->setWindowPosition({list->getWindowPosition().x, list->getWindowContentSize().height / 2});
}
} // namespace

Help* Help::create() { return engine::makeAutoreleased<Help>(); }

engine::Scene* Help::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// Takes ownership of the pointer: it must come from new, and the caller must not delete it.
void Help::prepare(Help::PrepareData* data) { MenuPage::prepare(std::unique_ptr<scene::PrepareData>(data)); }

void Help::onEnter() {
    MenuPage::onEnter();
    attachChart();
    attachGimmickList();
    stackWindows();
}

void Help::attachChart() {
    chartList_ = DialogList::create();
    chartList_->show(CHART_TITLE, true);
    chartList_->setCloseButtonEnable(true);
    chartList_->setAnimationEventListener(this);
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CHART_LAYOUT)) {
        replaceByRichText(
            content, "label_text_1",
            {{"有利", STRONG}, {"な属性で攻撃するとダメージが", WHITE}, {"1.5倍", STRONG}, {"アップ", WHITE}});
        replaceByRichText(content, "label_text_2",
                          {{"不利", WEAK}, {"な属性で攻撃すると", WHITE}, {"0.7倍", WEAK}, {"に減少します。", WHITE}});
        chartList_->swapContent(content);
        lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
    }
    placeAtBottom(chartList_);
    addChild(chartList_);
}

void Help::attachGimmickList() {
    gimmickList_ = DialogList::create();
    gimmickList_->show(GIMMICK_TITLE, true);
    // Without a close button or key handling the player cannot close this list by itself, which
    // would leave the chart alone on the page.
    gimmickList_->setCloseButtonEnable(false);
    gimmickList_->setKeypadEnabled(false);
    engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(GimmickRows::LIST_LAYOUT);
    auto* list =
        content
            ? dynamic_cast<engine::ui::ListView*>(engine::ui::Helper::seekWidgetByName(content, GimmickRows::LIST_NAME))
            : nullptr;
    auto* slider =
        content
            ? dynamic_cast<engine::ui::Slider*>(engine::ui::Helper::seekWidgetByName(content, GimmickRows::SLIDER_NAME))
            : nullptr;
    if (list && slider) lib::extension::util::linkedScrollViewAndSlider(list, slider, false);
    if (list) {
        // The ids are unique, so a gimmick that stands on several cells gets a single row.
        const auto ids =
            reversi::battle::gimmick::data::ControllerSingleton::GetInstance()->GetUniqueGimmickMainIdList();
        const auto masters = GimmickRows::listed(ids);
        for (std::size_t i = 0; i < masters.size(); ++i) {
            engine::ui::Widget* row = GimmickRows::createRow(*masters[i], true);
            if (!row) continue;
            list->pushBackCustomItem(row);
            // Gaps go between rows and not after the last one: three rows that can all be created
            // give three rows and two gaps.
            if (i + 1 == masters.size()) continue;
            engine::ui::Widget* gap = engine::ui::Layout::create();
            gap->setContentSize({row->getContentSize().width, ROW_GAP});
            list->pushBackCustomItem(gap);
        }
    }
    if (content) gimmickList_->swapContent(content);
    placeAtBottom(gimmickList_);
    // The chart's dialog already brings a background, so a second one is not laid over it.
    gimmickList_->setVisibleBackground(false);
    addChild(gimmickList_);
    // Comes after the rows are in, because the need for a slider depends on the length of the
    // list.
    if (list && slider) lib::extension::util::checkSliderIsNeed(list, slider);
}

// Both windows start with their lower edge at 0. With a screen 1136 high, gimmicks 400 and a chart
// of 500, the chart first goes up by 400 to stand on the list. The lift is (1136 - 400 - 500) / 2
// = 118, so the list covers 118 to 518 and the chart 518 to 1018, with 118 left free above and
// below.
void Help::stackWindows() {
    const float chartHeight = chartList_->getWindowContentSize().height;
    const float gimmickHeight = gimmickList_->getWindowContentSize().height;
    raiseWindow(chartList_.get(), gimmickHeight);
    const float screenHeight = native::PreferenceSingleton::GetInstance()->window.designHeight;
    const float lift = (screenHeight - gimmickHeight - chartHeight) / 2;
    raiseWindow(chartList_.get(), lift);
    raiseWindow(gimmickList_.get(), lift);
}

void Help::onCloseAnimationBegin(common::ModalBase* /*dialog*/) {
    // This list has no listener set here, so closing it does not cause a second report.
    if (gimmickList_) gimmickList_->runCloseAnimation();
}

} // namespace reversi::scene::battle::modal::menu
