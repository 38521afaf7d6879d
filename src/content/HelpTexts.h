#pragma once
// The help text window's pages and the planner page's built-in text (the
// birthyear page reads its texts from its help file).
#include <string>

namespace content {

inline constexpr int kBirthyearHelp = 1;
inline constexpr int kPlannerHelp = 12;

// The help file the birthyear page reads, and how many of its fields it shows.
inline constexpr const char* kBirthyearHelpFile = "HelpBday.Fil";
inline constexpr int kBirthyearHelpFields = 5;

// The years of the birthyear page's illustrated year list.
inline constexpr int kFirstBirthYear = 1900;
inline constexpr int kLastBirthYear = 2025;

// The planner page: five paragraphs separated by empty lines (CR line breaks).
std::string plannerHelpText();

}  // namespace content
