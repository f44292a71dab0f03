#pragma once

#include "engine/platform/Files.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// The desktop's browser starter, played by a shell script alone on the PATH for as long as this lives. Until a script
// is written there is no starter at all.
class StandInBrowserStarter
{
public:
    StandInBrowserStarter() : m_path(std::getenv("PATH")) { setenv("PATH", m_folder.Path().c_str(), 1); }
    ~StandInBrowserStarter() { setenv("PATH", m_path.c_str(), 1); }

    StandInBrowserStarter(const StandInBrowserStarter&) = delete;
    StandInBrowserStarter& operator=(const StandInBrowserStarter&) = delete;

    // In the script "$0" is its own path and "$1" the address.
    void Write(std::string_view script) const
    {
        if (engine::ReplaceFile(Program(), "#!/bin/sh\n" + std::string(script)))
            throw std::runtime_error("cannot write the stand-in browser starter");
        std::filesystem::permissions(Program(), std::filesystem::perms::owner_all);
    }

    // A file beside the script, for it to write or to wait for.
    std::filesystem::path Beside(std::string_view suffix) const { return Program().string() + std::string(suffix); }

private:
    std::filesystem::path Program() const { return m_folder / "xdg-open"; }

    TempDir m_folder;
    std::string m_path;
};
