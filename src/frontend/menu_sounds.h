#pragma once
// The two menu sounds, placed at the listener so they play at full loudness and centred.

// "option select": a choice is confirmed.
void playOptionSelect();
// "option deselect": back out of a page.
void playOptionDeselect();
