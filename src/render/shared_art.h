#pragma once
// The art every screen shares, loaded once: the pointer's pictures at start-up, the rest
// (textures, models and the display lists compiled from them) once the title shows; rocks and
// bosses when a level first needs them. Screens and levels replace some textures (backdrop,
// sky, HUD overlays, emission, the boss) in place.
#include <array>
#include <span>

#include "assets/md2_model.h"
#include "assets/texture.h"
#include "platform/gl.h"
#include "render/model_batch.h"
#include "render/particles.h"

inline constexpr int kShipModels = 8;  // earth_main, temp1, eagle, wasp, avenger, earth2, merg, flipper
inline constexpr int kRockVariants = 4;
inline constexpr int kBossModels = 4;  // arch_boss1, arch_boss2, lords_boss1, earth_boss2
inline constexpr int kOverlayPictures = 7;
inline constexpr int kClassCount = 10;  // ship classes 0..8 and the boss, 9

enum BossModel : int { ArchBoss1 = 0, ArchBoss2 = 1, LordsBoss1 = 2, EarthBoss2 = 3 };

struct SharedArt {
  Texture backdrop;  // the backdrop body's image
  Texture shield;    // shield bubbles
  Texture sky;
  Texture sphere, particle, target, wideShot, arrow, ring;
  Texture emission;                               // loaded by the screen entry of a game
  std::array<Texture, kOverlayPictures> overlay;  // HUD frame of the side
  std::array<Md2Model, kShipModels> shipModels;
  std::array<Md2Model, kRockVariants> rockModels;
  Md2Model missile;
  std::array<Md2Model, kBossModels> bossModels;
};

extern SharedArt gArt;

// Per ship class: the skin texture and the display list that orients, scales and draws the
// model (class 9 is the level's boss, built by buildBossList).
extern GLuint gShipClassSkins[kClassCount];
extern GLuint gShipClassLists[kClassCount];
extern GLuint gBodySphereList;  // radius 3, 32 slices and stacks: the backdrop body
extern GLuint gSphereList;      // radius 3, 20: rocks flown as ships, objective markers
extern GLuint gBubbleList;      // radius 3, 10: shield bubbles
extern GLuint gWireSphereList;  // radius 3, 80 x 80 lines: the credits scene
extern GLuint gLineSphereList;  // radius 3, 10 divisions of line segments

// The fixed orientation and scale of a ship class 0..8 (multiplied onto the current matrix) and
// the model it draws: what the class's display list holds.
void applyClassPose(int shipClass);
// The same pose multiplied onto a transform built on the CPU.
void poseClassModel(ModelTransform& transform, int shipClass);
const Md2Model& classModel(int shipClass);

// The pictures every screen draws from its first frame (the pointer, the sparkles).
void loadPointerArt();
// Everything else: textures and models for games, endings and credits, but for the rocks'
// and the bosses', which only some levels need.
void loadSharedArt();
// The rock models and their skin, once: for a level that scatters rocks.
void loadRockArt();
// The pictures each of them loads, in its order, for decoding ahead (the side overlays aside).
std::span<const ImageFile> pointerArtImages();
std::span<const ImageFile> sharedArtImages();
// Fills the class skin table from the loaded models' skins.
void fillClassSkins();
// The start-up display lists, in their order.
void compileDisplayLists();
// Replaces the class 9 list and skin with a boss model's, loading that model and releasing any
// other boss model.
void buildBossList(BossModel model);
// The side's seven HUD frame pictures (Earth, Vudariian, Black Faith, Lords of Polis).
void loadSideOverlays(int race);

// Models' meshes, display lists and textures (exit teardown).
void releaseSharedArt();
// Replaces the sky texture with "Pics/B<n>.jpg", kept for copying where the context allows it.
void loadSky(int n);

// The sprites and font the particle drawer uses, from the shared art.
ParticleArt sharedParticleArt();
