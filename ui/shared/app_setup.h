// What every run of the planner sets up once on the application: the style,
// the Japanese face and its stand-ins, Qt's own Japanese texts and the icon.
#pragma once

#include <QFont>

class QApplication;

namespace unenowa {

// The face every text of the planner asks for.
QString planFamily();

// The planner's face at the given size and weight.
QFont planFont(double points, bool bold);

// Fusion style, "ＭＳ Ｐゴシック" with IPAPGothic and Noto Sans CJK JP standing in
// where it is missing, Qt's Japanese translations, the fir-tree icon.
void configureApplication(QApplication& app);

}  // namespace unenowa
