#pragma once
// Which printout the print options window is opened for. It decides what the
// window offers: the Print Range caption, the crossword's three ranges, the
// month printout's grid lines, and the planner's Help button.

namespace core {

enum class PrintCaller { Thoughts, PlannerMonth, PlannerDay, Crossword };

}  // namespace core
