#pragma once

// "Scene_LanguageSelect": the target and source language lists, the feature panel, and the loading
// panel of a language's preparation with its error and offline pop-ups.
void registerLanguageSelectScene();
