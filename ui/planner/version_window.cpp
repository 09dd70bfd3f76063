// The version window; its controls keep their places when it is resized.
#include "ui/planner/version_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/shared/app_setup.h"
#include "ui/shared/layout_tables.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"

namespace unenowa {
namespace {

// The label's name, font and rectangle come from the table row, and its top-left alignment is
// fixed. Plain text format keeps the text from being read as markup.
QLabel* addLabel(QWidget* parent, const PlacedSpec& row, std::string_view text) {
  auto* label = new QLabel(toQString(text), parent);
  label->setObjectName(QString::fromUtf8(row.name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(planFont(row.font.points, row.font.bold));
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  label->setGeometry(toPixels(row.rect));
  return label;
}

}  // namespace

VersionWindow::VersionWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmversion"));
  setWindowTitle(toQString(ui_texts::kVersionCaption));
  // Qt::Window makes it a top-level window even when a parent is given. It keeps the standard
  // frame buttons, so unlike the help window it can be resized.
  setWindowFlags(Qt::Window);

  addLabel(this, kVersionTitle, ui_texts::kVersionTitle);
  addLabel(this, kVersionNumber, ui_texts::kVersionNumber);
  QLabel* notice = addLabel(this, kVersionNotice, ui_texts::kVersionNotice);
  // The notice wraps within the width of its table rectangle.
  notice->setWordWrap(true);

  auto* ok = new QPushButton(toQString(ui_texts::kVersionOk), this);
  ok->setObjectName(QString::fromUtf8(kVersionOk.name));
  ok->setFont(planFont(kVersionOk.font.points, kVersionOk.font.bold));
  ok->setAutoDefault(false);
  ok->setGeometry(toPixels(kVersionOk.rect));
  // When the window was opened by MainWindow::showVersion, closing deletes it, so the next call
  // builds a new one.
  connect(ok, &QPushButton::clicked, this, &QWidget::close);

  // The controls are placed by absolute geometry with no layout, so resizing moves none of them.
  // The client area starts at the table's screen position.
  setGeometry(px(kVersionClientStart.left), px(kVersionClientStart.top), px(kVersionClient.width),
              px(kVersionClient.height));
}

}  // namespace unenowa
