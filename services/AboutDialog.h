#pragma once
// The information window: the program's icon, the maker, the product name and version, and the
// maker's web address, which opens in the desktop's browser when clicked.

#include "ui_AboutDialog.h"

#include <QDialog>
#include <QUrl>

#include <functional>

namespace numerilo {

class AboutDialog : public QDialog, public ::Ui::AboutDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Fills the window (title, else the program record's product name; its version) and shows
    // it modally; returns when it is closed.
    void showInfo(const QString& title = QString());

    // Opens a web address; the desktop's browser unless replaced (checks replace it).
    std::function<void(const QUrl&)> openUrl;

    void lbInternetClick();
    void lbInternetMouseMove();
    void panel1MouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc does not close the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Takes back the application-wide hand cursor, so it never outlives the window.
    void restoreCursor();
    bool handCursorSet = false;
};

} // namespace numerilo
