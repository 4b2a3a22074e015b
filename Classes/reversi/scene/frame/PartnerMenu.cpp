/*
 * Connects the partner menu's entries to numeric codes. prepare loads the layout and wires the
 * buttons, each handler passes its code to choose, and choose packs it into a payload for
 * SlideMenu::offer, which handles the sliding panel's traffic with page and frame.
 */
#include "reversi/scene/frame/PartnerMenu.h"

#include "engine/scene/Scene.h"
#include "lib/extension/util/Maintenance.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/CCNotificationUnit.h"

namespace reversi::scene::frame {

PartnerMenu* PartnerMenu::create() { return engine::makeAutoreleased<PartnerMenu>(); }

engine::Scene* PartnerMenu::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (PartnerMenu* layer = create()) scene->addChild(layer);
    return scene;
}

void PartnerMenu::prepare() {
    engine::ui::Widget* layout = loadLayout(LAYOUT_FILE);
    if (!layout) return;
    wireButton(layout, "button_close", this, &PartnerMenu::onClose);
    wireButton(layout, "menu_panel_list", this, &PartnerMenu::onList);
    wireButton(layout, "menu_panel_search", this, &PartnerMenu::onSearch);
    wireButton(layout, "menu_panel_invite", this, &PartnerMenu::onInvite);
    // The maintenance flag is read only while preparing, so a later change does not reach a menu
    // already built.
    if (!lib::extension::util::isPartsMaintenance(MAILBOX_MAINTENANCE)) {
        wireButton(layout, "menu_panel_mail", this, &PartnerMenu::onMailbox);
    } else if (engine::ui::Widget* mail = findWidget(layout, "menu_panel_mail")) {
        // Under maintenance the mailbox is shown dim and answers nothing.
        mail->setOpacity(DIMMED);
        mail->setTouchEnabled(false);
    }
    const lib::orm::MServiceSetting* setting = lib::orm::GameDataManager::GetInstance()->GetMServiceSetting();
    // Without a setting record the invitation stays visible; any value but zero hides it.
    if (setting && setting->getIsReview() != 0)
        if (engine::ui::Widget* invite = findWidget(layout, "menu_panel_invite")) invite->setVisible(false);
}

void PartnerMenu::choose(int32_t code) {
    CCNotificationPartner* payload = CCNotificationPartner::create();
    payload->toAction = code;
    // Only CODE_CLOSE goes to the frame; the other codes are offered to the page.
    offer(payload, NOTIFICATION_ID, code == CODE_CLOSE);
}

} // namespace reversi::scene::frame
