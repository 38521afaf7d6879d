#include "shell/widgets/ChoiceGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QSignalBlocker>

namespace shell {

ChoiceGroup::ChoiceGroup(QObject* parent, Handler onChosen) : QObject(parent), onChosen_(std::move(onChosen)) {}

void ChoiceGroup::add(int index, QAbstractButton* option, QAction* item) {
  choices_.push_back({index, option, item});
  if (option != nullptr) {
    connect(option, &QAbstractButton::clicked, this, [this, index] { onChosen_(index); });
  }
  if (item != nullptr) {
    item->setCheckable(true);
    auto* group = findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (group == nullptr) group = new QActionGroup(this);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, index] { onChosen_(index); });
  }
}

void ChoiceGroup::show(int chosen) {
  for (const Choice& choice : choices_) {
    const bool on = choice.index == chosen;
    if (choice.option != nullptr) {
      QSignalBlocker block(choice.option);
      choice.option->setChecked(on);
    }
    if (choice.item != nullptr) {
      QSignalBlocker block(choice.item);
      choice.item->setChecked(on);
    }
  }
}

void ChoiceGroup::setEnabled(bool enabled) {
  for (const Choice& choice : choices_) {
    if (choice.option != nullptr) choice.option->setEnabled(enabled);
    if (choice.item != nullptr) choice.item->setEnabled(enabled);
  }
}

}  // namespace shell
