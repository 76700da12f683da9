#pragma once
// Colours that follow the screen fade: red, green and blue are scaled by the fade level,
// alpha never is.

void setColor(float r, float g, float b, float a);
// For screens that must stay bright whatever the fade.
void setColorUnfaded(float r, float g, float b, float a);
// Remembers r, g, b so the background keeps following the fade level.
void setClearColor(float r, float g, float b, float a);
// Sends the remembered clear colour scaled by the current level, with alpha 0.
void applyStoredClearColor();
