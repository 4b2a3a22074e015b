/*
 * Turns an animation file and its picture folder into a player. Both creation methods go through
 * the same loader, then pair the parsed data with an image list and hand that data to the new
 * player. They differ in the list alone: one is filled here name by name, the other is built by
 * the image list class with a node drawn over a picture.
 */
#include "lib/extension/ss/SSPlayerHelper.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace lib::extension::ss {

SSData* SSPlayerHelper::loadFile(const std::string& dataFile, const std::string& imageDirectory) {
    const std::string path = engine::FileUtils::getInstance().fullPathForFilename(dataFile);
    // An empty path means the search paths hold no such file, so it is logged here and nothing is
    // read.
    if (path.empty()) {
        engine::log::missing("animation", dataFile);
        return nullptr;
    }
    return SSData::create(engine::FileUtils::getInstance().getStringFromFile(path), dataFile, SSImageList::s_generator,
                          imageDirectory);
}

SSPlayer* SSPlayerHelper::createFromFile(const std::string& dataFile, const std::string& imageDirectory) {
    SSData* data = loadFile(dataFile, imageDirectory);
    if (!data) return nullptr;
    // The plain pictures: nothing is drawn over the first one.
    SSImageList* list = engine::makeAutoreleased<SSImageList>();
    // Names are added in the order the data gives them, each resolved against the same folder.
    for (const std::string& name : data->getImageNames()) list->addTexture(name, imageDirectory);
    SSPlayer* player = SSPlayer::create(data, list, 0);
    if (player) player->takeData(data);
    return player;
}

SSPlayer* SSPlayerHelper::createFromFileWithDynamicReplace(SSPlayer** outPlayer, SSImageList** outImageList,
                                                           const std::string& dataFile,
                                                           const std::string& imageDirectory, engine::Node* overlay) {
    SSData* data = loadFile(dataFile, imageDirectory);
    if (!data) return nullptr;
    SSImageList* list = SSImageList::createWithDynamicReplace(data, imageDirectory, overlay);
    SSPlayer* player = list ? SSPlayer::create(data, list, 0) : nullptr;
    if (!player) return nullptr;
    player->takeData(data);
    // Written last, after every step that can fail; either place may be null when the caller does
    // not want that result.
    if (outImageList) *outImageList = list;
    if (outPlayer) *outPlayer = player;
    return player;
}

} // namespace lib::extension::ss
