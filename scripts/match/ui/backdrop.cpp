/*
 * Builds the picture's file name from the active fed's code and the kind of event, where whatever
 * isn't a PPV counts as TV.
 */
#include "scripts/match/ui/backdrop.h"

#include "scripts/shell/rules/text.h"

namespace belltime {

std::string autoFightBackdrop(const GameState& game) {
    constexpr OneBased<std::string_view, fedCount, FedId> fedCode{{"zuz", "ruv", "zaz"}};
    const std::string_view kind = game.eventType == EventType::ppv ? "ppv" : "tv";
    return concat("wrestling_auto_fight_", fedCode[game.activeFed], "_", kind, "_bkgnd.jpg");
}

} // namespace belltime
