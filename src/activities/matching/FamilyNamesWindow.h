#pragma once
// The Family Names Entry window: eighteen boxes of at most eight characters,
// their labels, Save and Exit and Exit, and its instructions window. The
// rules live in FamilyNamesEntry; this window shows its view and hands it
// what is typed, clicked and chosen.
#include <array>

#include "activities/matching/FamilyNamesEntry.h"
#include "shell/ActivityWindow.h"
#include "shell/SharedDialog.h"

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace matching {

// Exit, Esc and the close box offer names typed and not saved for saving
// first (the entry's exit question).
class FamilyNamesWindow : public shell::ActivityWindow {
  Q_OBJECT
 public:
  FamilyNamesWindow(shell::WindowContext& context, QWidget* parent = nullptr);
  ~FamilyNamesWindow() override;

  const FamilyNamesEntry& entry() const { return entry_; }
  QMenu* optionsMenu() const { return optionsMenu_; }

  void saveAndExit();
  void openHelp();

 protected:
  void renderView() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createBoxes();
  void createButtons();
  void createMenus();
  void render(const FamilyNamesView& view);

  FamilyNamesEntry entry_;
  int focusSeen_ = 0;
  bool placed_ = false;
  QMenuBar* menuBar_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  std::array<QLineEdit*, kFamilyNameCount> boxes_{};
  std::array<QLabel*, kFamilyNameCount> labels_{};
  QPushButton* saveButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
};

// The instructions window of the Family Names Entry.
class FamilyNamesHelpWindow : public shell::SharedDialog {
  Q_OBJECT
 public:
  FamilyNamesHelpWindow(shell::WindowContext& context, QWidget* parent = nullptr);
};

// Opens the Family Names Entry modally and returns when it has closed; when
// the names cannot be opened it is not shown at all.
void openFamilyNamesWindow(shell::WindowContext& context);
void openFamilyNamesWindow(shell::WindowContext& context, QWidget* parent);

}  // namespace matching
