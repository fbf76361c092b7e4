#pragma once

// Registers the journey's list tiles, headers, word card, sentence rows and task banner.
void registerJourneyTemplates();
