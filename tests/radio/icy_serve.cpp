// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-alone loopback ICY server for trying aerolune-radio and for the
// benchmarks: prints its stream address and serves until killed. --speed N
// sends N seconds of stream time each second.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "IcyServer.h"

int main(int argc, char** argv) {
    aerolune::test::IcyServer::Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--stall-after") o.stallAfter = std::atof(argv[i + 1]);
        if (a == "--stall-for") o.stallFor = std::atof(argv[i + 1]);
        if (a == "--title-seconds") o.secondsPerTitle = std::atof(argv[i + 1]);
        if (a == "--burst") o.burstSeconds = std::atof(argv[i + 1]);
        if (a == "--speed") o.speed = std::atof(argv[i + 1]);
    }
    aerolune::test::IcyServer server(o);
    std::printf("%s\n", server.url("/stream").c_str());
    std::fflush(stdout);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    int sig = 0;
    sigwait(&set, &sig);
    return 0;
}
