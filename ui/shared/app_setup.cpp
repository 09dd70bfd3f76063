// Application-wide set-up shared by the program and its widget tests.
#include "ui/shared/app_setup.h"

#include <QApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
#include <QWidget>
#include <string_view>
#include <utility>

#include "ui/shared/app_icon.h"
#include "ui/shared/layout_tables.h"

namespace unenowa {
namespace {

// Texts of Qt's own dialogs in the planner's words: those Qt's Japanese
// catalogue lacks (the kinds of file in the file dialog's list), and those it
// words otherwise than the planner does everywhere else (フォルダ for フォルダー,
// a half-width question mark, file names in ''). Installed after Qt's
// catalogue, so asked first; the sources are Qt's own English texts, and
// tests/ui/looks_test.cpp and file_safety_test.cpp look for these forms in
// the real dialogs.
class PlannerQtTexts : public QTranslator {
  Q_OBJECT

 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    struct Text {
      std::string_view context;
      std::string_view source;
      const char16_t* japanese;
    };
    static const Text kTexts[] = {
        {"QAbstractFileIconProvider", "Folder", u"フォルダー"},
        {"QAbstractFileIconProvider", "File Folder", u"ファイル フォルダー"},
        {"QAbstractFileIconProvider", "File", u"ファイル"},
        {"QAbstractFileIconProvider", "Drive", u"ドライブ"},
        {"QAbstractFileIconProvider", "Alias", u"エイリアス"},
        {"QAbstractFileIconProvider", "Shortcut", u"ショートカット"},
        {"QAbstractFileIconProvider", "Unknown", u"不明"},
        {"QFileDialog", "Folder", u"フォルダー"},
        {"QFileDialog", "File Folder", u"ファイル フォルダー"},
        {"QFileDialog", "New Folder", u"新しいフォルダー"},
        {"QFileDialog", "&New Folder", u"新しいフォルダー(&N)"},
        {"QFileDialog", "Create New Folder", u"新しいフォルダーの作成"},
        {"QFileDialog", "Create a New Folder", u"新しいフォルダーの作成"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
         u"「%1」は既にあります。\n置き換えますか？"},
        {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
         u"「%1」は書き込みが禁止されています。\nそれでも削除しますか？"},
        {"QFileDialog", "Are you sure you want to delete '%1'?", u"「%1」を削除しますか？"},
        {"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?",
         u"「%1」は既にあります。\n上書きしますか？"},
    };
    for (const Text& text : kTexts) {
      if (text.context == context && text.source == source) {
        return QString::fromUtf16(text.japanese);
      }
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
    const Qt::LayoutDirection direction = option != nullptr   ? option->direction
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
  QApplication::installTranslator(new PlannerQtTexts(&app));
  app.setWindowIcon(appIcon());
}

}  // namespace unenowa

#include "app_setup.moc"
