#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvia::server {

// The services the app reaches through base addresses of its environment settings. Each has its own
// base path here; an endpoint's path is its base path followed directly by the endpoint name.
enum class Service : int32_t { App, Journey, Content, Friends, Homework, Assessment, Analytics, Scan };

std::string_view serviceName(Service service);
std::optional<Service> parseService(std::string_view name);  // case-insensitive
std::string_view servicePath(Service service);               // ends with "/"
std::string endpointPath(Service service, std::string_view endpointName);

inline constexpr std::string_view pingPath = "/index.php/app/ping";
inline constexpr std::string_view mediaPath = "/content/";  // files of the content folder
inline constexpr std::string_view faultControlPath = "/__faults";
// The stand-in social network: its sign-in page, token exchange and graph.
inline constexpr std::string_view networkPath = "/network/";
// Learners' photos by id ("<id>.jpg"), the base of the userPhotosURL setting (without the final "/").
inline constexpr std::string_view userPhotosPath = "/userphotos/";
// Stored answers of the assessment's speaking items, under the names the server gave them.
inline constexpr std::string_view assessmentAudioPath = "/index.php/assessment/useraudio/";

}  // namespace quorvia::server
