/*
 * Shows a fixed lottery picture whose one wired button sends the player to the quests. The button
 * does not ask for a lottery page but posts a footer choice to the frame, as if the quest entry
 * had been selected.
 */
#include "reversi/scene/frame/contents/lottery/Recommend.h"

#include "engine/core/Boxed.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::lottery {

Recommend* Recommend::create() { return engine::makeAutoreleased<Recommend>(); }

engine::Scene* Recommend::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (Recommend* page = create()) scene->addChild(page);
    return scene;
}

bool Recommend::init() {
    if (!BaseLottery::init()) return false;
    // If the layout cannot be loaded, init still succeeds and the page shows only its background.
    if (engine::RefPtr<engine::ui::Widget> root = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT)) {
        wireButton(root.get(), "btn_top", this, &Recommend::onTop);
        addWidget(root.get());
    }
    return true;
}

void Recommend::onTop() {
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    // The footer choice travels as a boxed integer, since a notification carries an object.
    notification->setCCNotificationData(ID_FOOTER, engine::Integer::create(FOOTER_QUEST));
    postCCNotification(getPostTarget(), ID_FOOTER, notification);
}

} // namespace reversi::scene::frame::contents::lottery
