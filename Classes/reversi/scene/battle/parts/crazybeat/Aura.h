/*
 * Declares a one-shot effect that keeps its scene as a plain pointer and reports its end there
 * under the given id, so the scene must outlive it.
 */
#pragma once
// The aura that closes the play of the beat mode.
#include "reversi/scene/battle/parts/crazybeat/BeatPart.h"

#include <cstdint>

namespace reversi::scene::battle::parts::crazybeat {

class Aura : public engine::Ref {
public:
    enum class E_Notification : int32_t { Finished = 0 };
    using CCNotificationData = KindNotification<E_Notification>;

    static constexpr const char* DIRECTORY = "battle/production/crazy_beat_aura/Published-iOS/";

    static Aura* create(mode::CrazyBeat* scene, int notificationId);
    Aura(mode::CrazyBeat* owner, int id) : scene(owner), notificationId(id) {}

    void attachAura(int z);
    void detachAura();
    bool isShown() const { return shown; }

protected:
    ~Aura() override;

private:
    void appearAnimationCallback(engine::Node* node);
    void notifyFinishing();

    mode::CrazyBeat* scene; // not owned
    int notificationId;
    // Set only while the production plays; null before, after its end and if loading failed.
    engine::RefPtr<engine::Node> aura;
    bool shown = false;
};

} // namespace reversi::scene::battle::parts::crazybeat
