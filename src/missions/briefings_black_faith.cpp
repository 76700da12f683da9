// The Black Faith briefings, in the voice of the Faith's hunt masters: levels 2..14, title first.
#include "missions/mission_table_rows.h"

namespace {

// Each element is one displayed line, broken by hand and kept under 60 characters. The span takes
// its length from the array, so adding a line needs no count changed.
constexpr const char* kCloaking101[] = {
    "Level 2 - Cloaking 101",
    "Initiate. The Dark Father has granted you the shroud.",
    "Now you will learn to wear it.",
    "",
    "Between you and the station lies a field of sentries.",
    "Each one sees only what is close, and each one will",
    "tear you apart the moment it sees you.",
    "Hold your secondary weapon to fade from their sight.",
    "While you fire, they see you. The shroud drinks your",
    "energy; let it recover in the shadows between them.",
    "Reach the station. Do not be seen.",
};

// The text commits to a direction, north-east, and to more enemies the longer the player lingers.
constexpr const char* kToTheBorder[] = {
    "Level 3 - To the border",
    "The Faith hungers for new ground, initiate.",
    "Fly north-east to the Vudariian border and mark it for",
    "the hunters who will follow in your wake.",
    "",
    "Their patrols drift along the way. Slip past them or",
    "feed on them; the choice is yours. More of their",
    "flippers will come the longer you linger.",
    "",
    "Reach the border. The Dark Father watches over his",
    "children.",
};

// Reaching the client in the east is the goal; the text tells the player not to fight the giant.
constexpr const char* kOnTheJob[] = {
    "Level 4 - On the Job",
    "A contract, hunter. Our client waits to the east.",
    "A Vudariian giant has caught your scent. It is fast,",
    "and no single ship can kill it. Do not try.",
    "Reach the client alive. The payment is blood and glory.",
    "Go.",
};

// The shortest briefing, a title and one line. Texts of such different lengths can share the table
// because each span carries its own size.
constexpr const char* kTakingCandy[] = {
    "Level 5 - Taking Candy from a baby",
    "Lords of Polis supplies, barely guarded. Take them all.",
};

constexpr const char* kStartOfTheWar[] = {
    "Level 6 - Starting of the War",
    "The Lords and the Vudariians are at each other's throats,",
    "just as the Faith foretold. Their lines lie to the west.",
    "Fly through the slaughter to our outpost beyond it.",
    "Let them bleed each other dry. We feast on what is left.",
};

// The target stays unnamed, in keeping with the title; the player learns only that it is above the
// station.
constexpr const char* kUnknown[] = {
    "Level 7 - Unknown",
    "Something unknown waits above the station. It bends",
    "space around itself. Destroy it before it devours us.",
};

// The title is only text: the objective arrow follows mission.objective. The words ask for the
// raiders' destruction, not for flying beside the envoy.
constexpr const char* kEscort[] = {
    "Level 8 - Escort",
    "An envoy from Earth comes to bargain with the Faith.",
    "The Dark Father has decreed that Earth shall be our",
    "ally, for now. The envoy flies to our station.",
    "",
    "A shrouded wing guards the envoy. Vudariian raiders",
    "will fall on the station in ever larger waves.",
    "Destroy every one of them. Let Earth see what the Faith",
    "does to its enemies.",
};

// Levels 9, 10 and 13 promise tracking missiles, so a change to what the player carries there
// touches these texts too.
constexpr const char* kSurroundAndConquer[] = {
    "Level 9 - Surround and Conquer",
    "A Lords of Polis camp lies north of you, high over the",
    "world of Earth. Our shrouded hunters have already",
    "closed a ring around it.",
    "",
    "When you strike, the ring tightens. Nothing escapes.",
    "Their reinforcements will come in waves; devour them.",
    "",
    "You carry tracking missiles, blessed by the Faith.",
    "Use them well, and leave nothing alive.",
};

// Earth is still an ally here, as in level 8, and turns enemy in level 11, so these briefings
// depend on their order.
constexpr const char* kBattleAtTheMoon[] = {
    "Level 10 - Battle at the Moon",
    "Earth's fleet fights beside us today, initiate.",
    "Remember their faces. One day they will be prey too.",
    "",
    "The Vudariians hold the moon to the north-east, and",
    "the Lords of Polis come from the west.",
    "Their waves will be vast, and they will only grow.",
    "",
    "You carry tracking missiles. Break both fleets and the",
    "moon belongs to the Faith.",
    "Glory to the Dark Father.",
};

// The longest briefing at 14 lines, and so the first to check when the room for the text changes.
constexpr const char* kEarthRebuked[] = {
    "Level 11 - Earth Rebuked",
    "Earth has betrayed the Faith.",
    "Their envoy spat upon the Dark Father's gifts, and now",
    "their fleet flies with our enemies.",
    "",
    "The Vudariians gather to the north-west, the Lords of",
    "Polis to the south and Earth's ships to the north-east.",
    "They will fight each other as readily as they fight us.",
    "",
    "Our shrouded brothers fly around you, and waves from",
    "every side will come without rest.",
    "",
    "Rebuke Earth, initiate. Let every traitor burn.",
    "The Faith is eternal.",
};

constexpr const char* kTroubleAtHome[] = {
    "Level 12 - Trouble at Home",
    "Our home station is under attack, and you are far away.",
    "Fly west at once.",
    "A Vudariian giant is on your tail, and their",
    "interceptors lie in wait across your path, where a",
    "stream of asteroids is flowing.",
    "Do not stop to fight. The station needs you alive.",
    "Hurry, initiate.",
};

// Gives a figure, two hundred ships, where the other texts speak loosely of waves.
constexpr const char* kFinalDefense[] = {
    "Level 13 - Final Defense",
    "They have found our home, and they have come in force.",
    "Two hundred ships circle the station, with their giants",
    "close behind.",
    "Our shrouded brothers will warp in to stand with you,",
    "and you carry every tracking missile we have left.",
    "Defend the Faith. Nothing of theirs may survive.",
    "This is the last sacrament.",
};

// Holds the hint on timing: the station sinks when its shield falls and is to be struck while it
// rises.
constexpr const char* kTheSource[] = {
    "Level 14 - The Source",
    "The Dark Father has shown us the source of all our",
    "enemies: a station of the ancients, hidden above the",
    "red world.",
    "",
    "It sinks below the battle plane when its shield falls,",
    "and rises again renewed. Strike while it rises.",
    "Our shrouded brothers will fight at your side.",
    "",
    "Tear out the source, initiate, and the Faith will rule",
    "the stars.",
};

// The index is one less than the number in the title: index 7 holds kEscort, titled Level 8. The
// empty entry 0 keeps that alignment, as level 0 is answered by the tutorial. Position alone ties
// a text to its level, so an insertion shifts every later one.
constexpr std::span<const char* const> kBriefings[] = {
    {},      kCloaking101,        kToTheBorder,     kOnTheJob,     kTakingCandy,   kStartOfTheWar, kUnknown,
    kEscort, kSurroundAndConquer, kBattleAtTheMoon, kEarthRebuked, kTroubleAtHome, kFinalDefense,  kTheSource,
};

}  // namespace

// Level 1 returns "Level 2 - Cloaking 101" and 13, the highest level a caller may pass, returns
// the last entry. Spans from the table point at static arrays, so they stay valid and the caller
// frees nothing.
std::span<const char* const> blackFaithBriefing(int level) {
  return level <= 0 ? tutorialBriefing() : kBriefings[std::size_t(level)];
}
