#include "engine/platform/FileCredentialStore.h"

#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

namespace engine::platform {

namespace {

using json = nlohmann::json;

// The file holds {"<service>": {"<key>": "<value>", ...}, ...}. Nothing for a file that is there but
// does not hold that shape: it is left alone rather than overwritten.
std::optional<json> readDocument(const std::string& path) {
    if (!Files::exists(path)) {
        return json::object();
    }
    const auto text = Files::readText(path);
    if (!text) {
        return std::nullopt;
    }
    json document = json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    for (const auto& [service, entries] : document.items()) {
        if (!entries.is_object()) {
            return std::nullopt;
        }
    }
    return document;
}

bool writeDocument(const std::string& path, const json& document) {
    std::string text;
    try {
        text = document.dump();
    } catch (const json::exception&) {
        return false;  // a value that is not UTF-8 is refused rather than stored altered
    }
    return Files::writeLine(path, text, 0600);
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::string path, std::string service)
    : _path(std::move(path)), _service(std::move(service)) {
    // Copies of writes that a kill cut short hold the values too; they go at the start.
    Files::removeTemporaryCopies(_path);
}

CredentialResult FileCredentialStore::get(const std::string& key) {
    const auto document = readDocument(_path);
    if (!document) {
        return {CredentialStatus::Failed, {}};
    }
    const auto service = document->find(_service);
    if (service == document->end()) {
        return {CredentialStatus::NotFound, {}};
    }
    const auto entry = service->find(key);
    if (entry == service->end() || !entry->is_string()) {
        return {CredentialStatus::NotFound, {}};
    }
    return {CredentialStatus::Ok, entry->get<std::string>()};
}

CredentialStatus FileCredentialStore::set(const std::string& key, const std::string& value) {
    auto document = readDocument(_path);
    if (!document) {
        return CredentialStatus::Failed;
    }
    (*document)[_service][key] = value;
    return writeDocument(_path, *document) ? CredentialStatus::Ok : CredentialStatus::Failed;
}

CredentialStatus FileCredentialStore::remove(const std::string& key) {
    auto document = readDocument(_path);
    if (!document) {
        return CredentialStatus::Failed;
    }
    const auto service = document->find(_service);
    if (service == document->end() || !service->contains(key)) {
        return CredentialStatus::Ok;
    }
    service->erase(key);
    return writeDocument(_path, *document) ? CredentialStatus::Ok : CredentialStatus::Failed;
}

}  // namespace engine::platform
