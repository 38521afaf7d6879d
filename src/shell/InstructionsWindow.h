#pragma once
// The activity instructions window, so a player can read how an activity
// is played without leaving it: the page of built-in instructions
// (objective, how to use, special options with copies of the activity's
// option frames) that the activity declares in its own folder.

#include "content/InstructionTexts.h"
#include "shell/SharedDialog.h"
#include "shell/WindowContext.h"

namespace shell {

class InstructionsWindow : public SharedDialog {
  Q_OBJECT
 public:
  InstructionsWindow(WindowContext& context, const content::InstructionPage& page, QWidget* parent = nullptr);

  // The crossword page's "&Word Help": shows the word-help question and what
  // each answer would do, without touching any puzzle.
  void demonstrateWordHelp();

 private:
  QWidget* createHeading(const QString& caption, const QString& objectName);
  QWidget* createSpecialOptions();
  QWidget* createIllustration(const content::InstructionIllustration& illustration, int number);

  const content::InstructionPage& page_;
};

}  // namespace shell
