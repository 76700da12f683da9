// The Earth briefings, in the voice of the Admiralty: levels 2..14, title first.
#include "missions/mission_table_rows.h"

namespace {

// Holds Earth's mission texts as arrays of string literals and hands out the one a level asks for.
// earthBriefing uses the zero-based level to index kBriefings, so the text for level 1 carries the
// title "Level 2". The caller is campaignBriefing, which first brings the level within range;
// runSetup then copies the lines into the Mission, while missionTitle reads the first line alone.
// The arrays are constant and have static storage, so the spans and pointers passed on stay valid
// for the whole run.
constexpr const char* kFirstWave[] = {
    "Level 2 - First Wave",
    "Commander, the Vudariian fleet has crossed the outer line.",
    "Their first wave is forming up north of our position.",
    "Two wings of the Home Fleet fly with you today.",
    "Hold formation, mind the drifting rocks, and break every",
    "ship that comes through. More waves are on the way,",
    "each one larger than the last.",
    "Destroy them all. Earth is counting on this fleet.",
};

// missionTitle cuts a first line after its first " - ". Here that starts at offset 7, so 10
// characters go and "Retreat" is left. Without the separator the whole line would become the
// title.
constexpr const char* kRetreat[] = {
    "Level 3 - Retreat",
    "The line has broken, Commander. The Admiralty orders",
    "a full withdrawal to the rally point far to the south.",
    "Five unarmed transports are falling back with you.",
    "Heavy Vudariian cruisers are already on our trail, far",
    "too strong to fight. Do not turn and engage them.",
    "Keep your speed up through the asteroid belt and make",
    "the rally point. Follow the arrow on your starmap.",
    "Every ship that comes home can fight again.",
};

// The 50 and 100 units are plain text, not values read from the mission row. A change to the
// permitted distance has to be made here by hand as well.
constexpr const char* kTheSneak[] = {
    "Level 4 - The Sneak",
    "Intelligence has marked a lone Vudariian courier.",
    "It is running for a hidden rendezvous, and we want to",
    "know where that is. Your orders: shadow it.",
    "",
    "Stay between 50 and 100 units of the courier at all",
    "times. Any closer and it will spot you; any farther and",
    "we lose the trail. Watch the meter on your display.",
    "The courier will not fire, but the rocks around it",
    "will not move aside for you either.",
    "Do not destroy the courier. We need it to lead us in.",
};

// runSetup copies at most kMaxBriefingLines entries and drops the rest from the end; this text has
// 13, counting those between paragraphs. The P key is also named in kTutorial, so a new key means
// editing both.
constexpr const char* kWave2[] = {
    "Level 5 - Wave 2",
    "They are coming again, Commander.",
    "Two Vudariian squadrons hold station east and west of",
    "the anchorage. They have not seen you yet.",
    "Reinforcements are warping in behind them in pairs.",
    "",
    "Take them one squadron at a time. Use the rocks for",
    "cover and let your shield recharge between attacks.",
    "Every enemy must fall before the fleet can move on.",
    "",
    "Remember your training: spend the points you earn on",
    "your ship between fights. Press P to open the menu.",
    "Good hunting.",
};

// Says "every canister" and gives no number, so row.itemCount can change without an edit here.
constexpr const char* kSupplyRun[] = {
    "Level 6 - Supply Run",
    "Our forward base is starving, Commander. Canisters from",
    "a wrecked convoy are drifting all over this sector.",
    "Fly over each canister to take it aboard. You will only",
    "find them where you can see them, so sweep the area.",
    "Two escort rings fly with you; enemy squadrons guard",
    "the field, and very large waves will follow them.",
    "Recover every canister and the base lives.",
};

// The ship that broke the line refers back to kRetreat, so this text has to come later in the
// campaign.
constexpr const char* kMakingAName[] = {
    "Level 7 - Making a Name",
    "A Vudariian mothership has entered the sector. It is",
    "the ship that broke our line at the border.",
    "The Admiralty wants it gone, and so do we.",
    "",
    "It floats far below the battle plane and throws bolts",
    "up at anything in range. Keep moving at all times.",
    "Small Vudariian fighters will warp in without pause;",
    "do not waste your time on them.",
    "",
    "Destroy the mothership, Commander. Do that, and every",
    "pilot in the fleet will know your name.",
    "Good luck.",
};

// The text puts the spaceport in the south, while writeObjective takes the target from the mission
// row. If one moves, the other must follow.
constexpr const char* kTowardsSafety[] = {
    "Level 8 - Towards Safety",
    "The Home Fleet is regrouping at the southern spaceport",
    "and you are ordered to join it at once.",
    "A Black Faith squadron has offered to escort you. Their",
    "ships fade in and out of sight; they are on our side,",
    "for now.",
    "",
    "Vudariian hunters with heavy shields are closing in",
    "from the north, and they are faster than we would like.",
    "Do not stand and fight. Run for the spaceport and let",
    "the escort slow them down.",
    "Follow the arrow, Commander.",
};

// Carries on from kTowardsSafety: the spaceport the player ran to is the one besieged here.
constexpr const char* kTheAlamo[] = {
    "Level 9 - The Alamo",
    "The spaceport is surrounded and there is nowhere left",
    "to run, Commander. The defenders have formed rings",
    "around you; the enemy comes from every side.",
    "Hold this position until the last attacker falls.",
    "No retreat. No surrender.",
};

// With a two-digit level the " - " starts at offset 8, not 7. A fixed cut would fail here, but
// missionTitle's search still gives "On the Way Home".
constexpr const char* kOnTheWayHome[] = {
    "Level 10 - On the Way Home",
    "The siege is broken, and the fleet is going home.",
    "Our path is blocked on two sides: Vudariians to the",
    "north and a Lords of Polis battle group to the south.",
    "They hate each other as much as they hate us. Let them",
    "fight, then finish whoever is left standing.",
    "Huge waves are gathering behind both fleets, and more",
    "of our own ships will warp in to help.",
    "Stay with the fleet lines and keep your shield up.",
    "Clear the way home, Commander. All of it.",
};

// Lines are broken by hand. runSetup copies each entry as one line and joins nothing, so an edited
// sentence must be wrapped again across its entries.
constexpr const char* kFullSpeed[] = {
    "Level 11 - Full Speed",
    "Earth's moon is under attack, and only your ship is",
    "close enough to reach it in time.",
    "Interceptors and a carrier are right behind you.",
    "You cannot outfight them. You can outrun them.",
    "Head east to the moon at full speed and stop for",
    "nothing. The rock field will slow them down more than",
    "it slows you.",
};

// The text is the same at every difficulty, because campaignBriefing receives a side and a level
// but no factor. Loose wording such as "wave after wave" stays true when writeSchedule scales the
// interval or the wave size.
constexpr const char* kWarZone[] = {
    "Level 12 - War Zone",
    "Three fleets have met over Earth, Commander.",
    "Vudariians to the north, the Lords of Polis to the east",
    "and Black Faith raiders hiding to the west. Each of",
    "them fights all the others. Our fleet holds the centre.",
    "",
    "Wave after wave will warp in from every side. Our own",
    "reinforcements will join you when they can.",
    "The home world is watching. Leave nothing flying that",
    "does not fly our colours.",
    "Clear the skies over Earth.",
};

// Introduces the machine that kRevenge then mentions without explaining it, so the two must keep
// this order.
constexpr const char* kGodspeed[] = {
    "Level 13 - Godspeed",
    "Commander, we have found where the attacks come from.",
    "A machine hidden past the western asteroid fields is",
    "driving every fleet against us. Before we can strike,",
    "someone must fly out there and mark its position.",
    "",
    "Black Faith hunters know you are coming. They are fast,",
    "they cloak, and their shields are heavy. Do not fight.",
    "The asteroid stream between you and the marker moves",
    "quickly; thread it at speed.",
    "",
    "Reach the marker. Godspeed, Commander.",
};

// Last entry, index 13. With 14 levels per side, campaignBriefing also gives this text for any
// higher level, since it clamps to kLevelsPerSide - 1, whereas missionTitle returns an empty title
// there.
constexpr const char* kRevenge[] = {
    "Level 14 - Revenge",
    "This is for everyone we lost. Destroy the machine.",
};

// The index is one less than the number in the title: kBriefings[6] is kMakingAName, "Level 7".
// The empty entry 0 keeps that offset and is not read, as earthBriefing answers level 0 with the
// tutorial. Each span takes its length from its array, so adding a line needs no count.
constexpr std::span<const char* const> kBriefings[] = {
    {},        kFirstWave,    kRetreat,   kTheSneak, kWave2,    kSupplyRun, kMakingAName, kTowardsSafety,
    kTheAlamo, kOnTheWayHome, kFullSpeed, kWarZone,  kGodspeed, kRevenge,
};

}  // namespace

// Above 0 the level must be at most 13, the table's last index. campaignBriefing sees to that with
// its clamp, as long as kLevelsPerSide does not exceed 14. Its default case also leads here, so an
// unknown side gets Earth's text.
std::span<const char* const> earthBriefing(int level) {
  return level <= 0 ? tutorialBriefing() : kBriefings[std::size_t(level)];
}
