/*
 * Shows the experience, money and items the player's group holds in a list dialog. The values are
 * read once, on entering, so the page does not follow later changes. Closing the dialog reaches
 * the base class through the listener, which reports and removes the page.
 */
#include "reversi/scene/battle/modal/menu/Item.h"

#include "engine/scene/Scene.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/util/Acquisition.h"

namespace reversi::scene::battle::modal::menu {

namespace {
const char* const TITLE = "このステージで入手したもの";
} // namespace

Item* Item::create() { return engine::makeAutoreleased<Item>(); }

engine::Scene* Item::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// Takes ownership of the pointer, so the caller must not delete it.
void Item::prepare(Item::PrepareData* data) { MenuPage::prepare(std::unique_ptr<scene::PrepareData>(data)); }

void Item::onEnter() {
    MenuPage::onEnter();
    auto* list = common::dialog::DialogList::create();
    list->show(TITLE, true);
    fitTitle(list);
    list->setAnimationEventListener(this);
    const auto* input = getPrepareDataAs<PrepareData>();
    // Data, player and group may each be missing; the page then still opens, with 0 experience, 0
    // money and no items.
    const reversi::battle::player::Object* player = input ? input->practicePlayer : nullptr;
    const reversi::battle::player::Group* group = player ? player->GetGroup() : nullptr;
    std::vector<int> items;
    if (group)
        for (uint32_t item : group->GetItemList()) items.push_back(static_cast<int>(item));
    // If no content can be made, the dialog keeps what it has and can still be closed.
    if (engine::ui::Widget* content = util::Acquisition::createAcquisitionWidgetContent(
            group ? group->GetExp() : 0, group ? group->GetMoney() : 0, items, nullptr, TREASURE_LAYOUT))
        list->swapContent(content);
    addChild(list);
}

} // namespace reversi::scene::battle::modal::menu
