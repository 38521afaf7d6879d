#pragma once
// One choice offered twice, as option buttons and as ticked menu items:
// both call the same handler with the choice's index, and show() ticks the
// chosen one in both places without raising their signals again.
#include <QObject>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;

namespace shell {

class ChoiceGroup : public QObject {
 public:
  using Handler = std::function<void(int index)>;

  ChoiceGroup(QObject* parent, Handler onChosen);

  // Choice `index` offered by an option button, a menu item, or both (either
  // may be null). Items are made checkable and mutually exclusive.
  void add(int index, QAbstractButton* option, QAction* item);

  void show(int chosen);
  void setEnabled(bool enabled);

 private:
  struct Choice {
    int index;
    QAbstractButton* option;
    QAction* item;
  };
  Handler onChosen_;
  std::vector<Choice> choices_;
};

}  // namespace shell
