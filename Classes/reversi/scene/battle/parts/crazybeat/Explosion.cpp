/*
 * Shows one explosion animation over a given node and removes it on request, on replacement or on
 * destruction.
 */
#include "reversi/scene/battle/parts/crazybeat/Explosion.h"

#include "lib/extension/util/ReadCCBI.h"

namespace reversi::scene::battle::parts::crazybeat {

Explosion::~Explosion() { dettachExplosion(); }

void Explosion::attachExplosion(engine::Node* parent, engine::Callback<void(engine::Node*)> done) {
    // Keeps it to one explosion at a time.
    dettachExplosion();
    explosion = lib::extension::util::readCCBI(DIRECTORY, "1.ccbi", std::move(done));
    // Without a parent the loaded animation is held but not shown.
    if (explosion && parent) parent->addChild(explosion.get(), Z_EXPLOSION);
}

void Explosion::dettachExplosion() {
    if (explosion) explosion->removeFromParent();
    explosion = nullptr;
}

std::vector<std::string> Explosion::getUseTexturePaths() { return {std::string(DIRECTORY) + "pa/pa3_smog.png"}; }

} // namespace reversi::scene::battle::parts::crazybeat
