// The catalogue resources embedded in the executable.
#pragma once

#include "platform/resources/TVResources.h"

namespace aerolune {

// Installs the embedded resource table (call once at start, before any load).
void InstallBuiltinResources();

}  // namespace aerolune
