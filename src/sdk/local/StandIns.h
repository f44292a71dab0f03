#pragma once

#include "engine/Forward.h"
#include "engine/formats/Json.h"

#include <string>

namespace sdk::local
{

struct StandInOptions
{
    engine::Json settings; // the members of config/settings.json
    // The address of the local services, ending in "/". When it is empty, nobody can log in and no ad loads.
    std::string servicesUrl;
    // Fills in the texts of a dialog that has just been made.
    std::function<void(const engine::NodeRef& dialog)> localise;
};

// Installs a desktop stand-in for every outside SDK: the social network, the store plug-in, both ad networks, play
// games and the purchase analytics.
void InstallStandIns(const StandInOptions& options);

} // namespace sdk::local
