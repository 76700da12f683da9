#pragma once
// The Credits screen after an ending: a golden wire sphere grows around the viewer while the
// credit pairs pass, then shrinks away; a click or its end returns to the main menu.

struct CreditsScene {
  float sceneClock = 0.0f;  // 0.01 per step unit
  float sphereScale = 0.0f;
  float sphereSpin = 0.0f;  // degrees about y
};

extern CreditsScene gCredits;

// Scene clock values of the sequence.
inline constexpr float kSphereGrowTime = 100.0f;
inline constexpr float kFirstPairTime = 300.0f;
inline constexpr float kPairTime = 200.0f;
inline constexpr float kCreditsEndTime = 5500.0f;  // the sphere shrinks from here
inline constexpr float kSphereFullScale = 35.0f;
inline constexpr float kSphereMaxScale = 40.0f;

// The credit pair shown at a scene clock, or -1.
int creditPairAt(float sceneClock);

// Grows, holds or shrinks the sphere for one frame; true once it has shrunk away.
bool stepCreditsSphere(CreditsScene& scene, double frameStep);

void enterCredits();
void runCredits();
