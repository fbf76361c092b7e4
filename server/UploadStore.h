#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/Form.h"

namespace quorvia::server {

struct StoredUpload {
  std::string name;  // chosen by the server: random hex and an extension from the content type
  std::filesystem::path file;
};

// Uploads land under <data>/uploads/<kind>/. Nothing of the client's file name reaches the disk.
class UploadStore {
 public:
  explicit UploadStore(std::filesystem::path root) : root_(std::move(root)) {}

  // `kind` is the server's own folder name (lower-case letters, digits, "-" and "_").
  std::optional<StoredUpload> store(std::string_view kind, const FormPart& part);
  std::optional<std::filesystem::path> find(std::string_view kind, std::string_view name) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

std::string_view extensionForContentType(std::string_view contentType);

}  // namespace quorvia::server
