#include "converter.h"

namespace converter {

void RunConverter(console::Console& console) {
  ConverterState state;
  SetBaseFrequencies(state);
  ScreenId next = ScreenId::MainMenu;
  for (;;) {
    switch (next) {
      case ScreenId::MainMenu: next = MainMenu(console, state); break;
      case ScreenId::AntennaMenu: next = AntennaMenu(console, state); break;
      case ScreenId::CableScreen: next = CableScreen(console, state); break;
      case ScreenId::VhfScreen: next = VhfScreen(console, state); break;
      case ScreenId::UhfScreen: next = UhfScreen(console, state); break;
      case ScreenId::FarewellScreen: FarewellScreen(console);
    }
  }
}

}  // namespace converter
