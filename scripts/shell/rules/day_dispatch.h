#pragma once

#include "scripts/shell/state/game_state.h"

#include <optional>

namespace belltime {

inline constexpr int fitNeededForTv = 10;
inline constexpr int fitNeededForPpv = 16;

struct ScheduledEvent {
    FedId fed;
    EventType type;
};

std::optional<ScheduledEvent> eventCalendar(Day day, int week);

using CardTemplate = OneBased<SegmentType, mainEventSlot>;
CardTemplate tvCardTemplate(EventType type);

// As last counted.
int fitWrestlers(const Fed& fed);
Money monthlyWageBill(const World& world, FedId fed);
void clearMatchBookings(World& world, FedId fed);

// A played event adds its entry when the card is over, and completes it when the money is settled.
void pushEventHistory(Fed& fed, EventHistoryEntry entry);
void pushPpvHistory(Fed& fed, PpvHistoryEntry entry);

// Lays out the empty card of today's event. False if the day has none, or it had to be cancelled.
[[nodiscard]] bool startTodaysEvent(GameState& game);

} // namespace belltime
