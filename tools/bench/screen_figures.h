#pragma once

// How long a player waits, from his touch to the drawn screen: in software, at 1280 by 720.
namespace belltime {

void printOpeningFigures();
void printTouchFigures();
void printSaveFigures();

} // namespace belltime
