#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One of the project's programs, running as a child that is spoken to line by line. It does not outlive this object.
class Process
{
public:
    // What the program writes to its standard error goes to that file.
    Process(const std::string& program, std::vector<std::string> arguments, const std::filesystem::path& errorFile);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(const std::string& line);
    // Empty once the program has ended.
    std::optional<std::string> ReadLine();

    // With SIGKILL, from any thread, but not during Join.
    void Kill() const;
    // Ends its input, from any thread: it finishes the line that it is on and quits of its own accord.
    void Close() const;
    // Waits for the end. True when it was a kill that ended the program, or, when `isClosed`, its own quitting.
    bool Join(bool isClosed = false);

private:
    pid_t m_id = 0;
    std::FILE* m_channel = nullptr;
};
