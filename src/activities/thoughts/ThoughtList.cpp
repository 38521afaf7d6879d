#include "activities/thoughts/ThoughtList.h"

#include <algorithm>

#include "core/CodePage1252.h"
#include "core/DrawNotTaken.h"
#include "core/OpenDataFile.h"
#include "core/PlainText.h"
#include "core/TextListFile.h"

namespace thoughts {
namespace {

unsigned char upperByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A: return 0x8A;  // s with caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z with caron
    case 0xFF: return 0x9F;  // y with diaeresis
    default: return c;
  }
}

}  // namespace

const char* contentFileName(ThoughtsKind kind) {
  return kind == ThoughtsKind::General ? "Thought1.Fil" : "Thought2.Fil";
}

std::string withLineBreaks(std::string field) {
  // A damaged file's control characters show and copy as blanks; the only
  // line break is the one a `*` marks.
  field = core::blankedControls(field);
  std::replace(field.begin(), field.end(), '*', '\r');
  return field;
}

std::string upperCased(const std::string& utf8) {
  std::string bytes = core::toCodePage1252(utf8);
  for (char& c : bytes) c = static_cast<char>(upperByte(static_cast<unsigned char>(c)));
  return bytes;
}

LoadResult ThoughtList::load(ThoughtsKind kind, const std::string& fileName) {
  entries_.clear();
  used_.clear();
  usedCount_ = 0;
  core::TextListFile file;
  if (!file.open(fileName)) {
    core::closeAllFiles();
    return LoadResult::Missing;
  }
  while (!file.atEnd() && count() < kMostThoughts) {
    Thought thought;
    thought.opening = withLineBreaks(file.readField());
    if (kind == ThoughtsKind::Humorous) thought.rest = withLineBreaks(file.readField());
    entries_.push_back(std::move(thought));
  }
  const bool cut = !file.atEnd();
  core::closeAllFiles();
  used_.assign(entries_.size(), false);
  return cut ? LoadResult::Truncated : LoadResult::Loaded;
}

void ThoughtList::clearUsed() {
  used_.assign(entries_.size(), false);
  usedCount_ = 0;
}

void ThoughtList::markUsed(int index) {
  auto flag = used_.at(static_cast<std::size_t>(index - 1));
  if (flag) return;
  flag = true;
  ++usedCount_;
}

int ThoughtList::drawUnused(core::Services& services) {
  const int drawn = core::drawNotTaken(services, count(), [this](int number) { return isUsed(number); });
  markUsed(drawn);
  return drawn;
}

int ThoughtList::findFrom(int from, const std::string& text) const {
  const std::string wanted = upperCased(text);
  for (int i = std::max(from, 1); i <= count(); ++i) {
    if (upperCased(entry(i).opening).find(wanted) != std::string::npos) return i;
  }
  return 0;
}

}  // namespace thoughts
