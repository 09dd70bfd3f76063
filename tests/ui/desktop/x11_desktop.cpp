// Xvfb, openbox and xdotool driven from the tests; X11 read through xcb.
#include "tests/ui/desktop/x11_desktop.h"

#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace unenowa::test {
namespace {

using namespace std::chrono_literals;

std::vector<std::uint32_t> cardinals(const QByteArray& bytes) {
  std::vector<std::uint32_t> values(static_cast<std::size_t>(bytes.size()) / 4);
  if (!values.empty()) std::memcpy(values.data(), bytes.constData(), values.size() * 4);
  return values;
}

// The desktop's programs end with the test, also when it dies.
void endWithTheTest(QProcess& process) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

}  // namespace

X11Desktop::X11Desktop() {
  // Xvfb takes the first free display itself and writes its number on its
  // output once it accepts clients, so that test processes started side by
  // side, by one user or by several, never end up on one display.
  endWithTheTest(xvfb_);
  xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  xvfb_.start(QStringLiteral("Xvfb"),
              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
               QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
               QStringLiteral("tcp")});
  if (!xvfb_.waitForStarted(5000)) {
    error_ = QStringLiteral("Xvfb cannot be started: ") + xvfb_.errorString();
    return;
  }
  QByteArray said;
  QElapsedTimer clock;
  clock.start();
  while (!said.contains('\n') && xvfb_.state() == QProcess::Running && clock.elapsed() < 20000) {
    xvfb_.waitForReadyRead(1000);
    said += xvfb_.readAllStandardOutput();
  }
  bool isNumber = false;
  const int number = said.trimmed().toInt(&isNumber);
  if (!said.contains('\n') || !isNumber) {
    error_ = QStringLiteral("Xvfb named no display");
    return;
  }
  displayNumber_ = number;
  const QByteArray name = display().toUtf8();
  connection_ = xcb_connect(name.constData(), nullptr);
  if (xcb_connection_has_error(connection_) != 0) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
    error_ = QStringLiteral("no connection to the Xvfb on ") + display();
    return;
  }
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

  endWithTheTest(windowManager_);
  windowManager_.setProcessEnvironment(environment());
  windowManager_.setStandardOutputFile(QProcess::nullDevice());
  windowManager_.setStandardErrorFile(QProcess::nullDevice());
  windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  if (!windowManager_.waitForStarted(5000) || !waitFor(10s, [&] {
        return !property(root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty();
      })) {
    error_ = QStringLiteral("openbox did not start on ") + display();
    return;
  }
  // Openbox names itself before it has finished starting, and a window mapped
  // in that moment could stay unmapped for good: a started planner sat in its
  // event loop with no window on the screen. The desktop is ready once the
  // manager takes in a window of ours; mapped again while it does not.
  const xcb_window_t probe = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 16, 16, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  auto listed = [&] {
    for (std::uint32_t window :
         cardinals(property(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW))) {
      if (window == probe) return true;
    }
    return false;
  };
  bool managed = false;
  for (int tries = 0; tries < 10 && !managed; ++tries) {
    xcb_unmap_window(connection_, probe);
    xcb_map_window(connection_, probe);
    xcb_flush(connection_);
    managed = waitFor(3s, listed);
  }
  xcb_destroy_window(connection_, probe);
  xcb_flush(connection_);
  if (!managed || !waitUntilGone(probe, 10s)) {
    error_ = QStringLiteral("openbox manages no window on ") + display();
  }
}

X11Desktop::~X11Desktop() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  for (QProcess* process : {&windowManager_, &xvfb_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(3000)) process->kill();
    process->waitForFinished(3000);
  }
}

QProcessEnvironment X11Desktop::environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display());
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return env;
}

QSize X11Desktop::screenSize() const {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  return QSize(screen->width_in_pixels, screen->height_in_pixels);
}

xcb_atom_t X11Desktop::atom(const char* name) const {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection_,
      xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return result;
}

QByteArray X11Desktop::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1 << 16), nullptr);
  QByteArray value;
  if (reply != nullptr) {
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                       xcb_get_property_value_length(reply));
  }
  std::free(reply);
  return value;
}

QString X11Desktop::caption(xcb_window_t window) const {
  return QString::fromUtf8(property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

QString X11Desktop::windowClass(xcb_window_t window) const {
  QByteArray value = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
  value.replace('\0', ',');
  if (value.endsWith(',')) value.chop(1);
  return QString::fromUtf8(value);
}

std::optional<xcb_window_t> X11Desktop::transientFor(xcb_window_t window) const {
  const QByteArray value = property(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
  if (value.size() != sizeof(xcb_window_t)) return std::nullopt;
  xcb_window_t owner = 0;
  std::memcpy(&owner, value.constData(), sizeof owner);
  return owner;
}

QStringList X11Desktop::mappedWindows() const {
  QStringList result;
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
  if (tree == nullptr) return result;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    if (!isViewable(children[i])) continue;
    const QString name = caption(children[i]);
    result << (name.isEmpty() ? QStringLiteral("#") + QString::number(children[i]) : name);
  }
  std::free(tree);
  return result;
}

QStringList X11Desktop::captions() const {
  QStringList result;
  for (std::uint32_t window :
       cardinals(property(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW))) {
    result << caption(window);
  }
  return result;
}

std::optional<xcb_window_t> X11Desktop::findWindow(const QString& wanted) const {
  for (std::uint32_t window :
       cardinals(property(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW))) {
    if (caption(window) == wanted) return window;
  }
  return std::nullopt;
}

std::optional<xcb_window_t> X11Desktop::waitForWindow(const QString& wanted,
                                                      std::chrono::milliseconds timeout) const {
  // A window the manager has just listed may not be on the screen yet: it is
  // there once it is viewable and the manager has given it the focus. The
  // window is looked up again on every try: a program may replace the window
  // it first listed under the caption before it shows one.
  std::optional<xcb_window_t> found;
  if (!waitFor(timeout, [&] {
        found = findWindow(wanted);
        return found && isViewable(*found);
      })) {
    return std::nullopt;
  }
  // Openbox announces itself before it takes over the windows already mapped,
  // and gives those no focus: a window mapped in that moment, as a planner
  // started on a busy machine can be, is handed the focus as a click on it would.
  if (!waitFor(2s, [&] { return activeWindow() == *found; }) && !activate(*found)) {
    return std::nullopt;
  }
  return found;
}

bool X11Desktop::isViewable(xcb_window_t window) const {
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr);
  const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  return viewable;
}

std::optional<xcb_window_t> X11Desktop::activeWindow() const {
  const std::vector<std::uint32_t> active =
      cardinals(property(root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW));
  if (active.empty() || active[0] == XCB_WINDOW_NONE) return std::nullopt;
  return active[0];
}

bool X11Desktop::activate(xcb_window_t window) const {
  // The request goes to the window manager, which answers in its own time, and
  // on a busy machine may let one go by while it is still mapping the window:
  // asked again until it says so, within a deadline.
  QElapsedTimer clock;
  clock.start();
  constexpr std::chrono::milliseconds kDeadline = 15s;
  while (clock.elapsed() < kDeadline.count()) {
    if (activeWindow() == window) return true;
    static_cast<void>(xdotool({QStringLiteral("windowactivate"), QString::number(window)}));
    if (waitFor(1s, [&] { return activeWindow() == window; })) return true;
  }
  return false;
}

bool X11Desktop::waitUntilGone(xcb_window_t window, std::chrono::milliseconds timeout) const {
  return waitFor(timeout, [&] {
    for (std::uint32_t listed :
         cardinals(property(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW))) {
      if (listed == window) return false;
    }
    return true;
  });
}

QRect X11Desktop::clientGeometry(xcb_window_t window) const {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
  QRect result;
  if (geometry != nullptr && origin != nullptr) {
    result = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
  }
  std::free(geometry);
  std::free(origin);
  return result;
}

QRect X11Desktop::frameGeometry(xcb_window_t window) const {
  const std::vector<std::uint32_t> extents =
      cardinals(property(window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL));
  const QRect client = clientGeometry(window);
  if (extents.size() != 4) return client;
  const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
  const int top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
  return client.adjusted(-left, -top, right, bottom);
}

QRect X11Desktop::workArea() const {
  const std::vector<std::uint32_t> area =
      cardinals(property(root_, atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL));
  if (area.size() < 4) return QRect(QPoint(0, 0), screenSize());
  return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
               static_cast<int>(area[3]));
}

QImage X11Desktop::grab(xcb_window_t window) const {
  const QRect client = clientGeometry(window);
  // Read from the screen rather than the window, so that what covers it shows.
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                    static_cast<std::int16_t>(client.x()), static_cast<std::int16_t>(client.y()),
                    static_cast<std::uint16_t>(client.width()),
                    static_cast<std::uint16_t>(client.height()), ~0u),
      nullptr);
  QImage image;
  if (reply != nullptr &&
      xcb_get_image_data_length(reply) == client.width() * client.height() * 4) {
    image = QImage(xcb_get_image_data(reply), client.width(), client.height(), client.width() * 4,
                   QImage::Format_RGB32)
                .copy();
  }
  std::free(reply);
  return image;
}

QString X11Desktop::selectionText(const char* selection, std::chrono::milliseconds timeout) const {
  // A window of our own for the owner to put the text on.
  const xcb_window_t requestor = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, requestor, root_, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t into = atom("UNENOWA_SELECTION");
  const xcb_atom_t utf8 = atom("UTF8_STRING");
  xcb_convert_selection(connection_, requestor, atom(selection), utf8, into, XCB_CURRENT_TIME);
  xcb_flush(connection_);
  QString text;
  bool answered = false;
  waitFor(timeout, [&] {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if ((event->response_type & 0x7F) == XCB_SELECTION_NOTIFY) {
        const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
        if (notify->requestor == requestor) {
          answered = true;
          if (notify->property != XCB_ATOM_NONE) {
            text = QString::fromUtf8(property(requestor, into, utf8));
          }
        }
      }
      std::free(event);
    }
    return answered;
  });
  xcb_destroy_window(connection_, requestor);
  xcb_flush(connection_);
  return text;
}

void X11Desktop::requestClose(xcb_window_t window) const {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = atom("_NET_CLOSE_WINDOW");
  event.data.data32[0] = XCB_CURRENT_TIME;
  event.data.data32[1] = 2;  // from a pager or the user
  xcb_send_event(connection_, 0, root_,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection_);
}

bool X11Desktop::xdotool(const QStringList& arguments) const {
  QProcess process;
  process.setProcessEnvironment(environment());
  process.start(QStringLiteral("xdotool"), arguments);
  const bool done = process.waitForFinished(15000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(1000);
  }
  return done;
}

bool X11Desktop::click(xcb_window_t window, QPoint at) const {
  const QPoint screen = clientGeometry(window).topLeft() + at;
  // --sync: the pointer is there before the button goes down. It waits for
  // the pointer to move, so the pointer first steps beside the spot, in case
  // it is there already.
  return xdotool({QStringLiteral("mousemove"), QString::number(screen.x() - 1),
                  QString::number(screen.y() - 1), QStringLiteral("mousemove"),
                  QStringLiteral("--sync"), QString::number(screen.x()),
                  QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool X11Desktop::key(const QString& keys) const {
  return xdotool(
      QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
      keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

bool X11Desktop::type(const QString& text) const {
  return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text});
}

bool waitUntil(std::chrono::milliseconds timeout, const std::function<bool()>& ready) {
  return waitFor(timeout, ready);
}

PlannerProcess::PlannerProcess(const X11Desktop& desktop, const QProcessEnvironment& extra,
                               const QString& folder)
    : PlannerProcess(desktop, extra, QStringLiteral(UNENOWA_PROGRAM), {},
                     QStringLiteral("ウネノワ"), folder) {}

PlannerProcess::PlannerProcess(const X11Desktop& desktop, const QProcessEnvironment& extra,
                               const QString& program, const QStringList& arguments,
                               const QString& caption, const QString& folder) {
  QProcessEnvironment env = desktop.environment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  for (const QString& name : extra.keys()) env.insert(name, extra.value(name));
  endWithTheTest(process_);
  process_.setProcessEnvironment(env);
  process_.setStandardOutputFile(QProcess::nullDevice());
  if (!folder.isEmpty()) process_.setWorkingDirectory(folder);
  process_.start(program, arguments);
  if (process_.waitForStarted(5000)) {
    // A machine busy with other work may take long to start a program.
    main_ = desktop.waitForWindow(caption, std::chrono::seconds(60));
  }
  if (!main_) {
    startFailure_ = QStringLiteral("program %1; listed: %2; mapped: %3")
                        .arg(process_.state() == QProcess::Running
                                 ? QStringLiteral("running")
                                 : QStringLiteral("ended with %1").arg(process_.exitCode()),
                             desktop.captions().join(QStringLiteral(" | ")),
                             desktop.mappedWindows().join(QStringLiteral(" | ")));
  }
}

PlannerProcess::~PlannerProcess() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(5000);
}

bool PlannerProcess::waitForExit(std::chrono::milliseconds timeout) {
  return process_.waitForFinished(static_cast<int>(timeout.count()));
}

bool waitFor(std::chrono::milliseconds timeout, const std::function<bool()>& ready) {
  QElapsedTimer clock;
  clock.start();
  while (!ready()) {
    if (clock.elapsed() > timeout.count()) return false;
    QThread::msleep(20);
  }
  return true;
}

}  // namespace unenowa::test
