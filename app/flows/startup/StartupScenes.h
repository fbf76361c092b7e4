#pragma once

// The start-up scenes (source language, login, main menu, target language) and their templates.
void registerStartupScenes();
