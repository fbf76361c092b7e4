#pragma once
// The replies of the object-scan service and the holder of the current scan's replies.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// One recognised or translated text: the reply of version-1 and version-3 analysis and of the
// text-only translation.
struct PhotoTranslationV1DataModel {
    std::string sourceText;
    std::string translatedText;
    double score = 0;
    QUORVIA_JSON_FIELDS(PhotoTranslationV1DataModel, sourceText, translatedText, score)
};

// The reply of version-2 analysis and translation.
struct PhotoTranslationV2DataModel {
    std::vector<PhotoTranslationV1DataModel> responses;
    QUORVIA_JSON_FIELDS(PhotoTranslationV2DataModel, responses)
};

struct PhotoCamfindUploadDataModel {
    std::string token;
    QUORVIA_JSON_FIELDS(PhotoCamfindUploadDataModel, token)
};

struct PhotoUploadDataModel {
    std::shared_ptr<PhotoCamfindUploadDataModel> camfindResponse = std::make_shared<PhotoCamfindUploadDataModel>();
    std::shared_ptr<PhotoTranslationV1DataModel> translationV1Response = std::make_shared<PhotoTranslationV1DataModel>();
    std::shared_ptr<PhotoTranslationV2DataModel> translationV2Response = std::make_shared<PhotoTranslationV2DataModel>();
};

// The reply of the version check.
struct ScanObjectVersionDataModel {
    std::string version;
    QUORVIA_JSON_FIELDS(ScanObjectVersionDataModel, version)
};
