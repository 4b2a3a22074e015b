/*
 * Shows a small animated label while a set of data requests is outstanding, then takes itself off
 * the stage. Requests are gathered first and sent together by startLoading, and each answer
 * strikes its category from the shared map until the map is empty. An entry added after the start
 * is waited for but not sent until startLoading runs again.
 */
#include "reversi/scene/common/Loading.h"

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "lib/extension/http/JsonUtil.h"
#include "lib/extension/ss/SSImageList.h"
#include "lib/extension/ss/SSPlayer.h"
#include "lib/extension/ss/SSPlayerHelper.h"
#include "lib/orm/GameDataManager.h"

namespace reversi::scene::common {

namespace {
constexpr engine::Vec2 CONTAINER_POSITION{100, 250};
constexpr engine::Vec2 ANIMATION_POSITION{130, 0};
constexpr engine::Vec2 LABEL_POSITION{20, 0};
constexpr float ANIMATION_SCALE = 0.5f;
constexpr int LOOP_AS_AUTHORED = 0;
} // namespace

Loading* Loading::create() { return engine::makeAutoreleased<Loading>(); }

engine::Scene* Loading::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool Loading::init() {
    if (!ModalBase::init()) return false;
    container_ = engine::Node::create();
    container_->setPosition(CONTAINER_POSITION);
    if (lib::extension::ss::SSData* data = lib::extension::ss::SSPlayerHelper::loadFile(
            std::string(ANIMATION_DIRECTORY) + ANIMATION_FILE, ANIMATION_DIRECTORY)) {
        auto* list = lib::extension::ss::SSImageList::createWithDynamicReplace(data, ANIMATION_DIRECTORY, nullptr);
        player_ = list ? lib::extension::ss::SSPlayer::create(data, list, LOOP_AS_AUTHORED) : nullptr;
        // The animation is optional: if its data, images or player cannot be made, the layer still
        // initialises and shows the label alone.
        if (player_) {
            player_->setPosition(ANIMATION_POSITION);
            player_->setScale(ANIMATION_SCALE);
            container_->addChild(player_);
        }
    }
    label_ = engine::Label::createWithTTF(LABEL_TEXT, LABEL_FONT, LABEL_SIZE);
    if (label_) {
        label_->setPosition(LABEL_POSITION);
        container_->addChild(label_);
    }
    addChild(container_);
    return true;
}

void Loading::addRequest(const std::string& category, std::vector<RequestData> parameters) {
    requests_.emplace(category, std::move(parameters));
}

void Loading::startLoading() {
    // With nothing to ask for, no answer would come, so the layer also stays on the stage.
    if (requests_.empty()) return;
    // Every entry asks once; a second entry of a category still in flight is refused by the manager.
    for (const auto& entry : requests_)
        lib::orm::GameDataManager::GetInstance()->AsyncOrmData(entry.first.c_str(), {this, &Loading::endLoading}, {});
}

void Loading::endLoading(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    const std::string category = lib::extension::http::JsonUtil(response).getKey();
    // Erasing by key drops all entries of the category at once: with two entries of one category
    // and one of another, the first answer leaves one entry, and the answer for the other category
    // finishes the loading.
    requests_.erase(category);
    if (requests_.empty()) finishLoading();
}

void Loading::finishLoading() {
    if (player_) {
        player_->pause();
        player_->removeFromParent();
        // Removal may destroy the player, so the pointer is cleared and a second call skips this
        // block.
        player_ = nullptr;
    }
    removeFromParentAndCleanup(true);
}

} // namespace reversi::scene::common
