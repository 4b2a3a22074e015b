#pragma once
// Sprites of the battle's side views that must exist even when their picture is missing, so that the
// views keep their layout and their state; the miss itself is logged by name.
#include <string>

#include "engine/render/Sprite.h"

namespace reversi::scene::battle::parts {

// A sprite of the frame or file, or an empty one when it is missing.
inline engine::Sprite* spriteOrEmpty(const std::string& reference) {
    if (engine::Sprite* sprite = engine::Sprite::createWithImage(reference)) return sprite;
    return engine::Sprite::create();
}

} // namespace reversi::scene::battle::parts
