/*
 * Fills the engine's template registry with the screens of the challenge families and then adds
 * handlers for the "initTest" message. The option templates and the animator controllers go in
 * first, so that a screen builder which looks up an option template by path finds it registered
 * whenever the builder runs.
 */
#include "app/challenges/ChallengeScenes.h"

#include "app/challenges/ChallengeAnimations.h"
#include "app/challenges/ChallengeTemplateKit.h"
#include "app/challenges/ChallengeTemplates.h"
#include "app/challenges/ListeningChallengeComponent.h"
#include "app/challenges/SpeakingChallengeComponent.h"
#include "app/challenges/SpellingChallengeComponent.h"
#include "app/challenges/WritingChallengeComponent.h"
#include "engine/core/Messages.h"

void registerChallengeScenes() {
    ChallengeTemplateKit::registerOptionTemplates();
    ChallengeAnimations::registerControllers();
    registerChoiceChallengeTemplates();
    registerSpellingChallengeTemplates();
    registerSpeakingChallengeTemplates();
    registerWritingChallengeTemplates();
    registerSentenceChallengeTemplates();
    registerHandwritingChallengeTemplates();
    registerHandwritingWordsChallengeTemplates();
    registerAssessmentChallengeTemplates();
    registerGrammarChallengeTemplates();
    registerConversationChallengeTemplates();

    // Handlers are process-wide; the practice zone's message reaches these four screens.
    static bool messagesAdded = false;
    // A repeated call registers the templates again but leaves here, so the four screens do not
    // get a second handler for the same message.
    if (messagesAdded) return;
    messagesAdded = true;
    engine::Messages::add<SpellingChallengeComponent, AssessmentChallengeInitModel>("initTest", &SpellingChallengeComponent::initTest);
    engine::Messages::add<ListeningChallengeComponent, AssessmentChallengeInitModel>("initTest", &ListeningChallengeComponent::initTest);
    engine::Messages::add<WritingChallengeComponent, AssessmentChallengeInitModel>("initTest", &WritingChallengeComponent::initTest);
    engine::Messages::add<SpeakingChallengeComponent, AssessmentChallengeInitModel>("initTest", &SpeakingChallengeComponent::initTest);
}
