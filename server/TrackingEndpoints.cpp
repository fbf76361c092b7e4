// Reports that nothing answers but a success: tracking, device settings, issue reports, analytics.
// Each is kept in the event log without its session values.
#include <array>

#include "server/ActivityDays.h"
#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/EventLog.h"
#include "server/Server.h"

namespace quorvia::server {
namespace {

struct Report {
  Service service;
  std::string_view name;
  bool isActivity;  // counts towards the learner's streak
};

constexpr std::array<Report, 8> reports{{
    {Service::App, "trackuseractivity", true},
    {Service::App, "trackuserlessonchallengeresult", true},
    {Service::App, "trackuserpointsactivity", true},
    {Service::App, "trackassessmentactivity", false},
    {Service::App, "setnotifications", false},
    {Service::App, "setreferraldata", false},
    {Service::App, "reportissue", false},
    {Service::Analytics, "track", false},
}};

}  // namespace

void registerTrackingEndpoints(Server& server) {
  for (const Report& report : reports) {
    server.addEndpoint(report.service, report.name, [&server, report](const ReceivedRequest& request) {
      // Analytics events carry no user id; the session alone names the learner.
      const auto check = server.sessions().check(request.form, report.service == Service::App ? "userID" : "");
      if (!check) return check.refusal;
      EventLog(server.database()).record(check.learner->id, report.name, fieldsWithoutSecrets(request.form));
      if (report.isActivity) ActivityDays(server.database()).record(check.learner->id, nowSeconds());
      return success();
    });
  }
}

}  // namespace quorvia::server
