/*
 * Builds the result panel from a layout file and switches coin pictures between back and front.
 * The panel method fills in the two numbers, sizes the scroll area for the rows and then places
 * one coin per known treasure kind. Fronts come from a replaceable function shared by the whole
 * process, so it has to be set before coins are turned over.
 */
#include "reversi/util/Acquisition.h"

#include <cmath>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/ListViewUtil.h"
#include "platform/native/PreferenceSingleton.h"

namespace reversi::util {

namespace {

// Holds the source in a local static, which is built on the first call and so is ready however
// early it is set. The reference lets SetUnitImageSource replace it.
std::function<std::string(unsigned)>& unitImageSource() {
    static std::function<std::string(unsigned)> source;
    return source;
}

// Calling an empty std::function would throw, so an unset source gives the empty text, and the
// node keeps its picture.
std::string unitElementImage(unsigned masterUnitId) { return unitImageSource() ? unitImageSource()(masterUnitId) : ""; }

void setText(engine::ui::Widget* root, const char* name, int64_t value) {
    // A missing widget and one of another type both end as null here, and the text is then
    // skipped.
    if (auto* label = dynamic_cast<engine::ui::Text*>(engine::ui::Helper::seekWidgetByName(root, name)))
        label->setText(std::to_string(value));
}

// Cuts towards zero, so coins sit on whole coordinates: 12.7 becomes 12.
float whole(float value) { return std::trunc(value); }

} // namespace

void Acquisition::SetUnitImageSource(std::function<std::string(unsigned)> source) {
    unitImageSource() = std::move(source);
}

std::string Acquisition::coinBackPath(int itemType) {
    switch (itemType) {
    case COPPER: return "ui/SYS_UI/dialog_battle/coin_copper.png";
    case SILVER: return "ui/SYS_UI/dialog_battle/coin_silver.png";
    case GOLD: return "ui/SYS_UI/dialog_battle/coin_gold.png";
    default: return "";
    }
}

void Acquisition::changeCoinNodeToBack(engine::ui::ImageView* node, int itemType) {
    const std::string path = coinBackPath(itemType);
    if (node && !path.empty()) node->loadTexture(path);
}

void Acquisition::changeCoinNodeToBack(engine::Sprite* node, int itemType) {
    const std::string path = coinBackPath(itemType);
    if (node && !path.empty()) node->setTexture(path);
}

void Acquisition::changeCoinNodeToFront(engine::ui::ImageView* node, unsigned masterUnitId) {
    const std::string path = unitElementImage(masterUnitId);
    if (node && !path.empty()) node->loadTexture(path);
}

void Acquisition::changeCoinNodeToFront(engine::Sprite* node, unsigned masterUnitId) {
    const std::string path = unitElementImage(masterUnitId);
    if (node && !path.empty()) node->setTexture(path);
}

engine::ui::Widget* Acquisition::createAcquisitionWidgetContent(int64_t exp, int64_t money,
                                                                const std::vector<int>& items,
                                                                std::vector<engine::Node*>* outNodes,
                                                                const std::string& layoutPath) {
    // Cleared before anything can fail, so the caller never sees nodes of an earlier panel.
    if (outNodes) outNodes->clear();
    engine::ui::Widget* root = engine::ui::LayoutReader::createWidgetFromFile(layoutPath);
    if (!root) return nullptr;
    setText(root, "label_exp_value", exp);
    setText(root, "label_money_value", money);
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(engine::ui::Helper::seekWidgetByName(root, "scrollview"));
    engine::ui::Widget* model = engine::ui::Helper::seekWidgetByName(root, "dummy_coin");
    // Without the scroll view or the model coin there is nowhere to put coins, but the panel with
    // its numbers is still returned.
    if (!scroll || !model) return root;
    const engine::Size cell = model->getContentSize();
    // Rounds up in whole numbers: 11 items give (11 + 5 - 1) / 5 = 3 rows, 10 give 2 and none give
    // 0.
    const auto rows = static_cast<float>((items.size() + COINS_PER_ROW - 1) / COINS_PER_ROW);
    const engine::Size inner{COINS_PER_ROW * cell.width, rows * cell.height};
    scroll->setInnerContainerSize(inner);
    if (auto* slider = dynamic_cast<engine::ui::Slider*>(engine::ui::Helper::seekWidgetByName(root, "slider_item"))) {
        slider->setVisible(true);
        // The slider is tied to the scroll view only when the rows are higher than the visible
        // area.
        if (inner.height > scroll->getContentSize().height)
            lib::extension::util::linkedScrollViewAndSlider(scroll, slider, false);
    }
    if (items.empty()) {
        if (engine::Label* label = engine::Label::createWithTTF(EMPTY_TEXT, native::PreferenceSingleton::GAME_FONT_NAME,
                                                                EMPTY_FONT_SIZE)) {
            label->setAnchorPoint({0.5f, 0.5f});
            label->setPosition(scroll->getContentSize().width * 0.5f, scroll->getContentSize().height * 0.5f);
            scroll->addChild(label);
        }
        return root;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string back = coinBackPath(items[i]);
        // An unknown kind leaves its place empty, because positions follow the item index. It also
        // adds nothing to outNodes, so positions in that list can differ from item indexes.
        if (back.empty()) continue;
        engine::ui::ImageView* coin = engine::ui::ImageView::create(back);
        coin->setAnchorPoint(model->getAnchorPoint());
        coin->setScaleX(model->getScaleX());
        coin->setScaleY(model->getScaleY());
        const auto column = static_cast<float>(i % COINS_PER_ROW);
        const auto row = static_cast<float>(i / COINS_PER_ROW);
        const engine::Size picture = coin->getContentSize();
        // Steps right by the scaled picture width plus the gap, and down by subtracting from the
        // top row's height. Item 7 is column 2, row 1: with the model at x 10, pictures 40 by 40
        // at scale 1, cells 100 high and 10 items, x is 10 + 10 + 80 = 100 and y is 200 - 100 - 10
        // - 40 = 50.
        coin->setPosition(
            whole(whole(model->getPositionX()) + COLUMN_GAP * column + column * picture.width * model->getScaleX()),
            whole(whole(inner.height - cell.height) - ROW_GAP * row - row * picture.height * model->getScaleY()));
        // The last argument is the item index, which still identifies the treasure when earlier
        // items were skipped.
        scroll->addChild(coin, 1, static_cast<int>(i));
        if (outNodes) outNodes->push_back(coin);
    }
    return root;
}

} // namespace reversi::util
