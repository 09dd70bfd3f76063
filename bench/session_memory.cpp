// Memory over a session: the real window, with its real dialogs answered once
// they have painted, loads and saves a season, or checks a plan, many times.
#include "bench/session_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/child_support.h"
#include "domain/plots.h"
#include "domain/seasons.h"
#include "ui/planner/main_window.h"
#include "ui/shared/app_setup.h"
#include "ui/shared/qt_ui_services.h"

namespace unenowa::bench {
namespace {

// Resident memory of this process in KiB, after handing freed heap back to
// the system so that only what is still held is counted.
long residentKiB() {
  malloc_trim(0);
  FILE* file = std::fopen("/proc/self/statm", "r");
  long pages = 0, resident = 0;
  if (file == nullptr || std::fscanf(file, "%ld %ld", &pages, &resident) != 2) std::exit(2);
  std::fclose(file);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Answers every dialog and box the planner shows, as a gardener would, once
// it is on the screen with what it shows: a file dialog once its list has
// been painted with the folder's entries, a box once it has been painted. A
// file dialog gets the file of the season the last box asked for, or else
// `path`; a question gets Yes and a message OK. Dialogs answered before they
// paint leave out what painting them costs, and what it leaves behind.
class Gardener : public QObject {
 public:
  Gardener(QString path, QMap<QString, QString> seasonFiles)
      : path_(std::move(path)), seasonFiles_(std::move(seasonFiles)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window->property("answered").toBool()) return false;
    if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
      if (listPainted(dialog, watched)) {
        const QString path = asked_.isEmpty() ? path_ : asked_;
        asked_.clear();
        answer(dialog, [dialog, path] {
          dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
          static_cast<QDialog*>(dialog)->accept();
        });
      }
    } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
      for (auto season = seasonFiles_.cbegin(); season != seasonFiles_.cend(); ++season) {
        if (box->text().contains(u'「' + season.key() + u'」')) {
          asked_ = season.value();
        }
      }
      answer(box, [box] {
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes != nullptr ? yes : box->buttons().first())->click();
      });
    }
    return false;
  }

 private:
  // Whether `painted` is the dialog's file list, about to be painted with
  // the entries of the folder it shows.
  static bool listPainted(QFileDialog* dialog, QObject* painted) {
    auto* files = dialog->findChild<QFileSystemModel*>();
    if (files == nullptr) return false;
    for (const char* name : {"listView", "treeView"}) {
      auto* view = dialog->findChild<QAbstractItemView*>(QString::fromLatin1(name));
      if (view == nullptr || !view->isVisible() || view->viewport() != painted) continue;
      return files->rowCount(files->index(dialog->directory().absolutePath())) > 0;
    }
    return false;
  }

  // Answers once the paint under way is done.
  static void answer(QWidget* window, std::function<void()> how) {
    window->setProperty("answered", true);
    QTimer::singleShot(0, window, std::move(how));
  }

  QString path_;
  QMap<QString, QString> seasonFiles_;  // by season name
  QString asked_;
};

}  // namespace

// Loads and saves a season through the real dialogs, or checks a plan against
// four seasons, `warm` times, then `cycles` times more, and reports the
// resident memory before and after the second run in KiB.
int runCycles(int argc, char** argv, int warm, int cycles, const std::string& kind) {
  // A dialog or box that nobody answers would otherwise wait for ever; a
  // round takes well under a second.
  endAfter(static_cast<unsigned>(warm + cycles) + 60);
  QApplication app(argc, argv);
  unenowa::configureApplication(app);
  QTemporaryDir dir;
  if (!dir.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
  unenowa::QtUiServices services;
  unenowa::MainWindow window(services);
  window.show();
  // 平成13年秋播き and the four seasons before it, with tomatoes in every
  // planting window.
  QMap<QString, QString> seasonFiles;
  for (int index = 3; index <= 7; ++index) {
    const QString name = utf8(unenowa::seasonNames()[static_cast<std::size_t>(index)]);
    seasonFiles[name] = dir.filePath(name + QStringLiteral(".txt"));
    QFile file(seasonFiles[name]);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    QByteArray bytes = QByteArray::number(index) + "\r\n";
    for (int p = 0; p < unenowa::kPlotCount; ++p) {
      bytes += QByteArray::fromHex("228367837d836722") + "\r\n";
    }
    file.write(bytes);
  }
  const QString season = seasonFiles.take(QStringLiteral("平成13年秋播き"));
  auto* load = window.findChild<QPushButton*>(QStringLiteral("cmdinput"));
  auto* save = window.findChild<QPushButton*>(QStringLiteral("cmdhozon"));
  auto* check = window.findChild<QPushButton*>(QStringLiteral("cmdrensaku"));
  if (load == nullptr || save == nullptr || check == nullptr) return 2;
  Gardener gardener(season, seasonFiles);
  // Each round is started from the window's own event loop, as the gardener's
  // clicks are, so that what the dialogs leave for later is done between them.
  // A check of the plan loaded first (season 7, tomatoes) reads the four
  // seasons before it: marks in every plot, and the verdict.
  std::function<void()> round = [&] {
    load->click();
    save->click();
  };
  if (kind == "check") {
    load->click();
    round = [&] { check->click(); };
  } else if (kind == "load-check") {
    // As a gardener goes back to a season and checks it again.
    round = [&] {
      load->click();
      check->click();
    };
  }
  long before = 0, after = 0;
  int done = 0;
  std::function<void()> next = [&] {
    if (done == warm) before = residentKiB();
    if (done == warm + cycles) {
      after = residentKiB();
      QCoreApplication::exit(0);
      return;
    }
    round();
    ++done;
    QTimer::singleShot(0, next);
  };
  QTimer::singleShot(0, next);
  app.exec();
  std::printf("%ld %ld\n", before, after);
  return 0;
}

}  // namespace unenowa::bench
