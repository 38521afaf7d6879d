/*
 * Lets the user choose, for each of the two answer cues, None, Beep or a WAV file from the current
 * folder, with every change made through a core::SoundSettingsEditor the dialog owns. The controls
 * pass each choice to the editor, and render() copies the editor's view back into the controls;
 * while it does, the rendering_ flag keeps the signals that render() itself raises from reaching
 * the editor. Testing and saving run through runOperation, and a close asked for during one is
 * held until it returns. done() destroys the editor, so any signal after closing does nothing.
 */
#include "shell/SoundSettingsDialog.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/ShellControlNames.h"

namespace shell {
namespace {

// A doubled ampersand shows one ampersand in the caption; a single one marks the access key.
const QString kSaveCaption = QStringLiteral("Save &New Settings && Exit");
const QString kExitCaption = QStringLiteral("E&xit Without Saving");

}  // namespace

SoundSettingsDialog::SoundSettingsDialog(WindowContext& context, QWidget* parent)
    : SharedDialog(context, parent, names::kSoundWindow, core::kPaleYellow),
      editor_(std::make_unique<core::SoundSettingsEditor>(context.services, context.state)) {
  setWindowTitle("Sound Information");
  setAccessibleName("Sound Information");

  auto* column = new QVBoxLayout(this);
  createMenus();
  // createMenus must run before this line, because findChild looks up, by its name, the menu bar
  // that createMenus made.
  column->setMenuBar(findChild<QMenuBar*>(names::kMenuBar));
  column->addWidget(createCuePanel(core::SoundCue::Correct, "Sound When &Correct", "&Test Sound", names::kCorrectCue));
  column->addWidget(createCuePanel(core::SoundCue::Incorrect, "Sound When &Incorrect", "Test &Sound", names::kIncorrectCue));
  // createButtons casts layout() to a QVBoxLayout, so it relies on the column above being the
  // dialog's layout.
  createButtons();

  // The lists are filled before rendering, so that renderCue can find each cue's saved file among
  // their items.
  refreshFileLists();
  render();
  installOptionsPopup(*this, *optionsMenu_);
  adjustSize();
}

SoundSettingsDialog::~SoundSettingsDialog() = default;

void SoundSettingsDialog::createMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName(names::kMenuBar);
  optionsMenu_ = bar->addMenu("&Options");
  optionsMenu_->setObjectName(names::kSoundOptionsMenu);
  QAction* save = optionsMenu_->addAction(kSaveCaption, this, &SoundSettingsDialog::saveAndExit);
  save->setObjectName(names::kSoundSaveItem);
  QAction* exit = optionsMenu_->addAction(kExitCaption, this, &SoundSettingsDialog::reject);
  exit->setObjectName(names::kSoundExitItem);
  QAction* help = bar->addAction("&Help", this, &SoundSettingsDialog::showHelp);
  help->setObjectName(names::kSoundHelpItem);
}

QWidget* SoundSettingsDialog::createCuePanel(core::SoundCue cue, const QString& frameTitle,
                                             const QString& testCaption, const char* cueName) {
  auto* panel = new Panel3D(this, names::cueControl(cueName, names::kCuePanel));
  panel->setAccessibleName(withoutAccessKeys(frameTitle));
  panel->setBackColor(context_.services.buttonFaceColor());
  auto* frame = new Frame3D(frameTitle, panel, names::cueControl(cueName, names::kCueFrame));
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(8, 6, 8, 8);
  panelLayout->addWidget(frame);

  // The widgets are kept in the cue's CueControls so that renderCue and refreshFileLists can reach
  // them later.
  CueControls& c = controls(cue);
  c.none = new Option3D("None", frame, names::cueControl(cueName, names::kCueNone));
  c.beep = new Option3D("Beep", frame, names::cueControl(cueName, names::kCueBeep));
  c.select = new Option3D("Select Sound:", frame, names::cueControl(cueName, names::kCueSelectSound));
  c.label = new QLabel(frame);
  c.label->setObjectName(names::cueControl(cueName, names::kCueFileLabel));
  c.label->setFrameShape(QFrame::Box);
  c.label->setMinimumWidth(px(2100));
  c.files = new QListWidget(frame);
  c.files->setObjectName(names::cueControl(cueName, names::kCueFileList));
  c.files->setAccessibleName(withoutAccessKeys(frameTitle) + " sound files");
  c.files->setMinimumSize(px(2600), px(1200));
  c.test = new QPushButton(testCaption, frame);
  c.test->setObjectName(names::cueControl(cueName, names::kCueTestButton));
  c.test->setAccessibleName(withoutAccessKeys(testCaption) +
                            (cue == core::SoundCue::Correct ? " (correct)" : " (incorrect)"));

  auto* grid = new QGridLayout(frame);
  grid->addWidget(c.none, 0, 0);
  grid->addWidget(c.beep, 1, 0);
  grid->addWidget(c.select, 2, 0);
  grid->addWidget(c.label, 2, 1);
  // The file list spans all four rows of column 2, the one column that stretches, so it takes the
  // panel's spare width.
  grid->addWidget(c.files, 0, 2, 4, 1);
  grid->addWidget(c.test, 3, 0, 1, 2, Qt::AlignLeft);
  grid->setColumnStretch(2, 1);

  const std::pair<Option3D*, core::SoundOption> options[] = {
      {c.none, core::SoundOption::None}, {c.beep, core::SoundOption::Beep}, {c.select, core::SoundOption::SelectSound}};
  for (auto [button, option] : options) {
    // toggled fires for the button turning off as well as on; acting only on the one turned on
    // sends each choice once. rendering_ stops the setChecked calls that render makes, and a null
    // editor stops anything after closing.
    connect(button, &QAbstractButton::toggled, this, [this, cue, option = option](bool on) {
      if (!on || rendering_ || !editor_) return;
      editor_->chooseOption(cue, option);
      render();
    });
  }
  auto pick = [this, cue](QListWidgetItem* item) {
    if (rendering_ || !editor_ || item == nullptr) return;
    editor_->pickFile(cue, item->text().toStdString());
    render();
  };
  // A click, or moving the selection with the keys, picks; merely tabbing
  // into the list (which makes its first entry current) does not.
  connect(c.files, &QListWidget::itemClicked, this, pick);
  // clearSelection in renderCue also raises this signal, but with nothing selected no file is
  // picked.
  connect(c.files, &QListWidget::itemSelectionChanged, this, [files = c.files, pick] {
    QList<QListWidgetItem*> selected = files->selectedItems();
    if (!selected.isEmpty()) pick(selected.front());
  });
  connect(c.test, &QPushButton::clicked, this, [this, cue] {
    // Going through runOperation means a close asked for while the sound plays waits until the
    // test is over.
    runOperation([this, cue] { editor_->testSound(cue); });
  });
  return panel;
}

void SoundSettingsDialog::createButtons() {
  auto* save = new QPushButton(kSaveCaption, this);
  save->setObjectName(names::kSoundSaveButton);
  save->setAccessibleName(withoutAccessKeys(kSaveCaption));
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &SoundSettingsDialog::saveAndExit);
  auto* exit = new QPushButton(kExitCaption, this);
  exit->setObjectName(names::kSoundExitButton);
  exit->setAccessibleName(withoutAccessKeys(kExitCaption));
  exit->setAutoDefault(false);
  connect(exit, &QPushButton::clicked, this, &SoundSettingsDialog::reject);

  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(save);
  row->addWidget(exit);
  row->addStretch();
  // The cast holds because the constructor gave the dialog a QVBoxLayout before calling this.
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void SoundSettingsDialog::refreshFileLists() {
  // Only files are listed, not folders, sorted by name with letter case ignored.
  QStringList names = QDir::current().entryList({"*.wav"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  // clear and addItems can change the selection, and the flag keeps those changes from counting as
  // picks.
  rendering_ = true;
  for (CueControls* c : {&correct_, &incorrect_}) {
    c->files->clear();
    c->files->addItems(names);
  }
  rendering_ = false;
  render();
}

void SoundSettingsDialog::render() {
  if (!editor_) return;
  rendering_ = true;
  renderCue(core::SoundCue::Correct);
  renderCue(core::SoundCue::Incorrect);
  rendering_ = false;
}

void SoundSettingsDialog::renderCue(core::SoundCue cue) {
  const core::SoundCueView& v = editor_->view(cue);
  CueControls& c = controls(cue);
  // Any option other than None or Beep is shown as Select Sound.
  Option3D* chosen = v.option == core::SoundOption::None   ? c.none
                     : v.option == core::SoundOption::Beep ? c.beep
                                                           : c.select;
  chosen->setChecked(true);
  c.files->setEnabled(v.listEnabled);
  c.test->setEnabled(v.listEnabled);
  QString label = QString::fromStdString(v.label);
  c.label->setText(label);
  c.label->setAccessibleName(label);
  QList<QListWidgetItem*> matches = c.files->findItems(QString::fromStdString(v.selectedFile), Qt::MatchExactly);
  // A cue with no file, or with one that is missing from the folder, leaves no item current and
  // none selected.
  if (v.selectedFile.empty() || matches.isEmpty()) {
    c.files->setCurrentItem(nullptr);
    c.files->clearSelection();
  } else {
    c.files->setCurrentItem(matches.front());
  }
}

void SoundSettingsDialog::runOperation(const std::function<void()>& operation) {
  // An operation asked for while another runs is dropped, not queued.
  if (operationRunning_ || !editor_) return;
  operationRunning_ = true;
  operation();
  operationRunning_ = false;
  render();
  // QDialog::reject reaches the overridden done(), which now finds no operation running, so the
  // editor is destroyed and the window closes.
  if (closeRequested_) QDialog::reject();
}

void SoundSettingsDialog::saveAndExit() {
  if (operationRunning_ || !editor_) return;
  bool saved = false;
  // saved is captured by reference because runOperation gives back no result.
  runOperation([this, &saved] { saved = editor_->save(); });
  // A close asked for while the sounds played has already closed the window.
  if (saved && editor_) accept();
}

void SoundSettingsDialog::showHelp() {
  context_.services.ask(core::MessageIcon::Information, core::MessageButtons::Ok, "Sound Instructions",
                        "Set up sounds used within the program, if you have an appropriate sound card.\r"
                        "Note: If sounds will not play correctly, select None or Beep!");
}

// Exit, whether chosen as a button or as a menu item, comes here; during an operation the close is
// only noted.
void SoundSettingsDialog::reject() {
  if (operationRunning_) {
    closeRequested_ = true;
    return;
  }
  QDialog::reject();
}

// Every way of closing goes through done, so this is where a close during an operation is put off.
void SoundSettingsDialog::done(int result) {
  if (operationRunning_) {
    closeRequested_ = true;
    return;
  }
  // Once the editor is gone, every handler that checks editor_ returns at once.
  editor_.reset();  // closing, whichever way: the previews are cleared
  QDialog::done(result);
}

}  // namespace shell
