#pragma once
// File helpers for the app's data. Failures come back as values; nothing here throws.
// Every write replaces its target atomically: a temporary file in the same folder is written, flushed
// to disk and renamed over the target, so a reader sees the old content or the new, never a part.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine::platform {

// A file's bytes mapped read-only, so that a large file is read without a copy on the heap. The
// writes here replace a file by a rename and never change one in place, so a mapping stays whole.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    // The bytes after a leading UTF-8 byte-order mark.
    std::string_view text() const;

private:
    friend struct Files;
    MappedFile(void* address, size_t size) : _address(address), _size(size) {}

    void* _address = nullptr;
    size_t _size = 0;
};

struct Files {
    // Mode of new files before the umask; credential files pass 0600.
    static constexpr mode_t defaultMode = 0666;

    static bool exists(const std::string& path);  // file or folder
    static bool fileExists(const std::string& path);
    static bool folderExists(const std::string& path);

    // Creates the folder and its parents; true when the folder exists afterwards.
    static bool makeFolder(const std::string& path);
    // True when no file is left at the path (a missing file counts). Never removes a folder.
    static bool deleteFile(const std::string& path);
    // Removes everything inside the folder and keeps the folder; false when it is not a folder.
    static bool emptyFolder(const std::string& path);
    // Removes the folder and all it holds; true when nothing is left (a missing folder counts).
    static bool deleteTree(const std::string& path);

    // The whole file; a leading UTF-8 byte-order mark is dropped. Nothing when it cannot be read.
    static std::optional<std::string> readText(const std::string& path);
    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path);
    // The first line without its "\n", "\r\n" or "\r"; "" for an empty file; nothing when unreadable.
    static std::optional<std::string> readFirstLine(const std::string& path);
    // The whole file mapped; nothing when it cannot be read.
    static std::optional<MappedFile> mapFile(const std::string& path);
    // The text up to its first "\n", "\r\n" or "\r".
    static std::string_view firstLine(std::string_view text);

    // Removes the temporary copies that writes to `target` cut short by a kill or a power loss left
    // beside it; the target itself stays. Returns how many were removed.
    static int32_t removeTemporaryCopies(const std::string& target);
    // Renames the file to the first free "<path><suffix>1", "<path><suffix>2", ...; never replaces
    // anything there. The new path, or none when the file could not be moved.
    static std::optional<std::string> moveToFreeName(const std::string& path, const std::string& suffix);

    // The text followed by "\n", UTF-8 without byte-order mark.
    static bool writeLine(const std::string& path, const std::string& text, mode_t mode = defaultMode);
    // The pieces one after another as one text, followed by "\n".
    static bool writeLine(const std::string& path, std::span<const std::string_view> pieces,
                          mode_t mode = defaultMode);
    static bool writeText(const std::string& path, const std::string& text, mode_t mode = defaultMode);
    static bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode = defaultMode);

    // Tests replace the final rename (from temporary file to target) to show what a failure there
    // leaves behind; returning false fails the step. An empty function restores the real rename.
    using RenameStep = std::function<bool(const std::string& from, const std::string& to)>;
    // Also the renames of moveToFreeName.
    static void setRenameStepForTests(RenameStep step);
    // Tests make reads fail: a read of a path for which the function returns true reads as nothing.
    using ReadFailure = std::function<bool(const std::string& path)>;
    static void setReadFailureForTests(ReadFailure failure);
};

}  // namespace engine::platform
