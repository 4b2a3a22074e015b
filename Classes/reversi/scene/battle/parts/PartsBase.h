#pragma once
// The base of the battle scene's parts: the scene that owns the part, which is also where the part posts
// its notifications.
#include "engine/core/Ref.h"

namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::parts {

class PartsBase : public engine::Ref {
public:
    explicit PartsBase(Reversi* reversi) : reversi_(reversi), notifier_(reversi) {}

    Reversi* getReversi() const { return reversi_; }
    Reversi* getNotifier() const { return notifier_; }

protected:
    ~PartsBase() override = default;

private:
    Reversi* reversi_;
    Reversi* notifier_;
};

} // namespace reversi::scene::battle::parts
