/*
 * Reads a property list and builds the texture paths for one map from it. An unknown list, or one
 * whose top level is not a map, ends the work early with an empty result.
 */
#include "lib/extension/tmx/TmxHelper.h"

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace lib::extension::tmx {

std::vector<std::string> TmxHelper::getTexturePathListFromPlist(const std::string& plistPath,
                                                                const std::string& mapFileName) {
    std::vector<std::string> paths;
    if (engine::FileUtils::getInstance().fullPathForFilename(plistPath).empty()) return paths;
    const engine::Value list = engine::plist::readFile(plistPath);
    if (list.getType() != engine::Value::E_Type::Map) return paths;
    const engine::Value& images = list[mapFileName]["image"];
    // The list's own folder is the base: "maps/a/list.plist" with the image "x.png" gives
    // "maps/a/x.png".
    const std::string directory = plistPath.substr(0, plistPath.rfind('/'));
    for (const engine::Value& image : images.asValueVector()) paths.push_back(directory + "/" + image.asString());
    return paths;
}

} // namespace lib::extension::tmx
