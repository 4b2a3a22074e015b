#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace lib::extension::tmx {

class TmxHelper : public engine::Ref {
public:
    // The texture files a map uses, from its floor's component list: the list's folder joined with each
    // name under mapFileName's "image"; empty when the list or the entry is missing.
    static std::vector<std::string> getTexturePathListFromPlist(const std::string& plistPath,
                                                                const std::string& mapFileName);
};

} // namespace lib::extension::tmx
