#pragma once
// Web addresses as the request layer checks them: scheme, host and port as libcurl's parser reads
// them (so the address checked is the address connected to), the loopback test, the logged form and
// the local-file forms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

class Address {
public:
    // Nothing for an address libcurl's parser does not accept or one without a host.
    static std::optional<Address> parse(const std::string& url);

    const std::string& url() const { return _url; }  // normalised; the form handed to libcurl
    const std::string& scheme() const { return _scheme; }  // lower case
    const std::string& host() const { return _host; }  // lower case; IPv6 without brackets
    int32_t port() const { return _port; }  // the scheme's default when none is given

    bool isLoopback() const { return isLoopbackHost(_host); }
    // 127.0.0.0/8 in dotted form, ::1 and "localhost".
    static bool isLoopbackHost(std::string_view host);

private:
    std::string _url, _scheme, _host;
    int32_t _port = 0;
};

// The address as log lines show it: without user name, password, query or fragment.
std::string addressForLog(std::string_view url);

// The path of a "file://" address (percent escapes decoded; host empty or "localhost") or of a plain
// absolute path (taken as it stands); nothing for any other address.
std::optional<std::string> localFilePath(std::string_view url);

}  // namespace engine::net
