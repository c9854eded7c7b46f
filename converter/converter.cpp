#include "converter.h"

#include "plan_table.h"

namespace converter {

namespace {

// Every screen but the menus and the farewell is a plan's conversion screen.
Plan PlanOfScreen(ScreenId screen) {
  for (const PlanRow& row : kPlans) {
    if (row.screen == screen) return row.plan;
  }
  return Plan::kCable;  // not reached: each conversion screen has its row
}

}  // namespace

void RunConverter(console::Console& console) {
  ConverterState state;
  SetBaseFrequencies(state);
  ScreenId next = ScreenId::MainMenu;
  for (;;) {
    switch (next) {
      case ScreenId::MainMenu: next = MainMenu(console, state); break;
      case ScreenId::AntennaMenu: next = AntennaMenu(console, state); break;
      case ScreenId::FarewellScreen: FarewellScreen(console);
      default: next = ConversionScreen(console, state, PlanOfScreen(next)); break;
    }
  }
}

}  // namespace converter
