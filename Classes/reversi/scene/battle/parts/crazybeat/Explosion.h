#pragma once
// The explosion of the beat mode, drawn over the battle scene. The beat scene only preloads its picture.
#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/parts/PartsBase.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace reversi::scene::battle::parts::crazybeat {

class Explosion : public PartsBase {
public:
    static constexpr const char* DIRECTORY = "battle/production/crazy_beat_explosion/Published-iOS/";
    static constexpr int Z_EXPLOSION = 5000;

    explicit Explosion(Reversi* reversi) : PartsBase(reversi) {}

    // Plays the explosion over `parent` (the battle scene); `done` runs when it ends.
    void attachExplosion(engine::Node* parent, engine::Callback<void(engine::Node*)> done);
    void dettachExplosion();
    static std::vector<std::string> getUseTexturePaths();

protected:
    ~Explosion() override;

private:
    engine::RefPtr<engine::Node> explosion;
};

} // namespace reversi::scene::battle::parts::crazybeat
