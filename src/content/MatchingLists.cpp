#include "content/MatchingLists.h"

#include <array>

namespace content {
namespace {

constexpr std::array<std::string_view, kMatchingListCount> kLists = {
    "*HELLO*HAPPY*SMILE*SUNNY*MAN*WOMAN*HIM*HER*EAST*WEST*NORTH*SOUTH*LEFT*RIGHT*UP*DOWN*HERE*THERE*",
    "*HOLLY*HAPPY*HOME*LIVE*LOVE*LEARN*LIGHT*FAITH*FAMILY*ELDER*ETERNAL*JOY*LIFE*ENDURE*ENSIGN*HUMBLE*HOPE*JOYFUL*",
    "*NOAH*MOSES*ADAM*ABEL*DANIEL*ELIJAH*ENOCH*ESTHER*JACOB*ISAIAH*JOSEPH*DANIEL*SAMUAL*JOB*JONAH*EVE*EDEN*AARON*",
    "*MOUNTAIN*VALLEY*HILL*LAKE*RIVER*POND*TRIAL*TRAIL*LAWN*GRASS*GREEN*RED*YELLOW*HOUSE*HOME*CABIN*ROAD*ROADWAY*",
    "*BELIEVE*BEGIN*PEACE*HOME*HONOR*HOPE*HAPPY*WARN*WISE*MODEST*MODERN*CHILDREN*CHAPTER*FINAL*TEST*TENT*CHILD*"
    "FINISH*",
    "*HOME*HEAVEN*HAPPY*JOY*JESUS*LOVE*SMILE*PRAY*PRAYER*LEARN*LORD*SAVIOR*GOOD*GOSPEL*FAMILY*FAITH*EARTH*WORLD*",
    "*PICTURE*BASKET*BASEBALL*SOCCER*TENNIS*POLO*GOLF*GOLFER*BOWL*BOWLER*PITCHER*SWIMMER*SWIM*CENTER*GUARD*FORWARD*"
    "GOALIE*SCORE*",
    "*GREEN*YELLOW*WHITE*WHITER*PURPLE*BLUE*PINK*PINKISH*ORANGE*LEMON*TAN*TANNER*BROWN*BLACK*MAUVE*SILVER*GOLD*TEAL*",
    "*IDAHO*MONTANA*INDIANA*ILLINOIS*KANSAS*ARKANSAS*OREGON*OKLAHOMA*TEXAS*ARIZONA*ALABAMA*MICHIGAN*MARYLAND*HAWAII*"
    "ALASKA*GEORGIA*OHIO*MAINE*",
};

}  // namespace

std::string_view matchingListText(int number) {
  if (number < 1 || number > kMatchingListCount) return {};
  return kLists[static_cast<std::size_t>(number - 1)];
}

std::vector<std::string> splitMatchingList(std::string_view text) {
  std::vector<std::string> words;
  std::size_t from = text.find('*');
  while (from != std::string_view::npos) {
    const std::size_t to = text.find('*', from + 1);
    if (to == std::string_view::npos) break;
    words.emplace_back(text.substr(from + 1, to - from - 1));
    from = to;
  }
  return words;
}

std::vector<std::string> matchingListWords(int number, int count) {
  std::vector<std::string> words = splitMatchingList(matchingListText(number));
  if (count >= 0 && static_cast<std::size_t>(count) < words.size()) words.resize(static_cast<std::size_t>(count));
  return words;
}

}  // namespace content
