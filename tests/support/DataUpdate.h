#pragma once

#include "engine/formats/Json.h"

#include <filesystem>
#include <map>
#include <string>

// Runs the publisher's tool on the built files in content, writing into output; returns what it prints.
std::string MakeUpdate(const std::filesystem::path& output, const std::filesystem::path& content,
                       std::string_view arguments = "'*'");

// A data update of two packs: the game's own table of settings and its English texts, each with one change.
struct DataUpdate
{
    std::string gameConfigMember;
    engine::Json value;
    std::string playButtonText = "Off we go";
    std::string options; // of make_update.py
    // More built files by path, such as "Level/level1.json"; they may also take the place of the two above.
    std::map<std::string, std::string> files;

    // Needs a running game, which knows where the content is.
    void Publish(const std::filesystem::path& servicesDir) const;
};
