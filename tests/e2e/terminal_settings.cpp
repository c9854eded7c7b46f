#include "terminal_settings.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace e2e {
namespace {

struct FlagName {
  tcflag_t mask;
  std::string_view name;
};

constexpr FlagName kInputFlags[] = {
    {IGNBRK, "IGNBRK"}, {BRKINT, "BRKINT"}, {IGNPAR, "IGNPAR"}, {PARMRK, "PARMRK"},   {INPCK, "INPCK"},
    {ISTRIP, "ISTRIP"}, {INLCR, "INLCR"},   {IGNCR, "IGNCR"},   {ICRNL, "ICRNL"},     {IUCLC, "IUCLC"},
    {IXON, "IXON"},     {IXANY, "IXANY"},   {IXOFF, "IXOFF"},   {IMAXBEL, "IMAXBEL"}, {IUTF8, "IUTF8"},
};

constexpr FlagName kOutputFlags[] = {
    {OPOST, "OPOST"},   {OLCUC, "OLCUC"}, {ONLCR, "ONLCR"}, {OCRNL, "OCRNL"}, {ONOCR, "ONOCR"},
    {ONLRET, "ONLRET"}, {OFILL, "OFILL"}, {OFDEL, "OFDEL"}, {NLDLY, "NLDLY"}, {CRDLY, "CRDLY"},
    {TABDLY, "TABDLY"}, {BSDLY, "BSDLY"}, {VTDLY, "VTDLY"}, {FFDLY, "FFDLY"},
};

constexpr FlagName kControlFlags[] = {
    {CBAUD, "CBAUD"},   {CSIZE, "CSIZE"},   {CSTOPB, "CSTOPB"}, {CREAD, "CREAD"},
    {PARENB, "PARENB"}, {PARODD, "PARODD"}, {HUPCL, "HUPCL"},   {CLOCAL, "CLOCAL"},
};

constexpr FlagName kLocalFlags[] = {
    {ISIG, "ISIG"},     {ICANON, "ICANON"}, {ECHO, "ECHO"},     {ECHOE, "ECHOE"},     {ECHOK, "ECHOK"},
    {ECHONL, "ECHONL"}, {NOFLSH, "NOFLSH"}, {TOSTOP, "TOSTOP"}, {ECHOCTL, "ECHOCTL"}, {ECHOPRT, "ECHOPRT"},
    {ECHOKE, "ECHOKE"}, {FLUSHO, "FLUSHO"}, {PENDIN, "PENDIN"}, {IEXTEN, "IEXTEN"},
};

struct ControlCharName {
  int index;
  std::string_view name;
};

constexpr ControlCharName kControlChars[] = {
    {VINTR, "VINTR"},       {VQUIT, "VQUIT"},     {VERASE, "VERASE"}, {VKILL, "VKILL"},
    {VEOF, "VEOF"},         {VTIME, "VTIME"},     {VMIN, "VMIN"},     {VSTART, "VSTART"},
    {VSTOP, "VSTOP"},       {VSUSP, "VSUSP"},     {VEOL, "VEOL"},     {VREPRINT, "VREPRINT"},
    {VDISCARD, "VDISCARD"}, {VWERASE, "VWERASE"}, {VLNEXT, "VLNEXT"}, {VEOL2, "VEOL2"},
};

std::string Hex(unsigned long value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%lx", value);
  return text;
}

// A single-bit flag reads "+NAME" or "-NAME"; a multi-bit field reads
// "NAME 0x..->0x..".
void DescribeFlags(std::string_view field, tcflag_t before, tcflag_t after, std::span<const FlagName> names,
                   std::string& out) {
  if (before == after) return;
  out += std::string(field) + " " + Hex(before) + " -> " + Hex(after) + ":";
  tcflag_t named = 0;
  for (const FlagName& flag : names) {
    named |= flag.mask;
    const tcflag_t was = before & flag.mask;
    const tcflag_t is = after & flag.mask;
    if (was == is) continue;
    const bool single_bit = (flag.mask & (flag.mask - 1)) == 0;
    if (single_bit) {
      out += std::string(is ? " +" : " -") + std::string(flag.name);
    } else {
      out += ' ';
      out += flag.name;
      out += ' ';
      out += Hex(was);
      out += "->";
      out += Hex(is);
    }
  }
  const tcflag_t unnamed = (before ^ after) & ~named;
  if (unnamed != 0) out += " other bits " + Hex(unnamed);
  out += "\n";
}

std::string_view ControlCharLabel(int index) {
  for (const ControlCharName& entry : kControlChars) {
    if (entry.index == index) return entry.name;
  }
  return {};
}

}  // namespace

std::string DescribeSettingsDifference(const termios& before, const termios& after) {
  std::string out;
  DescribeFlags("c_iflag", before.c_iflag, after.c_iflag, kInputFlags, out);
  DescribeFlags("c_oflag", before.c_oflag, after.c_oflag, kOutputFlags, out);
  DescribeFlags("c_cflag", before.c_cflag, after.c_cflag, kControlFlags, out);
  DescribeFlags("c_lflag", before.c_lflag, after.c_lflag, kLocalFlags, out);
  for (int i = 0; i < NCCS; ++i) {
    if (before.c_cc[i] == after.c_cc[i]) continue;
    const std::string_view label = ControlCharLabel(i);
    out += "c_cc[" + (label.empty() ? std::to_string(i) : std::string(label)) + "] " + std::to_string(before.c_cc[i]) +
           " -> " + std::to_string(after.c_cc[i]) + "\n";
  }
  return out;
}

}  // namespace e2e
