/*
 * Passes a component's settings to the shared audio player: the level through a setter that clamps
 * it to 0 to 1, the groups through the reference from Mixers.
 */
#include "shell/sound/sm_configurator.h"

#include "shell/sound/async_sound_manager.h"

namespace scrapline {

void SmConfigurator::Start() {
  AsyncSoundManager::SetMainVolume(soundLevel);
  AsyncSoundManager::MixerGroups& groups = AsyncSoundManager::Mixers();
  if (mainAudioMixer) groups.AudioMixer = mainAudioMixer;
  if (effectAudioMixer) groups.EffectAudioMixer = effectAudioMixer;
  if (fxAudioMixer) groups.FxAudioMixer = fxAudioMixer;
  if (musicAudioMixer) groups.MusicAudioMixer = musicAudioMixer;
}

}  // namespace scrapline
