/*
 * Owns the textures, models and display lists that screens share, and rebuilds the parts that
 * depend on the level or side. Tables of file names and poses drive the loading; the pose table
 * links each ship class to its model and is used for the skin table, the display lists and the CPU
 * transforms alike. Models must be loaded before fillClassSkins and compileDisplayLists read them,
 * and the shared quadric must exist before the sphere lists are compiled. Class 9 is kept apart:
 * buildBossList fills its list and skin.
 */
#include "render/shared_art.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "assets/font.h"
#include "render/primitives.h"

SharedArt gArt;
GLuint gShipClassSkins[kClassCount] = {};
GLuint gShipClassLists[kClassCount] = {};
GLuint gBodySphereList = 0;
GLuint gSphereList = 0;
GLuint gBubbleList = 0;
GLuint gWireSphereList = 0;
GLuint gLineSphereList = 0;

namespace {

struct ModelFiles {
  const char* model;
  const char* skin;  // null: shares another model's skin
};

// The position in this table is the model number used by kClassPoses and kEarth2Model, so
// reordering it means changing both.
constexpr ModelFiles kShipModelFiles[kShipModels] = {
    {"Pics/earth_main.md2", "Pics/earth_main.jpg"},
    {"Pics/temp1.md2", "Pics/temp1.jpg"},
    {"Pics/eagle.md2", "Pics/eagle.jpg"},
    {"Pics/wasp.md2", "Pics/wasp.jpg"},
    {"Pics/avenger.md2", "Pics/avenger.jpg"},
    {"Pics/earth2.md2", nullptr},
    {"Pics/merg.md2", "Pics/merg.jpg"},
    {"Pics/flipper.md2", "Pics/flipper.jpg"},
};
constexpr int kEarth2Model = 5;

// Just the first rock names a skin, so code drawing the other variants has to bind that one.
constexpr ModelFiles kRockModelFiles[kRockVariants] = {{"Pics/asteroid1.md2", "Pics/Stone-Cement.jpg"},
                                                       {"Pics/asteroid2.md2", nullptr},
                                                       {"Pics/asteroid3.md2", nullptr},
                                                       {"Pics/asteroid4.md2", nullptr}};

// Indexed by BossModel, so the order must match the enum.
constexpr ModelFiles kBossModelFiles[kBossModels] = {{"Pics/arch_boss1.md2", "Pics/arch_boss1.jpg"},
                                                     {"Pics/arch_boss2.md2", "Pics/arch_boss2.jpg"},
                                                     {"Pics/lords_boss1.md2", "Pics/lords_boss1.jpg"},
                                                     {"Pics/earth_boss2.md2", "Pics/earth_boss2.jpg"}};

// A texture of the shared art and the picture it is loaded from.
struct ArtPicture {
  // A pointer to member rather than an address, so one constant table can name both the file and
  // the slot of gArt it fills.
  Texture SharedArt::*texture;
  ImageFile file;
};

// Drawn from the title's first frame on: the pointer and the menu's sparkles.
constexpr ArtPicture kPointerPictures[] = {
    {&SharedArt::particle, {"Pics/particle.tga", ImageFormat::Tga}},
    {&SharedArt::target, {"Pics/target.tga", ImageFormat::Tga}},
    {&SharedArt::arrow, {"Pics/arrow.tga", ImageFormat::Tga}},
};

// The rest, drawn by games, endings and credits. The sky is not among them: the main menu
// loads its own on every entry, and each level its own.
constexpr ArtPicture kGamePictures[] = {
    {&SharedArt::backdrop, {"Pics/vudariia.jpg", ImageFormat::Jpeg}},
    {&SharedArt::shield, {"Pics/shield.jpg", ImageFormat::Jpeg}},
    {&SharedArt::sphere, {"Pics/sphere.tga", ImageFormat::Tga}},
    {&SharedArt::wideShot, {"Pics/wide shot.tga", ImageFormat::Tga}},
    {&SharedArt::ring, {"Pics/ring.tga", ImageFormat::Tga}},
};

constexpr const char* kOverlayFiles[kOverlayPictures] = {"left_top.tga",     "left_bottom.tga",    "right_top.tga",
                                                         "right_bottom.tga", "top_and_bottom.tga", "map_left.tga",
                                                         "map_bottom.tga"};
constexpr const char* kOverlayDirectories[4] = {"Pics/Earth Overlay/", "Pics/Arch Overlay/", "Pics/BF Overlay/",
                                                "Pics/Lords Overlay/"};
// Index into kOverlayDirectories, here "Pics/Arch Overlay/"; loadSharedArt starts with this side's
// frame.
constexpr int kVudariianSide = 1;

// The fixed orientation of each ship class's model: rotations about world axes in this order,
// then a uniform scale, so that it lies in the play plane with its nose along +y.
struct Rotation {
  float angle;
  int ax, ay, az;
};
struct ClassPose {
  int model;
  Rotation rotations[3];
  int rotationCount;
  float scale;
};

// Indexed by ship class. Classes 7 and 8 share model 7 and differ only in scale, 0.08 against
// 0.35. Each rotation multiplies onto the matrix from the right, so the order within an entry
// matters: swapping two of them gives another orientation.
constexpr ClassPose kClassPoses[9] = {
    {0, {{180, 0, 0, 1}, {90, 1, 0, 0}}, 2, 0.08f}, {1, {{180, 0, 0, 1}, {180, 0, 1, 0}, {-90, 1, 0, 0}}, 3, 0.01f},
    {2, {{-90, 0, 0, 1}, {90, 1, 0, 0}}, 2, 0.09f}, {3, {{90, 0, 0, 1}, {90, 1, 0, 0}, {90, 0, 1, 0}}, 3, 0.15f},
    {4, {{180, 0, 0, 1}, {90, 1, 0, 0}}, 2, 0.35f}, {5, {{180, 0, 0, 1}, {90, 1, 0, 0}}, 2, 0.09f},
    {6, {{180, 0, 0, 1}, {90, 1, 0, 0}}, 2, 0.14f}, {7, {{90, 0, 0, 1}, {90, 1, 0, 0}}, 2, 0.08f},
    {7, {{90, 0, 0, 1}, {90, 1, 0, 0}}, 2, 0.35f},
};

// A model without a skin file gets no JPEG loaded; whoever draws it must find its texture
// elsewhere, as fillClassSkins does for earth2.
void loadModel(Md2Model& model, const ModelFiles& files) {
  loadMd2(model, files.model, files.skin ? files.skin : "");
  if (files.skin) loadJpegTexture(model.skin, files.skin);
}

GLuint newList() { return glGenLists(1); }

// GL_COMPILE records without drawing. The pose is recorded without a push or pop, so calling the
// list changes the current matrix and the caller has to save and restore it.
GLuint compileShipList(int shipClass) {
  GLuint list = newList();
  glNewList(list, GL_COMPILE);
  applyClassPose(shipClass);
  drawMd2(classModel(shipClass));
  glEndList();
  return list;
}

GLuint compileSphereList(int divisions) {
  GLuint list = newList();
  glNewList(list, GL_COMPILE);
  // With no shared quadric this call draws nothing, and the list would be compiled empty.
  drawQuadricSphere(3.0f, divisions);
  glEndList();
  return list;
}

// Drawn with lines and without normals on a quadric of its own.
GLuint compileWireSphereList() {
  GLUquadric* wire = gluNewQuadric();
  gluQuadricDrawStyle(wire, GLU_LINE);
  gluQuadricNormals(wire, GLU_NONE);
  GLuint list = newList();
  glNewList(list, GL_COMPILE);
  gluSphere(wire, 3.0, 80, 80);
  glEndList();
  // The list holds the recorded geometry, so the quadric is no longer needed once the list is
  // closed.
  gluDeleteQuadric(wire);
  return list;
}

GLuint compileLineSphereList() {
  GLuint list = newList();
  glNewList(list, GL_COMPILE);
  drawLineSphere(3.0f, 10);
  glEndList();
  return list;
}

void deleteList(GLuint& list) {
  if (list != 0) glDeleteLists(list, 1);
  // Zero marks the slot as empty, which makes a second delete harmless and lets buildBossList call
  // this before the first boss exists.
  list = 0;
}

void releaseModel(Md2Model& model) {
  // The skin goes first, since the assignment below overwrites the record that holds its texture
  // name.
  releaseTexture(model.skin);
  model = Md2Model();
}

// Only the boss being fought is kept: the others' skins would hold a megabyte each. A retried
// level finds its boss loaded and keeps it.
const Md2Model& loadBossModel(BossModel model) {
  for (int i = 0; i < kBossModels; ++i) {
    Md2Model& boss = gArt.bossModels[size_t(i)];
    // A mesh count above 0 serves as the loaded mark; releaseModel resets it by assigning a fresh
    // Md2Model.
    if (i != model && boss.meshCount > 0) releaseModel(boss);
  }
  Md2Model& boss = gArt.bossModels[size_t(model)];
  if (boss.meshCount == 0) loadModel(boss, kBossModelFiles[model]);
  return boss;
}

}  // namespace

void applyClassPose(int shipClass) {
  const ClassPose& pose = kClassPoses[shipClass];
  for (int i = 0; i < pose.rotationCount; ++i) {
    const Rotation& r = pose.rotations[i];
    rotate(r.angle, r.ax, r.ay, r.az);
  }
  scale(pose.scale, pose.scale, pose.scale);
}

// Has to apply the same steps in the same order as applyClassPose, or a ship drawn through a CPU
// transform would differ from its display list.
void poseClassModel(ModelTransform& transform, int shipClass) {
  const ClassPose& pose = kClassPoses[shipClass];
  for (int i = 0; i < pose.rotationCount; ++i) {
    const Rotation& r = pose.rotations[i];
    rotateBy(transform, r.angle, float(r.ax), float(r.ay), float(r.az));
  }
  scaleBy(transform, pose.scale, pose.scale, pose.scale);
}

const Md2Model& classModel(int shipClass) { return gArt.shipModels[std::size_t(kClassPoses[shipClass].model)]; }

void loadPointerArt() {
  // The member access picture.texture binds tighter than .*, so this reads the member pointer from
  // the table and then applies it to gArt.
  for (const ArtPicture& picture : kPointerPictures) loadTexture(gArt.*picture.texture, picture.file);
}

void loadSharedArt() {
  for (const ArtPicture& picture : kGamePictures) loadTexture(gArt.*picture.texture, picture.file);
  for (int i = 0; i < kShipModels; ++i) loadModel(gArt.shipModels[size_t(i)], kShipModelFiles[i]);
  loadMd2(gArt.missile, "Pics/missile.md2");
  loadSideOverlays(kVudariianSide);
}

void loadRockArt() {
  // The first variant stands for all four, which are loaded together and released together.
  if (gArt.rockModels[0].meshCount > 0) return;
  for (int i = 0; i < kRockVariants; ++i) loadModel(gArt.rockModels[size_t(i)], kRockModelFiles[i]);
}

std::span<const ImageFile> pointerArtImages() {
  // Built once on the first call and kept for the life of the program, so the returned span stays
  // valid.
  static const std::array<ImageFile, std::size(kPointerPictures)> files = [] {
    std::array<ImageFile, std::size(kPointerPictures)> list{};
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = kPointerPictures[i].file;
    return list;
  }();
  return files;
}

std::span<const ImageFile> sharedArtImages() {
  // Follows loadSharedArt's order, pictures first and then ship skins, skipping models without
  // one: five pictures and seven skins make 12 entries. A change to the loading order belongs here
  // too.
  static const std::vector<ImageFile> files = [] {
    std::vector<ImageFile> list;
    for (const ArtPicture& picture : kGamePictures) list.push_back(picture.file);
    auto addSkins = [&list](std::span<const ModelFiles> models) {
      for (const ModelFiles& model : models)
        if (model.skin) list.push_back({model.skin, ImageFormat::Jpeg});
    };
    addSkins(kShipModelFiles);
    return list;
  }();
  return files;
}

// The race must be 0 to 3, as it indexes the directories unchecked. Race 1 and the first picture
// give "Pics/Arch Overlay/left_top.tga".
void loadSideOverlays(int race) {
  for (int i = 0; i < kOverlayPictures; ++i)
    loadTgaTexture(gArt.overlay[size_t(i)], std::string(kOverlayDirectories[race]) + kOverlayFiles[i]);
}

// Copies texture names, so it must run after the ship models are loaded and again if their skins
// are replaced. Class 5 uses model 5 and therefore takes the skin of model 0. The boss entry is
// left alone.
void fillClassSkins() {
  for (int shipClass = 0; shipClass < 9; ++shipClass) {
    int model = kClassPoses[shipClass].model;
    // earth2 wears the earth_main skin.
    if (model == kEarth2Model) model = 0;
    gShipClassSkins[shipClass] = gArt.shipModels[size_t(model)].skin.name;
  }
}

void compileDisplayLists() {
  for (int shipClass = 0; shipClass < 9; ++shipClass) gShipClassLists[shipClass] = compileShipList(shipClass);
  gBodySphereList = compileSphereList(32);
  gSphereList = compileSphereList(20);
  gBubbleList = compileSphereList(10);
  gWireSphereList = compileWireSphereList();
  gLineSphereList = compileLineSphereList();
}

void buildBossList(BossModel model) {
  deleteList(gShipClassLists[kClassCount - 1]);
  // Loaded before glNewList opens, because texture uploads made while a list is being compiled
  // would be recorded into it.
  const Md2Model& boss = loadBossModel(model);
  GLuint list = newList();
  glNewList(list, GL_COMPILE);
  // Each boss has its own orientation and size. The scales are uniform, so it makes no difference
  // whether the rotation comes before or after them.
  switch (model) {
    case ArchBoss1:
      rotate(-90, 1, 0, 0);
      scale(0.62f, 0.62f, 0.62f);
      break;
    case ArchBoss2: scale(3, 3, 3); break;
    case LordsBoss1: scale(7.62f, 7.62f, 7.62f); break;
    case EarthBoss2:
      scale(12.62f, 12.62f, 12.62f);
      rotate(90, 1, 0, 0);
      break;
  }
  drawMd2(boss);
  glEndList();
  gShipClassLists[kClassCount - 1] = list;
  // Loading another boss releases the previous skin, so the name is refreshed together with the
  // list.
  gShipClassSkins[kClassCount - 1] = boss.skin.name;
}

// Deletes OpenGL objects, so the context must still be current. The class skins are only copies of
// names owned by the models and are therefore zeroed, not deleted.
void releaseSharedArt() {
  for (GLuint& list : gShipClassLists) deleteList(list);
  for (GLuint* list : {&gBodySphereList, &gSphereList, &gBubbleList, &gWireSphereList, &gLineSphereList})
    deleteList(*list);
  for (Md2Model& model : gArt.shipModels) releaseModel(model);
  for (Md2Model& model : gArt.rockModels) releaseModel(model);
  for (Md2Model& model : gArt.bossModels) releaseModel(model);
  releaseModel(gArt.missile);
  for (Texture* texture : {&gArt.backdrop, &gArt.shield, &gArt.sky, &gArt.sphere, &gArt.particle, &gArt.target,
                           &gArt.wideShot, &gArt.arrow, &gArt.ring, &gArt.emission})
    releaseTexture(*texture);
  for (Texture& texture : gArt.overlay) releaseTexture(texture);
  for (GLuint& skin : gShipClassSkins) skin = 0;
}

void loadSky(int n) {
  // Large enough for any int: 6 characters, up to 11 for the number, 4 for the extension and the
  // terminator make 22.
  char path[32];
  std::snprintf(path, sizeof path, "Pics/B%d.jpg", n);
  loadJpegTexture(gArt.sky, path, TextureRows::ForCopy);  // the play scene copies it where it can
}

// Copies the texture names as they are at the time of the call, so art loaded later may need a
// fresh copy. The fonts are passed by pointer.
ParticleArt sharedParticleArt() {
  ParticleArt art;
  art.particle = gArt.particle.name;
  art.emission = gArt.emission.name;
  art.wideShot = gArt.wideShot.name;
  art.sphere = gArt.sphere.name;
  art.ring = gArt.ring.name;
  art.fonts = &gameFonts();
  return art;
}
