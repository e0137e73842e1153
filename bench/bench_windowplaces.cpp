// Prints where the widgets of Velmora's main window are, for the scripts that click in the real
// window from outside it (tools/make-screenshots, bench/run-benchmarks, bench/profile-session):
// the form's places move whenever the window grows a bar or a row. It makes the same window the
// program makes, on the same desktop, language and scale, without putting it on the screen, and
// gives each widget named on the command line as a shell assignment of its centre and its
// rectangle, in the device pixels of the window's own area:
//
//   bench_windowplaces startButton selectedLabel
//   startButton="457 437 400 421 114 32"
//   selectedLabel="280 51 30 31 500 40"
//
// (centre x and y, then x, y, width and height). NAME:DATA gives the row of a combo box's item
// by the item's data, the untranslated name the box keeps with it, for keys to reach it:
//
//   bench_windowplaces comboBox:none
//   comboBox_none=6
//
// A name the window lacks is an error.

#include "app/application.h"
#include "app/mainwindow.h"
#include "player/sessionplayer.h"

#include <QApplication>
#include <QComboBox>

#include <cmath>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication();
    const QStringList names = QApplication::arguments().mid(1);
    if (names.isEmpty()) {
        std::fputs("usage: bench_windowplaces OBJECT_NAME...\n", stderr);
        return 2;
    }

    SessionPlayer player;
    MainWindow window(player);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    const double ratio = window.devicePixelRatio();
    const auto device = [ratio](int logical) { return int(std::lround(logical * ratio)); };
    int missing = 0;
    for (const QString &name : names) {
        const int colon = name.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            const auto *box = window.findChild<QComboBox *>(name.left(colon));
            const int row = box ? box->findData(name.mid(colon + 1)) : -1;
            if (row < 0) {
                std::fprintf(stderr, "bench_windowplaces: the window has no item %s\n",
                             qPrintable(name));
                ++missing;
                continue;
            }
            std::printf("%s_%s=%d\n", qPrintable(name.left(colon)), qPrintable(name.mid(colon + 1)),
                        row);
            continue;
        }
        const QWidget *widget = window.findChild<QWidget *>(name);
        if (!widget || !widget->isVisibleTo(&window)) {
            std::fprintf(stderr, "bench_windowplaces: the window has no widget %s\n",
                         qPrintable(name));
            ++missing;
            continue;
        }
        const QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        const QPoint centre = rect.center();
        std::printf("%s=\"%d %d %d %d %d %d\"\n", qPrintable(name), device(centre.x()),
                    device(centre.y()), device(rect.x()), device(rect.y()), device(rect.width()),
                    device(rect.height()));
    }
    return missing == 0 ? 0 : 1;
}
