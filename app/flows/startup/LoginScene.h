#pragma once

// "Scene_Login": the account-type, method, login, sign-up, school-login and forgotten-password
// screens, the lockout, the error dialog and the cover of the automatic login.
void registerLoginScene();
