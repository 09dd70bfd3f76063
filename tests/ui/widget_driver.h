// Drives the real windows as the gardener would: finds controls by name,
// chooses list entries with the keyboard, types Japanese text, answers the
// next modal box or dialog.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>

// Readable QStrings in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace unenowa::test {

// The named child of `root`; fails the test when it is missing.
template <typename T = QWidget>
T* child(const QObject* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromUtf8(name));
  if (found == nullptr) ADD_FAILURE() << "no " << name;
  return found;
}

QComboBox* plotCombo(const QObject* root, int p);
QLabel* plotLabel(const QObject* root, int p);

// Opens the list, moves to entry `index` and presses Enter.
void chooseEntry(QComboBox* combo, int index);
// Types `text` into the list's edit field as one key press carrying it.
void typeInto(QComboBox* combo, const QString& text);
void click(QWidget* button);

// The objectName of the widget with the keyboard focus; a list's edit field
// answers with the list's name.
std::string focusName();

// Runs `answer` on the next modal widget once it is shown; the test fails,
// and the modal is closed, when none appears within a few seconds.
void answerNextModal(std::function<void(QWidget*)> answer);

// The calls of the scripted services without the clock's.
std::vector<std::string> withoutClock(const std::vector<std::string>& calls);

QString q(const char* utf8);

// A client area that shows a fixed picture, for printing it.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace unenowa::test
