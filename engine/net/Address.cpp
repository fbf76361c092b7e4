/*
 * Splits and tests addresses for the request layer. Parsing is left to libcurl, and the scheme and
 * host it returns are then brought to the lower-case, bracket-free form that the loopback test can
 * read. The log and local-file functions work on the raw text instead, so they also handle strings
 * that parse turns down.
 */
#include "engine/net/Address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine::net {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, hence the unsigned parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == prefix;
}

// libcurl allocates the string it returns; it is copied and freed here, so callers own a plain
// std::string. A part the address lacks comes back as nothing.
std::optional<std::string> part(CURLU* handle, CURLUPart which, unsigned int flags = 0) {
    char* value = nullptr;
    if (curl_url_get(handle, which, &value, flags) != CURLUE_OK || !value) return std::nullopt;
    std::string out(value);
    curl_free(value);
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Address> Address::parse(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    // With no flags set, libcurl guesses no scheme, so an address without one is refused.
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    auto normalised = part(handle.get(), CURLUPART_URL);
    auto scheme = part(handle.get(), CURLUPART_SCHEME);
    auto host = part(handle.get(), CURLUPART_HOST);
    auto port = part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!normalised || !scheme || !host || host->empty()) return std::nullopt;

    Address address;
    address._url = *normalised;
    address._scheme = lower(*scheme);
    address._host = lower(*host);
    // libcurl returns an IPv6 host in brackets, which inet_pton does not accept: [::1] is kept as
    // ::1.
    if (address._host.size() >= 2 && address._host.front() == '[' && address._host.back() == ']') {
        address._host = address._host.substr(1, address._host.size() - 2);
    }
    // 0 stands for a port that neither the address nor its scheme supplies.
    address._port = port ? std::atoi(port->c_str()) : 0;
    return address;
}

bool Address::isLoopbackHost(std::string_view host) {
    const std::string name = lower(host);
    if (name == "localhost") return true;
    in_addr v4{};
    // In host order the first octet is the top byte, so the whole 127 block matches.
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

std::string addressForLog(std::string_view url) {
    const size_t cut = url.find_first_of("?#");
    std::string_view kept = url.substr(0, cut);
    const size_t schemeEnd = kept.find("://");
    const size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    const size_t authorityEnd = std::min(kept.find('/', authorityStart), kept.size());
    // The last @ before the path ends the user part, since a password may hold one itself:
    // u:p@q@host is logged as host. An @ later in the path is left alone.
    const size_t at = kept.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < authorityStart) return std::string(kept);
    return std::string(kept.substr(0, authorityStart)) + std::string(kept.substr(at + 1));
}

std::optional<std::string> localFilePath(std::string_view url) {
    if (!url.empty() && url.front() == '/') return std::string(url);
    if (!startsWithNoCase(url, "file://")) return std::nullopt;
    std::string_view rest = url.substr(7);
    // Nine characters go, not ten: the slash stays as the start of the path.
    if (startsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    // The query is cut before decoding, so an escaped %3F remains part of the file name.
    rest = rest.substr(0, rest.find_first_of("?#"));

    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // %20 becomes 2 * 16 + 0 = 32, a space; a percent sign without two hex digits after it is
        // kept as it stands.
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0 && hexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    // Checked after decoding, because %00 only becomes a zero byte there, and a C string would end
    // at it.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

}  // namespace engine::net
