// What the file dialogs and the PDF file do around the season files: names
// typed with quotes, files that are not regular, PDF files that cannot be
// written whole, and what the dialogs leave behind over a long session.
#include <QApplication>
#include <QFileDialog>
#include <QStyle>
#include <QToolButton>

#include "board/load_save.h"
#include "tests/ui/widget_driver.h"
#include "ui/file_dialogs.h"

namespace unenowa::test {
namespace {

// A dialog built anew draws the same arrows and folders as the last one. Were
// they new pictures, each dialog would leave its drawn copies in the
// application's picture cache for the rest of the session.
TEST(LongSession, EveryFileDialogDrawsTheSameStandardPictures) {
  auto backIcon = [] {
    QFileDialog dialog;
    configureFileDialog(dialog, FileDialogKind::Save, q("保存"), seasonFileFilters(), QString());
    return dialog.findChild<QToolButton*>(QStringLiteral("backButton"))->icon().cacheKey();
  };
  EXPECT_EQ(backIcon(), backIcon());
  QStyle* style = QApplication::style();
  EXPECT_EQ(style->standardIcon(QStyle::SP_DirIcon).cacheKey(),
            style->standardIcon(QStyle::SP_DirIcon).cacheKey());
}

}  // namespace
}  // namespace unenowa::test
