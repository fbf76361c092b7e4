#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/Form.h"
#include "server/ReceivedRequest.h"
#include "server/Reply.h"

namespace quorvia::server {

int64_t nowSeconds();

// A form field that must hold a JSON document; none when it is absent or does not parse.
std::optional<nlohmann::json> jsonField(const Form& form, std::string_view name);

// "True" and "False" as the app writes them; anything else is false.
bool flagField(const Form& form, std::string_view name);

// The form's fields without the session values, for records that keep what a request said.
nlohmann::json fieldsWithoutSecrets(const Form& form);

// A header's value by its name in any case, "" when absent.
std::string headerValue(const Form& headers, std::string_view name);

// The session a GET carries, in its "X-Session-ID" and "X-Session-Key" headers; never from the
// query, which ends up in addresses and logs.
Form sessionOf(const ReceivedRequest& request);

// Letters, digits, "_" and "-", 1 to 64 characters: the shape of every id the server stores.
bool isPlainId(std::string_view id);
// An id as the app writes it into an uploaded file's name: every byte but letters, digits, "_" and
// "-" becomes "_" (an e-mail address "ana@example.com" is "ana_example_com").
std::string fileNameSafeId(std::string_view id);

Reply success();
// Errors of the login family go back with status 200, since the login flow reads their text.
Reply loginError(std::string_view message);

// A member as text, "" when it is absent or not a string.
std::string textMember(const nlohmann::json& object, std::string_view name);

}  // namespace quorvia::server
