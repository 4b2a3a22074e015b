#pragma once
// A stage for the battle's modals: a parent standing in for the battle scene that hears what they post,
// with the packaged assets and the battle atlas loaded.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/battle/BattleRig.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::modal::testing {

// What the battle scene would hear: each post's id and payload object, in order.
class Parent : public AbstractBaseScene {
public:
    struct Heard {
        int32_t id = 0;
        engine::RefPtr<engine::Ref> object;
    };

    static Parent* create() { return engine::makeAutoreleased<Parent>(); }
    void listen(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) addCCNotification(this, id, &Parent::heard);
    }
    void heard(engine::Ref* payload) {
        if (auto* notification = dynamic_cast<util::CCNotificationManager*>(payload))
            posts.push_back({notification->getCCNotificationId(), notification->getCCNotificationObject()});
    }
    std::vector<int32_t> ids() const {
        std::vector<int32_t> found;
        for (const Heard& post : posts) found.push_back(post.id);
        return found;
    }
    template <class T>
    T* payload(std::size_t index) const {
        return index < posts.size() ? dynamic_cast<T*>(posts[index].object.get()) : nullptr;
    }

    std::vector<Heard> posts;
};

using battle::testing::findBelow;

class ModalStage : public scene::testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset("ui/SYS_UI/SYS_UI_dialog_battle_menu.json")) GTEST_SKIP() << "the packaged assets are not built";
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("battle/atlas/battle_1.plist");
        parent = Parent::create();
        scene->addChild(parent);
    }
    void TearDown() override {
        parent = nullptr;
        SceneStage::TearDown();
    }
    // Adds the modal to the parent as the battle scene does, with its parent id.
    template <class T>
    T* attach(T* modal, int32_t parentId) {
        modal->setParentNotificationId(parentId);
        parent->listen({parentId});
        parent->addChild(modal, 648);
        return modal;
    }
    // Whether a node of that type is anywhere below the parent.
    template <class T>
    bool has() const {
        return findBelow<T>(parent.get()) != nullptr;
    }

    engine::RefPtr<Parent> parent;
};

} // namespace reversi::scene::battle::modal::testing
