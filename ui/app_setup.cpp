// Application-wide set-up shared by the program and its widget tests.
#include "ui/app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <string_view>
#include <utility>

#include "ui/app_icon.h"
#include "ui/layout_tables.h"

namespace unenowa {
namespace {

// Texts that Qt's own dialogs show and its Japanese catalogue lacks: the kinds
// of file in the file dialog's list.
class MissingJapaneseTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (std::string_view(context) != "QAbstractFileIconProvider") return {};
    static const std::pair<std::string_view, const char16_t*> kTexts[] = {
        {"Folder", u"フォルダー"}, {"File Folder", u"ファイル フォルダー"},
        {"File", u"ファイル"},     {"Drive", u"ドライブ"},
        {"Alias", u"エイリアス"},  {"Shortcut", u"ショートカット"},
        {"Unknown", u"不明"},
    };
    for (const auto& [english, japanese] : kTexts) {
      if (english == source) return QString::fromUtf16(japanese);
    }
    return {};
  }
};

}  // namespace

QString planFamily() { return QStringLiteral("ＭＳ Ｐゴシック"); }

QFont planFont(double points, bool bold) {
  QFont font(planFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void configureApplication(QApplication& app) {
  // No display name: Qt would add it to every caption (" — ウネノワ"), and each
  // window, box and dialog carries its own caption exactly.
  app.setApplicationName(QStringLiteral("unenowa"));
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
  // file dialogs do too, and dates and sizes read as on a Japanese desktop,
  // whatever the desktop's language.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::installTranslator(new MissingJapaneseTexts(&app));
  app.setWindowIcon(appIcon());
}

}  // namespace unenowa
