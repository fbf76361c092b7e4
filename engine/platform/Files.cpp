/*
 * Reads, maps, writes, moves and deletes files, reporting failure by return value. Every write
 * goes through replaceAtomically: a temporary file beside the target is filled, synced and renamed
 * over it, so readers see the old or the new content whole. Reads go through readWhole or mapFile,
 * which both ask the test hook first. The two test hooks are the only state shared between
 * threads, and one mutex guards them.
 */
#include "engine/platform/Files.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fcntl.h>
#include <limits.h>  // IOV_MAX
#include <stdio.h>  // renameat2
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>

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

Files::ReadFailure& readFailure() {
    static Files::ReadFailure failure;
    return failure;
}

// Returns a copy, so the step runs without the mutex and may install another step itself.
Files::RenameStep testRenameStep() {
    std::lock_guard lock(renameMutex());
    return renameStep();
}

bool renameOver(const std::string& from, const std::string& to) {
    if (auto step = testRenameStep()) {
        return step(from, to);
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Fails with EEXIST when anything is at `to`.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    // With a test step in place the name check is made by hand, since the step only stands for the
    // rename. errno is set on both paths because moveToFreeName decides by it whether to try the
    // next name.
    if (auto step = testRenameStep()) {
        if (Files::exists(to)) {
            errno = EEXIST;
            return false;
        }
        errno = 0;  // a refusal by the step is no name clash
        return step(from, to);
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // These two mean that the kernel or file system lacks the flag. Any other error, EEXIST among
    // them, is the real answer and stays in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: a second name, then the old one goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        // link also fails with EEXIST when the name is taken, so this path replaces nothing
        // either.
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

bool readFails(const std::string& path) {
    Files::ReadFailure failure;
    {
        std::lock_guard lock(renameMutex());
        failure = readFailure();
    }
    return failure && failure(path);
}

// The whole file in one read into `out` (a few when the size changes meanwhile).
template <class Buffer>
bool readWhole(const std::string& path, Buffer& out) {
    if (readFails(path)) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // Opening a folder for reading succeeds, so the type has to be checked here. Only regular
    // files have a size that can be relied on for the buffer.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // Room to see the end of the file without growing the buffer again.
    out.reserve(static_cast<size_t>(info.st_size) + 4096);
    out.resize(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    bool ok = true;
    for (;;) {
        // For a 10-byte file the first read fills all 10 bytes, the buffer then grows to 4106
        // within the reserved room, the next read returns 0, and the final resize goes back to 10.
        if (filled == out.size()) {
            out.resize(out.size() + 4096);  // the file grew, or to see its end
        }
        const ssize_t got = ::read(fd, reinterpret_cast<char*>(out.data()) + filled, out.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                // A signal came before any byte was read; the same offset is tried again.
                continue;
            }
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    // Cuts off the unused room. After a failed read the buffer holds only a part, so callers must
    // drop it when the result is false.
    out.resize(filled);
    return ok;
}

// The pieces one after another, handed to the system as many at a time as it takes.
bool writeAll(int fd, std::span<const std::string_view> pieces) {
    iovec batch[IOV_MAX];
    while (!pieces.empty()) {
        size_t count = 0;
        for (; count < pieces.size() && count < IOV_MAX; ++count) {
            // iovec has no const form; writev only reads through the pointer.
            batch[count] = {const_cast<char*>(pieces[count].data()), pieces[count].size()};
        }
        pieces = pieces.subspan(count);
        iovec* left = batch;
        while (count > 0) {
            const ssize_t written = ::writev(fd, left, static_cast<int>(count));
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            // A short write ends inside some piece: go on from there.
            size_t done = static_cast<size_t>(written);
            // With pieces of 5 and 3 bytes and 6 written, the first is passed and done falls to 1;
            // the second then starts 1 byte further on with 2 left. Because the test is >=, empty
            // pieces are passed too, so a batch of nothing but empty pieces ends even though
            // writev returns 0.
            while (count > 0 && done >= left->iov_len) {
                done -= left->iov_len;
                ++left;
                --count;
            }
            if (count > 0) {
                left->iov_base = static_cast<char*>(left->iov_base) + done;
                left->iov_len -= done;
            }
        }
    }
    return true;
}

// A bare file name has an empty parent, which means the working folder.
std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// Opens a new, uniquely named file beside the target; O_EXCL keeps it from reusing anything there.
int openTemporary(const std::string& target, mode_t mode, std::string& temporaryPath) {
    // One generator per thread, so drawing names needs no lock.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const fs::path targetPath(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::ostringstream name;
        name << "." << targetPath.filename().string() << ".tmp-" << std::hex << generator();
        // The temporary must share the target's folder: rename is atomic only within one file
        // system.
        temporaryPath = (targetPath.parent_path() / name.str()).string();
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a name clash is worth another draw. Other errors, such as a missing folder, would
        // come back each time.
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

bool replaceAtomically(const std::string& path, std::span<const std::string_view> pieces, mode_t mode) {
    if (path.empty() || Files::folderExists(path)) {
        return false;
    }
    // Asked before the rename, after which the path exists in either case.
    const bool replacing = Files::fileExists(path);
    std::string temporaryPath;
    const int fd = openTemporary(path, mode, temporaryPath);
    if (fd < 0) {
        return false;
    }
    // The data is synced before the rename; otherwise a power cut could leave the final name on a
    // file whose content never reached the disk.
    const bool written = writeAll(fd, pieces) && ::fsync(fd) == 0;
    // Kept apart from the line above so that the descriptor is closed even when writing failed. A
    // failing close counts as a failed write.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || !renameOver(temporaryPath, path)) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    // A new file's name must reach the disk with it. A replaced file keeps its name: the rename is
    // atomic, so a power cut leaves the old or the new file whole, and each save pays no folder sync.
    if (!replacing) syncFolder(folderOf(path));
    return true;
}

}  // namespace

bool Files::exists(const std::string& path) {
    std::error_code error;
    // The error_code form does not throw; a path that cannot be looked up counts as absent.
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
    // create_directories returns false for a folder that is already there, so success is judged by
    // what exists afterwards.
    return folderExists(path);
}

bool Files::deleteFile(const std::string& path) {
    if (folderExists(path)) {
        return false;
    }
    // A file that was already gone counts as deleted.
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
        // A failed entry is remembered and the loop goes on, so as much as possible is removed.
        // The separate error code keeps that failure from ending the loop.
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
    // A path that was not there gives no error, so it counts as deleted.
    return !error && !exists(path);
}

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!readWhole(path, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Files::readText(const std::string& path) {
    std::string text;
    if (!readWhole(path, text)) {
        return std::nullopt;
    }
    // Drops a UTF-8 byte order mark, so parsers see the first real character.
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
    // The length is worked out before the resize, so the view into the same text is no longer used
    // when it shrinks.
    text->resize(firstLine(*text).size());
    return text;
}

std::string_view Files::firstLine(std::string_view text) {
    // Both line ends are looked for in one pass, 64 bytes at a time where the machine allows: a content
    // file is one line of megabytes.
    const char* at = text.data();
    const char* end = at + text.size();
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    auto lineEnds = [&](const char* from) {
        // The unaligned load is needed because the text may begin at any address.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        return _mm_or_si128(_mm_cmpeq_epi8(bytes, newline), _mm_cmpeq_epi8(bytes, carriageReturn));
    };
    while (end - at >= 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(lineEnds(at), lineEnds(at + 16)),
                                         _mm_or_si128(lineEnds(at + 32), lineEnds(at + 48)));
        // Tells only that a line end lies somewhere in these 64 bytes; the loop below finds the
        // exact place. It also walks the tail: in 150 bytes without a line end, two blocks are
        // skipped and 22 bytes are checked singly.
        if (_mm_movemask_epi8(any) != 0) break;
        at += 64;
    }
#endif
    while (at != end && *at != '\n' && *at != '\r') ++at;
    return text.substr(0, static_cast<size_t>(at - text.data()));
}

std::optional<MappedFile> Files::mapFile(const std::string& path) {
    if (readFails(path)) {
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<MappedFile> mapped;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const auto size = static_cast<size_t>(info.st_size);
        // An empty file has nothing to map.
        void* address = size == 0 ? nullptr : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        // The null address of an empty file passes this test, so the caller gets an empty mapping
        // rather than the nullopt that means failure. A mapping stays valid after its descriptor
        // is closed.
        if (address != MAP_FAILED) {
            mapped = MappedFile(address, size);
        }
    }
    ::close(fd);
    return mapped;
}

// The source is left with a null address, so the region is unmapped once, by its new owner.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : _address(std::exchange(other._address, nullptr)), _size(std::exchange(other._size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // The old mapping moves into the other object and is released when that one is destroyed.
    // Views of it stay valid until then.
    std::swap(_address, other._address);
    std::swap(_size, other._size);
    return *this;
}

MappedFile::~MappedFile() {
    if (_address) {
        ::munmap(_address, _size);
    }
}

std::string_view MappedFile::text() const {
    // The view borrows the mapped memory and must not outlive this object.
    std::string_view bytes(static_cast<const char*>(_address), _size);
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    return bytes;
}

bool Files::writeLine(const std::string& path, const std::string& text, mode_t mode) {
    // The newline is a piece of its own, so a large text is not copied to append it.
    const std::string_view pieces[] = {text, "\n"};
    return replaceAtomically(path, pieces, mode);
}

bool Files::writeLine(const std::string& path, std::span<const std::string_view> pieces, mode_t mode) {
    std::vector<std::string_view> line(pieces.begin(), pieces.end());
    line.emplace_back("\n");
    return replaceAtomically(path, line, mode);
}

bool Files::writeText(const std::string& path, const std::string& text, mode_t mode) {
    const std::string_view pieces[] = {text};
    return replaceAtomically(path, pieces, mode);
}

bool Files::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode) {
    const std::string_view pieces[] = {{reinterpret_cast<const char*>(bytes.data()), bytes.size()}};
    return replaceAtomically(path, pieces, mode);
}

int32_t Files::removeTemporaryCopies(const std::string& target) {
    const fs::path targetPath(target);
    // The names openTemporary gives.
    const std::string prefix = "." + targetPath.filename().string() + ".tmp-";
    std::error_code error;
    fs::directory_iterator entry(folderOf(target), error);
    int32_t removed = 0;
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        // For "save.json" the prefix is ".save.json.tmp-", so copies belonging to other targets
        // stay. A temporary still being written for this target would match too, so call this
        // while no such write is under way.
        if (!name.starts_with(prefix) || !entry->is_regular_file(typeError)) {
            continue;
        }
        if (::unlink(entry->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

std::optional<std::string> Files::moveToFreeName(const std::string& path, const std::string& suffix) {
    if (!fileExists(path)) {
        return std::nullopt;
    }
    for (int number = 1; number <= 1000; ++number) {
        // With the suffix ".bad", "a.json" becomes "a.json.bad1", or "a.json.bad2" when the first
        // is taken, and so on up to 1000.
        const std::string candidate = path + suffix + std::to_string(number);
        if (renameWithoutReplacing(path, candidate)) {
            // The move changes only folder entries, so syncing the folder is what brings it to the
            // disk.
            syncFolder(folderOf(path));
            return candidate;
        }
        // Only a taken name leads to the next number; another error would most likely repeat for
        // each of them.
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void Files::setRenameStepForTests(RenameStep step) {
    // An empty function puts the real rename back, since the callers test the step before using
    // it.
    std::lock_guard lock(renameMutex());
    renameStep() = std::move(step);
}

void Files::setReadFailureForTests(ReadFailure failure) {
    std::lock_guard lock(renameMutex());
    readFailure() = std::move(failure);
}

}  // namespace engine::platform
