// Season files whose names are still the Shift_JIS of an old Windows computer:
// which names read as such, which files are offered for renaming, and how the
// real open dialog asks, with the gardener typing into it meanwhile.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "board/load_save.h"
#include "files/old_file_names.h"
#include "tests/support/old_name_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/widget_driver.h"
#include "ui/shared/qt_ui_services.h"

namespace unenowa::test {
namespace {

using Strings = std::vector<std::string>;

// The open file dialog on the screen, whatever modal stands over it.
QFileDialog* openDialog() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

// The question about old names, once it is on the screen with the focus.
QMessageBox* question() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return nullptr;
  return QGuiApplication::focusWindow() == box->windowHandle() ? box : nullptr;
}

// Keys as the keyboard gives them: to the window with the focus, whichever
// it is by now, one after another without a pause.
void typeKeys(const QString& keys) {
  for (const QChar key : keys) {
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr) {
      ADD_FAILURE() << "no window has the focus";
      return;
    }
    if (key == QLatin1Char('\r')) {
      QTest::keyClick(window, Qt::Key_Return);
    } else {
      QTest::keyClick(window, key.toLatin1());
    }
  }
}

// Runs `step` on the next open dialog every few milliseconds while it is
// shown, for as long as the returned timer lives. When the dialog is not gone
// within 20 s the test fails and every modal is closed, so that a dialog left
// open does not keep the test waiting.
std::unique_ptr<QTimer> driveOpenDialog(std::function<void(QFileDialog*)> step) {
  struct Drive {
    QPointer<QFileDialog> dialog;
    bool seen = false;
    QElapsedTimer clock;
  };
  auto drive = std::make_shared<Drive>();
  drive->clock.start();
  auto poll = std::make_unique<QTimer>();
  QTimer* timer = poll.get();
  QObject::connect(timer, &QTimer::timeout, [timer, drive, step = std::move(step)] {
    if (!drive->seen && (drive->dialog = openDialog())) drive->seen = true;
    if (drive->seen && (drive->dialog.isNull() || !drive->dialog->isVisible())) {
      timer->stop();
    } else if (drive->clock.elapsed() > 20000) {
      ADD_FAILURE() << "the dialog did not come to an end";
      while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      timer->stop();
    } else if (drive->seen) {
      step(drive->dialog);
    }
  });
  poll->start(10);
  return poll;
}

bool listed(QFileDialog* dialog, const QString& path) {
  return dialog->findChild<QFileSystemModel*>()->index(path).isValid();
}

class OldNamesDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    writeBytes(dir_.file(kOldName), kSeason);
    writeBytes(dir_.file(kOldNasu), kSeason);
    writeBytes(dir_.file("s3.txt"), kSeason);
  }

  std::string open() {
    return services_.chooseOpenFile("テキストファイルを開く", seasonFileFilters());
  }
  QString folder() const { return QString::fromStdString(dir_.path().string()); }

  TempDir dir_;
  QtUiServices services_;
  const Strings untouched_ = [] {
    Strings names{kOldName, kOldNasu, "s3.txt"};
    std::sort(names.begin(), names.end());
    return names;
  }();
};

// The gardener goes to the folder and types a name at once: the keys open
// that file, whether or not the question has come up meanwhile.
TEST_F(OldNamesDialog, KeysTypedIntoTheDialogOpenTheTypedFile) {
  bool moved = false;
  bool typed = false;
  const auto drive = driveOpenDialog([&](QFileDialog* dialog) {
    if (!moved) {
      dialog->setDirectory(folder());
      moved = true;
    } else if (!typed && listed(dialog, folder() + q("/s3.txt"))) {
      typeKeys(q("s3.txt\r"));
      typed = true;
    }
  });
  EXPECT_EQ(open(), dir_.file("s3.txt"));
  EXPECT_EQ(dir_.entries(), untouched_);
}

// The gardener pauses and the question comes up just as the typing goes on:
// the keys still go to the dialog and answer nothing.
TEST_F(OldNamesDialog, KeysTypedAsTheQuestionComesUpGoOnToTheDialog) {
  bool moved = false;
  QString asked;
  const auto drive = driveOpenDialog([&](QFileDialog* dialog) {
    if (!moved) {
      dialog->setDirectory(folder());
      moved = true;
    } else if (QMessageBox* box = question(); box != nullptr && asked.isEmpty()) {
      asked = box->text();
      typeKeys(q("s3.txt\r"));
    }
  });
  EXPECT_EQ(open(), dir_.file("s3.txt"));
  EXPECT_TRUE(asked.contains(q("なす.txt\n平成13年秋播き.txt"))) << asked.toStdString();
  EXPECT_EQ(dir_.entries(), untouched_);
}

// Nothing is renamed unless the gardener means it: Enter answers いいえ, and
// a letter (はい is Y) answers nothing.
TEST_F(OldNamesDialog, EnterAnswersNoAndLettersNothing) {
  bool moved = false;
  bool answered = false;
  QMessageBox* asked = nullptr;
  const auto drive = driveOpenDialog([&](QFileDialog* dialog) {
    if (!moved) {
      dialog->setDirectory(folder());
      moved = true;
    } else if (QMessageBox* box = question(); box != nullptr && asked == nullptr) {
      asked = box;
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    } else if (asked != nullptr && !answered && asked->button(QMessageBox::No)->isEnabled()) {
      typeKeys(q("y"));
      EXPECT_TRUE(asked->isVisible());
      typeKeys(q("\r"));
      EXPECT_FALSE(asked->isVisible());
      answered = true;
    } else if (answered && QApplication::activeModalWidget() == dialog) {
      dialog->reject();
    }
  });
  EXPECT_EQ(open(), "");
  EXPECT_TRUE(answered);
  EXPECT_EQ(dir_.entries(), untouched_);
}

// Once いいえ is said for a folder, no dialog of the run asks about it again;
// another folder is still asked about.
TEST_F(OldNamesDialog, EachFolderIsAskedAboutOnceInARun) {
  TempDir other;
  writeBytes(other.file(kOldTomato), kSeason);
  const QString otherFolder = QString::fromStdString(other.path().string());
  QStringList asked;
  auto visit = [&](const Strings& folders) {
    std::size_t next = 0;
    bool waiting = false;
    const auto drive = driveOpenDialog([&](QFileDialog* dialog) {
      auto* quiet = dialog->findChild<QTimer*>(QStringLiteral("oldNamesQuiet"));
      if (QMessageBox* box = question()) {
        if (!box->button(QMessageBox::No)->isEnabled()) return;
        asked << box->text();
        box->button(QMessageBox::No)->click();
      } else if (QApplication::activeModalWidget() != dialog) {
        return;
      } else if (!waiting && next < folders.size()) {
        dialog->setDirectory(QString::fromStdString(folders[next++]));
        waiting = true;
      } else if (waiting && quiet != nullptr && !quiet->isActive()) {
        waiting = false;
        if (next == folders.size()) dialog->reject();
      } else if (quiet == nullptr) {
        ADD_FAILURE() << "the dialog never looks at old names";
        dialog->reject();
      }
    });
    EXPECT_EQ(open(), "");
  };
  visit({dir_.path().string()});
  visit({dir_.path().string(), other.path().string()});
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[0].contains(q("なす.txt"))) << asked[0].toStdString();
  EXPECT_TRUE(asked[1].contains(q("トマト.txt"))) << asked[1].toStdString();
  EXPECT_EQ(dir_.entries(), untouched_);
}

// Yes renames the files, and the dialog then lists and opens them under the
// names the gardener reads.
TEST_F(OldNamesDialog, YesRenamesThemAndTheyOpen) {
  bool moved = false;
  QString asked;
  const auto drive = driveOpenDialog([&](QFileDialog* dialog) {
    if (!moved) {
      dialog->setDirectory(folder());
      moved = true;
    } else if (QMessageBox* box = question(); box && box->button(QMessageBox::Yes)->isEnabled()) {
      asked = box->text();
      box->button(QMessageBox::Yes)->click();
    } else if (!asked.isEmpty() && QApplication::activeModalWidget() == dialog &&
               listed(dialog, folder() + q("/平成13年秋播き.txt"))) {
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(q("平成13年秋播き.txt"));
      static_cast<QDialog*>(dialog)->accept();
    }
  });
  EXPECT_EQ(open(), dir_.file("平成13年秋播き.txt"));
  EXPECT_EQ(asked,
            q("このフォルダーには、ファイル名の文字コードが「Shift_JIS」のままのため一覧に出せない"
              "ファイルが2個あります。\n\nなす.txt\n平成13年秋播き.txt\n\nファイル名の文字コードを"
              "「UTF-8」に直して、開けるようにしますか？\n（ファイルの中身は変わりません。）"));
  EXPECT_EQ(readBytes(dir_.file("平成13年秋播き.txt")), kSeason);
  EXPECT_EQ(dir_.entries(), (Strings{"s3.txt", "なす.txt", "平成13年秋播き.txt"}));
}

}  // namespace
}  // namespace unenowa::test
