#include "screen_parts.h"

#include "colors.h"
#include "texts.h"

namespace converter {

void UseBarColors(console::Console& console) { console.SetColor(colors::kBarForeground, colors::kBarBackground); }
void UseBodyColors(console::Console& console) { console.SetColor(colors::kBodyForeground, colors::kBodyBackground); }

void DrawTitle(console::Console& console, std::string_view title) {
  console.ClearScreen();
  UseBarColors(console);
  console.NewLine();
  console.NewLine();
  console.PrintText(title);
  console.NewLine();
}

void DrawNotice(console::Console& console, std::string_view notice) {
  console.Locate(23, 1);
  UseBarColors(console);
  console.PrintText(notice);
  console.NewLine();
}

void DrawMenuEntry(console::Console& console, std::string_view key, std::string_view entry) {
  console.PrintText(texts::EntryOpen);
  console.SetColor(colors::kHighlight);
  console.PrintText(key);
  console.SetColor(colors::kBodyForeground);
  console.PrintText(entry);
}

}  // namespace converter
