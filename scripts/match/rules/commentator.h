#pragma once

#include "scripts/match/rules/match_state.h"

#include <initializer_list>
#include <string>
#include <string_view>

// What a spectator is told as the match goes on. At a simulated match none of it is even put into words.
// A line may name the <attacker>, the <defender>, the <move> and its <part>, the <outsider> and his <target>.
namespace belltime {

std::string withNames(const MatchState& match, std::string_view line);

void say(const MatchState& match, Corner side, std::initializer_list<std::string_view> lines);
void sayForAttacker(const MatchState& match, std::initializer_list<std::string_view> lines);

// The move that has just landed, and now and then a word on how hard it hit.
void describeMove(const MatchState& match, double hit);
void describeHold(const MatchState& match);

void refreshSideLabels(const MatchState& match);
void showCount(const MatchState& match, int count);
void hideCount(const MatchState& match);

} // namespace belltime
