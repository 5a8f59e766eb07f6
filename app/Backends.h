// Wires the real players and services of the program into the main window's
// seams (the one place where they are chosen). UI thread.
#pragma once

#include "app/AppSeams.h"
#include "app/CommandLine.h"

namespace aerolune {

Backends BuildBackends(const CommandLine& options);

}  // namespace aerolune
