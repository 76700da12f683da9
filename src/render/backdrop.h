#pragma once
// The backdrop body: a large textured sphere (a planet, moon or station) that turns slowly
// behind the arena, also the centre piece of the ending and credits scenes.
#include "core/vec.h"
#include "platform/gl.h"
#include "render/frustum.h"

struct BackdropBody {
  Vec3 position;       // placed by the level set-up
  float scale = 1.0f;  // placed by the level set-up
  float spin = 0.0f;   // degrees; only ever grows
};

extern BackdropBody gBackdropBody;

// Where the body is shown: in the arena at its own place and scale, or by the closing screens.
enum class BackdropScene { Play, Ending, Credits };

struct BackdropPose {
  Vec3 translation;
  float scale = 1.0f;
};

// The sphere list has radius 3.
constexpr float BackdropSphereRadius = 3.0f;

// During play the body is drawn only when its sphere is in view; the closing screens always
// draw it.
bool backdropVisible(const BackdropBody& body, BackdropScene scene, const Frustum& frustum);
// Play: the body's position and scale; Credits: (-25, 25, -50) at scale 8; Ending: the origin
// at scale 1.
BackdropPose backdropPose(const BackdropBody& body, BackdropScene scene);
// During play the spin follows the frame step (0.0005 degrees per step unit); the closing
// screens turn it 0.05 degrees per call.
void advanceBackdropSpin(BackdropBody& body, BackdropScene scene, double frameStep);

// Draws the body lit with the backdrop material (the Earth side's ending uses another) and
// advances its spin. texture is the backdrop image, sphereList the 32 x 32 sphere of radius 3.
void drawBackdropBody(BackdropBody& body, BackdropScene scene, int race, double frameStep, GLuint texture,
                      GLuint sphereList);
