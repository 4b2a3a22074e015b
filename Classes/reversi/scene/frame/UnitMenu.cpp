/*
 * Connects the unit menu's entries to screen codes and leads the player through the deck tutorial.
 * Choices run through choose, which drops everything but deck edit while that tutorial is pending,
 * and then through SlideMenu::offer. When the panel has slid in, onFinishedAppear sets up the
 * guide if needed and starts loading the list's pictures. guideCopy_ ties the guide together:
 * while it is set, the menu lets touches pass.
 */
#include "reversi/scene/frame/UnitMenu.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/contents/unit/List.h"

namespace reversi::scene::frame {

namespace {
using reversi::player::data::tutorial::TutorialExperience;

bool deckTutorialPending() { return TutorialExperience::IsFirstExperience(UnitMenu::DECK_TUTORIAL); }
} // namespace

UnitMenu* UnitMenu::create() { return engine::makeAutoreleased<UnitMenu>(); }

engine::Scene* UnitMenu::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (UnitMenu* layer = create()) scene->addChild(layer);
    return scene;
}

void UnitMenu::prepare() {
    engine::ui::Widget* layout = loadLayout(LAYOUT_FILE);
    if (!layout) return;
    wireButton(layout, "button_close", this, &UnitMenu::onClose);
    wireButton(layout, "menu_panel_list", this, &UnitMenu::onList);
    wireButton(layout, "menu_panel_edit_deck", this, &UnitMenu::onDeckEdit);
    wireButton(layout, "menu_panel_composite", this, &UnitMenu::onComposite);
    wireButton(layout, "menu_panel_evolve", this, &UnitMenu::onEvolution);
    wireButton(layout, "menu_panel_sall", this, &UnitMenu::onSale);
    // The collection book is connected but takes no touches.
    if (engine::ui::Button* book = wireButton(layout, "menu_panel_collection_book", this, &UnitMenu::onCollectionBook))
        book->setTouchEnabled(false);
}

// Until the menu tutorial is completed, the back key cannot close the menu.
bool UnitMenu::mayCloseByBackKey() const { return TutorialExperience::IsCompletedMenuTutorial(); }

void UnitMenu::onList() { choose(CODE_LIST); }
void UnitMenu::onComposite() { choose(CODE_COMPOSITE); }
void UnitMenu::onEvolution() { choose(CODE_EVOLUTION); }
void UnitMenu::onSale() { choose(CODE_SALE); }
void UnitMenu::onClose() { choose(CODE_CLOSE); }

void UnitMenu::onDeckEdit() {
    // Taken down before the choice is offered, so the page does not open with the guide still
    // standing and the menu still refusing touches.
    removeDeckTutorialGuide();
    choose(CODE_DECK_EDIT, true);
}

void UnitMenu::choose(int32_t code, bool duringDeckTutorial) {
    // While the tutorial is pending even the close button is dropped; onDeckEdit is the one caller
    // that passes true.
    if (deckTutorialPending() && !duringDeckTutorial) return;
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->toAction = code;
    // Only fusion and evolution set fromAction; the other codes leave it at its initial value.
    if (code == CODE_COMPOSITE || code == CODE_EVOLUTION) payload->fromAction = 1;
    offer(payload, NOTIFICATION_ID, code == CODE_CLOSE);
}

void UnitMenu::onFinishedAppear() {
    // The guide waits for the end of the slide, because it is placed at the button's world
    // position, which is still moving before that.
    if (deckTutorialPending()) attachDeckTutorialGuide();
    asyncLoadUnitImages();
}

// The unit pages open sooner when the list's pictures are already loading while the player chooses.
void UnitMenu::asyncLoadUnitImages() {
    std::vector<std::string> paths = contents::unit::List::getUseTexturePaths();
    // unique removes only neighbouring duplicates, hence the sort: b, a, b becomes a, b, b and
    // then a, b. Each picture is requested once.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Pictures already in the cache are passed over, and no callback is given since nothing here
    // waits for the result.
    for (const std::string& path : paths)
        if (!cache.getTextureForKey(path)) cache.addImageAsync(path, nullptr);
}

void UnitMenu::attachDeckTutorialGuide() {
    BaseFrame* frame = getBaseFrame();
    engine::ui::Widget* button = layout_ ? findWidget(layout_.get(), "menu_panel_edit_deck") : nullptr;
    if (!frame || !button) return;
    // Any earlier filter is removed first, so the guide starts on a fresh one when the menu
    // appears again.
    frame->detachFrameFilter();
    FrameFilter* filter = frame->attachFrameFilter();
    engine::ui::Widget* copy = button->clone();
    // Leaving here keeps guideCopy_ unset, so the menu goes on taking touches itself.
    if (!filter || !copy) return;
    filter->attachGuideCopy(copy, button->getWorldPosition(),
                            engine::ui::Widget::TouchEventListener::weak(this, &UnitMenu::onGuideTouched));
    // Held weakly: if the copy is destroyed along with its filter, this reads as null and
    // onTouchBegan answers again.
    guideCopy_ = copy;
}

bool UnitMenu::onTouchBegan(engine::Touch& touch) {
    if (guideCopy_) return false;
    return SlideMenu::onTouchBegan(touch);
}

void UnitMenu::onGuideTouched(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED) return;
    playDecisionSound();
    // Takes the same path as the real button, including the removal of the guide.
    onDeckEdit();
}

void UnitMenu::removeDeckTutorialGuide() {
    // Without a guide there is nothing to undo, so an ordinary deck edit leaves the frame's filter
    // alone.
    if (!guideCopy_) return;
    guideCopy_ = nullptr;
    if (BaseFrame* frame = getBaseFrame())
        if (FrameFilter* filter = frame->getFrameFilter()) {
            filter->detachArrowAnimation();
            filter->detachWidget();
        }
}

} // namespace reversi::scene::frame
