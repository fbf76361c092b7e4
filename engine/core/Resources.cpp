/*
 * Turns resource paths into assets: a text asset is read from a file below the root folder, while
 * a GameObject template comes from a builder registered under its path. Each text load reads the
 * file again, but a built template is cached in the Runtime and shared. That cache is keyed by
 * path and is not refreshed by a later registration.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
// Function-local, so a static initialiser in another source file can register before this one's
// globals exist.
std::map<std::string, Templates::Builder>& templateRegistry() {
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
}  // namespace detail

using detail::templateRegistry;

namespace {

std::filesystem::path& rootPath() {
    static std::filesystem::path root = [] {
        // An empty variable counts as unset. It is read once, on first use; after that only
        // setRoot changes the folder.
        if (const char* env = std::getenv("QUORVIA_ASSETS"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(QUORVIA_SOURCE_DIR) / "assets";
    }();
    return root;
}


std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    return out;
}

}  // namespace

bool Resources::isSafePath(const std::string& path) {
    // The test is on plain text, so a name such as "a..b" is refused too.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return false;
    for (unsigned char c : path) {
        if (c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

void Resources::refused(const std::string& path) {
    Debug::logError("Resources: refused the path \"" + printable(path) + "\"");
}

std::filesystem::path Resources::root() { return rootPath(); }
void Resources::setRoot(const std::filesystem::path& root) { rootPath() = root; }

std::optional<std::filesystem::path> Resources::findFile(const std::string& path, const std::vector<std::string>& extensions) {
    if (!isSafePath(path)) return std::nullopt;
    for (const auto& extension : extensions) {
        std::filesystem::path candidate = rootPath() / (path + extension);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::load(const std::string& path) {
    // The first extension that exists wins: "Settings" gives Settings.json even with Settings.txt
    // beside it.
    auto file = Resources::findFile(path, {".json", ".txt", ".bytes", ".csv", ""});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::make_shared<TextAsset>(file->stem().string(), bytes.str());
}

void Templates::registerTemplate(const std::string& path, Builder builder) { templateRegistry()[path] = std::move(builder); }

bool Templates::hasTemplate(const std::string& path) { return templateRegistry().count(path) > 0; }

std::shared_ptr<GameObject> ResourceLoader<GameObject>::load(const std::string& path) {
    Runtime& rt = Runtime::instance();
    if (auto built = rt._templates.find(path); built != rt._templates.end()) return built->second;
    auto registered = templateRegistry().find(path);
    if (registered == templateRegistry().end()) return nullptr;
    auto root = rt.buildTemplate(registered->second);
    // A builder that gave null is not cached, so the next load runs it again.
    if (root) rt._templates[path] = root;
    return root;
}

}  // namespace engine
