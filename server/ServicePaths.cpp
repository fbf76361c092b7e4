/*
 * Maps each service to its name and base path through one fixed table, which is searched from
 * front to back for lookups in either direction.
 */
#include "server/ServicePaths.h"

#include <array>
#include <strings.h>

namespace quorvia::server {
namespace {

struct ServiceEntry {
  Service service;
  std::string_view name;
  std::string_view path;
};

// The size must match the rows: a larger one would add a blank entry, whose empty name
// parseService("") would match.
constexpr std::array<ServiceEntry, 8> services{{
    {Service::App, "App", "/index.php/app/"},
    {Service::Journey, "Journey", "/index.php/journey/"},
    {Service::Content, "Content", "/index.php/content/"},
    {Service::Friends, "Friends", "/index.php/friends/"},
    {Service::Homework, "Homework", "/index.php/homework/"},
    {Service::Assessment, "Assessment", "/index.php/assessment/"},
    {Service::Analytics, "Analytics", "/index.php/analytics/"},
    {Service::Scan, "Scan", "/index.php/scan/"},
}};

const ServiceEntry& entryOf(Service service) {
  for (const auto& entry : services) {
    if (entry.service == service) return entry;
  }
  // Reached only for a value without a row, which then counts as App.
  return services.front();
}

}  // namespace

std::string_view serviceName(Service service) { return entryOf(service).name; }

std::optional<Service> parseService(std::string_view name) {
  for (const auto& entry : services) {
    // Comparing sizes first keeps "Apple" from matching "App" and bounds the comparison, as a
    // string_view need not end in a null.
    if (entry.name.size() == name.size() &&
        strncasecmp(entry.name.data(), name.data(), name.size()) == 0) {
      return entry.service;
    }
  }
  return std::nullopt;
}

std::string_view servicePath(Service service) { return entryOf(service).path; }

// Homework and "get" give "/index.php/homework/get"; the slash comes from the table.
std::string endpointPath(Service service, std::string_view endpointName) {
  std::string path{servicePath(service)};
  path += endpointName;
  return path;
}

}  // namespace quorvia::server
