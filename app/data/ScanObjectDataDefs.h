#pragma once
// Photo-analysis protocol versions of the object scan.

#include <string>

struct ScanObjectDataDefs {
    std::string v2 = "v2";
    std::string v3 = "v3";

    // The analysis address of the environment settings for a scan version: `photoAnalysisURL2` for
    // exactly "v2", `photoAnalysisURL3` for anything else.
    std::string getAnalyseURLFromVersion(const std::string& version) const;
};
