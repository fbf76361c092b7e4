// The learner's profile and institution: source language, kind of learner, institution type and the
// interface kind the screens adapt to, content sets, sound settings, deletion status, profile photo.
// Screens ask these on every build, so each answer is computed from the live record.

#include <algorithm>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguageDataManager.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "engine/json/Json.h"

namespace {

// Answers questions about the learner from the record the store holds, and changes single profile
// fields. The questions go through profileOf and institutionOf, which stand in a default record
// when there is none, so they can be asked at any time; the setters dereference _userData and its
// profile directly and need a loaded record. A setter changes the record first and then calls
// _saveUserData, whose first flag decides whether the profile is also sent to the server. The
// primary and secondary answers combine the student, institution and appUI answers, and the video
// background builds on them in turn.
bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Screens may ask before a session has started; they get the answers of a default record.
const UserProfileDataModel& profileOf(const std::shared_ptr<UserDataModel>& record) {
    // Static because a reference to it is returned and must stay valid after the call.
    static const UserProfileDataModel none;
    return record && record->userProfile ? *record->userProfile : none;
}

const UserInstitutionDataModel& institutionOf(const std::shared_ptr<UserDataModel>& record) {
    static const UserInstitutionDataModel none;
    return record && record->userInstitution ? *record->userInstitution : none;
}

}  // namespace

void UserDataManager::_installLearnerContext() {
    // A function is stored, not its result, so a label asked for after a login or a language
    // change sees the learner of that moment.
    DataDefsManager::instance().learnerContext = [] {
        const UserDataManager& store = UserDataManager::instance();
        LearnerLabelContext learner;
        learner.userIsStudent = store.userIsStudent();
        learner.userIsESOL = store.userIsESOL();
        learner.journeyLanguageIsEAL = LanguageDataManager::instance().isEAL(store._selectedLanguageID());
        return learner;
    };
}

// ---- source language ----

std::string UserDataManager::getProfileSourceLanguage() const { return profileOf(_userData).sourceLanguage; }

// With overrideIncomingSource set, newSourceLanguage is ignored and the store's own sourceLanguage
// goes into the profile; otherwise both are set to the new value, so the two agree after either
// branch.
void UserDataManager::setProfileSourceLanguage(const std::string& newSourceLanguage, bool overrideIncomingSource) {
    UserProfileDataModel& profile = *_userData->userProfile;
    if (overrideIncomingSource) {
        // The language picked on this device before signing in wins over the account's.
        profile.sourceLanguage = sourceLanguage;
    } else {
        profile.sourceLanguage = newSourceLanguage;
        sourceLanguage = newSourceLanguage;
    }
    // Both flags are false, so this writes the file and sends nothing. It runs before the request
    // below because, with a client attached, it also renews lastActive, which the JSON then
    // carries.
    _saveUserData(false, false, [] {});
    if (!profile.userID) return;
    // Outside the save step: its outcome changes nothing here.
    if (UserDataManagerClient* client = downloadComponent.get()) {
        client->syncProfileToServer(engine::json::toJson(profile), [](engine::net::Outcome, const std::string&) {});
    }
}

// ---- kind of learner and interface ----

bool UserDataManager::userIsStudent() const { return profileOf(_userData).isStudent.value_or(false); }

bool UserDataManager::isAssessmentOnly() const {
    const UserProfileDataModel& profile = profileOf(_userData);
    // Tests that isStudent is present, not that it is true: a profile with isStudent false and no
    // content sets gives true, while one without the field gives false.
    return profile.isStudent.has_value() && profile.contentSetsAssigned.empty();
}

std::string UserDataManager::getUserUI() const { return profileOf(_userData).appUI; }

bool UserDataManager::institutionIsAdultEducation() const {
    const InstitutionDataDefs& types = DataDefsManager::instance().institutionDefs;
    const std::string& type = institutionOf(_userData).institutionType;
    // Without this, an absent type would match a definition that is itself empty.
    if (type.empty()) return false;
    return type == types.typeWorkplace || type == types.typeAdultEducation;
}

bool UserDataManager::institutionIsAdultEducationOnly() const {
    return institutionOf(_userData).institutionType == DataDefsManager::instance().institutionDefs.typeAdultEducation;
}

bool UserDataManager::institutionIsWorkplace() const {
    return institutionOf(_userData).institutionType == DataDefsManager::instance().institutionDefs.typeWorkplace;
}

bool UserDataManager::institutionIsEducation() const {
    return institutionOf(_userData).institutionType == DataDefsManager::instance().institutionDefs.typeEducation;
}

bool UserDataManager::isPrimaryUI() const {
    // The institution overrides the profile's appUI: a student with "PRIMARY" at a workplace
    // institution gets false here and in isSecondaryUI, so code that branches on the two needs a
    // case for neither.
    return userIsStudent() && !institutionIsAdultEducation() && getUserUI() == "PRIMARY";
}

bool UserDataManager::isSecondaryUI() const {
    return userIsStudent() && !institutionIsAdultEducation() && getUserUI() == "SECONDARY";
}

// The match is exact and case-sensitive, and independent of userIsEAL: a learner assigned both
// sets is both.
bool UserDataManager::userIsESOL() const { return contains(profileOf(_userData).contentSetsAssigned, "ESOL"); }

bool UserDataManager::userIsEAL() const { return contains(profileOf(_userData).contentSetsAssigned, "EAL"); }

Colour32 UserDataManager::getVideoBGColour() const {
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    return isSecondaryUI() || institutionIsAdultEducation() ? colours.appAdultBlue : colours.appBlue;
}

bool UserDataManager::userHasInstitutionLogo() const {
    return !institutionOf(_userData).institutionLogoURL.empty();
}

// ---- settings ----

void UserDataManager::onToggleMusic(bool on, Callback successCallback) {
    _userData->userProfile->audioMusic = on;
    // The value is already in the record, so it reaches the file and the request alike. The
    // callback waits for the server's reply when a client is attached and runs at once when none
    // is.
    _saveUserData(true, false, std::move(successCallback));
}

void UserDataManager::onToggleSFX(bool on, Callback successCallback) {
    _userData->userProfile->audioSFX = on;
    _saveUserData(true, false, std::move(successCallback));
}

bool UserDataManager::canPlaySFX() const { return profileOf(_userData).audioSFX; }

void UserDataManager::setScanPindletsLanguage(const std::string& languageID, Callback callback) {
    auto& selected = _userData->userProfile->selectedLanguage;
    // The language record is optional and is created on first use; an existing one is kept, so its
    // other fields survive.
    if (!selected) selected = std::make_shared<UserSelectedLanguageDataModel>();
    selected->scanPindletsLanguage = languageID;
    _saveUserData(true, false, std::move(callback));
}

std::string UserDataManager::getScanPindletsLanguage() const {
    const auto& selected = profileOf(_userData).selectedLanguage;
    // Two things can be absent, the language record and the field inside it; both cases give the
    // default pair.
    return selected && selected->scanPindletsLanguage ? *selected->scanPindletsLanguage : "ENG_FRE";
}

// ---- account ----

bool UserDataManager::userWillBeDeleted() const { return profileOf(_userData).markedForDeletion; }

int32_t UserDataManager::getUserDeletionDate() const { return profileOf(_userData).expiryDate; }

void UserDataManager::setDeleteAccountStatus(const UserDeleteStatusDataModel& status, Callback callback) {
    _userData->userProfile->markedForDeletion = status.markedForDeletion;
    _userData->userProfile->expiryDate = status.expiryDate;
    // Kept in the file only: _sendDeletion calls this with a status the server has just sent, so
    // there is nothing to send back. The callback therefore runs before this method returns.
    _saveUserData(false, false, std::move(callback));
}

void UserDataManager::uploadUserPhoto(const std::vector<uint8_t>& photoBytes) {
    const auto& userID = _userData->userProfile->userID;
    UserDownloadComponent* client = _userClient();
    // A profile without an id cannot upload, as the id becomes the name of the photo file.
    if (!client || !userID) return;
    client->uploadUserPhoto(photoBytes, *userID);
}
