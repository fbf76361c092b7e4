// The object-scan service: version check, photo analysis in two reply forms, text translation in
// two forms and the spoken translation, all answered from the sample pack's words.
#include <algorithm>
#include <cctype>
#include <memory>

#include "server/EndpointFamilies.h"
#include "server/EndpointSupport.h"
#include "server/ScanDictionary.h"
#include "server/Server.h"

namespace quorvia::server {
namespace {

bool isJpeg(std::string_view bytes) {
  // The casts matter where char is signed: the byte FF would otherwise compare as -1 and never
  // equal 0xFF.
  return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8;
}

// The record shape shared by the photo and text replies, so these endpoints differ only in the
// wrapping and the score.
nlohmann::json record(const ScanWord& word, double score) {
  return {{"sourceText", word.sourceText}, {"translatedText", word.translatedText}, {"score", score}};
}


// The photo of an analysis request, or the reply that refuses it.
struct Photo {
  // Empty means refused; `refusal` has meaning only then.
  std::optional<ScanWord> word;
  Reply refusal;
};

// Bad input is told apart from missing data: no JPEG gives 400, while a language pair without
// words gives 404. A photo past the first test is never empty, so `recognise` fails only for its
// languages.
Photo analyse(const ScanDictionary& dictionary, const ReceivedRequest& request) {
  const FormPart* photo = request.form.file("pindletsObjectScan");
  if (photo == nullptr || !isJpeg(photo->value)) return {std::nullopt, Reply::error(400, "no JPEG photo")};
  auto word = dictionary.recognise(photo->value, request.form.valueOr("sourceLanguageCode"),
                                   request.form.valueOr("targetLanguageCode"));
  if (!word) return {std::nullopt, Reply::error(404, "no words for these languages")};
  return {std::move(word), {}};
}

}  // namespace

void registerScanEndpoints(Server& server, SharedContent content) {
  // Built once and held by shared_ptr in each handler that needs it, so it outlives this function;
  // being const, it can be read by concurrent requests. `content` must not be null.
  auto dictionary = std::make_shared<const ScanDictionary>(*content);

  // Answers without a session check, unlike the other scan endpoints.
  server.addEndpoint(Service::Scan, "version", [](const ReceivedRequest&) {
    return Reply::json({{"version", "v3"}});
  });

  server.addEndpoint(Service::Scan, "analysev3", [&server, dictionary](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form);
    if (!check) return check.refusal;
    const Photo photo = analyse(*dictionary, request);
    if (!photo.word) return photo.refusal;
    // The score is a constant, since the word comes from a hash and not from a measurement.
    return Reply::json(record(*photo.word, 0.92));
  });

  server.addEndpoint(Service::Scan, "analysev2", [&server, dictionary](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form);
    if (!check) return check.refusal;
    const Photo photo = analyse(*dictionary, request);
    if (!photo.word) return photo.refusal;
    // The same record as analysev3, as the single element of a list.
    return Reply::json({{"responses", nlohmann::json::array({record(*photo.word, 0.92)})}});
  });

  server.addEndpoint(Service::Scan, "translate", [&server, dictionary](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form);
    if (!check) return check.refusal;
    const auto word = dictionary->translate(request.form.valueOr("pindletsTranslationText"),
                                            request.form.valueOr("sourceLanguageCode"),
                                            request.form.valueOr("targetLanguageCode"));
    if (!word) return Reply::error(404, "no translation");
    return Reply::json(record(*word, 1.0));
  });

  server.addEndpoint(Service::Scan, "translatev2", [&server, dictionary](const ReceivedRequest& request) {
    const auto check = server.sessions().check(request.form);
    if (!check) return check.refusal;
    const auto list = jsonField(request.form, "pindletsTranslationText");
    if (!list || !list->is_array()) return Reply::error(400, "pindletsTranslationText is not a list");
    nlohmann::json responses = nlohmann::json::array();
    // One response per item, in the order sent, so a miss cannot shift later answers. An item that
    // is not an object becomes the empty text, which no entry has, and so scores 0.0.
    for (const auto& item : *list) {
      const std::string text = item.is_object() ? textMember(item, "sourceText") : std::string();
      const auto word = dictionary->translate(text, request.form.valueOr("sourceLanguageCode"),
                                              request.form.valueOr("targetLanguageCode"));
      // A miss echoes the text with an empty translation, where the single-text endpoint answers
      // 404.
      responses.push_back(record(word.value_or(ScanWord{text, ""}), word ? 1.0 : 0.0));
    }
    return Reply::json({{"responses", responses}});
  });

  server.addEndpoint(
      Service::Scan, "audio",
      [&server, dictionary](const ReceivedRequest& request) {
        // The session comes through `sessionOf`, not straight from the form as in the other scan
        // handlers.
        const auto check = server.sessions().check(sessionOf(request));
        if (!check) return check.refusal;
        const std::string text = request.form.valueOr("pindletsTranslatedText");
        // Unknown text is refused before synthesis, as `toneWav` would make a tone for anything.
        if (!dictionary->speaks(text, request.form.valueOr("pindletsTranslatedLanguageCode"))) {
          return Reply::error(404, "no audio");
        }
        return Reply{200, toneWav(text), "audio/wav"};
      },
      Method::Get);
}

}  // namespace quorvia::server
