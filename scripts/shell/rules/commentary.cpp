/*
 * Turns a numbered commentary line and the names for it into a finished sentence. getCommentary
 * looks the line up in the fixed table and gives it to fillIn, which swaps each mark for its name
 * and copies the rest. The number is all that ties a move to its line, so a new line belongs at
 * the end, with commentaryLines raised to match; one put in the middle would shift the numbers
 * after it and change what existing moves say. The move check in debug.cpp measures against the
 * same constant.
 */
#include "scripts/shell/rules/commentary.h"

#include "scripts/shell/state/one_based.h"

#include <algorithm>

namespace belltime {
namespace {

// The moves refer to these lines by number.
// clang-format off
constexpr OneBased<std::string_view, commentaryLines> commentaryLine{{
    /*  1 */ "<attacker> nails <defender> with <move>.",
    /*  2 */ "<attacker> almost takes the head off <defender> with <move>.",
    /*  3 */ "<attacker> sends <defender> crashing to the mat with <move>.",
    /*  4 */ "<attacker> almost takes <defender> out of his boots with <move>.",
    /*  5 */ "<defender> is seeing stars after <attacker> catches him with <move>.",
    /*  6 */ "<defender> got taken by surprise with <move> from <attacker>.",
    /*  7 */ "<attacker> hits <defender> with <move>.",
    /*  8 */ "<attacker> catches <defender> with <move> that almost turns him inside out.",
    /*  9 */ "<attacker> locks <defender> into <move>.",
    /* 10 */ "<attacker> sends <defender> flying with <move> from hell.",
    /* 11 */ "<defender> doesn't know which day of the week it is after <attacker> caught him with <move>.",
    /* 12 */ "<attacker> pulls <defender> back to his feet.",
    /* 13 */ "<attacker> takes <defender> off his feet with <move>.",
    /* 14 */ "<attacker> drives the head of <defender> into the canvas with <move>.",
    /* 15 */ "<attacker> plants <defender> with <move>.",
    /* 16 */ "<attacker> almost puts <defender> through the ring with <move>.",
    /* 17 */ "<attacker> sends <defender> flying into the ropes with <move>.",
    /* 18 */ "<defender> catches <move> from <attacker> squarely on the chin.",
    /* 19 */ "<defender> gets on the wrong end of <move> from <attacker> that nearly sends him into orbit.",
    /* 20 */ "<attacker> gets to his feet.",
    /* 21 */ "<attacker> just took apart <defender> with <move> from hell!",
    /* 22 */ "<attacker> nails <defender> with <move> that almost snaps his neck!",
    /* 23 */ "<defender> got the wind taken out of his sails with <move> from <attacker>.",
    /* 24 */ "<defender> doesn't even know what month he's in after <attacker> nailed him with <move>.",
    /* 25 */ "<attacker> hooks up <defender> with <move>.",
    /* 26 */ "<attacker> is going for the submission with <move> on <defender>.",
    /* 27 */ "<attacker> climbs to the top turnbuckle whilst <defender> lays on the mat.",
    /* 28 */ "<attacker> climbs to the top turnbuckle whilst <defender> is catching his breath.",
    /* 29 */ "<attacker> leaps up onto the top turnbuckle whilst <defender> lays on the mat.",
    /* 30 */ "<attacker> leaps up onto the top turnbuckle whilst <defender> is catching his breath.",
    /* 31 */ "<attacker> rolls out of the ring.",
    /* 32 */ "<attacker> climbs over the ropes and makes his way outside.",
    /* 33 */ "<attacker> jumps up to hs feet whilst <defender> lays on the mat.",
    /* 34 */ "<attacker> whips <defender> into the corner.",
    /* 35 */ "<attacker> whips <defender> into the ropes.",
    /* 36 */ "<attacker> sends <defender> into the ropes with an irish whip.",
    /* 37 */ "<attacker> comes out of the ring with <move> on <defender> that sends them both crashing to the floor.",
    /* 38 */ "<attacker> executes <move> out of the ring and nails <defender>.",
    /* 39 */ "<attacker> climbs back into the ring.",
    /* 40 */ "<attacker> climbs back into the ring, leaving <defender> lying on the floor outside.",
    /* 41 */ "<attacker> takes a run and bounces off the ropes.",
    /* 42 */ "<attacker> rolls <defender> back into the ring.",
    /* 43 */ "<attacker> climbs down from the turnbuckle",
    /* 44 */ "<attacker> comes off the top turnbuckle with <move> that almost flattens <defender>.",
    /* 45 */ "<attacker> leaps off the top turnbuckle and crashes down on <defender> with <move>.",
    /* 46 */ "<attacker> gets to his feet, leaving <defender> lying on the floor outside the ring.",
    /* 47 */ "<attacker> jumps to his feet, leaving <defender> lying on the floor outside the ring.",
    /* 48 */ "<attacker> jumps to his feet whilst <defender> is catching his breath.",
    /* 49 */ "<attacker> nails <defender> with <move> off the turnbuckle.",
    /* 50 */ "<attacker> plants <defender> with <move> off the turnbuckle.",
    /* 51 */ "<attacker> almost puts <defender> through the ring with <move> off the turnbuckle.",
    /* 52 */ "<attacker> nearly flattens <defender> with <move>.",
    /* 53 */ "<attacker> comes crashing down on <defender> with <move>.",
    /* 54 */ "<attacker> nails <defender> with <move> in the corner.",
    /* 55 */ "<attacker> hits <defender> with <move> in the corner.",
    /* 56 */ "<defender> is on the receiving end of <move> in the corner from <attacker>.",
    /* 57 */ "<attacker> climbs the turnbuckles whilst <defender> is perched on top.",
    /* 58 */ "<attacker> lifts <defender> and places him on the top turnbuckle.",
    /* 59 */ "<attacker> returns to the centre of the ring to catch his breath.",
    /* 60 */ "<attacker> unceremoniously dumps <defender> down onto the canvas.",
    /* 61 */ "<defender> staggers towards the centre of the ring and collapses onto the mat.",
    /* 62 */ "<defender> staggers back towards the centre of the ring, as <attacker> watches and waits.",
    /* 63 */ "<attacker> charges into the corner and sends <defender> flying back into the centre of the ring with <move>.",
    /* 64 */ "<attacker> hits <defender> with <move> that sends him over the top rope and crashing to the floor outside.",
    /* 65 */ "<defender> makes his escape and rolls out of the ring.",
    /* 66 */ "<attacker> takes <defender> off his feet with <move> and sends him crashing onto those thin mats outside the ring.",
    /* 67 */ "<attacker> stands in the ring and waits as <defender> gets back to his feet outside.",
    /* 68 */ "<attacker> stands back and lets <defender> climb back into the ring.",
    /* 69 */ "<attacker> beckons <defender> to get back to his feet.",
    /* 70 */ "<attacker> walks over to <defender> in the corner.",
    /* 71 */ "<attacker> stands in the centre of the ring and waits for <defender> to stagger out of the corner.",
    /* 72 */ "Both men stagger back to the centre of the ring to catch their breath.",
    /* 73 */ "<attacker> takes <defender> down with <move>.",
}};
// clang-format on

} // namespace

// One pass over the line alone, so that a name which looks like a mark is still shown as it was typed.
std::string fillIn(std::string_view line, std::initializer_list<Blank> blanks) {
    // Names go straight into this string and are not looked at again. An attacker called "<move>"
    // therefore comes out as "<move>", where replacing one mark after another over the whole
    // sentence would have put the move's name in his place.
    std::string sentence;
    // The view shrinks from the front on every pass, by a whole mark or by one character, and the
    // loop ends when nothing is left. This needs marks that are not empty: an empty one would
    // match everywhere and remove nothing, so the loop would not end. An empty line gives an empty
    // sentence.
    while (!line.empty()) {
        // Only the front of what remains is compared, so a mark is found when the copying reaches
        // it. The blanks are tried in the order given and the first match wins; if one mark were
        // the beginning of another, the longer would have to come first. The same mark may stand
        // in a line more than once and is filled in each time.
        const auto* blank = std::find_if(blanks.begin(), blanks.end(),
                                         [line](const Blank& each) { return line.starts_with(each.mark); });
        // The end of the list stands for no match and must not be dereferenced, so both choices
        // below depend on this test.
        const bool isBlank = blank != blanks.end();
        // Text that matches no blank is copied one character at a time, including a "<" that
        // begins an unknown mark, which is thus shown as it stands.
        sentence += isBlank ? blank->name : line.substr(0, 1);
        // What is removed is the length of the mark, not of the name. For "<attacker> nails
        // <defender>" with the attacker Al, the first pass adds 2 characters and removes 10; the
        // next seven passes copy " nails " and bring "<defender>" to the front.
        line.remove_prefix(isBlank ? blank->mark.size() : 1);
    }
    return sentence;
}

std::optional<std::string> getCommentary(std::string_view attacker, std::string_view defender, std::string_view move,
                                         int line) {
    // Tested before the lookup, so that a number outside the table never reaches it: 1 and 73 give
    // a sentence, 0 and 74 give nothing.
    if (!commentaryLine.has(line)) return std::nullopt;
    return fillIn(commentaryLine[line], {{"<attacker>", attacker}, {"<defender>", defender}, {"<move>", move}});
}

} // namespace belltime
