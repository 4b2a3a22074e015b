/*
 * Starts the base player on the animation's text, then puts the list's pictures on the parts'
 * sprites.
 */
#include "lib/extension/ss/SSPlayer.h"

#include "engine/render/Sprite.h"

namespace lib::extension::ss {

SSPlayer* SSPlayer::create(SSData* data, SSImageList* list, int loop) {
    return engine::makeAutoreleased<SSPlayer>(data, list, loop);
}

bool SSPlayer::init(SSData* data, SSImageList* list, int loop) {
    (void)loop; // the animation's own looping applies
    if (!data || !list || !SsPlayer::init(data->getText(), data->getSource())) return false;
    // Both members must be set before applyImageList, which reads them unchecked.
    data_ = data;
    list_ = list;
    applyImageList();
    return true;
}

void SSPlayer::applyImageList() {
    for (const SSData::PartImage& entry : data_->getPartImages()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(getPart(entry.part));
        engine::Texture2D* texture = list_->getTexture(static_cast<std::size_t>(entry.image));
        if (!sprite || !texture) continue; // a part whose picture was missing stays an empty node
        sprite->setTexture(texture);
        // The rectangle is set to the new texture's full size, so a 1x1 blank gives a 1x1
        // rectangle.
        sprite->setTextureRect({{0, 0}, texture->getContentSize()});
    }
}

} // namespace lib::extension::ss
