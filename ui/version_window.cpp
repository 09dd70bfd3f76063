// The version window; its controls keep their places when it is resized.
#include "ui/version_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/app_setup.h"
#include "ui/layout_tables.h"
#include "ui/qt_text.h"
#include "ui/ui_texts.h"

namespace unenowa {
namespace {

QLabel* addLabel(QWidget* parent, const char* name, std::string_view text, FontSpec font,
                 const TwipsRect& rect) {
  // The text is set as plain text, so the notice's lines are never read as markup.
  auto* label = new QLabel(toQString(text), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(planFont(font.points, font.bold));
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The label gets a fixed place from the rect's left, top, width and height, each passed through
  // px. No layout moves it when the window is resized.
  label->setGeometry(px(rect.left), px(rect.top), px(rect.width), px(rect.height));
  return label;
}

}  // namespace

VersionWindow::VersionWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmversion"));
  setWindowTitle(toQString(ui_texts::kVersionCaption));
  // Qt::Window makes it a window of its own even when it has a parent.
  setWindowFlags(Qt::Window);

  addLabel(this, "Label1", ui_texts::kVersionTitle, {20.25, true}, {960, 360, 2655, 375});
  addLabel(this, "Label2", ui_texts::kVersionNumber, {15.75, true}, {960, 960, 2775, 375});
  QLabel* notice =
      addLabel(this, "Label3", ui_texts::kVersionNotice, {12, false}, {480, 1440, 3855, 2295});
  // Only the notice wraps its words; the title and version stay on one line.
  notice->setWordWrap(true);

  auto* ok = new QPushButton(toQString(ui_texts::kVersionOk), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setFont(planFont(15.75, true));
  // With autoDefault off, Enter does not press the button just because it has focus.
  ok->setAutoDefault(false);
  ok->setGeometry(px(1680), px(3840), px(1095), px(615));
  connect(ok, &QPushButton::clicked, this, &QWidget::close);

  // The window opens at kVersionClientStart's corner, with kVersionClient's size.
  setGeometry(px(kVersionClientStart.left), px(kVersionClientStart.top), px(kVersionClient.width),
              px(kVersionClient.height));
}

}  // namespace unenowa
