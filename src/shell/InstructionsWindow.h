#pragma once
// The activity instructions window (Form21): one page of built-in
// instructions (objective, how to use, special options with copies of the
// activity's option frames) chosen by the program-wide page selector.
#include <QDialog>

#include "content/InstructionTexts.h"
#include "shell/WindowContext.h"

namespace shell {

class InstructionsWindow : public QDialog {
  Q_OBJECT
 public:
  InstructionsWindow(WindowContext& context, const content::InstructionPage& page, QWidget* parent = nullptr);

  // The crossword page's "&Word Help": shows the word-help question and what
  // each answer would do, without touching any puzzle.
  void demonstrateWordHelp();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* createHeading(const QString& caption, const QString& objectName);
  QWidget* createSpecialOptions();
  QWidget* createIllustration(const content::InstructionIllustration& illustration, int number);

  WindowContext& context_;
  const content::InstructionPage& page_;
  bool placed_ = false;
};

}  // namespace shell
