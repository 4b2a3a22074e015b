/*
 * Leads a partner page back by posting a notification that carries the target and the origin
 * action.
 */
#include "reversi/scene/frame/contents/partner/PartnerBack.h"

#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::partners {

void postPartnerBack(BaseContent* page, int32_t fromAction) {
    if (!page) return;
    CCNotificationPartner* payload = CCNotificationPartner::create();
    // toAction is fixed, so callers can vary only fromAction. The payload is complete before the
    // notification takes it and is posted.
    payload->toAction = Action::PARTNER_MENU_SWITCH;
    payload->fromAction = fromAction;
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(page->getParentNotificationId(), payload);
    page->postContentCCNotification(page->getPostTarget(), notification, false);
}

} // namespace reversi::scene::frame::contents::partners
