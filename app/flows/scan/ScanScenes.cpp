/*
 * Puts the scan's scene and template registrations behind one call.
 */
#include "app/flows/scan/ScanScenes.h"

#include "app/flows/scan/ScanObjectScene.h"
#include "app/flows/scan/ScanTemplates.h"

void registerScanScenes() {
    registerScanObjectScene();
    registerScanTemplates();
}
