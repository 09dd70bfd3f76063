// What the file dialogs and the PDF file do around the season files: names
// typed with quotes, files that are not regular, PDF files that cannot be
// written whole, and what the dialogs leave behind over a long session.
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <map>
#include <memory>

#include "board/load_save.h"
#include "board/season_file.h"
#include "domain/texts.h"
#include "files/atomic_write.h"
#include "tests/support/scripted_ui_services.h"
#include "tests/support/season_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/widget_driver.h"
#include "ui/shared/file_dialogs.h"
#include "ui/shared/qt_ui_services.h"
#include "ui/shared/window_printer.h"

namespace unenowa::test {
namespace {

// The sizes the dialog's list shows by name, once `count` entries are listed.
// Qt's list leaves out what is neither file nor folder while it knows what it
// is, but the columns must not rely on that: here the list takes them in.
std::map<std::string, QString> shownSizes(const std::string& folder, int count) {
  QFileDialog dialog;
  configureFileDialog(dialog, FileDialogKind::Open, q("開く"), seasonFileFilters(), QString());
  dialog.selectNameFilter(dialog.nameFilters().last());  // every file
  auto* files = dialog.findChild<QFileSystemModel*>();
  files->setFilter(files->filter() | QDir::System);
  dialog.setDirectory(QString::fromStdString(folder));
  QAbstractProxyModel* shown = dialog.proxyModel();
  const QModelIndex root = shown->mapFromSource(files->index(QString::fromStdString(folder)));
  static_cast<void>(QTest::qWaitFor([&] { return shown->rowCount(root) >= count; }, 3000));
  std::map<std::string, QString> sizes;
  for (int row = 0; row < shown->rowCount(root); ++row) {
    sizes[shown->index(row, 0, root).data().toString().toStdString()] =
        shown->index(row, 1, root).data().toString();
  }
  return sizes;
}

// What is not a regular file has no size to show, where Qt's list shows
// "-1 バイト"; a link to a file shows the file's.
TEST(FileList, ShowsASizeForRegularFilesOnly) {
  TempDir dir;
  writeBytes(dir.file("平成12年春播き.txt"), "12345");
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::symlink(dir.file("pipe").c_str(), dir.file("link-to-pipe").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("nothing").c_str(), dir.file("broken-link").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("平成12年春播き.txt").c_str(), dir.file("link.txt").c_str()), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir.file("socket");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const auto sizes = shownSizes(dir.path().string(), 6);
  ::close(sock);
  EXPECT_EQ(sizes, (std::map<std::string, QString>{{"broken-link", QString()},
                                                   {"link-to-pipe", QString()},
                                                   {"link.txt", q("5 バイト")},
                                                   {"pipe", QString()},
                                                   {"socket", QString()},
                                                   {"平成12年春播き.txt", q("5 バイト")}}));
}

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

// The file list's header lines its first title up with the icons below by a
// blank picture. Were it a new picture for every dialog, or every time the
// header is painted, each drawing would stay in the picture cache: 1.4 MiB
// over 500 loads and saves with painted dialogs.
TEST(LongSession, EveryFileListHeaderDrawsTheSamePicture) {
  auto headerPicture = [] {
    QFileDialog dialog;
    configureFileDialog(dialog, FileDialogKind::Open, q("開く"), seasonFileFilters(), QString());
    // As the header takes its picture.
    const QVariant data = dialog.proxyModel()->headerData(0, Qt::Horizontal, Qt::DecorationRole);
    QIcon icon = qvariant_cast<QIcon>(data);
    if (icon.isNull()) icon = QIcon(qvariant_cast<QPixmap>(data));
    return icon.pixmap(QSize(16, 16)).cacheKey();
  };
  const qint64 first = headerPicture();
  EXPECT_NE(first, 0);
  EXPECT_EQ(headerPicture(), first);
}

using Strings = std::vector<std::string>;

// What became of a name typed into a file dialog: the text of the box shown
// meanwhile, answered with Yes or OK, and whether the dialog stayed open (it
// is then cancelled).
struct Typed {
  QString box;
  bool stayedOpen = false;
};

// Answers every message box shown while it lives with Yes, or OK where there
// is no Yes, keeping the text of the last.
std::unique_ptr<QTimer> answerBoxesWithYes(QString& text) {
  auto boxes = std::make_unique<QTimer>();
  QObject::connect(boxes.get(), &QTimer::timeout, [&text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    text = box->text();
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    (yes != nullptr ? yes : box->buttons().first())->click();
  });
  boxes->start(10);
  return boxes;
}

void typeIntoNextDialog(Typed& seen, const QString& folder, const QString& name) {
  answerNextModal([&seen, folder, name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      modal->close();
      return;
    }
    dialog->setDirectory(folder);
    // The listing arrives in the background and may select a name; a
    // gardener types once it is there.
    auto* model = dialog->findChild<QFileSystemModel*>();
    static_cast<void>(
        QTest::qWaitFor([&] { return model->rowCount(model->index(folder)) > 0; }, 3000));
    QCoreApplication::processEvents();
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    const auto boxes = answerBoxesWithYes(seen.box);
    static_cast<QDialog*>(dialog)->accept();
    seen.stayedOpen = dialog->isVisible();
    if (seen.stayedOpen) dialog->reject();
  });
}

enum class Dialog { Open, Save, Pdf };

// A typed name is one name, quotes and all: the file chosen is the file
// named, or none with Qt's own message, never another file in the folder.
struct TypedNameCase {
  const char* name;
  Dialog dialog;
  Strings files;  // already in the folder
  const char* typed;
  const char* chosen;  // "" when the dialog chooses nothing
  const char* box;     // the message shown meanwhile, "" for none; "@no-such" the
                       // message for the missing folder "no-such"
};

void PrintTo(const TypedNameCase& c, std::ostream* out) { *out << c.name; }

class TypedName : public ::testing::TestWithParam<TypedNameCase> {};

TEST_P(TypedName, IsTakenAsOneName) {
  const TypedNameCase& c = GetParam();
  TempDir dir;
  for (const std::string& name : c.files) writeBytes(dir.file(name), "x");
  std::filesystem::create_directory(dir.file("sub"));
  QtUiServices services;
  Typed seen;
  typeIntoNextDialog(seen, QString::fromStdString(dir.path().string()), q(c.typed));
  std::string chosen;
  switch (c.dialog) {
    case Dialog::Open:
      chosen = services.chooseOpenFile("テキストファイルを開く", seasonFileFilters());
      break;
    case Dialog::Save:
      chosen = services.chooseSaveFile("テキストファイルの保存", seasonFileFilters());
      break;
    case Dialog::Pdf:
      chosen = services.choosePdfFile("PDFファイルの保存", {{"PDFファイル(*.pdf)", "*.pdf"}},
                                      PrintableWindow::Main, {});
      break;
  }
  EXPECT_EQ(chosen, *c.chosen == '\0' ? std::string() : dir.file(c.chosen));
  const QString box =
      std::string_view(c.box) == "@no-such"
          ? q("フォルダー「") + QString::fromStdString(dir.file("no-such")) +
                q("」が見つかりません。\n既にあるフォルダーを選んでから保存してください。")
          : q(c.box);
  EXPECT_EQ(seen.box, box);
  EXPECT_EQ(seen.stayedOpen, *c.chosen == '\0');
  // Choosing writes nothing.
  Strings expected = c.files;
  expected.push_back("sub");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.entries(), expected);
}

const TypedNameCase kTypedNames[] = {
    {"QuotedWordInASaveName",
     Dialog::Save,
     {"Momotaro"},
     "Tomato \"Momotaro\".txt",
     "Tomato \"Momotaro\".txt",
     ""},
    {"StrayQuoteInASaveName", Dialog::Save, {"uote.txt"}, "q\"uote.txt", "q\"uote.txt", ""},
    {"QuotedNameInASubfolder", Dialog::Save, {}, "sub/\"桃太郎\".txt", "sub/\"桃太郎\".txt", ""},
    // The planner asks about it once the dialog is closed, not the dialog.
    {"QuotedNameAlreadyThereIsChosenWithoutTheDialogsQuestion",
     Dialog::Save,
     {"q\"uote.txt", "uote.txt"},
     "q\"uote.txt",
     "q\"uote.txt",
     ""},
    {"QuotedNameInAMissingFolder", Dialog::Save, {}, "no-such/\"a\".txt", "", "@no-such"},
    {"QuotedWordInAnOpenName",
     Dialog::Open,
     {"Tomato \"Momotaro\".txt", "Momotaro"},
     "Tomato \"Momotaro\".txt",
     "Tomato \"Momotaro\".txt",
     ""},
    {"StrayQuoteInAnOpenNameThatIsMissing",
     Dialog::Open,
     {"uote.txt"},
     "q\"uote.txt",
     "",
     "q\"uote."
     "txt\nファイルが見つかりません。\n正しいファイル名が入力されているかを確認してください。"},
    {"QuotedPdfNameGetsItsExtension", Dialog::Pdf, {"春"}, "画面 \"春\"", "画面 \"春\".pdf", ""},
};
INSTANTIATE_TEST_SUITE_P(Dialogs, TypedName, ::testing::ValuesIn(kTypedNames),
                         [](const ::testing::TestParamInfo<TypedNameCase>& row) {
                           return std::string(row.param.name);
                         });

// A window's picture that does not shrink to a few bytes in the PDF.
QImage noisyPicture() {
  QImage image(794, 556, QImage::Format_RGB32);
  QRandomGenerator random(20);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = random.generate();
  }
  return image;
}

// The message after a PDF could not be saved at `path`, for `reason`, with
// the old PDF kept or not.
std::string pdfFailed(const std::string& path, std::string_view reason, bool oldKept) {
  return "message[error] 印刷: 「" + path + "」にPDFファイルを保存できませんでした。\n" +
         std::string(reason) + "\n\n" + (oldKept ? "元のファイルは変更されていません。" : "") +
         "画面はそのままです。もう一度メニューの「印刷」を選んで、別のフォルダーか別の名前で"
         "保存してください。";
}

const std::string kOldPdf = "%PDF-1.4\n% the picture of last spring\n%%EOF\n";

// Prints `picture` without a printer, answers Yes and names `path`, and Yes
// where the planner `asked` about the file there; the calls made after the
// dialog and that question.
Strings savePictureAsPdf(const QImage& image, const std::string& path, bool asked = false) {
  ScriptedUiServices services;
  services.answerYesNo(true);
  services.answerPdfFile(path);
  if (asked) services.answerYesNo(true);
  PictureWidget picture(image);
  printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Main, {}, services);
  Strings calls = services.takeCalls();
  const std::ptrdiff_t before = asked ? 3 : 2;
  calls.erase(calls.begin(), calls.begin() + std::min<std::ptrdiff_t>(before, std::ssize(calls)));
  return calls;
}

// The box after a PDF file was made at `path`, in the folder `folder`.
std::string pdfSaved(const std::filesystem::path& folder, const std::string& name) {
  return "message[information] 印刷: 印刷の代わりに、PDFファイルを保存しました。\nフォルダー：" +
         folder.string() + "\nファイル名：" + name;
}

TEST(PdfFile, ReplacesTheOldPdfWholeWithNothingLeftBeside) {
  TempDir dir;
  const std::string path = dir.file("ウネノワ.pdf");
  writeBytes(path, kOldPdf);
  EXPECT_EQ(savePictureAsPdf(noisyPicture(), path, true),
            Strings{pdfSaved(dir.path(), "ウネノワ.pdf")});
  const std::string written = readBytes(path);
  EXPECT_EQ(written.substr(0, 5), "%PDF-");
  EXPECT_NE(written.find("%%EOF", written.size() - 8), std::string::npos);
  EXPECT_EQ(dir.entries(), Strings{"ウネノワ.pdf"});
}

// A disk that fills up half-way, as a file-size limit set in a process that
// ignores the limit's signal, as the program does.
TEST(PdfFile, AWriteThatFailsHalfWayIsReportedAndLeavesTheOldPdfWhole) {
  TempDir dir;
  const std::string path = dir.file("ウネノワ.pdf");
  writeBytes(path, kOldPdf);
  const QImage picture = noisyPicture();
  ignoreFileSizeSignal();
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Strings calls = savePictureAsPdf(picture, path, true);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_EQ(calls, Strings{pdfFailed(path, texts::kFileSizeLimit, true)});
  EXPECT_EQ(readBytes(path), kOldPdf);
  EXPECT_EQ(dir.entries(), Strings{"ウネノワ.pdf"});
}

TEST(PdfFile, APathThatIsAFolderIsReported) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("ウネノワ.pdf"));
  EXPECT_EQ(savePictureAsPdf(noisyPicture(), dir.file("ウネノワ.pdf")),
            Strings{pdfFailed(dir.file("ウネノワ.pdf"), texts::kIsFolder, false)});
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("ウネノワ.pdf")));
}

// A PDF goes to disk as a season file does, with the same refusals: a PDF
// the gardener made read-only stays as it is, also for root; a FIFO or other
// special file named like a PDF is not replaced by a file.
TEST(PdfFile, AReadOnlyPdfIsNotReplacedByAnyone) {
  TempDir dir;
  const std::string path = dir.file("ウネノワ.pdf");
  writeBytes(path, kOldPdf);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(savePictureAsPdf(noisyPicture(), path, true),
            Strings{pdfFailed(path, texts::kReadOnlyFile, true)});
  EXPECT_EQ(readBytes(path), kOldPdf);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(dir.entries(), Strings{"ウネノワ.pdf"});
}

TEST(PdfFile, AFifoNamedLikeAPdfIsNotReplaced) {
  TempDir dir;
  const std::string path = dir.file("x.pdf");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  EXPECT_EQ(savePictureAsPdf(noisyPicture(), path),
            Strings{pdfFailed(path, texts::kNotRegularFile, false)});
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(dir.entries(), Strings{"x.pdf"});
}

// The sheet's PDF file over one of the files the sheet was made from, which
// an editor has changed since into no season file: asked about as a source.
TEST(PdfFile, OverOneOfItsSourcesIsAskedAboutAsSuch) {
  TempDir dir;
  const std::string source = dir.file("畑.txt");
  writeBytes(source, "買い物メモ\r\n");
  ScriptedUiServices services;
  services.answerYesNo(true);
  services.answerPdfFile(source);
  services.answerYesNo(false);
  PictureWidget picture(noisyPicture());
  const PageDrawing draw = [&picture](QPagedPaintDevice& device, int) {
    QPainter painter(&device);
    picture.render(&painter);
    return painter.end();
  };
  printOrOfferPdf(draw, QPrinterInfo(), PrintableWindow::Sheet, "平成13年秋播き", services,
                  {source});
  const Strings calls = services.takeCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2], "yesno[no] 上書き確認: 「" + source +
                          "」は、作付表を作るときに読み込んだファイルです。\nPDFファイルで置き"
                          "換えると、このファイルの今の中身はなくなります。置き換えますか？\n\n"
                          "「いいえ」を選ぶと、このファイルはそのままで、PDFファイルは作りません。"
                          " -> no");
  EXPECT_EQ(readBytes(source), "買い物メモ\r\n");
}

// Types `path` into the dialog's name field, as the gardener would, and
// presses its accept button. (selectFile leaves the field as it is while the
// field has the keyboard focus, and the dialog would then open the folder.)
void typeNameAndAccept(QFileDialog& dialog, const std::string& path) {
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_TRUE(edit);
  edit->setText(QString::fromStdString(path));
  static_cast<QDialog&>(dialog).accept();
}

// Names `path` in every file dialog shown while it lives, until one takes
// it; `named` tells whether one did.
std::unique_ptr<QTimer> nameInEveryFileDialog(const std::string& path, bool& named) {
  auto dialogs = std::make_unique<QTimer>();
  QObject::connect(dialogs.get(), &QTimer::timeout, [path, &named] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    typeNameAndAccept(*dialog, path);
    named = named || !dialog->isVisible();
  });
  dialogs->start(10);
  return dialogs;
}

// A PDF file over a file already there only after the planner's own
// question, which names what the file holds; No, which Enter answers, leaves
// it byte for byte and makes nothing.
struct PdfOverCase {
  const char* name;
  std::string before;
  bool yes;
  const char* question;  // after the quoted path
};
void PrintTo(const PdfOverCase& c, std::ostream* out) { *out << c.name; }

class PdfOverAFile : public ::testing::TestWithParam<PdfOverCase> {};

TEST_P(PdfOverAFile, IsMadeOnlyAfterAYes) {
  const PdfOverCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("平成10年春播き.txt");
  writeBytes(path, c.before);
  ScriptedUiServices services;
  services.answerYesNo(true);
  services.answerPdfFile(path);
  services.answerYesNo(c.yes);
  PictureWidget picture(noisyPicture());
  printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Main, {}, services);
  const Strings calls = services.takeCalls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[2], "yesno[no] 上書き確認: 「" + path + "」" + c.question +
                          "\n\n「いいえ」を選ぶと、このファイルはそのままで、PDFファイルは作りま"
                          "せん。 -> " +
                          (c.yes ? "yes" : "no"));
  if (c.yes) {
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(readBytes(path).substr(0, 5), "%PDF-");
  } else {
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(readBytes(path), c.before);
  }
  EXPECT_EQ(dir.entries(), Strings{"平成10年春播き.txt"});
}

const PdfOverCase kPdfOver[] = {
    {"ASeasonFileNo", test::seasonBytes(0, {{0, "なす"}}), false,
     "には「平成10年春播き」のデータが入っています。\nPDFファイルで置き換えると、「平成10年春播"
     "き」のデータはなくなります。置き換えますか？"},
    {"ASeasonFileYes", test::seasonBytes(0, {{0, "なす"}}), true,
     "には「平成10年春播き」のデータが入っています。\nPDFファイルで置き換えると、「平成10年春播"
     "き」のデータはなくなります。置き換えますか？"},
    {"AnOldPdfNo", kOldPdf, false, "は既にあります。\n置き換えますか？"},
    {"AnOldPdfYes", kOldPdf, true, "は既にあります。\n置き換えますか？"},
};
INSTANTIATE_TEST_SUITE_P(Files, PdfOverAFile, ::testing::ValuesIn(kPdfOver),
                         [](const ::testing::TestParamInfo<PdfOverCase>& row) {
                           return std::string(row.param.name);
                         });

// Where the gardener looks: the real save dialog, told to take an existing
// season file, asks nothing itself; the planner's one question names the
// season, and Enter (No) keeps the file. Said Yes to, a PDF made instead of
// a printout says in one box where it went.
TEST(PdfFile, TheRealDialogsAskOnceAndTellWhereThePdfWent) {
  TempDir dir;
  const std::string season = dir.file("平成10年春播き.txt");
  const std::string kept = test::seasonBytes(0, {{0, "なす"}});
  writeBytes(season, kept);
  PictureWidget picture(noisyPicture());
  QtUiServices services;
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    // Every box shown, answered: Yes to the printing question, then the
    // planner's question by Enter or by its Yes, then OK.
    std::vector<QString> boxes;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      boxes.push_back(box->text());
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      if (boxes.size() == 2) {
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
      }
      if (boxes.size() == 2 && !replace) {
        box->defaultButton()->click();  // what Enter presses
      } else {
        (yes != nullptr ? yes : box->buttons().first())->click();
      }
    });
    answering.start(10);
    bool named = false;
    const auto dialogs = nameInEveryFileDialog(season, named);
    printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Main, {}, services);
    EXPECT_TRUE(named);
    ASSERT_EQ(boxes.size(), replace ? 3u : 2u);
    EXPECT_TRUE(boxes[1].startsWith(q("「") + QString::fromStdString(season) +
                                    q("」には「平成10年春播き」のデータが入っています。")))
        << boxes[1].toStdString();
    if (replace) {
      EXPECT_EQ(boxes[2], q("印刷の代わりに、PDFファイルを保存しました。\nフォルダー：") +
                              QString::fromStdString(dir.path().string()) +
                              q("\nファイル名：平成10年春播き.txt"));
      EXPECT_EQ(readBytes(season).substr(0, 5), "%PDF-");
    } else {
      EXPECT_EQ(readBytes(season), kept);
    }
    EXPECT_EQ(dir.entries(), Strings{"平成10年春播き.txt"});
  }
}

// Where the gardener looks: saving a season over a file already there asks
// one question, the planner's, whatever the file holds; the dialog asks none.
TEST(SeasonSave, TheRealDialogsAskOnceBeforeReplacingAFile) {
  struct Case {
    const char* name;
    std::string before;
    const char* question;  // after the quoted path
  };
  const Case cases[] = {
      {"same season", test::seasonBytes(7, {{0, "なす"}}), "は既にあります。\n置き換えますか？"},
      {"another season", test::seasonBytes(6, {{0, "なす"}}),
       "には「平成13年春播き」のデータが入っています。\n「平成13年秋播き」のデータで置き換えると"
       "、「平成13年春播き」のデータはなくなります。置き換えますか？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("平成13年秋播き.txt");
    writeBytes(path, c.before);
    QtUiServices services;
    PlannerState state{services};
    state.board.setSelectionIndex(SelectionId::Season, 7);
    state.board.setCrop(0, "白菜");
    std::vector<QString> boxes;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      boxes.push_back(box->text());
      // What Enter presses: the default button, which must be No.
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
      box->defaultButton()->click();
    });
    answering.start(10);
    bool named = false;
    const auto dialogs = nameInEveryFileDialog(path, named);
    saveSeason(state);
    EXPECT_TRUE(named);
    EXPECT_EQ(boxes, (std::vector<QString>{
                         q("「") + QString::fromStdString(path) + q("」") + q(c.question) +
                         q("\n\n「いいえ」を選ぶと、このファイルはそのままで、保存しません。")}));
    EXPECT_EQ(readBytes(path), c.before);
  }
}

// Another user's link in a shared folder (sticky, writable by all) is not
// followed into a third person's file, as the kernel's rule for such links
// would not follow it.
TEST(PdfFile, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  TempDir dir;
  const std::string diary = dir.file("diary.pdf");
  writeBytes(diary, kOldPdf);
  const std::filesystem::path shared = dir.path() / "shared";
  std::filesystem::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), 65532, 65532), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const std::string link = (shared / "ウネノワ.pdf").string();
  ASSERT_EQ(::symlink(diary.c_str(), link.c_str()), 0);
  ASSERT_EQ(::lchown(link.c_str(), 65533, 65533), 0);
  EXPECT_EQ(savePictureAsPdf(noisyPicture(), link),
            Strings{pdfFailed(link, texts::kUnsafeLink, true)});
  EXPECT_EQ(readBytes(diary), kOldPdf);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// Where the gardener looks: the real question, save dialog and boxes. The
// gardener names a read-only PDF and confirms replacing it; the box that
// follows says why it was not replaced and that it is unchanged.
TEST(PdfFile, TheRealBoxSaysWhyAReadOnlyPdfWasNotReplaced) {
  TempDir dir;
  const std::string path = dir.file("ウネノワ.pdf");
  writeBytes(path, kOldPdf);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  PictureWidget picture(noisyPicture());
  QtUiServices services;
  // Yes to the questions, OK to the message; the text of the last box shown.
  QString lastBox;
  const auto boxes = answerBoxesWithYes(lastBox);
  QTimer dialogs;
  bool named = false;
  QObject::connect(&dialogs, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (named || dialog == nullptr || !dialog->isVisible()) return;
    named = true;
    typeNameAndAccept(*dialog, path);
  });
  dialogs.start(10);
  printOrOfferPdf(picture, QPrinterInfo(), PrintableWindow::Main, {}, services);
  EXPECT_TRUE(named);
  const std::string shown = pdfFailed(path, texts::kReadOnlyFile, true);
  EXPECT_EQ(lastBox.toStdString(), shown.substr(shown.find("「")));
  EXPECT_EQ(readBytes(path), kOldPdf);
}

// A PDF write that dies half-way (at a file-size limit whose signal ends the
// process, as kill -9 would) leaves no file in sight: only a hidden
// temporary named after the PDF, which a later save takes away once it is
// old, as a crash long ago leaves it.
TEST(PdfFile, AWriteKilledHalfWayLeavesOnlyAHiddenLeftoverThatALaterSaveClears) {
  TempDir dir;
  const std::string path = dir.file("p.pdf");
  writeBytes(path, kOldPdf);
  const QImage picture = noisyPicture();
  auto saveUntilTheLimit = [&] {
    const struct rlimit noCore = {0, 0}, small = {4096, 4096};
    ::signal(SIGXFSZ, SIG_DFL);
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &small) != 0) {
      std::_Exit(2);
    }
    savePictureAsPdf(picture, path, true);
    std::_Exit(0);
  };
  EXPECT_EXIT(saveUntilTheLimit(), ::testing::KilledBySignal(SIGXFSZ), "");
  Strings names = dir.entries();
  ASSERT_EQ(names.size(), 2u) << ::testing::PrintToString(names);
  const std::string leftover = names[0];
  EXPECT_EQ(leftover.rfind(".p.pdf.unenowa-", 0), 0u) << leftover;
  EXPECT_EQ(names[1], "p.pdf");
  EXPECT_EQ(readBytes(path), kOldPdf);
  EXPECT_EQ(readBytes(dir.file(leftover)).substr(0, 5), "%PDF-");

  makeOlder(dir.file(leftover), kLeftoverAgeSeconds + 60);
  EXPECT_EQ(savePictureAsPdf(picture, dir.file("q.pdf")), Strings{pdfSaved(dir.path(), "q.pdf")});
  EXPECT_EQ(dir.entries(), (Strings{"p.pdf", "q.pdf"}));
}

}  // namespace
}  // namespace unenowa::test
