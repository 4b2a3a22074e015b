/*
 * Keeps the stored volumes and the sound service in step. Each change goes to both, while the on
 * and off states have no flag of their own and are derived from the volume. LoadSettings carries
 * the stored values to the service, which the getters never ask.
 */
#include "reversi/option/group/Sound.h"

#include "engine/files/UserDefault.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/UserDefault.h"

namespace reversi::option::group {

namespace {

using lib::extension::sound::SoundSingleton;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

// A volume never stored reads as full, so a fresh install starts with sound on.
float storedVolume(const char* key) { return store().getFloatForKey(key, Sound::FULL_VOLUME); }

void storeVolume(const char* key, float volume) {
    store().setFloatForKey(key, volume);
    store().flush();
}

} // namespace

// Turning on or off applies to the sound service first, then stores; a volume set from the slider is
// stored first. Either way both end equal.
void Sound::TurnOnBGM() {
    SoundSingleton::UpdateBGMVolume(FULL_VOLUME);
    storeVolume(UserDefault::KEY_BGM_VOLUME, FULL_VOLUME);
}

// Off is stored as volume 0, which overwrites the slider's level: after 0.4, turning off and on
// again gives 1, not 0.4.
void Sound::TurnOffBGM() {
    SoundSingleton::UpdateBGMVolume(MUTED);
    storeVolume(UserDefault::KEY_BGM_VOLUME, MUTED);
}

// Any volume above 0 counts as on, so a slider pulled down to 0 reads as turned off.
bool Sound::IsBGMTurnedOn() const { return GetBGMVolume() > MUTED; }

void Sound::TurnOnSE() {
    SoundSingleton::UpdateSEVolume(FULL_VOLUME);
    storeVolume(UserDefault::KEY_SE_VOLUME, FULL_VOLUME);
}

void Sound::TurnOffSE() {
    SoundSingleton::UpdateSEVolume(MUTED);
    storeVolume(UserDefault::KEY_SE_VOLUME, MUTED);
}

bool Sound::IsSETurnedOn() const { return GetSEVolume() > MUTED; }

float Sound::GetBGMVolume() const { return storedVolume(UserDefault::KEY_BGM_VOLUME); }

float Sound::GetSEVolume() const { return storedVolume(UserDefault::KEY_SE_VOLUME); }

// The volume is passed on as given, so the caller keeps it within 0 to 1.
void Sound::SetBGMVolume(float volume) {
    storeVolume(UserDefault::KEY_BGM_VOLUME, volume);
    SoundSingleton::UpdateBGMVolume(volume);
}

void Sound::SetSEVolume(float volume) {
    storeVolume(UserDefault::KEY_SE_VOLUME, volume);
    SoundSingleton::UpdateSEVolume(volume);
}

void Sound::LoadSettings() const {
    SoundSingleton::UpdateBGMVolume(GetBGMVolume());
    SoundSingleton::UpdateSEVolume(GetSEVolume());
}

} // namespace reversi::option::group
