#pragma once
// A form to post, its fields and files in the order they were added. A form of text fields only goes out
// URL-encoded; a file part turns it into multipart/form-data (text parts "text/plain; charset=utf-8").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::net {

struct FormPart {
    std::string name;
    std::string value;  // the text, or the file's bytes
    std::optional<std::string> fileName;
    std::string contentType;  // file parts only

    bool isFile() const { return fileName.has_value(); }
};

class Form {
public:
    Form& add(std::string name, std::string value);
    Form& addFile(std::string name, const std::vector<uint8_t>& bytes, std::string fileName, std::string contentType);

    const std::vector<FormPart>& parts() const { return _parts; }
    bool isMultipart() const;
    // "a=1&b=x+y%21": UTF-8 bytes, space as "+", every byte but letters, digits and "-._~" escaped.
    std::string urlEncoded() const;

private:
    std::vector<FormPart> _parts;
};

std::string urlEncode(const std::string& text);

}  // namespace engine::net
