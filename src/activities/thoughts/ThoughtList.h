#pragma once
// The thoughts of one kind, read from their content file: a general thought
// is one text, a humorous one an opening and the rest of the story. In
// memory a '*' of the file has become CR (character 13), the only line
// break the window, the clipboard copy and the printout know.
//
// The list also keeps the cycle of drawing without repetition (a used flag
// per entry and the number used) and the case-blind search.
#include <cstddef>
#include <string>
#include <vector>

#include "activities/thoughts/ThoughtsKind.h"
#include "core/Services.h"

namespace thoughts {

struct Thought {
  std::string opening;
  std::string rest;  // humorous only
};

// The most entries a list holds; a longer file is cut here (the user is told).
inline constexpr int kMostThoughts = 32000;

// The content file of each kind, in the working directory.
const char* contentFileName(ThoughtsKind kind);

enum class LoadResult { Loaded, Truncated, Missing };

class ThoughtList {
 public:
  // Reads the kind's content file field group by field group to its end.
  LoadResult load(ThoughtsKind kind, const std::string& fileName);
  LoadResult load(ThoughtsKind kind) { return load(kind, contentFileName(kind)); }

  int count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  // 1-based, as the entries are numbered.
  const Thought& entry(int index) const { return entries_.at(static_cast<std::size_t>(index - 1)); }

  // The draw cycle.
  int usedCount() const { return usedCount_; }
  bool isUsed(int index) const { return used_.at(static_cast<std::size_t>(index - 1)); }
  bool allUsed() const { return usedCount_ == count(); }
  void clearUsed();
  // Marks an entry used; counts it only the first time.
  void markUsed(int index);
  // Int(count x r) + 1, drawn again while it hits a used entry; marks the
  // drawn entry used. Needs at least one unused entry.
  int drawUnused(core::Services& services);

  // The first entry from `from` to the end whose opening holds `text`,
  // ignoring case; 0 when none does.
  int findFrom(int from, const std::string& text) const;

 private:
  std::vector<Thought> entries_;
  std::vector<bool> used_;
  int usedCount_ = 0;
};

// '*' becomes CR.
std::string withLineBreaks(std::string field);

// Upper case as the Windows-1252 letters have it (accented letters too),
// for comparing texts without regard to case. Works on UTF-8 texts.
std::string upperCased(const std::string& utf8);

}  // namespace thoughts
