/*
 * Turns measured figures into the rows of one Markdown table. A row runs its sample lists through
 * Summarize for the spreads and again for the ratio, so no summary is kept between columns. Empty
 * lists are caught here first, because Summarize throws on them.
 */
#include "report.h"

#include <iomanip>
#include <sstream>

#include "summary.h"

namespace bench {
namespace {

std::string Number(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

std::string Spread(const std::vector<double>& samples, int decimals) {
  if (samples.empty()) return "—";
  const Summary summary = Summarize(samples);
  return Number(summary.median, decimals) + " [" + Number(summary.min, decimals) + "–" + Number(summary.max, decimals) +
         "]";
}

// A reference median of zero has no usable quotient, so it gets the dash as well. Medians of 30
// and 20 give 1.50.
std::string Ratio(const Figure& figure) {
  if (figure.program.empty() || figure.reference.empty()) return "—";
  const double reference = Summarize(figure.reference).median;
  if (reference == 0) return "—";
  return Number(Summarize(figure.program).median / reference, 2);
}

std::string Verdict(const Figure& figure) {
  // Tests whether a verdict exists before reading it: a missed goal must print MISS, not an empty
  // cell.
  if (!figure.met) return "";
  return *figure.met ? "PASS" : "MISS";
}

}  // namespace

void PrintTable(std::ostream& out, const std::vector<Figure>& figures) {
  out << "| figure | program: median [min–max] | reference: median [min–max] | ratio | goal | | notes |\n"
      << "|---|---|---|---|---|---|---|\n";
  for (const Figure& figure : figures) {
    out << "| " << figure.name << " | " << Spread(figure.program, figure.decimals) << " | "
        << Spread(figure.reference, figure.decimals) << " | " << Ratio(figure) << " | "
        << (figure.goal.empty() ? "printed" : figure.goal) << " | " << Verdict(figure) << " | " << figure.note
        << " |\n";
  }
}

}  // namespace bench
