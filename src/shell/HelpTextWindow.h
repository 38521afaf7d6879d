#pragma once
// The help text window, for the activities whose instructions show their
// own controls: the instructions of Birthyear Information
// (five texts from its help file beside an illustration of the window's year
// list and buttons) or of The Daily Planner (one built-in text), chosen by
// the program-wide help page selector.
#include <array>
#include <span>

#include "shell/SharedDialog.h"
#include "shell/WindowContext.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace shell {

class HelpTextWindow : public SharedDialog {
  Q_OBJECT
 public:
  // `page` is content::kBirthyearHelp or content::kPlannerHelp.
  HelpTextWindow(WindowContext& context, int page, QWidget* parent = nullptr);

  // Every page the window shows, so callers can visit them all.
  static std::span<const int> pages();
  static bool hasPage(int page);

 private:
  void createControls();
  void loadBirthyearPage();
  void loadPlannerPage();
  // Gives an area its width and the height its text needs (at least
  // `minimumHeight`) at `top`; returns its bottom. All in pixels.
  int placeArea(std::size_t k, int left, int top, int width, int minimumHeight);
  void finishLoading(int okTop, int windowWidth);
  void toggleCostChartCaption();

  std::array<QLabel*, 5> areas_{};
  QLabel* picture_ = nullptr;
  QLabel* yearCaption_ = nullptr;
  QComboBox* yearList_ = nullptr;
  QPushButton* inputEditButton_ = nullptr;
  QPushButton* costChartButton_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace shell
