#include "reversi/scene/frame/contents/mailbox/Pages.h"

#include <memory>

#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/mailbox/Mailbox.h"

namespace reversi::scene::frame::contents::mailbox {

void RegisterPages() {
    // Opened with an input, the mailbox goes back to the screen that opened it.
    PageMaker::Set(E_Page::PARTNER_MAILBOX, [](const PageRequest& request) -> BaseContent* {
        partners::Mailbox* mailbox = partners::Mailbox::create();
        if (request.withInput) mailbox->prepare(std::make_unique<PrepareData>(request.toAction, request.fromAction));
        return mailbox;
    });
}

} // namespace reversi::scene::frame::contents::mailbox
