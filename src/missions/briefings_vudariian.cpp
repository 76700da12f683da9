// The Vudariian briefings, in the voice of the Elders: levels 2..14, title first.
#include "missions/mission_table_rows.h"

namespace {

// Keeps the Vudariian campaign texts and finds one by level. vudariianBriefing is reached through
// campaignBriefing, either when setupLevel prepares a mission or when missionTitle wants a title.
// For a mission, runSetup turns the returned span into mission.lines and mission.lineCount,
// cutting it at kMaxBriefingLines. The first text, with 19 entries, is the longest here, so it
// would be the first to lose its closing words if that limit were lowered.
constexpr const char* kOnPatrol[] = {
    "Level 2 - On Patrol",
    "Child of the Light, the Elders have chosen you.",
    "Today you fly beside Sentinel Aruun, keeper of the",
    "eastern sky, on your first patrol of Vudariia.",
    "",
    "The Song is troubled. Ships of Earth have been seen",
    "where no ship of theirs should fly. Aruun believes",
    "they come as raiders, and the moons agree.",
    "",
    "Stay close to the Sentinel's ship. If it falls, the",
    "eastern sky lies open to them and the patrol is lost.",
    "Drive off every raider that comes near.",
    "",
    "Our sisters and brothers will answer the Sentinel's",
    "call and join you out of the Light as the fight goes on.",
    "",
    "Fly with a calm heart, and let your weapons speak for",
    "the Song. The Elders watch over you.",
    "Go in harmony.",
};

// "Once more" relies on kOnPatrol coming just before. The shown title is "On Patrol Part 2",
// everything after the separator.
constexpr const char* kOnPatrol2[] = {
    "Level 3 - On Patrol Part 2",
    "The Song has darkened again, Child of the Light.",
    "Sentinel Aruun leads the patrol once more, and once",
    "more you are his shield.",
    "",
    "The wasps of the Lords of Polis circle this sky.",
    "They wait at the edge of sight and strike as a swarm,",
    "and more will come out of the dark as the patrol goes on.",
    "",
    "Keep the Sentinel alive. Destroy every wasp until the",
    "sky is quiet again.",
    "",
    "The moons are with you.",
    "Go in harmony.",
};

// The promise that each wave is larger than the last has to be kept by the row's schedule.
// writeSchedule copies burstGrowth as it stands, and none of its rules scales it.
constexpr const char* kLionsDen[] = {
    "Level 4 - Into the Lions Den",
    "The Elders have seen where the Lords of Polis gather.",
    "Their den lies to the east, below the red world, and",
    "from it they strike at our patrols.",
    "",
    "You will lead a small circle of our ships into the den.",
    "The Lords will answer with wave after wave, each one",
    "larger than the last.",
    "",
    "Break them all, and the Lords will learn that Vudariia",
    "has teeth.",
    "Walk in the Light.",
};

// Follows from kLionsDen, the strike it mentions first. No number of crystals is given, so the
// itemCount that writeObjective takes from the row is free to change.
constexpr const char* kLordsRaid[] = {
    "Level 5 - Lords of Polis Raid",
    "While we struck at their den, the Lords struck at our",
    "moon. The sacred crystals were torn from their shrines",
    "and scattered across this sky.",
    "",
    "Gather every crystal before the raiders carry it off.",
    "You must see a crystal to gather it; fly over it to take",
    "it in. The raiders come in pairs, and they will keep on",
    "coming for as long as you remain here.",
    "",
    "You fly alone this time. Be swift, be silent, be sure.",
    "The crystals hold the memory of our people.",
};

// The raids traced to their source here are those of kLordsRaid, the entry before, so the two
// belong together in this order.
constexpr const char* kEndOfTheRoad[] = {
    "Level 6 - End of the Road",
    "The Elders have followed the raids to their source: a",
    "mothership, drifting deep below the battle plane, from",
    "which the wasps of the Lords pour without end.",
    "",
    "It cannot be reached from below; it can only be broken",
    "from above. Stay out of its fire, and strike at it until",
    "it breaks.",
    "",
    "This is the end of their road, Child of the Light.",
    "Let it be the end.",
};

// Says the ship must wait until the exchange is done but gives no time, so row.countdown can be
// tuned without an edit here.
constexpr const char* kRondevous[] = {
    "Level 7 - Rondevous",
    "A great ship of ours waits at the meeting place with",
    "gifts from our allies. It cannot move until the exchange",
    "is done, and its guns are too slow to turn.",
    "",
    "The Lords of Polis know it is there. They are coming in",
    "force, and their reinforcements will not stop.",
    "",
    "Guard the great ship. If it is lost, everything it",
    "carries is lost with it. Break every attacker.",
    "",
    "The Light is with the patient.",
};

// "No help beyond what you see" is a promise about the row: its schedule must bring in no friendly
// ships. A row without reinforcements still has its empty schedule written, which clears the one
// left by the mission before.
constexpr const char* kBringItOn[] = {
    "Level 8 - Bring it on",
    "The Lords of Polis have sent their fleet against us in",
    "the open, and the Elders have answered in kind.",
    "All our strength flies with you today: the Sentinels,",
    "the flippers and the great carriers.",
    "",
    "Their fleet waits to the north. There will be no help",
    "beyond what you see around you. Destroy every ship.",
    "",
    "Let them come. Bring it on.",
};

// Starts where kBringItOn ends, with that battle won. The westward course has to match the target
// in the mission row.
constexpr const char* kRaceHome[] = {
    "Level 9 - Race Home",
    "The battle is won, but the Light at home is dimming.",
    "A Lords of Polis raid is striking at Vudariia while our",
    "fleet is far away, and you are the swiftest of us.",
    "",
    "Fly west to the home world as fast as the Song allows.",
    "Their quickest wasps are behind you. Do not stop to",
    "fight them; every moment counts.",
    "Go now, and may the Song carry you.",
};

// Both "six" and "south-east" repeat facts set in the mission row. The six should not come from a
// group marked NotOnHard, because shipsInGroup returns 0 for it when the factor is 2.
constexpr const char* kNeverSurrender[] = {
    "Level 10 - Never Surrender",
    "Vudariia holds, but our moon has fallen silent.",
    "Someone must reach it and call its Sentinels back.",
    "",
    "Six elite wasps, the finest pilots of the Lords, are",
    "hunting you. They strike hard and their shields are",
    "thick, and more wasps will join the hunt.",
    "",
    "Do not fight them. Reach the moon to the south-east.",
    "The Elders do not ask you to win. They ask you never",
    "to surrender.",
};

// "As many as can be spared" leaves the number of carriers open. That wording would also fit a
// ByDifficulty group, which gives 1, 2 or 3 ships for factors 0.5, 1 and 2.
constexpr const char* kBattleAtTheMoon[] = {
    "Level 11 - Battle at the Moon",
    "The moon is ours again, but the Song brings dark news.",
    "The Lords of Polis have gathered to the east, and now",
    "Earth and the Black Faith have joined against us too.",
    "They strike from the north and the west, and the ships",
    "of the Black Faith fade from sight as they come.",
    "",
    "Our whole fleet stands beside you in its lines, and the",
    "great carriers will fly with you, as many as can be",
    "spared.",
    "",
    "Every enemy ship in this sky must fall. Help will warp",
    "in on every side, theirs and ours alike.",
    "",
    "Stand firm, Child of the Light.",
};

// The article belongs to the title: missionTitle drops the 11 characters of "Level 12 - " and
// returns "The Spaceport".
constexpr const char* kSpaceport[] = {
    "Level 12 - The Spaceport",
    "The Lords hold our spaceport to the east. Take it back.",
    "Destroy every defender; the whole fleet is with you.",
};

// Despite its title this is not the end of the campaign: it sits at index 12, and kLastGuardian
// follows at 13.
constexpr const char* kFinalBattle[] = {
    "Level 13 - The Final Battle",
    "This is the last fleet of the Lords of Polis.",
    "All of Vudariia flies with you. Break it, and the war",
    "is over.",
};

// Tells the player when the guardian can be hit: it shelters while its shield is down and rises
// once the shield is whole. The rule is given in words alone, so a change to the boss's behaviour
// must be repeated here.
constexpr const char* kLastGuardian[] = {
    "Level 14 - The Last Guardian",
    "One enemy remains: the ancient guardian of the port,",
    "turned against us by the Lords. It sinks below the",
    "battle plane to shelter while its shield is down, and",
    "rises again once the shield is whole.",
    "Strike while it rises. Free the Light.",
    "The Elders sing your name.",
};

// Read the entries across, seven to a row: the second row starts at index 7 with kBringItOn,
// "Level 8". A new text must go in at the index one below its title number, or every later level
// shows the wrong briefing.
constexpr std::span<const char* const> kBriefings[] = {
    {},         kOnPatrol, kOnPatrol2,      kLionsDen,        kLordsRaid, kEndOfTheRoad, kRondevous,
    kBringItOn, kRaceHome, kNeverSurrender, kBattleAtTheMoon, kSpaceport, kFinalBattle,  kLastGuardian,
};

}  // namespace

// Expects a level of 13 or less, which campaignBriefing's clamp provides. The result then has at
// least a title line, since the empty entry 0 is passed over in favour of the tutorial, and
// missionTitle can take its front.
std::span<const char* const> vudariianBriefing(int level) {
  return level <= 0 ? tutorialBriefing() : kBriefings[std::size_t(level)];
}
