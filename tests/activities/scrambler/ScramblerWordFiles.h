#pragma once
// Small word files for the scrambler tests, written the way the shipped
// file is: quoted fields, CR LF line ends, "END" after levels 1 to 5.
#include <string>
#include <utility>
#include <vector>

namespace scrambler_test {

using Level = std::vector<std::pair<std::string, std::string>>;  // (word, help line)

inline std::string wordFileText(const std::vector<Level>& levels) {
  std::string text;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    for (const auto& [word, help] : levels[i]) text += "\"" + word + "\",\"" + help + "\"\r\n";
    if (i + 1 < 6) text += "\"END\",\"end of level\"\r\n";
  }
  return text;
}

// A level of `count` different playable words.
inline Level numberedLevel(int count) {
  Level level;
  for (int i = 0; i < count; ++i) level.push_back({"W" + std::to_string(i), "word " + std::to_string(i)});
  return level;
}

}  // namespace scrambler_test
