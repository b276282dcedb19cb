#pragma once

namespace belltime {

// How singles and tag matches end, how long they last, how often they injure, and how fast the engine runs them.
void printMatchFigures();

} // namespace belltime
