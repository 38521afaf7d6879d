/*
 * Runs the modal puzzle maker. A 49-row word and clue table, whose editors upper-case words and
 * refuse clues too long for the clue line, feeds checkWordList, and buildWith turns the checked
 * words into a layout using a seeded random source. The layout is shown in the preview, with any
 * words that could not be placed. Any table edit or level change drops the layout, which disables
 * Try Another Layout, Save and Print until the next build or open. Save writes to the puzzle's
 * remembered number, or else the level's lowest free one; Open and Delete act on the saved puzzles
 * listed in the combo box.
 */
#include "activities/crossword/MakerWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "activities/crossword/CrosswordPrinting.h"
#include "activities/crossword/FamilyPuzzleStore.h"
#include "activities/crossword/MakerControlNames.h"
#include "activities/crossword/PuzzlePainter.h"
#include "shell/Printing.h"

namespace crossword {

namespace names = maker_names;

namespace {

constexpr const char* kTitle = "Make a Puzzle";
constexpr int kWordColumn = 0;
constexpr int kClueColumn = 1;
constexpr int kNameLength = 40;

// A clue is refused, as it is typed, once the clue line could not show it
// with the entry box of its row's answer behind it.
class ClueValidator : public QValidator {
 public:
  ClueValidator(Level level, int answerLetters, QObject* parent)
      : QValidator(parent), level_(level), letters_(std::max(answerLetters, kMinAnswerLetters)) {}
  State validate(QString& text, int&) const override {
    // Invalid makes the line edit refuse the keystroke, so a clue never grows past what the line
    // can show.
    return clueFitsLine(level_, text.toStdString(), letters_) ? Acceptable : Invalid;
  }

 private:
  Level level_;
  int letters_;
};

// The table's editors: the word upper-cased as it is typed, the clue held to
// what the clue line shows.
class RowDelegate : public QStyledItemDelegate {
 public:
  // Holds a reference to the window's level_, so editors created after a level change measure
  // against the new grid.
  RowDelegate(const Level& level, QObject* parent) : QStyledItemDelegate(parent), level_(level) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    // If the default editor is not a line edit, the cell gets no editor at all.
    if (editor == nullptr) return nullptr;
    if (index.column() == kWordColumn) {
      editor->setMaxLength(kMaxAnswerLetters);
      // textEdited is raised only by typing, never by setText, so this handler does not call
      // itself. The cursor is put back because setText moves it to the end.
      QObject::connect(editor, &QLineEdit::textEdited, editor, [editor](const QString& text) {
        const int at = editor->cursorPosition();
        editor->setText(text.toUpper());
        editor->setCursorPosition(at);
      });
    } else {
      const QString word = index.sibling(index.row(), kWordColumn).data().toString();
      // The count comes from the folded answer, so "straße" counts 7. A word that does not fold is
      // counted as typed, in UTF-8 bytes.
      const int letters = static_cast<int>(foldAnswer(word.toStdString()).value_or(word.toStdString()).size());
      // The validator is parented to the editor and dies with it. It judges clues against the
      // answer as it stood when editing began.
      editor->setValidator(new ClueValidator(level_, letters, editor));
    }
    return editor;
  }

 private:
  const Level& level_;
};

}  // namespace

// The grid of the layout on show, with its answers written in.
class PuzzlePreview : public QWidget {
 public:
  explicit PuzzlePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(names::kPreview);
    // Room for 18 by 8 cells of 26 pixels, plus one pixel on each side.
    setMinimumSize(18 * 26 + 2, 8 * 26 + 2);
  }
  void show(const CrosswordPuzzle* puzzle) {
    puzzle_ = puzzle;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (puzzle_ == nullptr) return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel on each side, which matches the extra 2 pixels in the minimum size.
    paintPuzzleGrid(painter, QRectF(rect()).adjusted(1, 1, -1, -1), *puzzle_, answerLetters(*puzzle_));
  }

 private:
  const CrosswordPuzzle* puzzle_ = nullptr;
};

MakerWindow::MakerWindow(shell::WindowContext& context, QWidget* parent)
    : SharedDialog(context, parent, names::kWindow, context.services.buttonFaceColor()) {
  setWindowTitle(kTitle);
  createControls();
  // Starts on Level Two. setLevel also fills the saved list and clears any layout.
  setLevel(Level::Two);
  adjustSize();
}

MakerWindow::~MakerWindow() = default;

void MakerWindow::createControls() {
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Grid:", this));
  const char* captions[2] = {"Level &1 (13 x 8)", "Level &2 (18 x 8)"};
  const char* optionNames[2] = {names::kLevel1, names::kLevel2};
  for (int i = 0; i < 2; ++i) {
    levelOptions_[i] = new QRadioButton(captions[i], this);
    levelOptions_[i]->setObjectName(optionNames[i]);
    levelOptions_[i]->setAccessibleName(captions[i]);
    top->addWidget(levelOptions_[i]);
    connect(levelOptions_[i], &QRadioButton::clicked, this, [this, i] { setLevel(i == 0 ? Level::One : Level::Two); });
  }
  top->addSpacing(20);
  auto* nameLabel = new QLabel("Puzzle &name:", this);
  name_ = new QLineEdit(this);
  name_->setObjectName(names::kName);
  name_->setAccessibleName("Puzzle name");
  name_->setMaxLength(kNameLength);
  nameLabel->setBuddy(name_);
  top->addWidget(nameLabel);
  top->addWidget(name_, 1);
  layout->addLayout(top);

  auto* savedRow = new QHBoxLayout;
  auto* savedLabel = new QLabel("Sa&ved puzzles of this level:", this);
  saved_ = new QComboBox(this);
  saved_->setObjectName(names::kSaved);
  saved_->setAccessibleName("Saved puzzles");
  savedLabel->setBuddy(saved_);
  openButton_ = new QPushButton("&Open", this);
  openButton_->setObjectName(names::kOpen);
  deleteButton_ = new QPushButton("&Delete", this);
  deleteButton_->setObjectName(names::kDelete);
  connect(openButton_, &QPushButton::clicked, this, &MakerWindow::openSaved);
  connect(deleteButton_, &QPushButton::clicked, this, &MakerWindow::deleteSaved);
  savedRow->addWidget(savedLabel);
  savedRow->addWidget(saved_, 1);
  savedRow->addWidget(openButton_);
  savedRow->addWidget(deleteButton_);
  layout->addLayout(savedRow);

  auto* middle = new QHBoxLayout;
  table_ = new QTableWidget(kMaxFamilyWords, 2, this);
  table_->setObjectName(names::kTable);
  table_->setAccessibleName("Words and clues");
  table_->setHorizontalHeaderLabels({"Word", "Clue"});
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnWidth(kWordColumn, 150);
  table_->setMinimumWidth(520);
  table_->setItemDelegate(new RowDelegate(level_, table_));
  for (int r = 0; r < kMaxFamilyWords; ++r)
    for (int c = 0; c < 2; ++c) table_->setItem(r, c, new QTableWidgetItem);
  // filling_ keeps bulk fills from dropping the layout once per cell; pasteRows calls
  // layoutChanged itself afterwards, and openSaved sets layout_ after its fill.
  connect(table_, &QTableWidget::itemChanged, this, [this] {
    if (!filling_) layoutChanged();
  });
  middle->addWidget(table_, 1);

  auto* right = new QVBoxLayout;
  preview_ = new PuzzlePreview(this);
  right->addWidget(preview_);
  unplaced_ = new QLabel(this);
  unplaced_->setObjectName(names::kUnplaced);
  unplaced_->setWordWrap(true);
  right->addWidget(unplaced_);
  right->addStretch(1);
  middle->addLayout(right);
  layout->addLayout(middle, 1);

  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* caption, const char* objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // Keeps these buttons from becoming the dialog's default when focused, so Enter in the table
    // or the name box does not press them.
    button->setAutoDefault(false);
    buttons->addWidget(button);
    return button;
  };
  QPushButton* paste = add("&Paste Words", names::kPaste);
  buildButton_ = add("&Build", names::kBuild);
  anotherButton_ = add("Try &Another Layout", names::kAnother);
  saveButton_ = add("&Save", names::kSave);
  printButton_ = add("&Print Puzzle", names::kPrint);
  buttons->addStretch(1);
  QPushButton* close = add("&Close", names::kClose);
  connect(paste, &QPushButton::clicked, this, [this] { pasteRows(QString::fromStdString(clipboard_.text())); });
  connect(buildButton_, &QPushButton::clicked, this, &MakerWindow::build);
  connect(anotherButton_, &QPushButton::clicked, this, &MakerWindow::buildAnother);
  connect(saveButton_, &QPushButton::clicked, this, &MakerWindow::save);
  connect(printButton_, &QPushButton::clicked, this, &MakerWindow::print);
  // Close rejects the dialog, which ends exec in openMakerWindow.
  connect(close, &QPushButton::clicked, this, &MakerWindow::reject);
  layout->addLayout(buttons);
}

void MakerWindow::say(core::MessageIcon icon, const std::string& text) {
  // Only Ok is offered, so the answer is not looked at.
  context_.services.ask(icon, core::MessageButtons::Ok, kTitle, text);
}

void MakerWindow::setLevel(Level level) {
  const bool changed = level != level_;
  level_ = level;
  levelOptions_[level == Level::One ? 0 : 1]->setChecked(true);
  // The next Save then takes a free number in the new level rather than the old level's number.
  if (changed) number_.reset();  // a saved puzzle belongs to its level
  refillSaved();
  // A layout built for the other grid cannot be kept, so it is dropped.
  layoutChanged();
}

void MakerWindow::refillSaved() {
  saved_->clear();
  for (const FamilyPuzzle& puzzle : listFamilyPuzzles(level_)) {
    // A puzzle with no stored name is listed as "Puzzle N". Each item's data is its file number,
    // which Open, Delete and Save read back.
    const QString name = puzzle.name.empty() ? QString("Puzzle %1").arg(puzzle.number) : QString::fromStdString(puzzle.name);
    saved_->addItem(name, puzzle.number);
  }
  // Open and Delete are enabled only while the list has an item.
  openButton_->setEnabled(saved_->count() > 0);
  deleteButton_->setEnabled(saved_->count() > 0);
}

void MakerWindow::layoutChanged() {
  layout_.reset();
  showLayout();
}

void MakerWindow::showLayout() {
  preview_->show(layout_ ? &layout_->puzzle : nullptr);
  anotherButton_->setEnabled(layout_.has_value());
  saveButton_->setEnabled(layout_.has_value());
  printButton_->setEnabled(layout_.has_value());
  if (!layout_ || layout_->unplaced.empty()) {
    unplaced_->setText(layout_ ? "Every word is in the puzzle." : QString());
    return;
  }
  QStringList words;
  for (const WordClue& w : layout_->unplaced) words << QString::fromStdString(w.answer);
  unplaced_->setText("Not placed: " + words.join(", "));
}

std::vector<TypedRow> MakerWindow::typedRows() const {
  std::vector<TypedRow> rows;
  for (int r = 0; r < table_->rowCount(); ++r)
    rows.push_back({table_->item(r, kWordColumn)->text().toStdString(), table_->item(r, kClueColumn)->text().toStdString()});
  return rows;
}

void MakerWindow::fillTable(const std::vector<WordClue>& words) {
  filling_ = true;
  for (int r = 0; r < table_->rowCount(); ++r) {
    const bool has = r < static_cast<int>(words.size());
    // Rows past the end of the list are blanked, so a shorter puzzle leaves no old words behind.
    table_->item(r, kWordColumn)->setText(has ? QString::fromStdString(words[static_cast<std::size_t>(r)].answer) : QString());
    table_->item(r, kClueColumn)->setText(has ? QString::fromStdString(words[static_cast<std::size_t>(r)].clue) : QString());
  }
  filling_ = false;
}

void MakerWindow::pasteRows(const QString& text) {
  const std::vector<TypedRow> pasted = parsePastedRows(text.toStdString());
  // Clipboard text with no usable line changes nothing, not even the layout.
  if (pasted.empty()) return;
  std::size_t next = 0;
  int left = 0;
  filling_ = true;
  // Pasted lines go, in order, only into rows whose boxes are both blank, so typed rows are kept.
  // With rows 1 and 3 filled, three pasted lines land in rows 2, 4 and 5.
  for (int r = 0; r < table_->rowCount() && next < pasted.size(); ++r) {
    if (!table_->item(r, kWordColumn)->text().trimmed().isEmpty() || !table_->item(r, kClueColumn)->text().trimmed().isEmpty())
      continue;
    // Upper-cased here because the delegate upper-cases only text the user types.
    table_->item(r, kWordColumn)->setText(QString::fromStdString(pasted[next].answer).toUpper());
    table_->item(r, kClueColumn)->setText(QString::fromStdString(pasted[next].clue));
    ++next;
  }
  filling_ = false;
  // For example, 60 pasted lines into an empty table leave 11 out.
  left = static_cast<int>(pasted.size() - next);
  layoutChanged();
  if (left > 0)
    say(core::MessageIcon::Exclamation,
        "The table holds " + std::to_string(kMaxFamilyWords) + " words; " + std::to_string(left) +
            (left == 1 ? " pasted line was" : " pasted lines were") + " left out.");
}

// Each Build takes a fresh seed from the random value, scaled by 2^32, plus 1.
void MakerWindow::build() { buildWith(static_cast<std::uint64_t>(context_.services.random() * 4294967296.0) + 1); }

// Steps the last seed by one, so each press tries a different random source on the same words.
void MakerWindow::buildAnother() { buildWith(seed_ + 1); }

void MakerWindow::buildWith(std::uint64_t seed) {
  const WordListCheck check = checkWordList(typedRows(), level_);
  // Any problem stops the build before seed_ or the layout changes. The messages are joined with
  // CR for the notice.
  if (!check.problems.empty()) {
    std::string text = "Please correct these rows first:";
    for (const std::string& p : check.problems) text += "\r" + p;
    say(core::MessageIcon::Exclamation, text);
    return;
  }
  // Warnings are shown, but the build still goes ahead.
  if (!check.warnings.empty()) {
    std::string text = "The puzzle will be built, but note:";
    for (const std::string& w : check.warnings) text += "\r" + w;
    say(core::MessageIcon::Information, text);
  }
  // The seed is recorded so that Try Another Layout carries on from it.
  seed_ = seed;
  context_.services.setPointer(core::Pointer::Busy);
  LayoutRandom random(seed);
  Layout built = buildLayout(check.words, level_, random);
  context_.services.setPointer(core::Pointer::Normal);
  // Fewer than two placed words: the old layout is dropped as well, and the user is asked for more
  // words.
  if (built.puzzle.wordCount() < 2) {
    layoutChanged();
    say(core::MessageIcon::Exclamation,
        "A puzzle needs at least two words that share a letter, so that they can cross. Please add more words.");
    return;
  }
  // showLayout must follow every change to layout_, because the preview holds a pointer into it.
  layout_ = std::move(built);
  showLayout();
}

void MakerWindow::save() {
  if (!layout_) return;
  // A puzzle opened or saved before keeps its number and is written over; otherwise the level's
  // lowest free number is used.
  std::optional<int> number = number_ ? number_ : freeFamilyNumber(level_);
  if (!number) {
    say(core::MessageIcon::Exclamation,
        "The family's set for this level already holds " + std::to_string(kFamilyPuzzlesPerLevel) +
            " puzzles. Please delete one of them to make room.");
    return;
  }
  std::string name = name_->text().trimmed().toStdString();
  // An empty name is saved as "Puzzle N" and written back into the name box.
  if (name.empty()) name = "Puzzle " + std::to_string(*number);
  const std::string problem = saveFamilyPuzzle(layout_->puzzle, name, *number);
  if (!problem.empty()) {
    say(core::MessageIcon::Exclamation,
        "The puzzle could not be saved (" + problem + "). Nothing was changed in the family's set.");
    return;
  }
  // The number is recorded only after a good save, so a failed first save leaves the next attempt
  // to pick a free number again.
  number_ = number;
  name_->setText(QString::fromStdString(name));
  refillSaved();
  // Selects the puzzle just saved in the refreshed list.
  saved_->setCurrentIndex(saved_->findData(*number));
}

void MakerWindow::openSaved() {
  if (saved_->currentIndex() < 0) return;
  const int number = saved_->currentData().toInt();
  std::optional<FamilyPuzzle> puzzle = readFamilyPuzzle(level_, number);
  // The file has gone or is damaged since the list was filled, so the list is refreshed to drop
  // it.
  if (!puzzle) {
    say(core::MessageIcon::Exclamation, "This puzzle cannot be read any more.");
    refillSaved();
    return;
  }
  // The words in the order of their numbers, Across before Down.
  std::vector<ClueEntry> entries = puzzle->puzzle.across;
  entries.insert(entries.end(), puzzle->puzzle.down.begin(), puzzle->puzzle.down.end());
  // Because the sort is stable, a number used in both directions, such as 3, keeps 3 Across ahead
  // of 3 Down.
  std::stable_sort(entries.begin(), entries.end(), [](const ClueEntry& a, const ClueEntry& b) { return a.numberValue() < b.numberValue(); });
  std::vector<WordClue> words;
  for (const ClueEntry& e : entries) words.push_back({e.answer, e.clue});
  // fillTable sets filling_, so this fill does not drop the layout set just below.
  fillTable(words);
  name_->setText(QString::fromStdString(puzzle->name));
  // Remembering the number makes a later Save write back over this same file.
  number_ = number;
  Layout opened;
  opened.puzzle = std::move(puzzle->puzzle);
  layout_ = std::move(opened);
  showLayout();
}

void MakerWindow::deleteSaved() {
  if (saved_->currentIndex() < 0) return;
  const int number = saved_->currentData().toInt();
  const std::string name = saved_->currentText().toStdString();
  if (context_.services.ask(core::MessageIcon::Question, core::MessageButtons::YesNo, kTitle,
                            "Delete the puzzle \"" + name + "\" from the family's set?", core::Answer::No) != core::Answer::Yes)
    return;
  const std::string problem = deleteFamilyPuzzle(level_, number);
  if (!problem.empty()) {
    say(core::MessageIcon::Exclamation, "The puzzle could not be deleted (" + problem + ").");
    return;
  }
  // Deleting the puzzle being edited forgets its number, so a later Save takes the lowest free
  // number.
  if (number_ == number) number_.reset();
  refillSaved();
}

void MakerWindow::print() {
  if (!layout_) return;
  std::string title = name_->text().trimmed().toStdString();
  // An untitled puzzle prints under a default title that carries the level number.
  if (title.empty()) title = std::string("Our Family's Puzzle, Level ") + (level_ == Level::One ? "1" : "2");
  // A new print flow is made for each print, and it is handed printer_.
  shell::WindowPrintFlow printing(context_, printer_);
  printCrosswordPuzzle(printing, layout_->puzzle, title, {});
}

void openMakerWindow(shell::WindowContext& context, QWidget* parent) {
  // The busy pointer covers building the window, which reads every saved puzzle of Level Two.
  context.services.setPointer(core::Pointer::Busy);
  MakerWindow window(context, parent);
  // exec blocks until the dialog closes, and the window is destroyed when this function returns.
  window.exec();
}

}  // namespace crossword
