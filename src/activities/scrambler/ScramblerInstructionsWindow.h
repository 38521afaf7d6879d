#pragma once
// "Word Scrambler Instructions": a fixed page of instructions with
// a small working demonstration of the level gauge and View Panels.
#include <QDialog>
#include <array>

#include "shell/WindowContext.h"

class QMenu;
class QProgressBar;
class QPushButton;

namespace shell {
class Check3D;
class Option3D;
class Panel3D;
}  // namespace shell

namespace scrambler {

class ScramblerInstructionsWindow : public QDialog {
  Q_OBJECT
 public:
  ScramblerInstructionsWindow(shell::WindowContext& context, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void createTexts();
  void createDemonstration();
  void showDemoLevel(int level);

  shell::WindowContext& context_;
  QMenu* popup_ = nullptr;
  std::array<shell::Option3D*, 6> levelOptions_{};
  shell::Panel3D* gaugeBox_ = nullptr;
  QProgressBar* gauge_ = nullptr;
  shell::Panel3D* gaugeText_ = nullptr;
  shell::Check3D* viewPanels_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace scrambler
