/*
 * Exposes the one call that registers the radar builders, which stay private.
 */
#pragma once

void registerRadarTemplates();
