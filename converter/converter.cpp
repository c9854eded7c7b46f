#include "converter.h"

namespace converter {

void RunConverter(console::Console& console) {
  ConverterState state;
  SetBaseFrequencies(state);
  Screen next = Screen::MainMenu;
  for (;;) {
    switch (next) {
      case Screen::MainMenu: next = MainMenu(console, state); break;
      case Screen::AntennaMenu: next = AntennaMenu(console, state); break;
      case Screen::CableScreen: next = CableScreen(console, state); break;
      case Screen::VhfScreen: next = VhfScreen(console, state); break;
      case Screen::UhfScreen: next = UhfScreen(console, state); break;
      case Screen::FarewellScreen: FarewellScreen(console);
    }
  }
}

}  // namespace converter
