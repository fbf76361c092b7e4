#pragma once
// Names of the files the app keeps in its data folder.

#include <string>

// `name` with the settings' save-file prefix in front. The prefix comes from a settings file: when
// the two do not make a plain file name (one that stays inside the data folder), it is not used.
std::string prefixedSaveFileName(const std::string& name);
