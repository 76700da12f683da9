// The Lords of Polis briefings, in the voice of the Imperial Throne: levels 2..14, title first.
#include "missions/mission_table_rows.h"

namespace {

// Stores the Lords of Polis campaign texts and returns one of them by level. campaignBriefing
// calls lordsOfPolisBriefing when the side is LordsOfPolis, and the level then selects a span from
// kBriefings. Nothing is copied or allocated on the way, since the span points straight at the
// constant arrays. The unnamed namespace keeps names such as kSupplyRun and kBriefings private, so
// the other sides' files can use the same ones.
constexpr const char* kPowerFailure[] = {
    "Level 2 - A Power Failure",
    "Lord Commander, by decree of the Throne.",
    "General Hammond's flagship has lost all power inside",
    "the asteroid field and lies helpless, its shield down.",
    "",
    "Protect the General until his engineers restore power.",
    "Destroy every asteroid and every Vudariian ship that",
    "comes near the flagship. He must not fall.",
    "",
    "The Empire expects your devotion.",
};

// Earth's kTheSneak quotes the same 50 to 100 units, so a change to that range for both missions
// means two text edits.
constexpr const char* kTheChase[] = {
    "Level 3 - The Chase",
    "A Vudariian spy has stolen the Empire's war plans and",
    "is fleeing north to its masters.",
    "",
    "By order of the Throne, you will follow it to its nest.",
    "Keep between 50 and 100 units behind it. Any closer and",
    "it will see you; any farther and it is lost to us.",
    "Watch the distance meter on your display.",
    "",
    "Do not destroy the spy. Let it lead us to the nest.",
};

// The engineers and their General come from kPowerFailure, so this text has to stay behind it in
// the table.
constexpr const char* kTheDelivery[] = {
    "Level 4 - The Delivery",
    "The General's engineers need new parts, Lord Commander.",
    "Carry them west through the asteroid field to the",
    "orbital station. A Vudariian patrol stands in your way,",
    "and more of them will follow.",
    "The Throne awaits word of your arrival.",
};

// The General is a name in the text alone. The mission gets its protectedShip value from the row
// through writeObjective, so rearranging the row's ships means checking both that value and this
// wording.
constexpr const char* kProtectTheGeneral[] = {
    "Level 5 - Protect The General",
    "General Hammond must reach the Imperial base to the",
    "east, and his flagship is slow.",
    "",
    "Fly beside him all the way. Vudariian raiders wait",
    "along the road and will come at him in waves of five.",
    "If the General falls, the mission is lost.",
    "",
    "Bring him and yourself to the base. Glory to Polis.",
};

// "Far to the north-east" has to agree with row.target, whose x and y writeObjective copies into
// the mission with z set to 0.
constexpr const char* kOnTheRun[] = {
    "Level 6 - On the Run",
    "Lord Commander, the Vudariians have sprung a trap.",
    "A giant battleship has appeared right beside you, and",
    "nothing in the Empire's arsenal can stop it here.",
    "",
    "Our base lies far to the north-east. Run for it.",
    "Guards wait along the way, and more will gather behind",
    "you as you go. Do not stop to fight them.",
    "",
    "One small ship of ours is near you. It will try to",
    "follow, but it is slow. You cannot wait for it.",
    "",
    "Survive, and the Empire shall have its revenge.",
};

// kTheTripHome refers back to this machine and to the red world, so changing either here means
// changing the last briefing too.
constexpr const char* kUnknownOrigin[] = {
    "Level 7 - Unknown Origin",
    "Our scouts have found a machine of unknown origin",
    "near the red world.",
    "It draws ships toward it with a force no one",
    "understands, and it has destroyed all we sent.",
    "",
    "The Throne commands its destruction.",
    "Do not let it pull you in, Lord Commander.",
};

// Earth has a "Supply Run" as well, so a title from missionTitle does not identify a side or level
// by itself. Check words like "by pairs" against the row's schedule rule: WaveSizeByFactor
// computes int(0.5 * factor) + 2, which is 2 for factors 0.5 and 1 but 3 for factor 2.
constexpr const char* kSupplyRun[] = {
    "Level 8 - Supply Run",
    "The war has emptied the Empire's stores.",
    "Canisters from our lost convoys drift around this",
    "sector, and the Vudariians have set guard posts among",
    "them.",
    "",
    "Fly over each canister to recover it. You must see a",
    "canister to take it, so search the whole area.",
    "A small escort flies with you, and Vudariian ships will",
    "warp in by pairs for as long as you remain.",
    "",
    "Recover every canister. The Empire must be fed.",
    "For the Throne.",
};

// Four is a fixed number in the text. A ship group marked ByDifficulty fields 1, 2 or 3 ships
// instead, so its size could not be quoted like this.
constexpr const char* kDavidAndGoliath[] = {
    "Level 9 - David and Goliath",
    "A Vudariian giant has anchored north of us, Lord",
    "Commander, with a screen of fighters around it.",
    "",
    "You have four heavy ships of the line and nothing more.",
    "The giant's armour dwarfs your own, and its guns are",
    "worse.",
    "",
    "Destroy it, and every ship that comes to its aid.",
    "The waves will grow as the battle goes on.",
    "Be the stone that fells the giant.",
};

// Explains why the Black Faith are now enemies; kCrossingEnemyLines, the next entry, already takes
// that for granted.
constexpr const char* kSomeOldFriends[] = {
    "Level 10 - Some old friends",
    "Lord Commander, our sensors show shrouded ships all",
    "around your squadron. The Black Faith.",
    "",
    "Once they fought beside the Empire. Now they have sold",
    "themselves to Earth.",
    "They will come at you cloaked, from every direction,",
    "and they will not stop coming.",
    "",
    "Show them what the Empire does to those who betray it.",
    "Destroy every ship of theirs.",
    "",
    "Old friends make the bitterest enemies.",
};

// missionTitle returns the title just as typed, capitals included: dropping 11 characters leaves
// "Crossing enemy Lines".
constexpr const char* kCrossingEnemyLines[] = {
    "Level 11 - Crossing enemy Lines",
    "The Vudariian lines lie to the north, behind a belt of",
    "asteroids. Two giant battleships anchor them, and",
    "Black Faith raiders lurk to the east.",
    "",
    "Break through the belt and break their lines. Every",
    "enemy ship must fall, and their reinforcements will",
    "come quickly.",
    "Forward, for Polis!",
};

// Eighty is fixed text, while the real wave size starts from the row's burstSize. writeSchedule
// copies that unchanged, except under WaveSizeByFactor, which replaces it with 2 or 3.
constexpr const char* kTheSlaughter[] = {
    "Level 12 - The Slaughter",
    "The Vudariians have made three camps around us, and",
    "they do not yet know we are here.",
    "The Throne has decreed it: no mercy.",
    "Destroy every ship in every camp, and every ship that",
    "comes to help them. Waves of eighty will follow.",
    "Let this day be remembered as the Slaughter.",
};

// Three entries are enough. runSetup resets all of mission.lines before copying, so nothing of a
// longer earlier briefing is left below them.
constexpr const char* kNoSurvivors[] = {
    "Level 13 - No Survivors",
    "The last Vudariian fleet gathers to the west.",
    "The decree of the Throne is simple: no survivors.",
};

// The longest text in this file, with 18 entries. kMaxBriefingLines must be at least 18, or the
// closing "Come home." is the first line to go.
constexpr const char* kTheTripHome[] = {
    "Level 14 - The Trip Home",
    "Lord Commander, the war is won.",
    "The Vudariian fleets are broken, the Black Faith has",
    "fled into the dark, and Earth sues for peace.",
    "",
    "But on the road home, the machine we fought at the",
    "red world has returned, greater than before.",
    "It stands between you and Polis.",
    "",
    "It drags at your ship as it did before. Keep your",
    "engines hot and your distance great. Its fighters will",
    "come in waves and never stop.",
    "",
    "Destroy it, and the Empire is safe at last.",
    "Your name will be carved upon the Throne itself.",
    "",
    "The Emperor awaits you.",
    "Come home.",
};

// setupLevel passes the same levelIndex to campaignRow and to campaignBriefing, so each position
// must match its mission row. kBriefings[4], for example, is kProtectTheGeneral, "Level 5". Moving
// an entry means moving the row and renumbering the title with it.
constexpr std::span<const char* const> kBriefings[] = {
    {},
    kPowerFailure,
    kTheChase,
    kTheDelivery,
    kProtectTheGeneral,
    kOnTheRun,
    kUnknownOrigin,
    kSupplyRun,
    kDavidAndGoliath,
    kSomeOldFriends,
    kCrossingEnemyLines,
    kTheSlaughter,
    kNoSurvivors,
    kTheTripHome,
};

}  // namespace

// The test for level 0 or less has to come before the cast: a negative level turned into
// std::size_t would become a huge index. Levels 1 to 13 read the table.
std::span<const char* const> lordsOfPolisBriefing(int level) {
  return level <= 0 ? tutorialBriefing() : kBriefings[std::size_t(level)];
}
