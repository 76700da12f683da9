#pragma once
// The designs of the ships, bosses, rocks and the missile, each in the play frame in its own
// units (the model table scales them to their class size).
#include "art/livery.h"
#include "art/mesh.h"

namespace contentgen::art {

struct Design {
  Mesh mesh;
  HullFeatures features;  // what the skin painter marks besides the hull
};

Design earthFighter();      // earth_main: Earth's player ship
Design earthGunship();      // earth2: the heavier Earth ship on the same skin
Design vudariianFighter();  // temp1
Design vudariianPod();      // merg
Design vudariianRay();      // flipper (also the giant class)
Design blackFaithRaptor();  // eagle
Design lordsWasp();         // wasp
Design lordsBeetle();       // avenger
Design motherShip();        // arch_boss1
Design orbitalStation();    // arch_boss2
Design gravityEngine();     // lords_boss1
Design sunMachine();        // earth_boss2
Mesh missileMesh();

}  // namespace contentgen::art
