/*
 * Starts the game, runs its first frame, then answers commands from standard input until the input
 * ends.
 */
#include "driver/Commands.h"
#include "driver/Driver.h"

#include <iostream>

int main(int argc, char** argv)
try
{
    Driver driver(LaunchOptions::FromCommandLine(LaunchOptions::Program::Driver, argc, argv));
    driver.Frame();
    // The flush in std::endl lets a caller read each answer before sending the next line.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << RunCommand(driver, line).Dump() << std::endl;
    return 0;
}
catch (const BadOptions&)
{
    return BadOptions::kExitStatus;
}
catch (const std::exception& error)
{
    std::cerr << "tessorin-drive: " << error.what() << '\n';
    return 1;
}
