#pragma once
// A copy of the world (every table, the player, the clocks), the score and where the random
// sequence stands, and an exact, field-by-field comparison of what a combat frame can change that
// names the first difference.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "combat/bonus_items.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/gameplay_state.h"
#include "core/random.h"
#include "render/particles.h"

namespace world_state {

inline auto fields(const Vec3& v) { return std::tie(v.x, v.y, v.z); }

inline auto fields(const Ship& s) {
  return std::tuple_cat(std::tie(s.speed, s.maxSpeed, s.shipClass), fields(s.position), fields(s.velocity),
                        fields(s.direction),
                        std::tie(s.heading, s.fireCooldown, s.weaponKind, s.hitPoints, s.maxHitPoints, s.shield,
                                 s.maxShield, s.shieldDelay, s.radius, s.shieldSpin, s.shieldFlash, s.hitRadius,
                                 s.cloaked, s.cloakTimer, s.exhaustOffset, s.role, s.mode, s.target, s.team,
                                 s.sightRange, s.expValue, s.wasHit, s.hullFlash, s.evading, s.evadeTimer, s.evadeTurn,
                                 s.evadeTurned, s.inView, s.engineSound, s.exhaustTimer, s.smokeTimer));
}

inline auto fields(const Rock& r) {
  return std::tuple_cat(std::tie(r.hitPoints, r.alive, r.variant, r.variantConstant), fields(r.position),
                        fields(r.velocity), std::tie(r.size, r.spinAngle), fields(r.spinAxis), std::tie(r.spinRate));
}

inline auto fields(const Missile& m) {
  return std::tuple_cat(std::tie(m.damage, m.age, m.kind, m.side), fields(m.position), fields(m.velocity),
                        std::tie(m.scale, m.spinAngle), fields(m.spinAxis), std::tie(m.heading, m.target));
}

inline auto fields(const BonusItem& b) {
  return std::tuple_cat(std::tie(b.life), fields(b.position), std::tie(b.type));
}

inline auto fields(const Particle& p) {
  return std::tuple_cat(std::tie(p.damage, p.hostile, p.type, p.age, p.alpha, p.alphaRate, p.alpha0, p.red, p.green,
                                 p.blue, p.redRate, p.greenRate, p.blueRate, p.size, p.sizeRate),
                        fields(p.position), fields(p.velocity), std::tie(p.text, p.parameter, p.fade, p.deathEffect));
}

// What the hit tests, rocks and missiles change on the player.
inline auto fields(const PlayerShip& p) {
  return std::tuple_cat(fields(p.position), fields(p.velocity),
                        std::tie(p.hitPoints, p.shield, p.shieldDelay, p.shieldFlash, p.hullFlash, p.experience));
}

struct WorldState {
  World world;
  int score = 0;
  std::array<int, 4> nextRandom{};  // the next draws of the generator (drawn, then rewound by the caller's reset)
};

// Captures the world; drawing the next random numbers moves the generator, so capture last.
inline std::unique_ptr<WorldState> capture() {
  auto state = std::make_unique<WorldState>();
  state->world = gWorld;
  state->score = currentGame().score;
  for (int& value : state->nextRandom) value = gameRand();
  return state;
}

// Floats compare by their bits, so that a NaN equals the same NaN and -0 differs from 0.
template <class T>
bool sameValue(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  else return a == b;
}

template <class Tuple, std::size_t... I>
bool sameFields(const Tuple& a, const Tuple& b, std::index_sequence<I...>) {
  return (sameValue(std::get<I>(a), std::get<I>(b)) && ...);
}

template <class T>
bool same(const T& a, const T& b) {
  const auto fa = fields(a), fb = fields(b);
  return sameFields(fa, fb, std::make_index_sequence<std::tuple_size_v<decltype(fa)>>());
}

template <class Table>
std::string firstTableDifference(const char* name, const Table& a, const Table& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return std::string(name) + " slot " + std::to_string(i);
  return {};
}

// Empty when both are the same, else where they first differ.
inline std::string firstDifference(const WorldState& stateA, const WorldState& stateB) {
  const World& a = stateA.world;
  const World& b = stateB.world;
  std::string found = firstTableDifference("ship", a.ships.ships, b.ships.ships);
  if (found.empty()) found = firstTableDifference("rock", a.rocks.rocks, b.rocks.rocks);
  if (found.empty()) found = firstTableDifference("missile", a.missiles.missiles, b.missiles.missiles);
  if (found.empty()) found = firstTableDifference("bonus item", a.bonusItems.items, b.bonusItems.items);
  if (!found.empty()) return found;
  if (a.particles.count != b.particles.count)
    return "particle count " + std::to_string(a.particles.count) + " vs " + std::to_string(b.particles.count);
  for (int i = 0; i < a.particles.count; ++i)
    if (!same(a.particles.particles[i], b.particles.particles[i])) return "particle " + std::to_string(i);
  if (!same(a.player, b.player)) return "player";
  if (stateA.score != stateB.score) return "score";
  if (!sameValue(a.clocks.screenFlash, b.clocks.screenFlash)) return "screen flash";
  if (stateA.nextRandom != stateB.nextRandom) return "random sequence";
  return {};
}

}  // namespace world_state
