// The deck choices' pages: one page per deck in a paged strip, the lamp of the page shown, the arrows and
// their glows, and the taps on a unit's picture.
#include <algorithm>
#include <vector>

#include "engine/layout/widgets/LayoutReader.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/quest/modal/DeckChoice.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {

using reversi::player::data::deck::DeckSingleton;
// A lamp's widget name is this prefix followed by the deck id, not by the page number.
constexpr const char* LIGHT = "light_select_on_";

// The player's deck ids in page order.
std::vector<unsigned> deckIds() {
    // The order of this list defines the pages: page p shows `ids[p - 1]`. It is read afresh at
    // each call, so callers see the decks as they are now.
    std::vector<unsigned> ids;
    for (const auto& [id, deck] : DeckSingleton::GetInstance()->GetAllUserDeck()) ids.push_back(id);
    return ids;
}

} // namespace

engine::Size DeckChoice::stripSize(engine::Size pageSize, int32_t pages) const {
    // Keeps the strip at least one page wide when there are no decks. With pages 600 wide, three
    // decks give 1800 and no deck gives 600.
    return {pageSize.width * static_cast<float>(std::max(pages, 1)), pageSize.height};
}

void DeckChoice::createDeckPage() {
    if (!root_) return;
    engine::ui::Widget* background = findWidget(root_.get(), "image_deck_bg");
    engine::RefPtr<engine::ui::Widget> panelRoot(engine::ui::LayoutReader::createWidgetFromFile(panel_));
    // Both are checked before the old strip is removed, so a panel that fails to load leaves the
    // existing pages in place.
    if (!background || !panelRoot) return;
    if (scrollView_) scrollView_->removeFromParent();
    const std::vector<unsigned> ids = deckIds();
    const engine::Size pageSize = background->getContentSize();
    const auto pages = static_cast<int32_t>(ids.size());
    container_ = engine::Node::create();
    scrollView_ = lib::extension::view::CustomScrollView::create(pageSize, container_.get());
    scrollView_->setDirection(engine::ext::E_ScrollViewDirection::Horizontal);
    scrollView_->setScrollRate(SCROLL_RATE);
    scrollView_->setIsEnablePaging(true);
    scrollView_->setPageNum(pages);
    pageChanged_ = engine::CallFunc::create(engine::Callback<void()>::weak(this, &DeckChoice::callbackPaging));
    scrollView_->setAfterPageAction(pageChanged_.get());
    scrollView_->setContentSize(stripSize(pageSize, pages));
    const engine::Vec2 world = background->getWorldPosition();
    // The background's world position is taken as its centre, so half the size is subtracted to
    // reach the lower left corner: centre (320, 500) and size 600 x 400 give (20, 300). The strip
    // is a child of this page and not of the layout, hence the conversion to the page's own space.
    scrollView_->setPosition(convertToNodeSpace({world.x - pageSize.width / 2, world.y - pageSize.height / 2}));
    scrollView_->scheduleUpdate();
    addChild(scrollView_.get());
    for (int32_t page = 1; page <= pages; ++page) {
        scrollView_->setPageSize(page, pageSize);
        engine::ui::Widget* panel = panelRoot->clone();
        // Centres the panel on its page: with a width of 600, page 1 lies at x 300 and page 2 at x
        // 900.
        panel->setPosition({pageSize.width * (static_cast<float>(page) - 0.5f), pageSize.height / 2});
        container_->addChild(panel);
        // The panel is filled only once it hangs in the strip, so that world positions taken while
        // filling, as `recordRect` does, include the strip's place.
        fillPage(panel, ids[static_cast<std::size_t>(page - 1)]);
    }
    scrollView_->setContentOffset({0, 0});
    // A remembered deck that no longer exists starts on the first page.
    const auto last = std::find(ids.begin(), ids.end(), DeckSingleton::GetLastSelectedDeckId());
    // Pages count from 1. A remembered deck at index 2 gives page 3, and with pages 600 wide the
    // container moves to x -1200.
    const int32_t startPage = last == ids.end() ? 1 : static_cast<int32_t>(last - ids.begin()) + 1;
    setLabelText(root_.get(), "label_deck_no", std::to_string(startPage));
    container_->setPosition({-pageSize.width * static_cast<float>(startPage - 1), 0});
    // No swipe has happened yet, so the paging callback is run by hand to set the lamp, the
    // information and the arrows. It also stores the first deck as the chosen one when the
    // remembered deck was gone.
    callbackPaging();
}

// The panels are clones, so the same picture names come back on every page. The first record wins
// and must not be replaced: pictures of later pages lie further along the strip, while page 1 is
// built where the page shown stands.
void DeckChoice::recordRect(engine::ui::Widget* image) {
    if (unitRects_.contains(image->getName())) return;
    const engine::Size size = image->getContentSize();
    const engine::Vec2 world = image->getWorldPosition();
    // The pages are raised with the layout after they are built.
    const float raise = (designScreenSize().height - root_->getContentSize().height) / 2;
    unitRects_.emplace(image->getName(),
                       engine::Rect{{world.x - size.width / 2, world.y - size.height / 2 + raise}, size});
}

int32_t DeckChoice::getCurrentPage() const { return scrollView_ ? scrollView_->getCurrentPage() : 1; }

unsigned DeckChoice::currentDeckId() const {
    const std::vector<unsigned> ids = deckIds();
    const int32_t page = getCurrentPage();
    // A page outside the list, as with no decks at all, gives 0, which the callers take as "no
    // deck".
    return page >= 1 && static_cast<std::size_t>(page) <= ids.size() ? ids[static_cast<std::size_t>(page - 1)] : 0;
}

void DeckChoice::callbackPaging() {
    updatePagingArrow();
    const int32_t page = getCurrentPage();
    int32_t index = 0;
    // The lamp is found by deck id but compared by position: with decks 4 and 9 and page 2 shown,
    // `light_select_on_9` lights up and `light_select_on_4` goes dark.
    for (const unsigned id : deckIds())
        if (engine::ui::Widget* light = findWidget(root_.get(), LIGHT + std::to_string(id)))
            light->setVisible(++index == page);
    const unsigned deckId = currentDeckId();
    writeDeckInformation(deckId, page);
    // Without a deck the remembered choice stays untouched.
    if (deckId != 0) DeckSingleton::SetLastSelectedDeckId(deckId);
}

void DeckChoice::updatePagingArrow() {
    const int32_t page = getCurrentPage();
    setGlow(true, page != 1);
    setGlow(false, page != LAST_PAGE);
}

// A held glow means that it hangs beside its arrow, perhaps hidden. Calling this again with the
// same wish changes nothing, so it can run after every touch. An unwanted glow is removed and its
// pointer cleared, not just hidden.
void DeckChoice::setGlow(bool left, bool wanted) {
    engine::RefPtr<engine::Node>& glow = left ? glowLeft_ : glowRight_;
    engine::ui::Widget* background = root_ ? findWidget(root_.get(), "image_deck_bg") : nullptr;
    engine::ui::Widget* arrow =
        background ? findWidget(background, left ? "button_arrow_left" : "button_arrow_right") : nullptr;
    if (!wanted) {
        if (glow) glow->removeFromParent();
        glow = nullptr;
        if (arrow) arrow->setVisible(false);
        return;
    }
    if (arrow) arrow->setVisible(true);
    if (glow || !arrow || !arrow->getParent()) return;
    glow = lib::extension::util::readCCBI(GLOW_DIRECTORY, left ? GLOW_LEFT : GLOW_RIGHT);
    if (!glow) return;
    glow->setPosition(arrow->getPosition());
    // The glow becomes a sibling of the arrow, so the arrow's position holds for it unchanged, and
    // one layer lower it stays behind the arrow.
    arrow->getParent()->addChild(glow.get(), arrow->getLocalZOrder() - 1);
}

// With `forget` the glows are removed and must be loaded again; without it they stay held for
// `onDetailClosed` to show. The difference matters to `onTouchEnded`, which takes two null glows
// as a sign of a swipe.
void DeckChoice::hideGlows(bool forget) {
    for (engine::RefPtr<engine::Node>* glow : {&glowLeft_, &glowRight_}) {
        if (!*glow) continue;
        (*glow)->setVisible(false);
        if (forget) {
            (*glow)->removeFromParent();
            *glow = nullptr;
        }
    }
}

bool DeckChoice::onTouchBegan(engine::Touch& touch) {
    BaseContent::onTouchBegan(touch);
    // The page follows every touch for its drags and taps on the pages, also those no widget took.
    return isTouchEnabled() && isVisible();
}

void DeckChoice::onTouchMoved(engine::Touch& touch) {
    BaseContent::onTouchMoved(touch);
    // Only a real drag drops the glows. A touch that the strip does not count as moved keeps them
    // and can still end as a tap.
    if (!scrollView_ || !scrollView_->isTouchMoved()) return;
    hideGlows(true);
    for (const char* name : {"button_arrow_left", "button_arrow_right"})
        if (engine::ui::Widget* arrow = root_ ? findWidget(root_.get(), name) : nullptr) arrow->setVisible(false);
}

void DeckChoice::onTouchEnded(engine::Touch& touch) {
    // The touch may end on the decide button, whose report removes the page.
    engine::RefPtr<DeckChoice> alive(this);
    BaseContent::onTouchEnded(touch);
    // A button handled by the base call may have disabled the page; its touch must not also open a
    // unit.
    if (!isTouchEnabled()) return;
    // Without glows the strip was being swiped: no tap.
    if (glowLeft_ || glowRight_)
        for (const auto& [name, rect] : unitRects_)
            if (rect.contains(touch.getLocation()) && pictureUnit(name)) {
                // The name is stored before the fade starts, because `openUnitDetail` takes no
                // argument and reads it from here. The glows are then hidden but kept, ready for
                // the way back.
                touchedName_ = name;
                fadeOutIn(PageSelector::weak(this, &DeckChoice::openUnitDetail), {}, DETAIL_FADE_SECONDS);
                hideGlows(false);
                return;
            }
    // Reached after a swipe or a touch beside the pictures: restores the arrows and glows that
    // `onTouchMoved` took away.
    updatePagingArrow();
}

} // namespace reversi::scene::frame::contents::quest::modal
