#pragma once
// Control names of arrays of controls, written the one way every window and
// its tests use: "Option3D1(3)".
#include <QString>

namespace shell {

inline QString arrayName(const char* base, int index) { return QString("%1(%2)").arg(QLatin1String(base)).arg(index); }

}  // namespace shell
