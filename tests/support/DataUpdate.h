#pragma once

#include "engine/formats/Json.h"

#include <filesystem>
#include <string>

// A data update of two packs: the game's own table of settings and its English texts, each with one change.
struct DataUpdate
{
    std::string gameConfigMember;
    engine::Json value;
    std::string playButtonText = "Off we go";
    std::string options; // of make_update.py

    // Needs a running game, which knows where the content is.
    void Publish(const std::filesystem::path& servicesDir) const;
};
