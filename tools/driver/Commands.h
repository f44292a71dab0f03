#pragma once

#include "engine/formats/Json.h"

#include <string_view>

class Driver;

// Carries out one line of the driver's language. The answer is {"ok": true, ...} or {"ok": false, "error": "..."}.
engine::Json RunCommand(Driver& driver, std::string_view line);
