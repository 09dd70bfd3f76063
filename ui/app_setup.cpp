// Application-wide set-up shared by the program and its widget tests.
#include "ui/app_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QHash>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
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
  Q_OBJECT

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

// Fusion, handing out one icon per standard picture for the whole run. The
// style makes a new icon on every call, and the drawn sizes of an icon are
// cached under that icon's own key: every file dialog built anew would fill
// the application's picture cache with copies of the same arrows and folders
// that are never drawn again.
class SharedIconsStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                     const QWidget* widget) const override {
    const Qt::LayoutDirection direction =
        option != nullptr ? option->direction
                          : widget != nullptr ? widget->layoutDirection()
                                              : QGuiApplication::layoutDirection();
    const int key = picture * 2 + (direction == Qt::RightToLeft ? 1 : 0);
    auto found = icons_.constFind(key);
    if (found == icons_.constEnd()) {
      found = icons_.insert(key, QProxyStyle::standardIcon(picture, option, widget));
    }
    return *found;
  }

 private:
  mutable QHash<int, QIcon> icons_;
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
  app.setStyle(new SharedIconsStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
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

#include "app_setup.moc"
