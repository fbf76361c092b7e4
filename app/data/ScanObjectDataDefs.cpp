/*
 * Looks up the photo-analysis address for a scan version in the game settings, read anew at each
 * call.
 */
#include "app/data/ScanObjectDataDefs.h"

#include "app/services/GameSettingsManager.h"

std::string ScanObjectDataDefs::getAnalyseURLFromVersion(const std::string& version) const {
    const GameDataSettings& settings = GameSettingsManager::instance().gameDataSettings();
    return version == v2 ? settings.photoAnalysisURL2 : settings.photoAnalysisURL3;
}
