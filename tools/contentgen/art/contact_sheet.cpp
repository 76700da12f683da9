/*
 * Renders the art under a data directory's Pics/ folder to PNG files. writeContactSheet loads two
 * fonts, then runs the writers in turn: a conversion of the jpg and tga pictures, a tiled sheet of
 * models, the menu and side-selection screens, and one HUD screen per side. The screens are
 * layered in draw order on a Canvas, so later calls cover earlier ones; models go through
 * loadModel and drawModel, text through printCentred. Each writer returns a success flag, and one
 * that fails does not stop the next.
 */
#include "art/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "art/image_io.h"
#include "art/mesh.h"
#include "art/models.h"
#include "art/raster.h"

namespace contentgen {

namespace {

using namespace art;
namespace fs = std::filesystem;

// Pictures wrapped on models and spheres, or addressed from the top (font sheets), are shown
// as stored; every other picture is shown as a rectangle of the game draws it.
bool shownAsStored(const std::string& name) {
  // Names are compared without their folder and with exact case, so a file of the same name in a
  // subfolder is treated alike.
  static const char* stored[] = {"earth.jpg",     "vudariia.jpg",    "moon.jpg",   "mm.jpg",
                                 "spaceport.jpg", "spaceport2.jpg",  "shield.jpg", "Stone-Cement.jpg",
                                 "vs1font.tga",   "small vsfont.tga"};
  for (const char* s : stored)
    if (name == s) return true;
  // Skins come from the model table, so a skin listed there needs no entry above.
  for (const ModelFile& m : modelFiles())
    if (name == m.skin) return true;
  return false;
}

// A rectangle of the game puts texture row 0 at the bottom; stored pictures are shown with
// row 0 at the top.
Image textureAsImage(const Texture& t, bool asDrawn) {
  Image img(t.width, t.height);
  for (int r = 0; r < t.height; ++r)
    for (int x = 0; x < t.width; ++x) {
      // The first three channels are read whatever the count, so a texture needs at least three;
      // without a fourth the texel is opaque.
      const uint8_t* p = &t.pixels[(static_cast<size_t>(r) * t.width + x) * t.channels];
      const Rgba texel{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, t.channels == 4 ? p[3] / 255.0f : 1.0f};
      Rgba& out = img.at(x, asDrawn ? t.height - 1 - r : r);
      // The pixel is first set to an opaque dark grey, so transparent parts of a picture show as
      // grey in the PNG.
      out = {0.15f, 0.15f, 0.17f, 1};
      blendOver(img, x, asDrawn ? t.height - 1 - r : r, texel);
    }
  return img;
}

// A glyph sheet with its cells in sheet pixels, y counted from the top row. cells[0] is the space,
// character 32, and later characters follow in code order.
struct Font {
  Texture sheet;
  struct Cell {
    float x, y, w, h;
  };
  std::vector<Cell> cells;
};

// The count is read to step past it, then rows are taken until one fails to parse. The codes are
// not kept, so the width file must run upward from 32 without gaps. If it cannot be read the cell
// list stays empty and printCentred draws nothing.
Font loadFont(const std::string& pics, const std::string& sheet, const std::string& widths) {
  Font f{readTga(pics + sheet), {}};
  std::ifstream in(pics + widths);
  int count = 0, code;
  Font::Cell c;
  in >> count;
  while (in >> code >> c.x >> c.y >> c.w >> c.h) f.cells.push_back(c);
  return f;
}

// The game's centred print: glyph cells read from their top edge, pen advance w + 1.
void printCentred(Canvas& canvas, const Font& f, float x, float y, float s, const std::string& text, Rgba colour) {
  // The code below reads cells[0] and divides by the sheet size, so both must exist.
  if (f.cells.empty() || !f.sheet.valid()) return;
  float sum = 0;
  // The unsigned char keeps bytes above 127 positive, so the subtraction gives a usable index to
  // test against the cell count.
  for (unsigned char ch : text)
    if (ch >= 32 && ch - 32u < f.cells.size()) sum += f.cells[ch - 32].w;
  const float n = static_cast<float>(text.size());
  // Half the text width is taken off x to find the left edge. At scale 1, three glyphs 10 wide
  // centred on 100 start at 100 - (15 + 1) = 84 and end at 116.
  float pen = x - s * (sum / 2 + (n - 1) * s / 2);
  const float base = y - s * f.cells[0].h / 2;
  const float W = static_cast<float>(f.sheet.width), H = static_cast<float>(f.sheet.height);
  for (unsigned char ch : text) {
    if (ch < 32 || ch - 32u >= f.cells.size()) continue;
    const Font::Cell& c = f.cells[ch - 32];
    // Canvas y grows upward while cell y counts down the sheet, so the cell's lower edge is passed
    // as the first v to keep the glyph upright.
    drawRectUV(canvas, pen, base, c.w * s, c.h * s, c.x / W, (c.x + c.w) / W, (c.y + c.h) / H, c.y / H, f.sheet,
               colour);
    pen += (c.w + 1) * s;
  }
}

struct Model {
  Md2Data data;
  std::vector<Vec3> normals;  // the loader's smoothed vertex normals
};

// Smooths normals by adding each face's normal to its three vertices and normalising at the end.
// Callers that must notice an unreadable file test data.valid() on the result.
Model loadModel(const std::string& path) {
  Model m{readMd2(path), {}};
  m.normals.assign(m.data.positions.size(), {});
  for (size_t i = 0; i < m.data.faces.size(); ++i) {
    const auto& f = m.data.faces[i];
    const Vec3 p0 = m.data.positions[f[0]], p1 = m.data.positions[f[1]], p2 = m.data.positions[f[2]];
    // The cross product is left unnormalised: its length is twice the face's area, so large faces
    // weigh more in the sum. It points to the side from which the vertices run clockwise: (0,0,0),
    // (1,0,0), (0,1,0) gives (0,0,-1).
    const Vec3 fv = cross(p0 - p2, p2 - p1);
    for (int k = 0; k < 3; ++k) m.normals[f[k]] = m.normals[f[k]] + fv;
  }
  // A vertex that no face uses has a zero sum, which normalized returns as zero instead of
  // dividing by it.
  for (Vec3& n : m.normals) n = normalized(n);
  return m;
}

// Draws a model placed by `toWorld` (rest frame to world) and an offset.
void drawModel(Canvas& c, const Camera& cam, const Model& m, const Mat3& toWorld, Vec3 offset, const Texture* skin,
               bool lit = true) {
  for (const auto& f : m.data.faces) {
    std::array<Vertex, 3> tri;
    for (int k = 0; k < 3; ++k) {
      // A face holds three position indices, then three texture coordinate indices, so one vertex
      // can have different coordinates on different faces.
      const auto& uv = m.data.texCoords[f[3 + k]];
      // The normal is normalised again because toWorld also carries the scale; the offset moves
      // positions only.
      tri[k] = {toWorld * m.data.positions[f[k]] + offset, normalized(toWorld * m.normals[f[k]]), uv[0], uv[1]};
    }
    drawTriangle(c, cam, tri, skin, lit);
  }
}

struct Entry {
  std::string model, skin;
  Mat3 toWorld;
  float view;  // half height of the tile in world units
  bool lit;
};

// Lists the tiles in sheet order: the ship classes first, then the bosses, asteroids and missile
// with placements written out here.
std::vector<Entry> modelEntries() {
  std::vector<Entry> e;
  for (const ShipClass& c : shipClasses()) {
    // Classes 5 and 8 name their skin outright; the others use the model's name.
    const std::string skin = c.id == 5 ? "earth_main.jpg" : c.id == 8 ? "flipper.jpg" : std::string(c.model) + ".jpg";
    // The view leaves a margin of 30 percent: a class of radius 10 gets a tile reaching 13 units
    // from its centre.
    e.push_back({c.model, skin, restToPlay(c.rotations, c.scale), c.radius * 1.3f, true});
  }
  e.push_back({"arch_boss1", "arch_boss1.jpg", restToPlay({{0, -90}}, 0.62f), 75, false});
  e.push_back({"arch_boss2", "arch_boss2.jpg", axisRotation(0, 70) * scaling(3), 45, true});
  e.push_back({"lords_boss1", "lords_boss1.jpg", scaling(7.62f), 24, true});
  e.push_back({"earth_boss2", "earth_boss2.jpg", restToPlay({{0, 90}}, 12.62f), 32, true});
  for (int v = 1; v <= 4; ++v)
    e.push_back({"asteroid" + std::to_string(v), "Stone-Cement.jpg", scaling(0.3f), 4, true});
  // Mat3 starts as the identity, so setting the diagonal gives a separate scale for each axis and
  // no rotation.
  Mat3 missile;
  missile.m[0][0] = 0.08f;
  missile.m[1][1] = 0.05f;
  missile.m[2][2] = 0.08f;
  e.push_back({"missile", "earth_main.jpg", missile, 1.2f, true});
  return e;
}

bool writeModelSheet(const std::string& pics, const std::string& out, const Font& font) {
  const auto entries = modelEntries();
  // Rounds the row count up: 17 entries in 5 columns need (17 + 4) / 5 = 4 rows.
  const int tile = 256, cols = 5, rows = static_cast<int>((entries.size() + cols - 1) / cols);
  Image sheet(tile * cols, tile * rows, {0.05f, 0.05f, 0.08f, 1});
  std::map<std::string, Texture> skins;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    // Skins are kept by file name because entries share them; the four asteroids use one picture.
    if (!skins.count(e.skin)) skins[e.skin] = readJpeg(pics + e.skin);
    const Model m = loadModel(pics + e.model + ".md2");
    // One unreadable model ends the whole sheet, and models.png is not written.
    if (!m.data.valid()) return false;
    // Each model gets a canvas of its own, so one that outgrows its tile cannot spill into the
    // neighbours.
    Canvas c(tile, tile, {0.05f, 0.05f, 0.08f, 1});
    const Camera cam{{0, 0, 500}, {0, 0, 0}, 0, e.view};  // looking down the z axis, like play
    drawModel(c, cam, m, e.toWorld, {}, &skins[e.skin], e.lit);
    printCentred(c, font, tile / 2.0f, 12, 0.7f, e.model, {1, 1, 0.6f, 1});
    // Entry 7 lands in column 2 of row 1, so its tile starts at x 512, y 256.
    for (int y = 0; y < tile; ++y)
      for (int x = 0; x < tile; ++x)
        sheet.at(static_cast<int>(i % cols) * tile + x, static_cast<int>(i / cols) * tile + y) = c.colour.at(x, y);
  }
  return writePng(out + "/models.png", sheet);
}

// The canvas is 768/1024 = 0.75 as high as it is wide, so showing 0.75 of the picture's height
// keeps a square picture in proportion.
void drawSky(Canvas& c, const Texture& sky) { drawRectUV(c, 0, 0, 1024, 768, 0, 1, 0, 0.75f, sky); }

bool writeMenu(const std::string& pics, const std::string& out, const Font& large) {
  Canvas c(1024, 768, {0, 0, 0, 1});
  drawSky(c, readJpeg(pics + "B1.jpg"));
  // A single black texel, stretched and tinted to alpha 0.3, darkens the sky behind the items and
  // so must be drawn before them.
  Texture black{1, 1, 4, {0, 0, 0, 255}};
  drawRectUV(c, 372, 38, 280, 322, 0, 1, 0, 1, black, {1, 1, 1, 0.3f});
  const char* items[] = {"New Game", "Survival Mode", "Story", "Load Game", "Credits", "Exit Game"};
  // Items are 50 units apart going down, with centres from y 325 for the first to 75 for the last.
  for (int i = 0; i < 6; ++i)
    printCentred(c, large, 512, 310 - 50 * i + 15, 1, items[i], i == 1 ? Rgba{1, 0.1f, 0.1f, 1} : Rgba{1, 1, 1, 1});
  drawRectUV(c, 0, 240, 1024, 512, 0, 1, 0, 1, readTga(pics + "title.tga"));
  return writePng(out + "/menu.png", c.colour);
}

bool writeSelection(const std::string& pics, const std::string& out) {
  Canvas c(1024, 768, {0, 0, 0, 1});
  const char* panels[] = {"arch_sel.tga", "bf_sel.tga", "lop_sel.tga", "earth_sel.tga"};
  for (int i = 0; i < 4; ++i) drawRectUV(c, 256.0f * i, 0, 256, 768, 0, 1, 0, 1, readTga(pics + panels[i]));
  // The box goes over the second panel, x 256 to 512, and must follow the panels to be seen.
  drawRectUV(c, 256, 0, 256, 768, 0, 1, 0, 1, readTga(pics + "selection_box.tga"), {1, 1, 1, 0.9f});
  const Camera cam{{0, 3, 18}, {0, 2, 0}, 45, 0};
  struct Place {
    Vec3 at;
    float turn, scale;
  };
  // Indexed by side, not from left to right: side 0 stands at the far right on panels[3], side 1
  // at the far left on panels[0]. Reordering the panels means moving these too.
  const Place places[4] = {{{16.5f, -12, -20}, 0, 0.14f},
                           {{-16, -11.5f, -20}, 180, 0.018f},
                           {{-5.5f, -12, -20}, 90, 0.15f},
                           {{5.5f, -12, -20}, 0, 0.25f}};
  for (int side = 0; side < 4; ++side) {
    const ShipClass& sc = shipClasses()[side];
    const Model m = loadModel(pics + sc.model + ".md2");
    const Texture skin = readJpeg(pics + sc.model + ".jpg");
    // Side 2 stands in the boxed panel and is turned 25 degrees further than its place says, from
    // 90 to 115.
    drawModel(c, cam, m, axisRotation(1, places[side].turn + (side == 2 ? 25.0f : 0.0f)) * scaling(places[side].scale),
              places[side].at, &skin);
  }
  return writePng(out + "/selection.png", c.colour);
}

bool writeHud(const std::string& pics, const std::string& out, const Font& small, const Font& large, int side) {
  static const char* folders[4] = {"Earth Overlay/", "Arch Overlay/", "BF Overlay/", "Lords Overlay/"};
  Canvas c(1024, 768, {0, 0, 0, 1});
  // Side 0 gets B2.jpg and side 3 gets B5.jpg; B1.jpg is the menu's sky.
  drawSky(c, readJpeg(pics + "B" + std::to_string(side + 2) + ".jpg"));
  // The play camera: 80 units above the player, ships drawn by their class lists.
  const Camera cam{{0, 0, 80}, {0, 0, 0}, 45, 0};
  // The first ship is the side's own and sits at the origin, under the camera; classes and spots
  // are matched by index.
  const int classes[6] = {side, 5, 6, 7, 3, 4};
  const Vec3 spots[6] = {{0, 0, 0}, {-14, 10, 0}, {12, 12, 0}, {18, -6, 0}, {-20, -12, 0}, {-2, 20, 0}};
  for (int i = 0; i < 6; ++i) {
    const ShipClass& sc = shipClasses()[classes[i]];
    const std::string skinName = sc.id == 5 ? "earth_main.jpg" : std::string(sc.model) + ".jpg";
    const Texture skin = readJpeg(pics + skinName);
    // The heading is the left factor, so it turns the ship about z after restToPlay has laid it in
    // the play plane. Ship 0 keeps its heading, ship 1 turns 47 degrees, ship 2 turns 94.
    drawModel(c, cam, loadModel(pics + sc.model + ".md2"),
              axisRotation(2, i * 47.0f) * restToPlay(sc.rotations, sc.scale), spots[i], &skin);
  }
  const Texture stone = readJpeg(pics + "Stone-Cement.jpg");
  for (int r = 0; r < 3; ++r)
    drawModel(c, cam, loadModel(pics + "asteroid" + std::to_string(r + 1) + ".md2"),
              axisRotation(0, r * 40.0f) * scaling(0.25f + 0.05f * r), {-8.0f + 14 * r, -18.0f + 3 * r, 0}, &stone);
  const std::string f = pics + folders[side];
  // One picture holds four strips, picked by v range. Each range spans about 0.16, which is 41
  // rows of 256, matching the drawn height of 41. The frame is drawn after the ships so that it
  // covers those reaching under it.
  const Texture tb = readTga(f + "top_and_bottom.tga");
  drawRectUV(c, 0, 727, 512, 41, 0, 1, 0.51172f, 0.67188f, tb);
  drawRectUV(c, 512, 727, 512, 41, 0, 1, 0.34375f, 0.5039f, tb);
  drawRectUV(c, 0, 0, 512, 41, 0, 1, 0.83984f, 1, tb);
  drawRectUV(c, 512, 0, 512, 41, 0, 1, 0.67969f, 0.83984f, tb);
  const Texture lt = readTga(f + "left_top.tga"), lb = readTga(f + "left_bottom.tga");
  drawRectUV(c, 0, 215, static_cast<float>(lt.width), 512, 0, 1, 0, 1, lt);
  drawRectUV(c, 0, 41, static_cast<float>(lb.width), 175, 0, 1, 0.31641f, 1, lb);
  // Of the 64 units drawn from x 984, the last 24 lie beyond the 1024-wide canvas.
  drawRectUV(c, 984, 41, 64, 175, 0, 1, 0.31641f, 1, readTga(f + "right_bottom.tga"));
  drawRectUV(c, 984, 215, 64, 512, 0, 1, 0, 1, readTga(f + "right_top.tga"));
  // 0.73438 is 94/128, so the 94 units show only that part of the picture's width.
  drawRectUV(c, 890, 598, 94, 32, 0, 0.73438f, 0, 1, readTga(f + "map_bottom.tga"));
  drawRectUV(c, 864, 599, 32, 128, 0, 1, 0, 1, readTga(f + "map_left.tga"));
  // The bars stretch one white texel, so the tint alone gives their colour.
  Texture white{1, 1, 4, {255, 255, 255, 255}};
  drawRectUV(c, 63, 11, 100, 15, 0, 1, 0, 1, white, {1, 0.3f, 0.1f, 1});
  drawRectUV(c, 252, 11, 125, 15, 0, 1, 0, 1, white, {0.1f, 0.6f, 1, 1});
  // Side 1 shows the word READY where the other sides have a third bar.
  if (side != 1) drawRectUV(c, 441, 11, 80, 15, 0, 1, 0, 1, white, {0.9f, 0.1f, 0.6f, 1});
  if (side == 1) printCentred(c, small, 509, 19, 0.6f, "READY", {1, 1, 1, 1});
  printCentred(c, small, 700, 17, 0.57f, "TRACKING 12", {0.8f, 0.8f, 0.2f, 1});
  printCentred(c, small, 880, 17, 0.57f, "1250/2000", {1, 1, 1, 1});
  printCentred(c, small, 740, 728, 0.8f, "Target Distance: 412", {1, 1, 1, 1});
  printCentred(c, small, 512, 50, 1, "Enemy reinforcements are warping in!", {1, 1, 1, 1});
  printCentred(c, large, 130, 683, 1, "LEVEL UP!", {0.9f, 0.15f, 0.15f, 1});
  drawRectUV(c, 724, 672, 32, 32, 0, 1, 0, 1, readTga(pics + "arrow.tga"), {1, 1, 1, 1}, true);
  return writePng(out + "/hud_" + std::to_string(side) + ".png", c.colour);
}

bool writeTextures(const std::string& pics, const std::string& out) {
  bool ok = true;
  for (const auto& e : fs::recursive_directory_iterator(pics)) {
    const std::string ext = e.path().extension().string();
    // Extensions are matched in lower case only; other files are passed over without counting as
    // failures.
    if (!e.is_regular_file() || (ext != ".jpg" && ext != ".tga")) continue;
    const Texture t = readPicture(e.path().string());
    // An unreadable picture makes the result false, but the walk goes on to the rest.
    if (!t.valid()) {
      ok = false;
      continue;
    }
    // Keeping the subfolder stops same-named files, such as the overlay pieces of each side, from
    // overwriting one another.
    fs::path rel = fs::relative(e.path(), pics);
    rel.replace_extension(".png");
    // The write stands left of the && so it still runs after an earlier failure.
    ok = writePng((fs::path(out) / "textures" / rel).string(),
                  textureAsImage(t, !shownAsStored(e.path().filename().string()))) &&
         ok;
  }
  return ok;
}

}  // namespace

bool writeContactSheet(const std::string& dataDir, const std::string& outDir) {
  const std::string pics = dataDir + "/Pics/";
  const Font small = loadFont(pics, "small vsfont.tga", "small vsfont.txt");
  const Font large = loadFont(pics, "vs1font.tga", "vs1font.txt");
  bool ok = writeTextures(pics, outDir);
  // Each writer is called before ok is tested; with the operands swapped, one failure would skip
  // all later output.
  ok = writeModelSheet(pics, outDir, small) && ok;
  ok = writeMenu(pics, outDir, large) && ok;
  ok = writeSelection(pics, outDir) && ok;
  for (int side = 0; side < 4; ++side) ok = writeHud(pics, outDir, small, large, side) && ok;
  return ok;
}

}  // namespace contentgen
