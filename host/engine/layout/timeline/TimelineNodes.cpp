/*
 * Passes image keys to sprites and sound keys to the audio engine.
 */
#include "engine/layout/timeline/TimelineNodes.h"

#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine::timeline {

void showImage(Node& node, const std::string& image) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // An empty name keeps the picture the sprite already shows.
    if (!sprite || image.empty()) return;
    // A frame of that name when one is cached, else a picture file.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame(image))
        sprite->setSpriteFrame(frame);
    else if (Texture2D* texture = TextureCache::getInstance().addImage(image)) {
        sprite->setTexture(texture);
        // The sprite may still have the rectangle of an earlier frame, so it is widened to the
        // whole picture.
        sprite->setTextureRect({{0, 0}, texture->getContentSize()});
    }
}

void playSound(const std::string& file) { AudioEngine::getInstance().playEffect(file); }

} // namespace engine::timeline
