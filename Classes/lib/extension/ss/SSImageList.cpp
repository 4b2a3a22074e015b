/*
 * Loads an animation's pictures into a list that runs parallel to the name table of its SSData.
 * Only the first picture is combined with the overlay; the others come plain from the texture
 * cache. Each name adds exactly one texture, whichever way it is loaded, because the part indices
 * count on matching positions.
 */
#include "lib/extension/ss/SSImageList.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "lib/extension/util/DynamicTexture.h"

namespace lib::extension::ss {

namespace {
// A clear pixel holds the place of a picture that could not be read.
engine::Texture2D* blank() {
    static const uint8_t CLEAR[4] = {0, 0, 0, 0};
    return engine::Texture2D::createWithPixels(CLEAR, 1, 1);
}
} // namespace

SSImageList::PathGenerator SSImageList::s_generator = &SSImageList::defaultPath;

std::string SSImageList::defaultPath(const std::string& name, const std::string& directory) { return directory + name; }

SSImageList* SSImageList::createWithDynamicReplace(SSData* data, const std::string& imageDirectory,
                                                   engine::Node* overlay) {
    SSImageList* list = engine::makeAutoreleased<SSImageList>();
    if (!list || !list->initWithDynamicReplace(data, imageDirectory, overlay)) return nullptr;
    return list;
}

bool SSImageList::initWithDynamicReplace(SSData* data, const std::string& imageDirectory, engine::Node* overlay) {
    // Clearing first keeps a repeated call from appending behind old textures, which would shift
    // the indices. With null data the list is left empty.
    removeAll();
    if (!data) return false;
    const std::vector<std::string>& names = data->getImageNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == 0)
            addTextureWithDynamicReplace(names[i], imageDirectory, overlay);
        else
            addTexture(names[i], imageDirectory);
    }
    return true;
}

void SSImageList::addTexture(const std::string& name, const std::string& imageDirectory) {
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(s_generator(name, imageDirectory));
    textures_.emplace_back(texture ? texture : blank());
}

void SSImageList::addTextureWithDynamicReplace(const std::string& name, const std::string& imageDirectory,
                                               engine::Node* overlay) {
    engine::Texture2D* texture = util::createDynamicTexture(s_generator(name, imageDirectory), overlay);
    if (!texture) {
        engine::log::error("addTextureWithDynamicReplace: no combined picture for {}; the plain one stands", name);
        // addTexture does the appending here, so the return must follow; going on would add a
        // second, null entry for the same name.
        addTexture(name, imageDirectory);
        return;
    }
    textures_.emplace_back(texture);
}

engine::Texture2D* SSImageList::getTexture(std::size_t index) const {
    // An index past the end gives null, which SSPlayer::applyImageList skips. A negative int cast
    // to size_t becomes a huge value and ends here too.
    return index < textures_.size() ? textures_[index].get() : nullptr;
}

} // namespace lib::extension::ss
