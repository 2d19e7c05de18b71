// The QApplication of a test program of windows: created on first use, offscreen when the
// environment names no platform, and never destroyed (a QApplication torn down among the
// static destructors crashes).
#pragma once

#include <QApplication>

namespace ondavia::test {

inline QApplication& application_qt() {
    static int argc = 1;
    static char nom[] = "ondavia-tests";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace ondavia::test
