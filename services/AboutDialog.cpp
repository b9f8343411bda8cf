/*
 * Shows a modal information window with the program's icon, a title, the version and the maker's
 * web address. The constructor sets pixel font sizes and label colours, and it filters the events
 * of the panel and the address label. Moving the pointer over the address turns it into a hand,
 * and moving over the panel turns it back. A left release on the address opens it through openUrl.
 * The hand is an application-wide override cursor that is pushed at most once and taken back after
 * exec and in the destructor.
 */
#include "services/AboutDialog.h"

#include "services/ProgramInfo.h"
#include "services/MakerInfo.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>

namespace numerilo {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // Arial 9 pt (12 px), the maker 10 pt (13 px), the title 14 pt (19 px), the address 10 pt.
    setFontPixelSize(this, 12);
    setFontPixelSize(Label2, 13);
    setFontPixelSize(lbtitle, 19);
    setFontPixelSize(lbVersion, 12);
    setFontPixelSize(lbInternet, 13);
    setFixedSize(size());

    const QString address =
        QString::fromUtf8(kMakerWebAddress.data(), static_cast<qsizetype>(kMakerWebAddress.size()));
    lbInternet->setText(address);
    QPalette palette = lbInternet->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
    lbInternet->setPalette(palette);
    for (QLabel* label : {Label2, lbtitle, lbVersion}) {
        palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    // Set here so that lbInternetClick always has a target; assigning openUrl afterwards redirects
    // where a click on the address goes.
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    // Without mouse tracking, both widgets would see moves only while a button is held, so the
    // hand would not follow a bare pointer.
    Panel1->setMouseTracking(true);
    lbInternet->setMouseTracking(true);
    Panel1->installEventFilter(this);
    lbInternet->installEventFilter(this);
    btOK->setFocus();
}

AboutDialog::~AboutDialog() {
    // Covers a window destroyed while the pointer was still over the address, so the hand is not
    // left behind.
    restoreCursor();
}

void AboutDialog::showInfo(const QString& title) {
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(ProgramIcon->size()));
    lbtitle->setText(title.isEmpty() ? programInfo().productName : title);
    lbtitle->adjustSize();
    lbVersion->setText("Version " + programInfo().productVersion);
    lbVersion->adjustSize();
    exec();
    // The pointer may rest on the address when the window closes; without this the hand would stay
    // over whatever window lies below.
    restoreCursor();
}

void AboutDialog::lbInternetClick() {
    // The address turns red once clicked and stays red, since only the constructor sets navy.
    QPalette palette = lbInternet->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    lbInternet->setPalette(palette);
    openUrl(QUrl(lbInternet->text()));
}

void AboutDialog::lbInternetMouseMove() {
    // Only the first move pushes an override cursor; later moves replace the top one, so the
    // single restoreOverrideCursor in restoreCursor balances it.
    if (handCursorSet) {
        QApplication::changeOverrideCursor(Qt::PointingHandCursor);
    } else {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        handCursorSet = true;
    }
}

void AboutDialog::panel1MouseMove() {
    restoreCursor();
}

void AboutDialog::restoreCursor() {
    if (handCursorSet) {
        QApplication::restoreOverrideCursor();
        handCursorSet = false;
    }
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == lbInternet) {
            lbInternetMouseMove();
            return true; // the label's moves must not reach the panel, which takes the hand back
        }
        if (watched == Panel1)
            panel1MouseMove();
    } else if (watched == lbInternet && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release counts only inside the label, so pressing on the address and letting go
        // elsewhere opens nothing.
        if (mouse->button() == Qt::LeftButton &&
            lbInternet->rect().contains(mouse->position().toPoint()))
            lbInternetClick();
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
