#pragma once

// The holder of a grammar lesson's video preview in the journey's tip panel.
inline constexpr const char* grammarVideoContainerTemplate = "Templates/LearningJourney/LearnWords/GrammarVideoContainer";

// Registers the journey's list tiles, headers, word card, sentence rows, task banner and the
// grammar video holder.
void registerJourneyTemplates();
