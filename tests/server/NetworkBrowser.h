#pragma once
// A test in the browser's role for the stand-in social network: opens the sign-in page the app
// asked for, posts its form as a person would, and follows the redirect back to the app.

#include <optional>
#include <string>

#include <httplib.h>

namespace quorvia::server::testing {

struct BrowserVisit {
  int pageStatus = 0;
  int postStatus = 0;
  std::string postBody;
  std::string location;  // where the network sends the browser back to; "" when it did not
  int returnStatus = 0;  // the app's answer to that address; 0 when not followed
};

class NetworkBrowser {
 public:
  // `address`: the whole sign-in address the app opened.
  static BrowserVisit signIn(const std::string& address, const std::string& email, const std::string& password,
                             bool followRedirect = true) {
    BrowserVisit visit;
    const auto [origin, target] = split(address);
    httplib::Client network(origin);
    network.set_read_timeout(10, 0);
    const auto page = network.Get(target);
    if (!page) return visit;
    visit.pageStatus = page->status;
    httplib::Params fields;
    const size_t question = target.find('?');
    if (question != std::string::npos) httplib::detail::parse_query_text(target.substr(question + 1), fields);
    fields.emplace("email", email);
    fields.emplace("password", password);
    const auto posted = network.Post(target.substr(0, question), httplib::Headers{{"Origin", origin}}, fields);
    if (!posted) return visit;
    visit.postStatus = posted->status;
    visit.postBody = posted->body;
    visit.location = posted->get_header_value("Location");
    if (followRedirect && !visit.location.empty()) visit.returnStatus = get(visit.location);
    return visit;
  }

  // A GET of a whole address, as the browser follows a redirect; the status, or 0.
  static int get(const std::string& address) {
    const auto [origin, target] = split(address);
    httplib::Client client(origin);
    client.set_read_timeout(10, 0);
    const auto reply = client.Get(target);
    return reply ? reply->status : 0;
  }

  static std::string queryValue(const std::string& address, const std::string& name) {
    httplib::Params fields;
    const size_t question = address.find('?');
    if (question != std::string::npos) httplib::detail::parse_query_text(address.substr(question + 1), fields);
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
  }

 private:
  // "http://host:port/path?q" to "http://host:port" and "/path?q".
  static std::pair<std::string, std::string> split(const std::string& address) {
    const size_t slash = address.find('/', address.find("://") + 3);
    if (slash == std::string::npos) return {address, "/"};
    return {address.substr(0, slash), address.substr(slash)};
  }
};

}  // namespace quorvia::server::testing
