// The user guide the help window shows.
#pragma once

#include <QString>

namespace unenowa {

// The user guide, with the program's version in its first line.
QString helpGuide();

}  // namespace unenowa
