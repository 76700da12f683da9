// Every picture except the model skins: worlds, skies, story art, sprites, menu and HUD art.
#include <cstdio>
#include <string>

#include "art/image_io.h"
#include "art/jobs.h"
#include "art/planets.h"
#include "art/space.h"
#include "art/sprites.h"
#include "art/story.h"
#include "art/ui.h"
#include "generators.h"

namespace contentgen {

namespace {

using namespace art;

// Flat pictures drawn in rectangles are stored so that they stand upright (BottomUp); the
// maps wrapped on spheres keep the top row first, which puts north up on the backdrop.
Job jpeg(const std::string& out, const std::string& name, std::function<Image()> make, RowOrder order,
         bool sharp = false) {
  // The lambda copies the path, name and painter, so the job stays valid after this call returns;
  // the picture is painted only when the job runs.
  return {name, [=] { return writeJpeg(out + "/Pics/" + name, make(), order, 90, sharp); }};
}

Job tga(const std::string& out, const std::string& name, std::function<Image()> make, bool alpha) {
  // Like jpeg(), this only packs the work: make() runs inside the job, and the job passes on the
  // result of the write.
  return {name, [=] { return writeTga(out + "/Pics/" + name, make(), RowOrder::BottomUp, alpha, alpha); }};
}

std::string numbered(const char* stem, int n) {
  char name[32];
  // snprintf cuts off whatever does not fit the 32 bytes, so a stem must stay short; "story" and 3
  // give story3.jpg.
  std::snprintf(name, sizeof name, "%s%d.jpg", stem, n);
  return name;
}

}  // namespace

// Collects all the jobs first and paints nothing until runJobs gets the list, whose result becomes
// the return value. The world maps are twice as wide as high because 360 degrees of longitude are
// laid against 180 of latitude.
bool generatePictures(const std::string& outDir) {
  const std::string& o = outDir;
  std::vector<Job> jobs = {
      jpeg(
          o, "earth.jpg", [] { return worldMap(World::Earth, 768, 384); }, RowOrder::TopDown),
      jpeg(
          o, "vudariia.jpg", [] { return worldMap(World::Vudariia, 768, 384); }, RowOrder::TopDown),
      jpeg(
          o, "moon.jpg", [] { return worldMap(World::Moon, 512, 256); }, RowOrder::TopDown),
      jpeg(
          o, "mm.jpg", [] { return worldMap(World::Desert, 512, 256); }, RowOrder::TopDown),
      jpeg(
          o, "spaceport.jpg", [] { return worldMap(World::Spaceport, 1024, 512); }, RowOrder::TopDown),
      jpeg(
          o, "spaceport2.jpg", [] { return worldMap(World::Spaceport2, 1024, 512); }, RowOrder::TopDown),
      jpeg(
          o, "map_bck.jpg", [] { return briefingMap(1024, 768); }, RowOrder::BottomUp, true),
      jpeg(
          o, "shield.jpg", [] { return shieldTexture(256); }, RowOrder::TopDown),
      jpeg(
          o, "Stone-Cement.jpg", [] { return stoneTexture(512); }, RowOrder::TopDown),
      tga(
          o, "sphere.tga", [] { return glowSprite(64); }, true),
      tga(
          o, "particle.tga", [] { return sparkSprite(64); }, true),
      tga(
          o, "target.tga", [] { return targetSprite(64); }, true),
      tga(
          o, "wide shot.tga", [] { return boltSprite(64); }, true),
      tga(
          o, "arrow.tga", [] { return arrowSprite(64); }, true),
      tga(
          o, "ring.tga", [] { return ringSprite(128); }, true),
      tga(
          o, "emission.tga", [] { return smokeSprite(128); }, true),
      tga(
          o, "title.tga", [] { return titleLogo(); }, true),
      tga(
          o, "selection_box.tga", [] { return selectionBox(); }, true),
      tga(
          o, "earth_sel.tga", [] { return sidePanel(Side::Earth); }, false),
      tga(
          o, "arch_sel.tga", [] { return sidePanel(Side::Vudariian); }, false),
      tga(
          o, "bf_sel.tga", [] { return sidePanel(Side::BlackFaith); }, false),
      tga(
          o, "lop_sel.tga", [] { return sidePanel(Side::Lords); }, false),
  };
  // n is captured by value: the loop has moved on by the time a job runs, and the painter still
  // needs its own number. The files run from B1.jpg to B7.jpg.
  for (int n = 1; n <= 7; ++n)
    jobs.push_back(jpeg(
        o, numbered("B", n), [n] { return nebulaSky(1024, skyPalette(n)); }, RowOrder::BottomUp));
  for (int n = 1; n <= 6; ++n)
    jobs.push_back(jpeg(
        o, numbered("story", n), [n] { return storyPicture(n); }, RowOrder::BottomUp));
  // One job writes the whole overlay folder of a side, since hudPieces returns its pieces
  // together; the folder name doubles as the job's name.
  for (Side side : {Side::Earth, Side::Vudariian, Side::BlackFaith, Side::Lords})
    jobs.push_back({overlayFolder(side), [o, side] {
                      bool ok = true;
                      // The write stands before && ok so that it is still carried out after an
                      // earlier piece has failed; one failure nevertheless leaves ok false to the
                      // end.
                      for (const HudPiece& p : hudPieces(side))
                        ok = writeTga(o + "/Pics/" + overlayFolder(side) + "/" + p.file, p.image, RowOrder::BottomUp,
                                      true, true) &&
                             ok;
                      return ok;
                    }});
  return runJobs(jobs);
}

}  // namespace contentgen
