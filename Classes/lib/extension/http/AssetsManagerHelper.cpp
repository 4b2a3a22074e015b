#include <utility>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/extension/http/AssetsManager.h"
#include "lib/extension/http/AssetsManagerDelegateProtocol.h"

namespace lib::extension::http {

namespace {

constexpr int HELPER_PRIORITY = 0;

} // namespace

void AssetsManager::Mailbox::post(const Message& message) {
    std::lock_guard lock(mutex_);
    if (message.kind == Message::PROGRESS) {
        for (Message& pending : messages_) {
            if (pending.kind != Message::PROGRESS) continue;
            pending.percent = message.percent;
            return;
        }
    }
    messages_.push_back(message);
}

bool AssetsManager::Mailbox::take(Message& message) {
    std::lock_guard lock(mutex_);
    if (messages_.empty()) return false;
    message = messages_.front();
    messages_.pop_front();
    return true;
}

std::size_t AssetsManager::Mailbox::pending() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

AssetsManager::Helper* AssetsManager::Helper::create(std::shared_ptr<Mailbox> mailbox) {
    return engine::makeAutoreleased<Helper>(std::move(mailbox));
}

bool AssetsManager::Helper::init(std::shared_ptr<Mailbox> mailbox) {
    mailbox_ = std::move(mailbox);
    engine::Director::instance().getScheduler().scheduleUpdate(this, HELPER_PRIORITY,
                                                               engine::Scheduler::Tick(this, &Helper::update));
    return true;
}

void AssetsManager::Helper::update(float dt) {
    (void)dt;
    Message message;
    if (!mailbox_->take(message)) return;
    AssetsManagerDelegateProtocol* delegate = message.manager->getDelegate();
    switch (message.kind) {
    case Message::UPDATE_SUCCEED: handleUpdateSucceed(message); break;
    case Message::RECORD_DOWNLOADED_VERSION:
        engine::UserDefault::getInstance().setStringForKey(KEY_DOWNLOADED_VERSION, message.manager->getVersionText());
        engine::UserDefault::getInstance().flush();
        break;
    case Message::PROGRESS:
        if (delegate) delegate->onProgress(message.manager->getId(), message.percent);
        break;
    case Message::ERROR:
        if (delegate) delegate->onError(message.manager->getId(), message.code, message.value);
        break;
    }
}

void AssetsManager::Helper::handleUpdateSucceed(const Message& message) {
    AssetsManager* manager = message.manager;
    engine::UserDefault& preferences = engine::UserDefault::getInstance();
    preferences.setStringForKey(KEY_CURRENT_VERSION, manager->getVersionText());
    preferences.setStringForKey(KEY_DOWNLOADED_VERSION, "");
    preferences.flush();
    // The package's sidecar stays: it alone says that the package is up to date.
    if (manager->getCompressType() == COMPRESS_TYPE_ZIP) engine::FileUtils::removeFile(manager->getOutFileName());
    if (AssetsManagerDelegateProtocol* delegate = manager->getDelegate()) delegate->onSuccess(manager->getId());
}

} // namespace lib::extension::http
