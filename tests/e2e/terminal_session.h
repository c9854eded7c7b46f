#pragma once

#include <sys/ioctl.h>
#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "pc_colors.h"
#include "pty_child.h"
#include "screen_cell.h"
#include "terminal_settings.h"
#include "unique_fd.h"

namespace e2e {

// A program under test on a pseudo-terminal, seen through a terminal emulator
// (libvterm, xterm-like, UTF-8), the way a person at the terminal would see it.
//
// Nothing happens behind the test's back: the program's output reaches the
// emulator only while the test pumps (Pump, WaitUntil, WaitFor..., WaitExit,
// WaitStopped), and the emulator's answers to the program's queries (cursor
// position, device attributes) go back during the same calls.
// Waits end as soon as their condition holds; their time-outs only bound a failing
// test, so they are generous.
class TerminalSession {
 public:
  using Duration = std::chrono::milliseconds;
  using Condition = std::function<bool(const TerminalSession&)>;

  static constexpr Duration kDefaultTimeout{10'000};
  // WaitExit's result while the program is still running.
  static constexpr int kStillRunning = -1;

  // Opens the terminal with the given window size. The test may read and change
  // its settings, and type ahead with Send, before starting the program.
  explicit TerminalSession(int rows = 25, int columns = 80);
  // Kills a program still running (also a stopped one) and reaps it.
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Starts `program` (a path, not searched for) once per session. Throws
  // std::system_error when it cannot be executed.
  void Start(const std::string& program, const LaunchOptions& options = {});

  // --- The terminal's settings, read through the test's own descriptor of it.
  termios SettingsNow() const;
  void ApplySettings(const termios& settings);

  // --- Input and output.
  // Types bytes at the keyboard: "\x1b[D" is the Left arrow key as xterm sends it.
  void Send(std::string_view bytes);
  // Waits up to `wait` for output, then takes all that is there without waiting
  // further. Returns the number of bytes taken.
  std::size_t Pump(Duration wait = Duration::zero());
  // Pumps until the condition holds (true) or the time-out passes (false).
  bool WaitUntil(const Condition& condition, Duration timeout = kDefaultTimeout);
  // Waits until row `row` shows `text` anywhere in it.
  bool WaitForText(int row, std::string_view text, Duration timeout = kDefaultTimeout);
  // Waits until ShowsTextAt(row, column, text) holds.
  bool WaitForTextAt(int row, int column, std::string_view text, Duration timeout = kDefaultTimeout);

  // All bytes that came out of the terminal since the session opened: the
  // program's output, and the terminal's own echo of keys typed while echo is on.
  std::uint64_t BytesReceived() const { return bytes_received_; }
  // The raw output since the last MarkOutput (or since the start), to measure
  // or look at what one step of a test made the program send.
  void MarkOutput() { output_since_mark_.clear(); }
  const std::string& OutputSinceMark() const { return output_since_mark_; }

  // --- The screen. Rows and columns are 1-based; out-of-range arguments throw.
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  // The glyphs of every cell of the row, blanks included, as UTF-8.
  std::string RowText(int row) const;
  // The glyphs of columns first_column..last_column (inclusive) of a row.
  std::string TextAt(int row, int first_column, int last_column) const;
  // True when the cells from (row, column) on show exactly `text`, one cell per
  // code point (not per byte); false when the text would run off the row.
  bool ShowsTextAt(int row, int column, std::string_view text) const;
  ScreenCell Cell(int row, int column) const;
  // The whole screen, one numbered line per row, trailing blanks trimmed: for the
  // message of a failing check.
  std::string ScreenDump() const;

  Position CursorPosition() const;
  bool CursorVisible() const { return cursor_visible_; }
  bool CursorBlinking() const { return cursor_blinking_; }
  e2e::CursorShape CursorShape() const { return cursor_shape_; }

  // --- The process. Exited() and Stopped() tell what the last pump learnt.
  pid_t Pid() const;
  bool Exited() const;
  bool Stopped() const;
  // The exit status, or 128 + the signal that ended the program, or kStillRunning
  // when the time-out passes. All output written before the end has reached the
  // screen when this returns.
  int WaitExit(Duration timeout = kDefaultTimeout);
  // As WaitExit, but takes none of the program's output while it runs, as a
  // terminal that has stopped reading; what it wrote is taken once it ended.
  int WaitExitReadingNothing(Duration timeout = kDefaultTimeout);
  // Sends a signal to the program; does nothing once it has ended.
  void Kill(int signal_number);
  // Job control as a shell's user has it: SIGTSTP, then wait for the stop.
  void Suspend();
  bool WaitStopped(Duration timeout = kDefaultTimeout);
  // SIGCONT. For a stopped program, waits until it is reported running again
  // (true) or the time-out passes (false), so Stopped() is current afterwards.
  bool Continue(Duration timeout = kDefaultTimeout);

  // Changes the window size of the terminal (the program gets SIGWINCH) and of the
  // emulator. Output that arrived before the change is taken at the old size.
  void Resize(int rows, int columns);
  // Fills what the terminal holds of output, as another program sharing it
  // would, until it takes no more, so that the program's next write finds no
  // room while the test reads nothing.
  void FillOutput();
  // Makes the terminal tell a size of 0x0, as some terminals do, while the
  // emulator takes the given size.
  void ForgetWindowSize(int emulator_rows, int emulator_columns);
  // Closes the terminal as a closed terminal window does: the program gets SIGHUP
  // and its reads fail. The screen stays readable; settings, Send and Resize are
  // gone.
  void HangUp();

  // What the program wrote to standard output / error when LaunchOptions asked
  // for them to be captured.
  std::string CapturedStdout() const;
  std::string CapturedStderr() const;

 private:
  static void OnEmulatorOutput(const char* bytes, std::size_t length, void* user);
  static int OnTerminalProperty(VTermProp property, VTermValue* value, void* user);

  const PtyChild& Child() const;
  std::size_t TakeOutput();
  void Feed(std::string_view bytes);
  void ReadChildEvents();
  void TakeFinalOutput();
  void WaitForActivity(Duration wait);
  void WritePending();
  // The emulator takes its size, the program is told `told`.
  void SetWindowSize(int emulator_rows, int emulator_columns, const winsize& told);
  CellColor ToCellColor(const VTermColor& color) const;
  Rgb BuiltInColor(int index) const;
  void CheckCell(int row, int column) const;

  int rows_;
  int columns_;
  UniqueFd master_fd_;
  UniqueFd slave_fd_;  // the test's own descriptor of the terminal
  std::string slave_path_;
  UniqueFd stdout_capture_fd_;
  UniqueFd stderr_capture_fd_;

  std::unique_ptr<VTerm, void (*)(VTerm*)> emulator_;
  VTermScreen* screen_ = nullptr;

  std::unique_ptr<PtyChild> child_;
  std::string to_terminal_;  // keys and answers not yet written to the terminal
  std::uint64_t bytes_received_ = 0;
  std::string output_since_mark_;

  bool cursor_visible_ = true;
  bool cursor_blinking_ = true;
  e2e::CursorShape cursor_shape_ = e2e::CursorShape::kBlock;
};

}  // namespace e2e
