#pragma once

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// A folder of its own under /tmp that every user can reach, removed when the
// object goes: for games run as another user, who cannot enter the test
// process's own storage folder.
class SharedTestFolder {
public:
    SharedTestFolder() {
        char name[] = "/tmp/loftwhack-shared-XXXXXX";
        if (!mkdtemp(name)) throw std::runtime_error("cannot make a shared test folder");
        path_ = name;
        chmod(name, 0755);
    }
    ~SharedTestFolder() {
        // Made writable again first, so nothing stays behind.
        std::error_code ec;
        for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
            if (entry.is_directory(ec)) chmod(entry.path().c_str(), 0700);
        std::filesystem::remove_all(path_, ec);
    }
    SharedTestFolder(const SharedTestFolder&) = delete;
    SharedTestFolder& operator=(const SharedTestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Permissions do not stop the superuser: a test that needs them to must run
// the game as an ordinary user. This is that user when the tests run as the
// superuser ("nobody"), and none otherwise (the test's own user serves).
inline std::optional<uid_t> ordinaryUser() {
    if (geteuid() != 0) return std::nullopt;
    return static_cast<uid_t>(65534);
}

// Gives the folder and everything in it to the user the game runs as.
inline void giveTo(const std::filesystem::path& folder, std::optional<uid_t> user) {
    if (!user) return;
    if (lchown(folder.c_str(), *user, *user) != 0) throw std::runtime_error("cannot chown " + folder.string());
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (lchown(entry.path().c_str(), *user, *user) != 0)
            throw std::runtime_error("cannot chown " + entry.path().string());
}

// Runs `work` in a child process as `user` (or as the test's own user, given
// none) and hands back what it answered: by the tests' habit, empty for
// "as expected", else what went wrong. Only for work that needs no test
// framework: the child reports through its answer alone.
inline std::string answerAs(std::optional<uid_t> user, const std::function<std::string()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(channel[0]);
        if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(125);
        std::string answer;
        try {
            answer = work();
        } catch (const std::exception& e) {
            answer = std::string("threw: ") + e.what();
        }
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = write(channel[1], answer.data() + done, answer.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed (status " + std::to_string(status) + ")";
    return answer;
}
