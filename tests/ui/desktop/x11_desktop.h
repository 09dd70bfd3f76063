// A real X11 desktop for the tests: Xvfb with the openbox window manager, the
// planner started on it on the xcb platform, and what the platform shows read
// back: window captions from their properties, geometry with the frame, and
// pixels. The gardener's keys and clicks go in through xdotool.
#pragma once

#include <xcb/xcb.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace unenowa::test {

// Polls `ready` until it holds or `timeout` passes; false on the timeout.
bool waitFor(std::chrono::milliseconds timeout, const std::function<bool()>& ready);

class X11Desktop {
 public:
  X11Desktop();  // starts Xvfb and openbox; check ok() and error()
  ~X11Desktop();
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  bool ok() const { return connection_ != nullptr && error_.isEmpty(); }
  const QString& error() const { return error_; }
  QString display() const { return QStringLiteral(":%1").arg(displayNumber_); }
  QSize screenSize() const;

  // Top-level client windows as the window manager lists them, with captions.
  std::optional<xcb_window_t> findWindow(const QString& caption) const;
  std::optional<xcb_window_t> waitForWindow(const QString& caption,
                                            std::chrono::milliseconds timeout) const;
  bool waitUntilGone(xcb_window_t window, std::chrono::milliseconds timeout) const;
  bool isViewable(xcb_window_t window) const;
  std::optional<xcb_window_t> activeWindow() const;  // _NET_ACTIVE_WINDOW
  // Makes the window the active one and waits until the manager says so.
  bool activate(xcb_window_t window) const;
  QStringList captions() const;
  // The windows mapped on the root, managed or not, by caption (or number):
  // what was on the screen when a wait failed.
  QStringList mappedWindows() const;
  QString caption(xcb_window_t window) const;  // _NET_WM_NAME
  QString windowClass(xcb_window_t window) const;
  // The window a dialog belongs to (WM_TRANSIENT_FOR), if it says.
  std::optional<xcb_window_t> transientFor(xcb_window_t window) const;

  // The client area on the screen, and the frame the window manager adds.
  QRect clientGeometry(xcb_window_t window) const;
  QRect frameGeometry(xcb_window_t window) const;
  QRect workArea() const;

  // The client area's pixels as they are on the screen.
  QImage grab(xcb_window_t window) const;

  // The text a program offers as the X selection `selection` ("PRIMARY": what
  // was last selected; "CLIPBOARD": what was copied), as UTF-8; empty when
  // nobody offers one within the timeout.
  QString selectionText(const char* selection, std::chrono::milliseconds timeout) const;

  // Asks the window manager to close the window, as its close box does.
  void requestClose(xcb_window_t window) const;

  // xdotool with the desktop's display; true when it ran cleanly. Keys and
  // clicks reach the planner in the order they are given.
  bool xdotool(const QStringList& arguments) const;
  bool click(xcb_window_t window, QPoint at) const;  // at: in the client area
  bool key(const QString& keys) const;               // e.g. "ctrl+a BackSpace"
  bool type(const QString& text) const;

  QProcessEnvironment environment() const;  // for programs shown on this desktop

 private:
  xcb_atom_t atom(const char* name) const;
  QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const;

  QProcess xvfb_;
  QProcess windowManager_;
  int displayNumber_ = -1;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  QString error_;
};

// Polls `ready` until it holds or the timeout passes; true when it held.
bool waitUntil(std::chrono::milliseconds timeout, const std::function<bool()>& ready);

// The planner started on a desktop with the given environment; ended when it goes.
class PlannerProcess {
 public:
  // Started in `folder`, where the file dialogs first look; the test's own
  // folder when empty.
  PlannerProcess(const X11Desktop& desktop, const QProcessEnvironment& extra,
                 const QString& folder = {});
  // Another program of the package with its arguments; its first window has `caption`.
  PlannerProcess(const X11Desktop& desktop, const QProcessEnvironment& extra,
                 const QString& program, const QStringList& arguments, const QString& caption,
                 const QString& folder = {});
  ~PlannerProcess();
  PlannerProcess(const PlannerProcess&) = delete;
  PlannerProcess& operator=(const PlannerProcess&) = delete;

  std::optional<xcb_window_t> mainWindow() const { return main_; }
  bool waitForExit(std::chrono::milliseconds timeout);
  int exitCode() const { return process_.exitCode(); }
  // Why no first window was found: the program's state and what was mapped.
  const QString& startFailure() const { return startFailure_; }
  QString output() { return QString::fromUtf8(process_.readAllStandardError()); }

 private:
  QProcess process_;
  std::optional<xcb_window_t> main_;
  QString startFailure_;
};

}  // namespace unenowa::test
