#pragma once

#include "console.h"
#include "state.h"

namespace converter {

// Names a screen of the converter; each screen function returns the one to run next.
enum class ScreenId { MainMenu, AntennaMenu, CableScreen, VhfScreen, UhfScreen, FarewellScreen };

// Each screen draws itself from a cleared screen, waits for its input and
// names the screen that follows.
ScreenId MainMenu(console::Console& console, ConverterState& state);
ScreenId AntennaMenu(console::Console& console, ConverterState& state);
ScreenId CableScreen(console::Console& console, ConverterState& state);
ScreenId VhfScreen(console::Console& console, ConverterState& state);
ScreenId UhfScreen(console::Console& console, ConverterState& state);
[[noreturn]] void FarewellScreen(console::Console& console);

// Runs the whole program on the console; it ends through the console's
// EndProgram or ReportError.
[[noreturn]] void RunConverter(console::Console& console);

}  // namespace converter
