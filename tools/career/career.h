#pragma once

#include "scripts/shell/rules/dice.h"
#include "scripts/shell/state/game_state.h"

#include <cstdint>
#include <memory>

namespace belltime {

inline constexpr int showDaysInMonth = 4 * weeksInMonth;
inline constexpr int showDaysInYear = 12 * showDaysInMonth;

// What becomes of the player's roster. Nobody is hired for him, so a neglected fed is empty within a few years.
enum class Management { neglectful, diligent };

// A game on the rules alone, in which the computer books every card, the player's too, and every event is simulated.
class Career {
public:
    Career(std::uint64_t seed, FedId playerFed, Management management);

    void playDay();
    void playYears(int years);

    const GameState& game() const { return *game_; }

private:
    std::unique_ptr<GameState> game_ = std::make_unique<GameState>();
    Random random_;
    Management management_;
};

} // namespace belltime
