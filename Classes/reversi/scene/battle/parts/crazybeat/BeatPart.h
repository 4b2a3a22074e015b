#pragma once
// What every part of the beat scene is made with: the scene it draws into, and the notice it posts to that
// scene when one of its animations ends, naming which one by the part's own enum so that each part's notices
// stay a type of their own.
#include "engine/core/RefPtr.h"

namespace engine {
class Node;
}
namespace reversi::scene::battle::mode {
class CrazyBeat;
}

namespace reversi::scene::battle::parts::crazybeat {

template <typename Kind>
class KindNotification : public engine::Ref {
public:
    static KindNotification* create(Kind which) {
        auto* data = engine::makeAutoreleasedFrom<KindNotification>();
        data->kind = which;
        return data;
    }
    Kind kind{};

protected:
    ~KindNotification() override = default;
};

} // namespace reversi::scene::battle::parts::crazybeat
