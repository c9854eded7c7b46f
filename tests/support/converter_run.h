#pragma once

// The converter on a scripted console, started as the program starts it.

#include "console.h"
#include "scripted_host.h"
#include "state.h"

namespace testing_support {

struct ConverterRun {
  ScriptedHost host;
  console::Console console{host};
  converter::ConverterState state;
  ConverterRun() { converter::SetBaseFrequencies(state); }
};

}  // namespace testing_support
