#include "frontend/menu_sounds.h"

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/player_ship.h"
#include "combat/world.h"

namespace {

// The menus keep the listener on the player's position.
void playAtListener(audio::SoundId id) { audio::playNear(id, gPlayer.position.x, gPlayer.position.y); }

}  // namespace

void playOptionSelect() { playAtListener(audio::sounds.optionSelect); }
void playOptionDeselect() { playAtListener(audio::sounds.optionDeselect); }
