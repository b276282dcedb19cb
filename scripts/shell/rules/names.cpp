/*
 * Makes up ring names and keeps a new one from matching those already given. A name is either
 * taken whole from one list or joined from a first name and a surname. The finished text is then
 * compared with the wrestlers already named, and a clash brings a wholly new draw. The
 * compile-time checks below the lists tie them to their expected sizes and to `longestName`, so no
 * length has to be checked while the game runs.
 */
#include "scripts/shell/rules/names.h"

#include "scripts/shell/rules/text.h"

#include <algorithm>

namespace belltime {
namespace {

// A name that stands twice in a list comes up twice as often.
// clang-format off
constexpr std::string_view ringNames[] = {
    "Blackthorn", "Ironside", "Grimshaw", "Hellgate", "Stonebridge", "Wardacre", "Ravenscar", "Thorncroft", "Wolfram",
    "Skarsten", "Dreadmoor", "Coldiron", "Landslide", "Gallowglass", "Rivet", "Sawtooth", "Monolith", "Slagheap",
    "The Poison Arrow", "The Bailiff", "The Ferryman", "The Iron Abbot", "The Night Porter", "The Locksmith",
    "The Grey Heron", "The Toll Keeper", "The Tin Baron", "The Last Lamplighter", "Giant Ruble", "Big John Titan",
    "Officer 88", "Sapphire Mask", "Roughneck Mammoth", "Tokyo Dragon", "Destroyer Don Simons",
    "Ice Cold Charlie Lawless", "Shrimp the Pimp", "Alley Cat Andy Marsh", "Atomic Otto", "Auger Alvarsson",
    "Backbreaker Bo Tully", "Badlands Bill Yarrow", "Baron Oberwald", "Bayou Beau Landrieu", "Blacktop Benny Shaw",
    "Blizzard Kid", "Boilerman Briggs", "Boxcar Barney Flynn", "Brass Knuckle Nolan", "Brickyard Bobby Vance",
    "Bronze Mantis", "Brother Thunderhead", "Canyon Wind Cordero", "Captain Cutlass", "Cardinal Havoc",
    "Cast Iron Carl Dunne", "Cinder Block Sid", "Cobalt Comet", "Colonel Crowbar", "Copperhead Cole Yancey",
    "Count Malgrave", "Crimson Condor", "Crosstown Curtis Bell", "Dapper Dan Delacourt", "Deacon Dreadnought",
    "Deep Six Dugan", "Derby Day Dawson", "Diamondback Dex", "Doctor Tourniquet", "Dockside Danny Rourke",
    "Dust Bowl Dalton", "El Campanero", "El Farolero Dorado", "El Relojero", "Emerald Jackal", "Fancy Frankie Lavelle",
    "Firebrand Finn Madigan", "Five Alarm Farley", "Foghorn Fitzwilliam", "Freight Yard Fred Kopp",
    "Gentleman Giles Ashby", "Glacier Gunderson", "Gold Rush Gus Tanner", "Granite Jaw Jansen", "Gravel Pit Griggs",
    "Grizzly Gabe Huxley", "Hacksilver Haldor", "Half Ton Hubbard", "Handsome Hal Devereux", "Hard Luck Hank Mabry",
    "Harpoon Harry Quist", "High Noon Harlan", "Highland Hamish Orr", "Hotshot Hector Luna", "Jackknife Jody Pike",
    "Jade Scorpion", "Jukebox Johnny Vale", "Jumping Jupiter Judd", "Kid Kilowatt", "King Barracuda",
    "Kodiak Karl Brenner", "Lariat Lou Buckner", "Lockjaw Lenny Stroud", "Lord Percival Snide", "Lucky Luca Marchetti",
    "Mad Miller Mirko", "Major Mayhem Mulvey", "Midnight Milkman", "Millstone Mick Garrity", "Mister Immaculate",
    "Moonshine Merle Tackett", "Neon Samurai", "Nitro Nate Corliss", "Obsidian Owl", "Old Smokestack",
    "Opal Field Ozzie", "Pile Driver Pavlik", "Prince Zafiro", "Professor Payback", "Quarry Boss Quinlan",
    "Rattletrap Ray Sykes", "Red Tide Reardon", "Riverboat Remy Duval", "Rust Belt Rudy Novak", "Scrapheap Sullivan",
    "Sergeant Sandbag", "Wildcat Wes Pruitt", "Wrecking Yard Willis", "Yardarm Yuri Belov",
};

// These stand before a surname. An entry may be two words, such as "Big Al", but needs no space at
// its end, since drawName puts one in. The longest is "Jimmy 'Fists'" with 13 bytes, which limits
// how long a surname may be.
constexpr std::string_view firstNames[] = {
    "Abe", "Adrian", "Aldo", "Alonzo", "Amos", "Anders", "Angus", "Anton", "Archie", "Arlo", "Axel", "Barrett", "Bart",
    "Beau", "Benny", "Big Al", "Billy J.", "Blacksmith", "Blaine", "Boris", "Boyd", "Brody", "Bruiser", "Bruno", "Buck",
    "Buck", "Bulldog", "Burt", "Cal", "Captain", "Carlos", "Casey", "Cedric", "Chet", "Clay", "Cliff", "Clint", "Colt",
    "Conrad", "Cormac", "Corporal", "Crazy", "Dale", "Danny O.", "Dante", "Darius", "Deacon", "Deke", "Denzil", "Dex",
    "Diego", "Dirk", "Dirty", "Dmitri", "Doc", "Doyle", "Duke", "Duke", "Earl", "Eli", "Emmett", "Enzo", "Ezra",
    "Felix", "Fergus", "Floyd", "Flynn", "Ford", "Gabe", "Garrett", "Gideon", "Gleaming", "Grady", "Gus", "Hank",
    "Hank", "Harlan", "Hector", "Hiro", "Hoyt", "Hugo", "Idris", "Igor", "Ivan", "Jace", "Jasper", "Jed",
    "Jimmy 'Fists'", "Jonah", "Jorge", "Judd", "Kenji", "Kip", "Knox", "Kwame", "Lars", "Lennox", "Leon", "Levi", "Lon",
    "Lumberjack", "Luther", "Mack", "Mack", "Mad", "Magnus", "Malik", "Marco", "Mateo", "Merle", "Mighty", "Miles",
    "Mitch", "Nash", "Nasty", "Nico", "Nolan", "Omar", "Orson", "Otis", "Pablo", "Percy", "Preacher", "Quincy", "Rafe",
    "Ramon", "Reed", "Remy", "Ricky Z.", "Rocco", "Rory", "Roscoe", "Rufus", "Russ", "Sailor", "Saul", "Sergeant",
    "Silas", "Slick Vinnie", "Smiling", "Sven", "Tate", "Tex 'Bull'", "Thad", "Tito", "Tobias", "Tommy K.", "Travis",
    "Troy", "Trucker", "Tyrone", "Ulric", "Vance", "Vernon", "Vic", "Viggo", "Wade", "Walt", "Wes", "Wild Cal", "Wyatt",
    "Yuri", "Zane", "Zeke", "Zoltan",
};

// Some of these, such as "Blackthorn" and "Grimshaw", are ring names too. That is no clash,
// because names are compared whole: "Blackthorn" and "Abe Blackthorn" can both be in the game. The
// longest entries, "Nighswander" and "Stonebridge", have 11 bytes.
constexpr std::string_view surnames[] = {
    "Abernathy", "Ackroyd", "Alcazar", "Ambler", "Anvik", "Ashcroft", "Axelrod", "Bagshaw", "Baldock", "Bannister",
    "Barlowe", "Barragan", "Battle", "Battle", "Beaumont", "Belcher", "Birdsall", "Blackthorn", "Blaylock", "Bodine",
    "Bolander", "Boulder", "Brandvold", "Brannigan", "Breckwell", "Brickell", "Brogan", "Buckshaw", "Bullard",
    "Burkhart", "Cahill", "Calder", "Caldwell", "Cannonby", "Carmody", "Castellan", "Cavanagh", "Chisholm", "Claymore",
    "Cobbold", "Coldiron", "Colfax", "Corrigan", "Cragg", "Cragg", "Crandall", "Crowder", "Cutler", "Cutler", "Dagger",
    "Dallimore", "Danforth", "Delgado", "Dempster", "Denholm", "Dragomir", "Dreadmoor", "Driscoll", "Dunleavy",
    "Dunmore", "Durango", "Eastlake", "Eberhardt", "Elkhorn", "Escobedo", "Fairbanks", "Falconer", "Farraday",
    "Fenwick", "Flint", "Flint", "Fontana", "Forge", "Foxworth", "Frostig", "Gallant", "Garrick", "Gatling",
    "Goodnight", "Gorsky", "Granger", "Grayling", "Greaves", "Grimshaw", "Gundersen", "Hackett", "Hackett", "Halloran",
    "Hammersley", "Hardcastle", "Harrow", "Hasker", "Hatchett", "Hawkridge", "Haymaker", "Hellgate", "Hellstrom",
    "Hightower", "Holloway", "Huntley", "Ibarra", "Ingram", "Ironside", "Ironwood", "Ishikane", "Jarvik", "Jericott",
    "Jessup", "Kallas", "Kavanaugh", "Keel", "Kessler", "Kilbane", "Kinsella", "Kinsella", "Kovacs", "Kranich",
    "Kurosane", "Lachance", "Langtry", "Larkin", "Ledbetter", "Lockyer", "Lombardo", "Longstreet", "Lovelace",
    "Maddock", "Magnusson", "Mallet", "Malloy", "Malloy", "Marchand", "Marlowe", "Maverly", "McBride", "McCready",
    "McGurk", "Merrick", "Montero", "Morrow", "Mulgrew", "Naranjo", "Nighswander", "Northcott", "O'Bannon", "O'Rourke",
    "Oakes", "Okafor", "Orlov", "Paddock", "Pemberton", "Petrakis", "Pickett", "Powderly", "Prescott", "Pruitt",
    "Quade", "Quarles", "Radcliffe", "Rainey", "Ramrod", "Ransome", "Ravenscar", "Rawlins", "Redfern", "Renner",
    "Ridgeway", "Rockwell", "Rockwell", "Rosales", "Rudge", "Rycroft", "Rycroft", "Salazar", "Sandoval", "Scanlon",
    "Shackleton", "Sharkey", "Skarsten", "Slade", "Slade", "Sleath", "Sorensen", "Stallard", "Stanhope", "Steelman",
    "Stoker", "Stonebridge", "Stormer", "Strand", "Stroud", "Stroud", "Sutter", "Swale", "Takamine", "Talbot",
    "Tarrant", "Thackeray", "Thorncroft", "Thurlow", "Thurlow", "Tolliver", "Torrance", "Trask", "Tremaine", "Truax",
    "Tuiasau", "Underhill", "Valdane", "Vandermeer", "Vargas", "Varley", "Vickery", "Volkan", "Voss", "Wainwright",
    "Walcott", "Wardacre", "Warrick", "Westlake", "Whitlock", "Wilder", "Wilder", "Winslade", "Wolcott", "Wolfram",
    "Wrexham",
};
// clang-format on

constexpr std::size_t longestOf(std::span<const std::string_view> names) {
    // An empty list gives 0.
    std::size_t longest = 0;
    // size() counts bytes, not letters, so an accented letter in UTF-8 would count more than once
    // towards the limit.
    for (const std::string_view name : names) longest = std::max(longest, name.size());
    return longest;
}

// These are counts of entries, repeats included. Whoever adds or removes a name must change the
// figure here as well, or the build stops.
static_assert(std::size(ringNames) == 129 && std::size(firstNames) == 165 && std::size(surnames) == 227);
// The 1 is the space between the two parts. The longest pairing takes 13 + 1 + 11 = 25 bytes,
// exactly the limit, so a longer entry at the top of either list stops the build. Whole ring names
// must stay below the limit; the longest, "Ice Cold Charlie Lawless", has 24.
static_assert(longestOf(ringNames) < longestName && longestOf(firstNames) + 1 + longestOf(surnames) <= longestName);

// Gives a name without looking at who bears it already; createName does that.
std::string drawName(Random& random) {
    // A 1 takes a whole ring name, and any other result goes on to build one from two parts. The
    // std::string is spelled out because a string_view does not turn into one by itself.
    if (random.between(1, 3) == 1) return std::string(random.pick(ringNames));
    // The first name is drawn in a statement of its own. C++ leaves the order in which arguments
    // are evaluated open, so with both draws inside the concat call the same random sequence could
    // give different names on different compilers.
    const std::string_view firstName = random.pick(firstNames);
    // There are 165 * 227 = 37,455 pairings, counting those that repeated entries bring up again.
    return concat(firstName, " ", random.pick(surnames));
}

} // namespace

// Wrestlers at `nameBound` and above are not compared, so a caller that names the roster in order
// can pass the index it is about to fill, and whatever stands in the later records does not
// matter.
std::string createName(const World& world, Random& random, int nameBound) {
    // Indexes start at 1, so a bound of 5 compares with wrestlers 1 to 4. A bound of 1 leaves an
    // empty slice.
    const auto others = world.wrestler.slice(WrestlerId{1}, nameBound - 1);
    // Only an unused name ends the loop, so the lists must hold many more names than there are
    // wrestlers below the bound.
    while (true) {
        // Each turn chooses afresh between the whole names and the pairings. A clash therefore
        // uses up further random draws, and what comes later from `random` depends on the names
        // already in the world.
        std::string name = drawName(random);
        // The match is exact, capitals and spaces included.
        const auto bearsIt = [&](const Wrestler& other) { return other.name == name; };
        // On an empty slice none_of is true, so the first draw is taken.
        if (std::none_of(others.begin(), others.end(), bearsIt)) return name;
    }
}

} // namespace belltime
