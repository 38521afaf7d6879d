#pragma once
// The Sound Information window, where the user chooses what the program
// plays after an answer: None, Beep or a WAV file of the data
// directory for a correct and an incorrect answer, with test buttons, a help
// message and the save question. The rules live in core's
// SoundSettingsEditor; this window shows its view and forwards the user's
// actions.
#include <functional>
#include <memory>

#include "core/SoundSettingsEditor.h"
#include "shell/SharedDialog.h"
#include "shell/WindowContext.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace shell {

class Option3D;

class SoundSettingsDialog : public SharedDialog {
  Q_OBJECT
 public:
  SoundSettingsDialog(WindowContext& context, QWidget* parent = nullptr);
  ~SoundSettingsDialog() override;

  void saveAndExit();
  void showHelp();
  // Lists the working directory's sound files again.
  void refreshFileLists();

  // While a sound plays or the save question is open the window must stay.
  bool operationRunning() const { return operationRunning_; }

 public slots:
  void reject() override;
  void done(int result) override;

 private:
  struct CueControls {
    Option3D* none = nullptr;
    Option3D* beep = nullptr;
    Option3D* select = nullptr;
    QLabel* label = nullptr;
    QListWidget* files = nullptr;
    QPushButton* test = nullptr;
  };

  void createMenus();
  QWidget* createCuePanel(core::SoundCue cue, const QString& frameTitle, const QString& testCaption,
                          const char* cueName);
  void createButtons();
  CueControls& controls(core::SoundCue cue) { return cue == core::SoundCue::Correct ? correct_ : incorrect_; }
  void render();
  void renderCue(core::SoundCue cue);
  void runOperation(const std::function<void()>& operation);

  std::unique_ptr<core::SoundSettingsEditor> editor_;
  CueControls correct_;
  CueControls incorrect_;
  QMenu* optionsMenu_ = nullptr;
  bool rendering_ = false;
  bool operationRunning_ = false;
  bool closeRequested_ = false;
};

}  // namespace shell
