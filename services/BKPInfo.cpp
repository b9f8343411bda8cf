/*
 * Shows a modal information window with the program's icon, a title or BKProg().ProductName, the
 * version and the maker's web address. The constructor sizes fonts in pixels and colours the
 * labels, and it watches the panel and the address label. Over the address the pointer becomes a
 * hand, and over the panel it turns back. A left release on the address hands it to OpenUrl.
 * HandCursorSet makes sure the application-wide override cursor is pushed once and popped once,
 * after exec or on destruction.
 */
#include "services/BKPInfo.h"

#include "services/BKProg.h"
#include "services/MakerInfo.h"
#include "services/UiFonts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>

namespace numerilo {

TBKPInfoFRM::TBKPInfoFRM(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // Arial 9 pt (12 px), the maker 10 pt (13 px), the title 14 pt (19 px), the address 10 pt.
    SetFontPixelSize(this, 12);
    SetFontPixelSize(Label2, 13);
    SetFontPixelSize(lbtitle, 19);
    SetFontPixelSize(lbVersion, 12);
    SetFontPixelSize(lbInternet, 13);
    setFixedSize(size());

    const QString address =
        QString::fromUtf8(MakerWebAddress.data(), static_cast<qsizetype>(MakerWebAddress.size()));
    lbInternet->setText(address);
    QPalette palette = lbInternet->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
    lbInternet->setPalette(palette);
    for (QLabel* label : {Label2, lbtitle, lbVersion}) {
        palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    // Set here so that lbInternetClick always has a target; assigning OpenUrl afterwards redirects
    // where a click on the address goes.
    OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    // Mouse tracking makes both widgets receive moves with no button held, which the hand cursor
    // needs in order to follow the pointer.
    Panel1->setMouseTracking(true);
    lbInternet->setMouseTracking(true);
    Panel1->installEventFilter(this);
    lbInternet->installEventFilter(this);
    btOK->setFocus();
}

TBKPInfoFRM::~TBKPInfoFRM() {
    // Takes back the hand if the window goes away while the pointer was still over the address.
    RestoreCursor();
}

void TBKPInfoFRM::ShowInfo(const QString& title) {
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(ProgramIcon->size()));
    lbtitle->setText(title.isEmpty() ? BKProg().ProductName : title);
    lbtitle->adjustSize();
    lbVersion->setText("Version " + BKProg().ProductVersion);
    lbVersion->adjustSize();
    exec();
    // The pointer may still be over the address when exec returns; without this the hand would
    // outlive the window.
    RestoreCursor();
}

void TBKPInfoFRM::lbInternetClick() {
    // A clicked address turns red and stays red, since only the constructor sets navy.
    QPalette palette = lbInternet->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    lbInternet->setPalette(palette);
    OpenUrl(QUrl(lbInternet->text()));
}

void TBKPInfoFRM::lbInternetMouseMove() {
    // Only the first move pushes an override cursor; later moves replace the top one, so one
    // restoreOverrideCursor in RestoreCursor is enough to undo it.
    if (HandCursorSet) {
        QApplication::changeOverrideCursor(Qt::PointingHandCursor);
    } else {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        HandCursorSet = true;
    }
}

void TBKPInfoFRM::Panel1MouseMove() {
    RestoreCursor();
}

void TBKPInfoFRM::RestoreCursor() {
    if (HandCursorSet) {
        QApplication::restoreOverrideCursor();
        HandCursorSet = false;
    }
}

bool TBKPInfoFRM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == lbInternet) {
            lbInternetMouseMove();
            return true; // the label's moves must not reach the panel, which takes the hand back
        }
        if (watched == Panel1)
            Panel1MouseMove();
    } else if (watched == lbInternet && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Requiring the release inside the label means a press on the address that ends outside it
        // opens nothing.
        if (mouse->button() == Qt::LeftButton &&
            lbInternet->rect().contains(mouse->position().toPoint()))
            lbInternetClick();
    }
    return QDialog::eventFilter(watched, event);
}

void TBKPInfoFRM::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace numerilo
