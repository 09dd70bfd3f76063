// Writes the planner's icon into a hicolor icon tree for installing:
//   unenowa_icons <folder> <icon name> <size>...
// gives <folder>/<n>x<n>/apps/<icon name>.png for each size n and
// <folder>/scalable/apps/<icon name>.svg.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "ui/shared/app_icon.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

// Needs at least one size after the folder and icon name; returns 2 for bad arguments and 1 when a
// file cannot be written.
int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <folder> <icon name> <size>...\n", argv[0]);
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);

  for (int i = 3; i < argc; ++i) {
    bool isNumber = false;
    // A size must parse wholly as a positive integer, so "48px", "0" and "-3" all stop the run
    // before anything more is written.
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
    if (!isNumber || size < 1) {
      std::fprintf(stderr, "not a size: %s\n", argv[i]);
      return 2;
    }
    // Both %1 take the same number, so size 48 gives "<folder>/48x48/apps".
    const QString folder = root + QStringLiteral("/%1x%1/apps").arg(size);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    // PNGs written for earlier sizes stay on disk when a later size fails.
    if (!QDir().mkpath(folder) || !unenowa::drawFirTree(size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  // Reached only when every PNG size was written.
  const QString folder = root + QStringLiteral("/scalable/apps");
  const QString path = folder + u'/' + name + QStringLiteral(".svg");
  if (!QDir().mkpath(folder) || !writeFile(path, unenowa::firTreeSvg())) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
