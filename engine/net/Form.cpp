/*
 * Collects a form's parts in order and encodes them as name=value pairs. One file part is enough
 * to make the form multipart.
 */
#include "engine/net/Form.h"

#include <algorithm>

namespace engine::net {

Form& Form::add(std::string name, std::string value) {
    _parts.push_back({std::move(name), std::move(value), std::nullopt, {}});
    return *this;
}

Form& Form::addFile(std::string name, const std::vector<uint8_t>& bytes, std::string fileName, std::string contentType) {
    if (contentType.empty()) contentType = "application/octet-stream";
    // The bytes are held in a string, zeros included. Even an empty file name marks the part as a
    // file, because only its presence counts.
    _parts.push_back({std::move(name), std::string(bytes.begin(), bytes.end()), std::move(fileName), std::move(contentType)});
    return *this;
}

bool Form::isMultipart() const {
    return std::any_of(_parts.begin(), _parts.end(), [](const FormPart& p) { return p.isFile(); });
}

std::string urlEncode(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so the shift below yields an index from 0 to 15: the bytes C3 A9 become %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Form::urlEncoded() const {
    std::string out;
    for (const auto& part : _parts) {
        // Each part adds at least "=", so this holds from the second part on, even after an empty
        // name.
        if (!out.empty()) out += '&';
        out += urlEncode(part.name);
        out += '=';
        out += urlEncode(part.value);
    }
    return out;
}

}  // namespace engine::net
