/*
 * Words figures and names for table cells by joining them with fixed marks; the layout is left to
 * the tables.
 */
#include "scripts/screens/rules/list_wording.h"

#include "scripts/shell/rules/text.h"
#include "scripts/shell/rules/wording.h"

namespace belltime {

std::string placeLabel(int place) {
    return concat(place, ".");
}

std::string_view listTitleMarks(const Wrestler& wrestler) {
    // Both titles together are worded here; with one or none, `titleMarks` decides.
    return wrestler.currentWorld && wrestler.currentInter ? " (W) (IC)" : titleMarks(wrestler);
}

std::string listedName(const Wrestler& wrestler) {
    return concat(wrestler.name, listTitleMarks(wrestler));
}

std::string attendanceOf(int attend, int capacity) {
    return concat(attend, " (", capacity, ")");
}

std::string millions(double buys) {
    return concat(buys, "m");
}

} // namespace belltime
