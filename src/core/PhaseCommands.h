#pragma once
// The commands a game offers in each phase of its play. A game names its
// commands in an enum, derives the set it offers from its phase in one
// function (`commandsFor`), and lists once which flag of its view shows which
// command; `showCommands` copies a set onto those flags, so no enabled flag is
// ever set by hand and a table test can pin what every phase offers.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace core {

// A set of one game's commands: one bit per enumerator, so the enum's values
// must lie between 0 and 63 (the default numbering of a short enum does).
template <typename Command>
class CommandSet {
 public:
  constexpr CommandSet() = default;
  constexpr CommandSet(std::initializer_list<Command> commands) {
    for (Command command : commands) bits_ |= bit(command);
  }

  constexpr bool offers(Command command) const { return (bits_ & bit(command)) != 0; }
  // This set with `command` added when `on`, or taken out when not.
  constexpr CommandSet with(Command command, bool on = true) const {
    CommandSet set = *this;
    set.bits_ = on ? bits_ | bit(command) : bits_ & ~bit(command);
    return set;
  }
  constexpr CommandSet without(Command command) const { return with(command, false); }
  constexpr std::uint64_t bits() const { return bits_; }
  constexpr bool operator==(const CommandSet&) const = default;

 private:
  static constexpr std::uint64_t bit(Command command) {
    return std::uint64_t{1} << static_cast<unsigned>(command);
  }
  std::uint64_t bits_ = 0;
};

// The flag of a view that shows one command: enabled, or for a menu item that
// comes and goes, visible.
template <typename Command, typename View>
struct CommandFlag {
  Command command;
  bool View::*flag;
};

// Sets every listed flag of `view`: on for the commands `offered`, off for the rest.
template <typename Command, typename View, std::size_t N>
constexpr void showCommands(View& view, CommandSet<Command> offered, const CommandFlag<Command, View> (&flags)[N]) {
  for (const CommandFlag<Command, View>& entry : flags) view.*entry.flag = offered.offers(entry.command);
}

}  // namespace core
