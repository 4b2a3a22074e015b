#pragma once
// The smoke that covers the return from the beat mode to the battle, drawn over the battle scene.
#include "reversi/scene/battle/parts/crazybeat/BeatPart.h"

#include <cstdint>

namespace reversi::scene::battle::parts::crazybeat {

class Smog : public engine::Ref {
public:
    enum class E_Notification : int32_t { Covered = 1, Gone = 2 };

    using CCNotificationData = KindNotification<E_Notification>;

    static constexpr const char* DIRECTORY = "battle/production/crazy_beat_explosion/Published-iOS/";

    // `target` is the node the smoke goes into (the battle scene).
    static Smog* create(engine::Node* target, mode::CrazyBeat* scene, int notificationId);
    Smog(engine::Node* drawInto, mode::CrazyBeat* owner, int id) : target(drawInto), scene(owner), notificationId(id) {}

    // Reads the smoke; the caller adds it at z-order 1500.
    engine::Node* setAnimation();
    void setFadeAwayAnimation(int z);
    void dettachSmog();
    engine::Node* getSmog() const { return smog.get(); }
    engine::Node* getFadeAway() const { return fadeAway.get(); }
    engine::Node* getTarget() const { return target; }

protected:
    ~Smog() override;

private:
    void defaultAnimationCallBack(engine::Node* node);
    void fadeAwayAnimationCallBack(engine::Node* node);
    void report(E_Notification kind);

    engine::Node* target;   // not owned
    mode::CrazyBeat* scene; // not owned
    int notificationId;
    engine::RefPtr<engine::Node> smog;
    engine::RefPtr<engine::Node> fadeAway;
};

} // namespace reversi::scene::battle::parts::crazybeat
