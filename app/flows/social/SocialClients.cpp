/*
 * Casts the user store's download component to the app's client type, giving null when it is
 * something else.
 */
#include "app/flows/social/SocialClients.h"

#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"

namespace social {

UserDownloadComponent* userDownloadClient() {
    return dynamic_cast<UserDownloadComponent*>(UserDataManager::instance().downloadComponent.get());
}

}  // namespace social
