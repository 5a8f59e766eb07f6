#include "app/StartupClock.h"

namespace aerolune {

QElapsedTimer& StartupClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

}  // namespace aerolune
