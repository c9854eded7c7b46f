#pragma once

#include "console.h"
#include "plans.h"
#include "state.h"

namespace converter {

// Names a screen of the converter; each screen function returns the one to run next.
enum class ScreenId { MainMenu, AntennaMenu, CableScreen, VhfScreen, UhfScreen, FarewellScreen };

// Each screen draws itself from a cleared screen, waits for its input and
// names the screen that follows.
ScreenId MainMenu(console::Console& console, ConverterState& state);
ScreenId AntennaMenu(console::Console& console, ConverterState& state);
// The conversion screen of a plan; its ScreenId is the plan's row's.
ScreenId ConversionScreen(console::Console& console, ConverterState& state, Plan plan);
[[noreturn]] void FarewellScreen(console::Console& console);

// Runs the whole program on the console; it ends through the console's
// EndProgram or ReportError.
[[noreturn]] void RunConverter(console::Console& console);

}  // namespace converter
