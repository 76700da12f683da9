// The people who made the game, then the free software it stands on.
#include "frontend/credits_scene_pairs.h"

namespace {

// The bound comes from the header: a 27th row will not compile, but a missing one would leave a
// pair of null pointers at the end, so change kCreditPairCount together with the rows. A pair's
// number is its place here.
constexpr CreditPair kPairs[kCreditPairCount] = {
    {"Game Design", "Void Sentry developers"},
    {"Programming", "Void Sentry developers"},
    {"Ships and Worlds", "Void Sentry developers"},
    {"Sound and Music", "Void Sentry developers"},
    {"Missions and Story", "Void Sentry developers"},
    {"Testing", "Void Sentry developers"},
    {"Window and Input", "SDL2"},
    {"Sound Mixing", "SDL2_mixer"},
    {"3D Drawing", "Mesa and OpenGL"},
    {"Spheres and Views", "GLU"},
    {"Pictures", "libjpeg-turbo"},
    {"Screenshots", "libpng"},
    {"Music Decoding", "libvorbis and libogg"},
    {"Letters", "FreeType"},
    {"Typeface", "DejaVu Fonts"},
    {"Command Line", "CLI11"},
    {"Reports", "nlohmann-json"},
    {"Unit Tests", "GoogleTest"},
    {"Benchmarks", "Google Benchmark"},
    {"Compiler", "GCC"},
    {"Build", "CMake and Ninja"},
    {"Faster Builds", "ccache"},
    {"Bug Hunting", "AddressSanitizer"},
    {"Operating System", "Debian GNU/Linux"},
    {"Special Thanks", "Every Pilot Who Flew"},
    {"Thank You", "For Playing Void Sentry"},
};

}  // namespace

// Gives a view of the static table, not a copy, so it stays valid for the whole run and carries
// its length in its type.
std::span<const CreditPair, kCreditPairCount> creditPairs() { return kPairs; }
