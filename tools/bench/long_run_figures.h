#pragma once

// What the game costs as time goes by.
namespace belltime {

// Over ten years in which the game plays itself through its screens.
void printMemoryFigures();

// A game year on the rules alone, early and late in a career.
void printYearFigures();

// The real window, left alone on the hub.
void printIdleFigures();

} // namespace belltime
