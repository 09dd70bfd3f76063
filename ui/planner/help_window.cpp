// The help window.
#include "ui/planner/help_window.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "ui/planner/help_guide.h"
#include "ui/shared/app_setup.h"
#include "ui/shared/layout_tables.h"
#include "ui/shared/qt_text.h"
#include "ui/shared/ui_texts.h"

namespace unenowa {

// The window owns its two menu actions and the text box through Qt parentage. MainWindow::showHelp
// sets WA_DeleteOnClose on it, so closing the window also deletes it.
HelpWindow::HelpWindow(std::function<void()> print, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(toQString(ui_texts::kHelpCaption));
  // CustomizeWindowHint keeps only the listed buttons, which are the system menu and close, so
  // there is no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  auto* back = new QAction(toQString(ui_texts::kMenuBack), this);
  back->setObjectName(QStringLiteral("mnuRtun"));
  auto* printAction = new QAction(toQString(ui_texts::kMenuPrint), this);
  printAction->setObjectName(QStringLiteral("mnuPrint"));
  menuBar()->addAction(back);
  menuBar()->addAction(printAction);
  // 戻る only closes the window. When the window was opened by MainWindow::showHelp, closing it
  // deletes it, and the planner's QPointer to it turns null.
  connect(back, &QAction::triggered, this, &QWidget::close);
  // `print` is moved into the lambda, so the window keeps the command for its whole life. It must
  // not be empty, because calling an empty std::function throws.
  connect(printAction, &QAction::triggered, this, [run = std::move(print)] { run(); });

  auto* txtHelp = new QPlainTextEdit(this);
  txtHelp->setObjectName(QStringLiteral("txtHelp"));
  txtHelp->setReadOnly(true);
  txtHelp->setFont(planFont(kHelpTextFont.points, kHelpTextFont.bold));
  txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtHelp->setPlainText(helpGuide());
  txtHelp->setFixedSize(px(kHelpClient.width), px(kHelpClient.height));
  setCentralWidget(txtHelp);
  // Together with adjustSize, the window takes the fixed text box plus the menu bar as its size,
  // and it cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();

  // The client area starts at its fixed place on the screen, below the menu bar.
  setGeometry(QRect(
      QPoint(px(kHelpClientStart.left), px(kHelpClientStart.top) - menuBar()->sizeHint().height()),
      size()));
}

}  // namespace unenowa
