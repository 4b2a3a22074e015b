#pragma once
// The knock-out title of the beat mode, shown when no enemy is left standing, and its background.
#include "reversi/scene/battle/parts/crazybeat/BeatPart.h"

#include <cstdint>

namespace reversi::scene::battle::parts::crazybeat {

class Ko : public engine::Ref {
public:
    enum class E_Notification : int32_t { Ended = 1 };
    using CCNotificationData = KindNotification<E_Notification>;

    static constexpr const char* DIRECTORY = "battle/production/ko/Published-iOS/";
    // The parts of the full title that the short one leaves out.
    static constexpr int SHORT_FORM_REMOVED_TAGS[] = {11, 21, 12, 22};

    static Ko* create(mode::CrazyBeat* scene, int notificationId);
    Ko(mode::CrazyBeat* owner, int id) : scene(owner), notificationId(id) {}

    void attachKo(int z, bool full);
    void attachKoBackground(int z);
    void detachKo() {}

protected:
    ~Ko() override = default;

private:
    void koAnimationCallback(engine::Node* node);

    mode::CrazyBeat* scene; // not owned
    int notificationId;
};

} // namespace reversi::scene::battle::parts::crazybeat
