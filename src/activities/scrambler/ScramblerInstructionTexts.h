#pragma once
// The fixed texts of the Word Scrambler's instructions window.
namespace scrambler::instructions {

inline constexpr const char* kTitle = "Word Scrambler Instructions";
inline constexpr const char* kObjectiveHeading = "Objective:";
inline constexpr const char* kObjective = " Determine the word from the scrambled letters.\r  Four people can participate.";
inline constexpr const char* kHowToUseHeading = "How to Use:";
inline constexpr const char* kHowToUse =
    " Choose the number of Players and a Difficulty Level, then click Start. The letters of a word "
    "appear mixed up at the top. Type the word in the First Attempt box and press Enter or click "
    "Check. If it is wrong, type it again in the Second Attempt box. Click Next for a new word. "
    "With the Timer on, enter the number of seconds you want for each attempt; when the time is "
    "up, what you have typed is checked.";
inline constexpr const char* kSpecialOptionsHeading = "Special Options:";
inline constexpr const char* kLevel =
    "Determines the length and difficulty of the scrambled word. The larger the number the more difficult the word.";
inline constexpr const char* kHelpLine =
    "Displays a clue about the word after a wrong first attempt.";
inline constexpr const char* kGauge =
    "Shows how many words of the level have been used. When all have been used, the next level begins.";
inline constexpr const char* kPlayerOption =
    "Until Wrong: a player keeps the turn until a word is missed. Next Player: the turn passes after every word.";
inline constexpr const char* kNote =
    " Note: Scoring is 5 points if correct on first attempt and 3 points if correct on second attempt.";

}  // namespace scrambler::instructions
