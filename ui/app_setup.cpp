// Application-wide set-up shared by the program and its widget tests.
#include "ui/app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "ui/app_icon.h"
#include "ui/layout_tables.h"

namespace unenowa {

QString planFamily() { return QStringLiteral("ＭＳ Ｐゴシック"); }

QFont planFont(double points, bool bold) {
  QFont font(planFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void configureApplication(QApplication& app) {
  app.setApplicationName(QStringLiteral("unenowa"));
  app.setApplicationDisplayName(QStringLiteral("ウネノワ"));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(UNENOWA_APP_ID));
  // Without this, fontconfig hands the unknown family to a Latin face and every
  // Japanese glyph comes from a fallback with other metrics.
  QFont::insertSubstitutions(
      planFamily(), {QStringLiteral(UNENOWA_FIRST_FACE), QStringLiteral(UNENOWA_FALLBACK_FACE)});
  // Fusion draws the palette's button colour, so the coloured button faces show
  // on every platform.
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app.setFont(planFont(kWindowFont.points, kWindowFont.bold));

  // The whole planner speaks Japanese, so the buttons of message boxes and
  // file dialogs do too, whatever the desktop's language.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  app.setWindowIcon(appIcon());
}

}  // namespace unenowa
