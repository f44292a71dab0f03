/*
 * A child program is started with one end of a socket pair as both its input and its output, and
 * the parent talks to it through the other end. Ending it takes two steps: Kill or Close makes it
 * stop, then Join collects its status and forgets its id.
 */
#include "faults/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

Process::Process(const std::string& program, std::vector<std::string> arguments, const std::filesystem::path& errorFile)
{
    // The program is looked for beside the running executable, whatever the working directory.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    // argv points into these strings, so they must not change before the spawn.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Unlike a pipe, a socket can be written to without a signal when its reader has died.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), program);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicates lose the close-on-exec flag that both socket ends carry, so the child keeps
    // just these.
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int error = posix_spawn(&m_id, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // While the parent held this end too, ReadLine would never see the child's end of file.
    close(ends[1]);
    if (error != 0)
    {
        close(ends[0]);
        throw std::system_error(error, std::generic_category(), program);
    }
    m_channel = fdopen(ends[0], "r");
}

Process::~Process()
{
    Kill();
    Join();
    std::fclose(m_channel);
}

void Process::WriteLine(const std::string& line)
{
    send(fileno(m_channel), (line + '\n').c_str(), line.size() + 1, MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine()
{
    std::string line;
    for (int byte; (byte = std::getc(m_channel)) != '\n'; line += static_cast<char>(byte))
        if (byte == EOF)
            return std::nullopt;
    return line;
}

void Process::Kill() const
{
    // An id of 0 would signal the parent's own process group.
    if (m_id > 0)
        kill(m_id, SIGKILL);
}

void Process::Close() const
{
    // Only the sending half is shut, so remaining replies can still be read.
    shutdown(fileno(m_channel), SHUT_WR);
}

bool Process::Join(bool isClosed)
{
    int status = 0;
    // The id is cleared before the wait, so a second Join returns false.
    if (m_id <= 0 || waitpid(std::exchange(m_id, 0), &status, 0) <= 0)
        return false;
    if (isClosed)
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
