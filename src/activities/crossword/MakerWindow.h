#pragma once
// The puzzle maker: the family types (or pastes) words and clues, builds a
// layout on the chosen level's grid, tries other layouts, and saves the
// puzzle into its own set, where it can be opened again to change or delete.
// The rules live in FamilyWords, CrosswordBuilder and FamilyPuzzleStore;
// this window shows what they give.
#include <optional>
#include <string>
#include <vector>

#include "activities/crossword/CrosswordBuilder.h"
#include "shell/SharedDialog.h"
#include "shell/SystemClipboard.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace shell {
class PrinterServices;
}

namespace crossword {

class PuzzlePreview;

class MakerWindow : public shell::SharedDialog {
  Q_OBJECT
 public:
  MakerWindow(shell::WindowContext& context, QWidget* parent = nullptr);
  ~MakerWindow() override;

  // The layout on show, if one was built and nothing was changed since.
  const std::optional<Layout>& layout() const { return layout_; }
  Level level() const { return level_; }
  // The puzzle's number in the family's set once saved or opened.
  std::optional<int> number() const { return number_; }

  // Adds "WORD<TAB>clue" lines to the table's empty rows (the clipboard's
  // text, when the Paste button is pressed).
  void pasteRows(const QString& text);
  void build();
  void buildAnother();
  void save();
  void openSaved();
  void deleteSaved();
  void print();
  // Where prints go; null (the default) is the program's printer.
  void setPrinter(shell::PrinterServices* printer) { printer_ = printer; }

 private:
  void createControls();
  void setLevel(Level level);
  void refillSaved();
  void layoutChanged();
  void showLayout();
  std::vector<TypedRow> typedRows() const;
  void fillTable(const std::vector<WordClue>& words);
  void buildWith(std::uint64_t seed);
  void say(core::MessageIcon icon, const std::string& text);

  Level level_ = Level::Two;
  std::optional<Layout> layout_;
  std::optional<int> number_;
  std::uint64_t seed_ = 0;
  bool filling_ = false;

  QRadioButton* levelOptions_[2] = {nullptr, nullptr};
  QLineEdit* name_ = nullptr;
  QComboBox* saved_ = nullptr;
  QPushButton* openButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* buildButton_ = nullptr;
  QPushButton* anotherButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  shell::PrinterServices* printer_ = nullptr;
  shell::SystemClipboard clipboard_;
  PuzzlePreview* preview_ = nullptr;
  QLabel* unplaced_ = nullptr;
};

// Opens the maker modally over `parent`; returns when it has closed.
void openMakerWindow(shell::WindowContext& context, QWidget* parent);

}  // namespace crossword
