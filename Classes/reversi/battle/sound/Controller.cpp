/*
 * Turns a stage record into a tune path and hands it to SoundSingleton, always looped and from the
 * writable location.
 */
#include "reversi/battle/sound/Controller.h"

#include "lib/extension/sound/SoundSingleton.h"
#include "lib/orm/MStageMain.h"

namespace reversi::battle::sound {

namespace {
const std::string kBgmFolder = "sound/bgm/";
constexpr bool kLoop = true;
constexpr bool kFromWritable = true;
} // namespace

// The path ends in the bare number with no extension: boss type 12 gives "sound/bgm/12" when
// `boss` is set, whatever the normal type is.
std::string Controller::GetBGMPath(const lib::orm::MStageMain& stage, bool boss) {
    return kBgmFolder + std::to_string(boss ? stage.getBgmBossType() : stage.getBgmType());
}

void Controller::PlayBGMFromStageData(const lib::orm::MStageMain& stage, bool boss) {
    lib::extension::sound::SoundSingleton::PlayBGM(GetBGMPath(stage, boss), kLoop, kFromWritable);
}

void Controller::PlayBGMFromStageData(const lib::orm::MStageMain& stage, bool boss, float delay) {
    lib::extension::sound::SoundSingleton::PlayBGM(GetBGMPath(stage, boss), delay, kLoop, kFromWritable);
}

} // namespace reversi::battle::sound
