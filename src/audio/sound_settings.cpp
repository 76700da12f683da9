#include "audio/sound_settings.h"

namespace audio {

SoundSettings soundSettings;

}  // namespace audio
