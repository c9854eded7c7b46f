#pragma once

// The cost of one conversion in the software working precision, beside the
// same conversion in the x87 long double: a measurement inside this process,
// no program launched.

#include "report.h"

namespace bench {

Figure MeasureConversionCost();

}  // namespace bench
