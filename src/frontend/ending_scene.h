#pragma once
// The Ending screen: the side's closing scene after its fourteenth mission is won, with its
// fourteen lines of text; it leaves for the credits by a click or when the scene is over.

struct EndingScene {
  float sceneClock = 0.0f;     // 0.01 per step unit
  float pictureAlpha = 0.0f;   // the Lords of Polis ending picture
  float pictureTint = 1.0f;    // its green and blue, falling as it reddens away
  bool explosionDone = false;  // the Vudariian spaceport has blown up
};

extern EndingScene gEnding;

// The scene clock values the scene is timed by.
inline constexpr float kEndingLineTime = 200.0f;    // each line is shown this long
inline constexpr float kExplosionTime = 700.0f;     // the Vudariian spaceport blows up
inline constexpr float kPictureTime = 1300.0f;      // the Lords of Polis picture rises
inline constexpr float kLordsFleetTime = 1500.0f;   // the Lords of Polis fleet is gone
inline constexpr float kPictureFadeTime = 2750.0f;  // and the picture fades away
inline constexpr float kEarthEndTime = 2900.0f;
inline constexpr float kEndTime = 2800.0f;  // Vudariian and Black Faith
inline constexpr int kExplosionSparks = 4002;

// The line shown at a scene clock, or -1 before the first and after the last.
int endingLineAt(float sceneClock);

// Screen entry: the ending music, the side's backdrop, its ships, a black background.
void enterEnding();
// One frame of the scene.
void runEnding();
// Releases the Lords of Polis picture.
void leaveEnding();
