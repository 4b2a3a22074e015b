#pragma once
// Loading background animations whose first picture is drawn with a node over it.
#include <string>

#include "lib/extension/ss/SSData.h"
#include "lib/extension/ss/SSImageList.h"
#include "lib/extension/ss/SSPlayer.h"

namespace lib::extension::ss {

class SSPlayerHelper {
public:
    // The animation in `dataFile` with its pictures in `imageDirectory`; null and one log line when the
    // file is missing or malformed.
    static SSData* loadFile(const std::string& dataFile, const std::string& imageDirectory);
    // A player of `dataFile` with its pictures in `imageDirectory`, looping as authored; null when the
    // animation cannot be loaded.
    static SSPlayer* createFromFile(const std::string& dataFile, const std::string& imageDirectory);
    // A player of `dataFile` whose first picture has `overlay` drawn over it; the list and player are also
    // stored in the two places given. Null (places untouched) when the animation cannot be loaded.
    static SSPlayer* createFromFileWithDynamicReplace(SSPlayer** outPlayer, SSImageList** outImageList,
                                                      const std::string& dataFile, const std::string& imageDirectory,
                                                      engine::Node* overlay);
};

} // namespace lib::extension::ss
