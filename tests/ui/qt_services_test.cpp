// The Qt services themselves: what their boxes and dialogs show, the path the
// save dialog starts from, the date, and printing's way out to a PDF file.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "board/load_save.h"
#include "domain/texts.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/widget_driver.h"
#include "ui/shared/file_dialogs.h"
#include "ui/shared/qt_ui_services.h"
#include "ui/shared/window_printer.h"

namespace unenowa::test {
namespace {

QStringList shownFilterLabels(QFileDialog& dialog) {
  auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (combo == nullptr) return {};
  QStringList labels;
  for (int i = 0; i < combo->count(); ++i) labels << combo->itemText(i);
  return labels;
}

TEST(FileDialogs, ShowEveryFilterLabelExactlyAsWrittenWithTheFirstInForce) {
  for (FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
    QFileDialog dialog;
    configureFileDialog(dialog, kind, q("テキストファイルを開く"), seasonFileFilters(), QString());
    EXPECT_EQ(shownFilterLabels(dialog),
              (QStringList{q("テキストファイル（*.txt,*.ini)"), q("HTMLファイル(*.htm)"),
                           q("すべてのファイル(*.*)")}));
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), q("テキストファイルを開く"));
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
  }
}

TEST(FileDialogs, FiltersSelectTheirPatternsAndAllFilesMeansEveryName) {
  EXPECT_EQ(nameFilters(seasonFileFilters()),
            (QStringList{q("テキストファイル（*.txt,*.ini) (*.txt *.ini)"),
                         q("HTMLファイル(*.htm) (*.htm)"), q("すべてのファイル(*.*) (*)")}));
}

// The save dialog asks nothing about a file already there: the planner asks
// once itself, naming what the file holds (tests/board/load_save_test.cpp).
TEST(FileDialogs, OpenNeedsAnExistingFileAndSaveLeavesTheQuestionToThePlanner) {
  QFileDialog open;
  configureFileDialog(open, FileDialogKind::Open, q("開く"), seasonFileFilters(), QString());
  EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);

  QFileDialog save;
  configureFileDialog(save, FileDialogKind::Save, q("保存"), seasonFileFilters(),
                      q("/tmp/平成12年春播き.txt"));
  EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
            q("平成12年春播き.txt"));
}

// What a modal box showed, read before it is answered.
struct Seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

Seen readBox(QWidget* modal) {
  Seen seen;
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) return seen;
  seen.title = box->windowTitle();
  seen.text = box->text();
  seen.icon = box->icon();
  for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
  return seen;
}

TEST(QtServices, MessageBoxesCarryIconTitleAndOneOkButton) {
  QtUiServices services;
  const std::pair<MessageIcon, QMessageBox::Icon> icons[] = {
      {MessageIcon::Error, QMessageBox::Critical},
      {MessageIcon::Exclamation, QMessageBox::Warning},
      {MessageIcon::Information, QMessageBox::Information},
  };
  for (const auto& [icon, shown] : icons) {
    Seen seen;
    answerNextModal([&seen](QWidget* modal) {
      seen = readBox(modal);
      qobject_cast<QDialog*>(modal)->accept();
    });
    services.message("実行年度を入れてください。", "年度確認", icon);
    EXPECT_EQ(seen.icon, shown);
    EXPECT_EQ(seen.title, q("年度確認"));
    EXPECT_EQ(seen.text, q("実行年度を入れてください。"));
    EXPECT_EQ(seen.buttons.size(), 1);
  }
}

TEST(QtServices, QuestionAsksYesOrNoInJapanese) {
  QtUiServices services;
  for (bool yes : {true, false}) {
    Seen seen;
    answerNextModal([&seen, yes](QWidget* modal) {
      seen = readBox(modal);
      auto* box = qobject_cast<QMessageBox*>(modal);
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(services.askYesNo("終了しますか？", "終了確認"), yes);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.title, q("終了確認"));
    ASSERT_EQ(seen.buttons.size(), 2);
    EXPECT_TRUE(seen.buttons.join(QLatin1Char(' ')).contains(q("はい")));
    EXPECT_TRUE(seen.buttons.join(QLatin1Char(' ')).contains(q("いいえ")));
  }
}

// Enter answers Yes, except where Yes would lose data: there it answers No.
TEST(QtServices, EnterAnswersTheQuestionsPreset) {
  QtUiServices services;
  for (YesNoDefault preset : {YesNoDefault::Yes, YesNoDefault::No}) {
    answerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_EQ(services.askYesNo("置き換えますか？", "上書き確認", preset),
              preset == YesNoDefault::Yes);
  }
  answerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
  EXPECT_TRUE(services.askYesNo("終了しますか？", "終了確認"));
}

// The folder listing loads in the background and then selects the start name
// again; a gardener types only after it has appeared. It has once the dialog
// lists as many entries as its folder holds under the filter in force; a
// folder with none has nothing to wait for.
void waitForTheListing(QFileDialog& dialog) {
  auto* model = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  const QString folder = dialog.directory().absolutePath();
  const QDir dir(folder);
  const qsizetype expected =
      dir.entryList(model->nameFilters(), QDir::Files | QDir::NoDotAndDotDot).size() +
      dir.entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return model->rowCount(model->index(folder)) >= expected; }, 10000))
      << folder.toStdString() << " never listed its " << expected << " entries";
  QCoreApplication::processEvents();
}

// Answers the next file dialog with `path` (empty: cancel), noting what it showed.
struct DialogSeen {
  QString title;
  QString startName;
  QString acceptText;
  QString cancelText;
};

void answerFileDialog(DialogSeen& seen, const QString& path) {
  answerNextModal([&seen, path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      modal->close();
      return;
    }
    seen.title = dialog->windowTitle();
    seen.startName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    const auto acceptRole = dialog->acceptMode() == QFileDialog::AcceptOpen
                                ? QDialogButtonBox::Open
                                : QDialogButtonBox::Save;
    seen.acceptText = buttons->button(acceptRole)->text();
    seen.cancelText = buttons->button(QDialogButtonBox::Cancel)->text();
    if (path.isEmpty()) {
      dialog->reject();
    } else {
      waitForTheListing(*dialog);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
      static_cast<QDialog*>(dialog)->accept();
    }
  });
}

TEST(QtServices, SaveDialogStartsFromTheLastChosenPath) {
  TempDir dir;
  const std::string existing = dir.file("平成12年春播き.txt");
  writeBytes(existing, "4\r\n");
  QtUiServices services;

  // Before any dialog of the run, the save dialog starts empty.
  DialogSeen seen;
  answerFileDialog(seen, QString());
  EXPECT_EQ(services.chooseSaveFile("テキストファイルの保存", seasonFileFilters()), "");
  EXPECT_EQ(seen.title, q("テキストファイルの保存"));
  EXPECT_TRUE(seen.startName.isEmpty());
  EXPECT_TRUE(seen.acceptText.contains(q("保存"))) << seen.acceptText.toStdString();

  answerFileDialog(seen, QString::fromStdString(existing));
  EXPECT_EQ(services.chooseOpenFile("テキストファイルを開く", seasonFileFilters()), existing);
  EXPECT_EQ(seen.title, q("テキストファイルを開く"));
  EXPECT_TRUE(seen.startName.isEmpty());
  EXPECT_TRUE(seen.acceptText.contains(q("開く"))) << seen.acceptText.toStdString();
  EXPECT_TRUE(seen.cancelText.contains(q("キャンセル"))) << seen.cancelText.toStdString();

  // A cancelled save dialog leaves the remembered name as it was.
  answerFileDialog(seen, QString());
  EXPECT_EQ(services.chooseSaveFile("テキストファイルの保存", seasonFileFilters()), "");
  EXPECT_EQ(seen.startName, q("平成12年春播き.txt"));
  EXPECT_EQ(services.lastChosenPath(), QString::fromStdString(existing));

  const std::string saved = dir.file("平成12年秋播き.txt");
  answerFileDialog(seen, QString::fromStdString(saved));
  EXPECT_EQ(services.chooseSaveFile("テキストファイルの保存", seasonFileFilters()), saved);
  EXPECT_EQ(seen.startName, q("平成12年春播き.txt"));
  EXPECT_EQ(services.lastChosenPath(), QString::fromStdString(saved));
  answerFileDialog(seen, QString());
  services.chooseSaveFile("テキストファイルの保存", seasonFileFilters());
  EXPECT_EQ(seen.startName, q("平成12年秋播き.txt"));

  // A cancelled open dialog forgets it.
  answerFileDialog(seen, QString());
  EXPECT_EQ(services.chooseOpenFile("テキストファイルを開く", seasonFileFilters()), "");
  answerFileDialog(seen, QString());
  services.chooseSaveFile("テキストファイルの保存", seasonFileFilters());
  EXPECT_TRUE(seen.startName.isEmpty());
}

// The planting sheet's dialog: several files chosen in the list, whose names
// Qt writes into the name field each in quotes, come back as the files.
TEST(QtServices, OneOpenDialogTakesSeveralFiles) {
  TempDir dir;
  const std::string first = dir.file("秋.txt");
  const std::string second = dir.file("春 1.txt");
  writeBytes(first, "3\r\n");
  writeBytes(second, "4\r\n");
  QtUiServices services;
  QString title;
  bool several = false;
  answerNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      modal->close();
      return;
    }
    title = dialog->windowTitle();
    several = dialog->fileMode() == QFileDialog::ExistingFiles;
    dialog->setDirectory(QString::fromStdString(dir.path().string()));
    waitForTheListing(*dialog);
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(q("\"秋.txt\" \"春 1.txt\""));
    static_cast<QDialog*>(dialog)->accept();
  });
  std::vector<std::string> chosen =
      services.chooseOpenFiles("前の4作期のファイルを選ぶ", seasonFileFilters(), {});
  std::sort(chosen.begin(), chosen.end());
  std::vector<std::string> expected{first, second};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(chosen, expected);
  EXPECT_EQ(title, q("前の4作期のファイルを選ぶ"));
  EXPECT_TRUE(several);

  DialogSeen seen;
  answerFileDialog(seen, QString());
  EXPECT_TRUE(
      services.chooseOpenFiles("前の4作期のファイルを選ぶ", seasonFileFilters(), {}).empty());
}

QImage testImage() {
  QImage image(794, 556, QImage::Format_RGB32);
  image.fill(QColor(0xFFFFC0));
  return image;
}

TEST(Printing, WithoutAPrinterOffersToSaveThePictureAsPdf) {
  PictureWidget picture(testImage());
  TempDir dir;
  const std::string pdf = dir.file("画面.pdf");
  ScriptedUiServices services;
  services.answerYesNo(true);
  services.answerPdfFile(pdf);
  printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Main, {}, services);

  EXPECT_EQ(
      services.takeCalls(),
      (std::vector<std::string>{"yesno 印刷: 既定のプリンターが見つからないため印刷できません。\n"
                                "画面の画像をPDFファイルとして保存しますか？ -> yes",
                                "pdf[main] PDFファイルの保存 -> " + pdf,
                                "message[information] 印刷: 印刷の代わりに、PDFファイルを保存"
                                "しました。\nフォルダー：" +
                                    dir.path().string() + "\nファイル名：画面.pdf"}));
  EXPECT_EQ(services.dialogFilters().back(), (FileFilters{{"PDFファイル(*.pdf)", "*.pdf"}}));
  EXPECT_EQ(readBytes(pdf).substr(0, 5), "%PDF-");
}

TEST(Printing, DecliningThePdfOrCancellingItsDialogWritesNothing) {
  PictureWidget picture(testImage());
  ScriptedUiServices services;
  services.answerYesNo(false);
  printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Main, {}, services);
  services.answerYesNo(true);
  services.answerPdfFile("");
  printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Help, {}, services);
  EXPECT_EQ(services.takeCalls().size(), 3u);
}

TEST(Printing, APdfThatCannotBeWrittenIsReported) {
  PictureWidget picture(testImage());
  TempDir dir;
  ScriptedUiServices services;
  services.answerYesNo(true);
  services.answerPdfFile(dir.file("no-such-folder/画面.pdf"));
  printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Main, {}, services);
  // The picture stays on screen; the gardener is told why and how to try again.
  EXPECT_EQ(services.takeCalls().back(),
            "message[error] 印刷: 「" + dir.file("no-such-folder/画面.pdf") +
                "」にPDFファイルを保存できませんでした。\n" + std::string(texts::kNotFound) +
                "\n\n画面はそのままです。もう一度メニューの「印刷」を選んで、別のフォルダーか"
                "別の名前で保存してください。");
}

// Answers the next message box shown over an open dialog, keeping its text.
void answerNextBox(QString& text) {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  auto* poll = new QTimer();
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, clock, &text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) {
      text = box->text();
      box->accept();
    } else if (clock->elapsed() < 5000) {
      return;
    } else {
      ADD_FAILURE() << "no message box appeared";
    }
    poll->stop();
    poll->deleteLater();
  });
  poll->start();
}

// What a save dialog started from, and what became of the path typed into it
// (empty: cancelled at once). A dialog that refuses the path stays open, with
// a message, and is then cancelled.
struct SaveDialogSeen {
  QString folder;
  QString startName;
  QString refusal;
  bool stayedOpen = false;
};

void answerSaveDialog(SaveDialogSeen& seen, const QString& path, bool refused = false) {
  answerNextModal([&seen, path, refused](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      modal->close();
      return;
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    seen.folder = dialog->directory().absolutePath();
    seen.startName = name->text();
    if (path.isEmpty()) {
      dialog->reject();
      return;
    }
    waitForTheListing(*dialog);
    name->setText(path);
    if (refused) answerNextBox(seen.refusal);
    static_cast<QDialog*>(dialog)->accept();
    seen.stayedOpen = dialog->isVisible();
    if (seen.stayedOpen) dialog->reject();
  });
}

// The PDF dialog starts from a PDF name of its own, remembers its own path
// for each window, adds ".pdf" to a name without an extension, and leaves
// the season dialogs' start as it was.
struct PdfNameCase {
  const char* name;
  const char* typed;
  const char* saved;
};

void PrintTo(const PdfNameCase& c, std::ostream* out) { *out << c.name; }

class PdfDialog : public ::testing::TestWithParam<PdfNameCase> {};

TEST_P(PdfDialog, KeepsItsOwnMemoryApartFromTheSeasonDialogs) {
  TempDir dir;
  const std::string season = dir.file("平成13年秋播き.txt");
  writeBytes(dir.file("平成13年春播き.txt"), "6\r\n");  // a folder that lists something
  QtUiServices services;
  SaveDialogSeen seen;
  answerSaveDialog(seen, QString::fromStdString(season));
  ASSERT_EQ(services.chooseSaveFile("テキストファイルの保存", seasonFileFilters()), season);

  const FileFilters pdfFilters{{"PDFファイル(*.pdf)", "*.pdf"}};
  answerSaveDialog(seen, QString::fromStdString(dir.file(GetParam().typed)));
  EXPECT_EQ(services.choosePdfFile("PDFファイルの保存", pdfFilters, PrintableWindow::Main, {}),
            dir.file(GetParam().saved));
  EXPECT_EQ(seen.startName, q("ウネノワ.pdf"));
  EXPECT_EQ(seen.folder, QDir::home().absolutePath());

  answerSaveDialog(seen, QString());
  EXPECT_EQ(services.chooseSaveFile("テキストファイルの保存", seasonFileFilters()), "");
  EXPECT_EQ(seen.startName, q("平成13年秋播き.txt"));
  EXPECT_EQ(services.lastChosenPath(), QString::fromStdString(season));

  answerSaveDialog(seen, QString());
  services.choosePdfFile("PDFファイルの保存", pdfFilters, PrintableWindow::Main, {});
  EXPECT_EQ(seen.startName, QString::fromUtf8(GetParam().saved));
  answerSaveDialog(seen, QString());
  services.choosePdfFile("PDFファイルの保存", pdfFilters, PrintableWindow::Help, {});
  EXPECT_EQ(seen.startName, q("ヘルプ.pdf"));
  EXPECT_EQ(seen.folder, QDir::home().absolutePath());

  // A printout of a season is offered under the season's name, in the folder
  // the window's PDF last went to.
  answerSaveDialog(seen, QString());
  services.choosePdfFile("PDFファイルの保存", pdfFilters, PrintableWindow::Main, "平成13年秋播き");
  EXPECT_EQ(seen.startName, q("平成13年秋播き.pdf"));
  EXPECT_EQ(seen.folder, QString::fromStdString(dir.path().string()));
}

const PdfNameCase kPdfNames[] = {
    {"NoExtension", "画面", "画面.pdf"},
    {"PdfExtension", "画面.pdf", "画面.pdf"},
    {"UpperCasePdf", "画面.PDF", "画面.PDF"},
    {"OtherExtension", "画面.png", "画面.png"},
};
INSTANTIATE_TEST_SUITE_P(TypedNames, PdfDialog, ::testing::ValuesIn(kPdfNames),
                         [](const ::testing::TestParamInfo<PdfNameCase>& row) {
                           return std::string(row.param.name);
                         });

// A save dialog answered with a path whose folder does not exist stays open
// and says so; nothing is returned and nothing remembered.
struct MissingFolderCase {
  const char* name;
  const char* typed;   // relative to a scratch folder
  const char* folder;  // the folder the message names, relative to it
  bool pdf;
};

void PrintTo(const MissingFolderCase& c, std::ostream* out) { *out << c.name; }

class SaveDialogFolder : public ::testing::TestWithParam<MissingFolderCase> {};

TEST_P(SaveDialogFolder, MustExist) {
  const MissingFolderCase& c = GetParam();
  TempDir dir;
  writeBytes(dir.file("plain.txt"), "x");
  const std::string start = dir.file("平成12年春播き.txt");
  QtUiServices services;
  SaveDialogSeen seen;
  answerSaveDialog(seen, QString::fromStdString(start));
  ASSERT_EQ(services.chooseSaveFile("テキストファイルの保存", seasonFileFilters()), start);

  answerSaveDialog(seen, QString::fromStdString(dir.file(c.typed)), true);
  const std::string chosen =
      c.pdf ? services.choosePdfFile("PDFファイルの保存", {{"PDFファイル(*.pdf)", "*.pdf"}},
                                     PrintableWindow::Main, {})
            : services.chooseSaveFile("テキストファイルの保存", seasonFileFilters());
  EXPECT_EQ(chosen, "");
  EXPECT_TRUE(seen.stayedOpen);
  EXPECT_EQ(seen.refusal, q("フォルダー「") + QString::fromStdString(dir.file(c.folder)) +
                              q("」が見つかりません。\n既にあるフォルダーを選んでから保存して"
                                "ください。"));
  EXPECT_EQ(services.lastChosenPath(), QString::fromStdString(start));

  answerSaveDialog(seen, QString());
  services.chooseSaveFile("テキストファイルの保存", seasonFileFilters());
  EXPECT_EQ(seen.startName, q("平成12年春播き.txt"));
  EXPECT_EQ(seen.folder, QString::fromStdString(dir.path().string()));
}

const MissingFolderCase kMissingFolders[] = {
    {"MissingFolder", "no-such/平成12年秋播き.txt", "no-such", false},
    {"MissingNestedFolders", "a/b/c/平成12年秋播き.txt", "a/b/c", false},
    {"FileInPlaceOfAFolder", "plain.txt/平成12年秋播き.txt", "plain.txt", false},
    {"PdfInAMissingFolder", "no-such/画面.pdf", "no-such", true},
};
INSTANTIATE_TEST_SUITE_P(Paths, SaveDialogFolder, ::testing::ValuesIn(kMissingFolders),
                         [](const ::testing::TestParamInfo<MissingFolderCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace unenowa::test
