#pragma once
// The environment settings record: the save-file prefix and the base address of every server the
// app talks to. Each base ends with its own separator, since endpoints are appended to it.

#include <string>

#include "engine/json/Record.h"

struct GameDataSettings {
    std::string saveFilePrefix;
    std::string userDataURL;
    std::string userJourneyDataURL;
    std::string userFriendsURL;
    std::string gameDataURL;
    std::string scanObjectDetermineURL;
    std::string photoUploadURL;
    std::string photoShareUploadURL;
    std::string photoAnalysisURL2;
    std::string photoAnalysisURL3;
    double photoAnalysisDelay = 0;
    std::string textTranslationURL1;
    std::string textTranslationURL2;
    std::string audioTranslationURL;
    std::string mixpanelAnalyticsURL;
    std::string userPhotosURL;
    std::string assessmentURL;
    std::string homeworkURL;
    // The product's web site, under which the help and contact pages lie (no trailing separator).
    std::string websiteURL;
    // The social network's app id, sign-in page, token exchange and graph base (ending with "/").
    // An environment that leaves any of them empty offers no social-network sign-in.
    std::string socialNetworkAppID;
    std::string socialNetworkSignInURL;
    std::string socialNetworkTokenURL;
    std::string socialNetworkGraphURL;

    QUORVIA_JSON_FIELDS(GameDataSettings, saveFilePrefix, userDataURL, userJourneyDataURL, userFriendsURL, gameDataURL,
                        scanObjectDetermineURL, photoUploadURL, photoShareUploadURL, photoAnalysisURL2,
                        photoAnalysisURL3, photoAnalysisDelay, textTranslationURL1, textTranslationURL2,
                        audioTranslationURL, mixpanelAnalyticsURL, userPhotosURL, assessmentURL, homeworkURL,
                        websiteURL, socialNetworkAppID, socialNetworkSignInURL, socialNetworkTokenURL,
                        socialNetworkGraphURL)
};
