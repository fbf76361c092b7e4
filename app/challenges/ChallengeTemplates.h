#pragma once
// The template builders of each challenge family; `registerChallengeScenes` calls them all.

void registerChoiceChallengeTemplates();
void registerSpellingChallengeTemplates();
void registerSpeakingChallengeTemplates();
void registerWritingChallengeTemplates();
void registerSentenceChallengeTemplates();
void registerHandwritingChallengeTemplates();
void registerHandwritingWordsChallengeTemplates();
void registerAssessmentChallengeTemplates();
void registerGrammarChallengeTemplates();
void registerConversationChallengeTemplates();
