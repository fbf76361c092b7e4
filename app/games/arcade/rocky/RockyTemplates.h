/*
 * Registers the builders of Rocky's scene, screens, rocks and effects.
 */
#pragma once

void registerRockyTemplates();
