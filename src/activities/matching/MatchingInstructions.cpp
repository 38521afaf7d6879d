#include "activities/matching/MatchingInstructions.h"

namespace matching {

const content::InstructionPage& instructionPage() {
  static const content::InstructionPage page{
    "Matching Game (Level 1 and Level 2)",
    5800,
    {" Match randomly ordered names/icons by using actions explained below. ",
     "  An Exchange Function Option can add to the difficulty of the Activity. ",
     "  One to Four people can take part. "},
    {" After beginning, select locations by using the Mouse or press the Alt Key + Underlined ",
     "  Letter or Number.  If a Match is made the appropriate Score will be shown. ",
     "  If No Match is made, the Names/Icons will disappear after a few seconds and the ",
     "  appropriate Score will be added if one player game or the Next Player will be selected."},
    {},
    {
        {"&Exchange",
         {"None", "Sometimes", "Always"},
         {" None - If No Match, names/icons remain in. ",
          "  Sometimes - At random times, if No Match, the names/icons ",
          "    will Exchange places. [Exchanging] will be displayed for a ",
          "    few seconds so you know an exchange has occurred.",
          "  Always - Exchange will occur each time No Match is made. "}},
        {"&Files",
         {"Computer Selected", "Family Names", "Pictures (Icons)"},
         {" Computer Selected - Programmed names will be used. ",
          "  Family Names - If you have entered your family names by ",
          "         using the Options Menu and the Family Names Entry.",
          "  Pictures (Icons)- Picture Icons will be used in place of words."}},
    },
    {},
    {},
  };
  return page;
}

}  // namespace matching
