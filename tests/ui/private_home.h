// A test process's own home and desktop folders, and no printer: nothing a
// test opens or saves reaches the developer's files or print queue.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <utility>

namespace unenowa::test {

// Points HOME and the XDG folders into `folder` and the print system at a
// server that is not there, for this process and every process it starts.
// False when the folders cannot be made.
inline bool usePrivateHome(const QString& folder) {
  const QDir home(folder);
  const std::pair<const char*, const char*> places[] = {
      {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
      {"XDG_CACHE_HOME", ".cache"},   {"XDG_STATE_HOME", ".local/state"},
      {"XDG_RUNTIME_DIR", "runtime"},
  };
  for (const auto& [name, path] : places) {
    if (!home.mkpath(QString::fromUtf8(path))) return false;
    qputenv(name, home.filePath(QString::fromUtf8(path)).toLocal8Bit());
  }
  QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("HOME", folder.toLocal8Bit());
  // CUPS finds neither a server nor a default destination: every print takes
  // the way without a printer.
  qputenv("CUPS_SERVER", home.filePath(QStringLiteral("no-cups-server.sock")).toLocal8Bit());
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  return true;
}

}  // namespace unenowa::test
