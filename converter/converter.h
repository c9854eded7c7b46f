#pragma once

#include "console.h"
#include "state.h"

namespace converter {

enum class Screen { MainMenu, AntennaMenu, CableScreen, VhfScreen, UhfScreen, FarewellScreen };

// Each screen draws itself from a cleared screen, waits for its input and
// names the screen that follows.
Screen MainMenu(console::Console& console, ConverterState& state);
Screen AntennaMenu(console::Console& console, ConverterState& state);
Screen CableScreen(console::Console& console, ConverterState& state);
Screen VhfScreen(console::Console& console, ConverterState& state);
Screen UhfScreen(console::Console& console, ConverterState& state);
[[noreturn]] void FarewellScreen(console::Console& console);

// Runs the whole program on the console; it ends through the console's
// EndProgram or ReportError.
[[noreturn]] void RunConverter(console::Console& console);

}  // namespace converter
