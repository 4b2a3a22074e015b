#pragma once
// Pictures made by drawing nodes together off screen, for content that varies one image of a set.
#include <string>

#include "engine/core/Types.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace lib::extension::util {

// An autoreleased texture of `base` with `overlay` drawn over it (each at its own position), at the base's
// content size truncated to whole pixels; null when the picture cannot be read back.
engine::Texture2D* createDynamicTexture(engine::Node* base, engine::Node* overlay);
// The same with a sprite of `image`, anchored at its lower left, as the base.
engine::Texture2D* createDynamicTexture(const std::string& image, engine::Node* overlay);
// The same with a sprite of `overlayImage`, anchored at its lower left and placed at `at`, as the overlay.
engine::Texture2D* createDynamicTexture(const std::string& image, const std::string& overlayImage,
                                        const engine::Vec2& at);

} // namespace lib::extension::util
