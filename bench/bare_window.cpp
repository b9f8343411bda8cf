// The yardstick for the start-up benchmark: a bare Qt Widgets window of the main window's size
// with one line of text, started the same way. With NUMERILO_BENCH=1 it reports its first
// paint on stderr exactly as numerilo does.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

class BareWindow : public QLabel {
public:
    BareWindow() : QLabel(QStringLiteral("7 \u2022 8 =")) {
        setAlignment(Qt::AlignCenter);
        resize(640, 480);
        report_ = qEnvironmentVariable("NUMERILO_BENCH") == QLatin1String("1");
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!report_)
            return;
        report_ = false;
        QTimer::singleShot(0, this, [] {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            std::fprintf(stderr, "numerilo-bench: first task on screen %lld\n",
                         static_cast<long long>(ns));
        });
    }

private:
    bool report_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
