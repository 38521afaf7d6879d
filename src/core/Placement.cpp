#include "core/Placement.h"

namespace core {

TwipPoint centreOverMain(const MainFrame& main, int ownWidth, int ownHeight) {
  return {main.left + main.width / 2 - ownWidth / 2, main.top + main.height / 2 - ownHeight / 2 + 100};
}

TwipPoint mainPanelPosition(const MainFrame& main, int panelWidth, int panelHeight, int up, int leftShift) {
  return {main.width / 2 - panelWidth / 2 - leftShift, main.height / 2 - panelHeight / 2 - up};
}

}  // namespace core
