#pragma once
// The battle's music: a stage's master record names the tune of its floors and of its boss floor.
#include <string>

namespace lib::orm {
class MStageMain;
}

namespace reversi::battle::sound {

class Controller {
public:
    // "sound/bgm/" and the stage's boss tune when `boss`, else its normal tune.
    static std::string GetBGMPath(const lib::orm::MStageMain& stage, bool boss);
    // Plays that tune looped from the downloaded content, at once.
    static void PlayBGMFromStageData(const lib::orm::MStageMain& stage, bool boss);
    // The same after `delay` seconds; at once when the delay is 0 or less.
    static void PlayBGMFromStageData(const lib::orm::MStageMain& stage, bool boss, float delay);
};

} // namespace reversi::battle::sound
