#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

namespace engine::platform {

namespace fs = std::filesystem;

namespace {

std::mutex& renameMutex() {
    static std::mutex mutex;
    return mutex;
}

Files::RenameStep& renameStep() {
    static Files::RenameStep step;
    return step;
}

bool renameOver(const std::string& from, const std::string& to) {
    Files::RenameStep step;
    {
        std::lock_guard lock(renameMutex());
        step = renameStep();
    }
    if (step) {
        return step(from, to);
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// Opens a new, uniquely named file beside the target; O_EXCL keeps it from reusing anything there.
int openTemporary(const std::string& target, mode_t mode, std::string& temporaryPath) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const fs::path targetPath(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::ostringstream name;
        name << "." << targetPath.filename().string() << ".tmp-" << std::hex << generator();
        temporaryPath = (targetPath.parent_path() / name.str()).string();
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename is already done
        ::close(fd);
    }
}

bool replaceAtomically(const std::string& path, const char* data, size_t size, mode_t mode) {
    if (path.empty() || Files::folderExists(path)) {
        return false;
    }
    std::string temporaryPath;
    const int fd = openTemporary(path, mode, temporaryPath);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || !renameOver(temporaryPath, path)) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

}  // namespace

bool Files::exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

bool Files::fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool Files::folderExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool Files::makeFolder(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    return folderExists(path);
}

bool Files::deleteFile(const std::string& path) {
    if (folderExists(path)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool Files::emptyFolder(const std::string& path) {
    if (!folderExists(path)) {
        return false;
    }
    std::error_code error;
    bool emptied = true;
    fs::directory_iterator entry(path, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code removeError;
        fs::remove_all(entry->path(), removeError);
        emptied = emptied && !removeError;
    }
    return emptied && !error;
}

bool Files::deleteTree(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::remove_all(path, error);
    return !error && !exists(path);
}

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path) {
    if (!fileExists(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Files::readText(const std::string& path) {
    const auto bytes = readBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    std::string text(bytes->begin(), bytes->end());
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    return text;
}

std::optional<std::string> Files::readFirstLine(const std::string& path) {
    auto text = readText(path);
    if (!text) {
        return std::nullopt;
    }
    const size_t end = text->find_first_of("\r\n");
    if (end != std::string::npos) {
        text->resize(end);
    }
    return text;
}

bool Files::writeLine(const std::string& path, const std::string& text, mode_t mode) {
    return writeText(path, text + "\n", mode);
}

bool Files::writeText(const std::string& path, const std::string& text, mode_t mode) {
    return replaceAtomically(path, text.data(), text.size(), mode);
}

bool Files::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode) {
    return replaceAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), mode);
}

void Files::setRenameStepForTests(RenameStep step) {
    std::lock_guard lock(renameMutex());
    renameStep() = std::move(step);
}

}  // namespace engine::platform
